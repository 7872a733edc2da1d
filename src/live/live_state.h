// The live's working state, shared by its rules and its sequence: the
// recording being filled (or played back), the live score, the live's own
// mark count and overlay flag (copied into the recording only where the live
// says so), the section flags, the picture slots of the current section and
// the clock of the music. Valid from one live's asset load to the next.
#pragma once

#include <cstdint>

#include "assets/png_image.h"
#include "game_data/live_recording.h"

constexpr int RHYTHM_BEATS = 10;  // chart beats of one rhythm section

extern LiveRecording liveRecording;       // the working recording of the live or replay
extern int liveScore;                     // live score: 0 at the start of a live, only increased
extern int liveMarkCount;                 // marks placed (or spawned) in this live
extern int liveOverlayFlag;               // stage overlay earned: every drawing of the marks adds it
extern int liveBonusFlag;                 // the current section's bonus was earned (or evaluated)
extern int hitThisFrame;                  // a rhythm beat was hit earlier in the current frame
extern uint32_t musicStartTick;           // tick of the song's first sample reaching the listener
extern int rhythmSchedule[RHYTHM_BEATS];  // beat times, ms from the start of the music
extern int sectionVoicePlayed;            // the rhythm section's voice has been started
extern ImageBlock liveStagePicture;       // the current section's stage picture
extern ImageBlock liveBanner;             // the current banner or message picture
extern ImageBlock liveBonusPicture;       // "bonus" or "perfect" of the current section

// Milliseconds of the music: now - musicStartTick, as a signed difference.
// While the live's song is playing, musicStartTick follows the music
// component's measured start, so what is judged is what is heard; once the
// song has stopped (or never opened) the last start stands.
int32_t musicClockMs();

// The live's working state at its start-up values, its pictures released.
void resetLiveState();
