// Fuzz target: a live recording of arbitrary bytes decoded and played back
// as the replay uses it: the marks its judgements and presses re-create,
// their animations, the marks drawn at every zoom, the worth of its beats,
// its schedule and the choice of a slot. Every animation ends, the mark
// count stays inside the recording, and the record survives a round trip.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "game_data/save_record.h"
#include "live/judgement.h"
#include "live/live_assets.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "live/stage_marks.h"
#include "screen/surfaces.h"

static void require(bool ok) {
  if (!ok) std::abort();
}

// Every picture of the marks as one small opaque PNG, so drawing really draws.
static void givePictures() {
  plat::Surface s;
  plat::allocSurface(s, 6, 9);
  const std::string path = (fuzzsupport::workFolder / "mark.png").string();
  require(plat::savePng(s, path.c_str()));
  ImageBlock block;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  require(f != nullptr);
  for (int c; (c = std::fgetc(f)) != EOF;) block.bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  block.loaded = true;
  for (auto& zoom : markPictures)
    for (auto& p : zoom) p = block;
  for (auto& p : stageOverlays) p = block;
  for (auto& zoom : markFramesA)
    for (auto& p : zoom) p = block;
  for (auto& zoom : markFramesB)
    for (auto& p : zoom) p = block;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("live_recording");
  initScreen(0, 1280, 720);
  initScreen(4, 1280, 720);
  givePictures();
  return 0;
}

static void animate(int steps) {
  for (int k = 0; k < steps; ++k) runMarkAnimations();
}

static void replayRhythmSection(int section) {
  setStageView(661, 282, 1);
  for (int beat = 0; beat < RHYTHM_BEATS; ++beat) {
    if (recordedBeatPlacedMark(section, beat)) spawnRecordedMark();
    animate(5);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> image(LIVE_RECORDING_SIZE);
  std::fill(image.begin(), image.end(), 0);
  std::copy(data, data + std::min(size, image.size()), image.begin());
  decodeLiveRecording(image.data(), liveRecording);

  liveMarkCount = 0;
  liveOverlayFlag = liveRecording.overlayFlag != 0;
  clearMarkAnimations();
  replayRhythmSection(0);
  setStageView(667, 216, 0);
  for (int p = 0; p < recordedBarPlacements(); ++p) {
    spawnRecordedMark();
    animate(6);
  }
  replayRhythmSection(1);
  animate(21);
  require(!anyMarkAnimationRunning());
  const int recorded = std::clamp(liveRecording.markCount, 0, MARK_CAPACITY);
  require(liveMarkCount <= recorded);

  for (int zoom = 0; zoom < 4; ++zoom) {
    setStageView(size % 1280, size % 720, zoom);
    drawStageMarks(4);
  }
  require(sectionWorth(0, ROW_JUDGEMENT_COUNT - 1) <= 300 * ROW_JUDGEMENT_COUNT);
  int times[RHYTHM_BEATS];
  // The music clock of a replay: within ten minutes of the track's start.
  computeRhythmSchedule(liveRecording.song, 0, liveRecording.livePoints % 600000, times);
  computeRhythmSchedule(liveRecording.song, 1, liveRecording.score % 600000, times);

  for (int slot = 0; slot < RECORDING_COUNT; ++slot) {
    saveRecord.recordings[slot] = liveRecording;
    const int varied = size ? data[static_cast<size_t>(slot) % size] : 0;
    saveRecord.recordings[slot].recordedAt.milliseconds = static_cast<uint16_t>(varied + slot);
  }
  const int slot = chooseRecordingSlot();
  require(slot >= -1 && slot < RECORDING_COUNT);

  static std::vector<uint8_t> again(LIVE_RECORDING_SIZE);
  encodeLiveRecording(liveRecording, again.data());
  require(again == image);
  return 0;
}
