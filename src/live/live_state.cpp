// The globals of the live's working state and the music clock.
#include "live/live_state.h"

#include "assets/music.h"
#include "platform/platform.h"

// Gives the live's shared variables their single definition, derives the song's clock from the
// player's start tick, and returns everything to start-up values between runs.
LiveRecording liveRecording{};
int liveScore = 0;
int liveMarkCount = 0;
int liveOverlayFlag = 0;
int liveBonusFlag = 0;
int hitThisFrame = 0;
uint32_t musicStartTick = 0;
int rhythmSchedule[RHYTHM_BEATS] = {};
int sectionVoicePlayed = 0;
ImageBlock liveStagePicture;
ImageBlock liveBanner;
ImageBlock liveBonusPicture;

int32_t musicClockMs() {
  const int song = liveRecording.song;
  // Songs 0 to 7 play as tracks 6 to 13, so other music never moves the start tick.
  if (song >= 0 && song < 8 && plat::mp3PlayState() != 0 && currentTrack == song + 6)
    musicStartTick = plat::mp3StartTick();
  // The unsigned subtraction survives tick wrap-around; the signed result is negative before the
  // start.
  return static_cast<int32_t>(plat::tickMs() - musicStartTick);
}

void resetLiveState() {
  liveRecording = LiveRecording{};
  liveScore = liveMarkCount = liveOverlayFlag = liveBonusFlag = hitThisFrame = 0;
  musicStartTick = 0;
  for (int& beat : rhythmSchedule) beat = 0;
  sectionVoicePlayed = 0;
  liveStagePicture = ImageBlock{};
  liveBanner = ImageBlock{};
  liveBonusPicture = ImageBlock{};
}
