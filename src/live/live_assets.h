// The pictures a live (or a replay of one) holds for its whole length: the
// score label and mode mark, the timed heart's frame, rings and hit picture,
// the rhythm sections' target and button, and the stage marks' pictures,
// overlays and animation frames; and the placement mask of the character.
#pragma once

#include "assets/png_image.h"

constexpr int LIVE_MODE = 1;     // loadLiveAssets: a live being played
constexpr int REPLAY_MODE = 0;   // loadLiveAssets: a recording played back
constexpr int HEART_RINGS = 21;  // "heart_waku00".."heart_waku20"
constexpr int ZOOM_LEVELS = 4;   // 60, 85, 100, 200 percent
constexpr int MARK_SHAPES = 12;
constexpr int ANIMATED_ZOOM_LEVELS = 2;  // the mark animations exist for zoom 0 and 1
constexpr int FRAMES_A = 10;             // "pn%d_%02d" frames 1..9 (index 0 unused)
constexpr int FRAMES_B = 27;             // "sp%d_%02d" frames 1..6, 12..16, 22..26

extern ImageBlock scoreLabel;                              // "score"
extern ImageBlock modeMark;                                // "mk_live" or "mk_rec"
extern ImageBlock heartFrame;                              // "heart_waku"
extern ImageBlock heartRings[HEART_RINGS];                 // the closing ring, largest first
extern ImageBlock heartHit;                                // "heart_hit"
extern ImageBlock centreTarget;                            // "mtarget%d" of the recording's character
extern ImageBlock beatButton;                              // "heart_btn"
extern ImageBlock markPictures[ZOOM_LEVELS][MARK_SHAPES];  // "ovly%d_%02d"
extern ImageBlock stageOverlays[ZOOM_LEVELS];              // "ovlyk%d"
extern ImageBlock markFramesA[ANIMATED_ZOOM_LEVELS][FRAMES_A];  // "pn%d_%02d"
extern ImageBlock markFramesB[ANIMATED_ZOOM_LEVELS][FRAMES_B];  // "sp%d_%02d"

// Live mode also copies the selections into the working recording, marks its
// 27 beats not judged and dates it; both modes clear the live score, the
// overlay flags and the bar's count and bonus, then run loadMarkAssets.
void loadLiveAssets(int mode);
// Clears the mark animations and the mark count, reads the character's
// placement mask and loads the mark pictures and animation frames.
void loadMarkAssets();
void releaseLiveAssets();  // the mask stays (it lives in the archive's buffer)
