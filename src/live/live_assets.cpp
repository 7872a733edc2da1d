// Loading and releasing the live's pictures, in the order the live asks for
// them (a missing picture shows its "not found" box in that order), and the
// working recording's start-of-live fields.
#include "live/live_assets.h"

#include <cstdio>

#include "assets/archive.h"
#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/stage_marks.h"
#include "platform/platform.h"

// Fills a set of global picture blocks that the live's sections draw from until the finish empties
// them again. loadLiveAssets comes first and ends in loadMarkAssets; both build file names from
// liveRecording.character, so that field must hold its value before the character's target and
// mask are read. releaseLiveAssets empties the blocks by assigning fresh ones, and leaves the
// score, the mark count and the recording alone.
ImageBlock scoreLabel;
ImageBlock modeMark;
ImageBlock heartFrame;
ImageBlock heartRings[HEART_RINGS];
ImageBlock heartHit;
ImageBlock centreTarget;
ImageBlock beatButton;
ImageBlock markPictures[ZOOM_LEVELS][MARK_SHAPES];
ImageBlock stageOverlays[ZOOM_LEVELS];
ImageBlock markFramesA[ANIMATED_ZOOM_LEVELS][FRAMES_A];
ImageBlock markFramesB[ANIMATED_ZOOM_LEVELS][FRAMES_B];

// The frame numbers have gaps: 7 to 11 and 17 to 21 give false, so those entries of markFramesB
// are never loaded here.
static bool isFrameB(int frame) {
  return (frame >= 1 && frame <= 6) || (frame >= 12 && frame <= 16) || (frame >= 22 && frame <= 26);
}

// A format with a single number ignores b. With "ovly%d_%02d", a = 1 and b = 3 give "ovly1_03".
// Names of 32 characters or more would be cut short.
static ImageBlock loadNamed(const char* format, int a, int b = 0) {
  char name[32];
  std::snprintf(name, sizeof name, format, a, b);
  return loadPngEntry(name);
}

static void startRecording() {
  liveRecording.character = saveRecord.selectedCharacter;
  liveRecording.outfit = saveRecord.selectedOutfit;
  liveRecording.hypeItem = saveRecord.selectedHypeItem;
  // 100 equals NOT_JUDGED and is worth 0 points, so a beat that is never judged adds nothing to
  // its section's worth.
  for (int32_t& result : liveRecording.rowJudgements) result = 100;
  const plat::DateTime now = plat::localDateTime();
  liveRecording.recordedAt = {now.year, now.month,  now.dayOfWeek, now.day,
                              now.hour, now.minute, now.second,    now.ms};
}

void loadLiveAssets(int mode) {
  scoreLabel = loadPngEntry("score");
  modeMark = loadPngEntry(mode == LIVE_MODE ? "mk_live" : "mk_rec");
  heartFrame = loadPngEntry("heart_waku");
  for (int k = 0; k < HEART_RINGS; ++k) heartRings[k] = loadNamed("heart_waku%02d", k);
  heartHit = loadPngEntry("heart_hit");
  // Must run before the target is loaded, because it sets the character that names the target. A
  // replay skips it and keeps the recording's own character, outfit and judgements.
  if (mode == LIVE_MODE) startRecording();
  centreTarget = loadNamed("mtarget%d", liveRecording.character);
  beatButton = loadPngEntry("heart_btn");
  liveScore = 0;
  liveOverlayFlag = 0;
  liveRecording.overlayFlag = 0;
  liveRecording.pressCount = 0;
  liveRecording.pressBonus = 0;
  loadMarkAssets();
}

void loadMarkAssets() {
  clearMarkAnimations();
  liveMarkCount = 0;
  char maskPath[48];
  std::snprintf(maskPath, sizeof maskPath, "zmap_data\\zmap%d.bin", liveRecording.character);
  readEntryToBuffer(maskPath);  // a missing mask is not reported: the buffer keeps its contents
  for (int zoom = 0; zoom < ZOOM_LEVELS; ++zoom) {
    for (int shape = 0; shape < MARK_SHAPES; ++shape)
      markPictures[zoom][shape] = loadNamed("ovly%d_%02d", zoom, shape);
    stageOverlays[zoom] = loadNamed("ovlyk%d", zoom);
  }
  for (int zoom = 0; zoom < ANIMATED_ZOOM_LEVELS; ++zoom) {
    for (int frame = 1; frame < FRAMES_A; ++frame)
      markFramesA[zoom][frame] = loadNamed("pn%d_%02d", zoom, frame);
    // Asking only for the existing frames avoids a "not found" box for each number in the gaps.
    for (int frame = 1; frame < FRAMES_B; ++frame)
      if (isFrameB(frame)) markFramesB[zoom][frame] = loadNamed("sp%d_%02d", zoom, frame);
  }
}

void releaseLiveAssets() {
  // The list holds pointers so that the assignment empties the globals themselves and not copies
  // of them.
  for (ImageBlock* single : {&scoreLabel, &modeMark, &heartFrame, &heartHit, &centreTarget, &beatButton})
    *single = ImageBlock{};
  for (auto& ring : heartRings) ring = ImageBlock{};
  for (auto& zoom : markPictures)
    for (auto& picture : zoom) picture = ImageBlock{};
  for (auto& overlay : stageOverlays) overlay = ImageBlock{};
  for (auto& zoom : markFramesA)
    for (auto& frame : zoom) frame = ImageBlock{};
  for (auto& zoom : markFramesB)
    for (auto& frame : zoom) frame = ImageBlock{};
}
