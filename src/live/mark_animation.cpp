// The stage view and the drawing of marks, the stage overlay and the two
// animation frame sequences, and the five scripts that bring a mark (or a
// pair) onto the stage: every position is the view plus the stage point
// scaled by the zoom percent, integer divisions truncating toward zero.
#include "live/live_assets.h"
#include "live/live_state.h"
#include "live/stage_marks.h"
#include "screen/surface_slots.h"

int stageViewX = 0;
int stageViewY = 0;
int stageZoom = 0;
const int zoomPercent[4] = {60, 85, 100, 200};

namespace {

// One step of a script: frame b of sequence B (0 none), frame a of sequence
// A, the mark dropped in (-1 none, 0 the first, 1 the second of a pair) with
// its vertical offset, and whether that mark is stamped and the slot ends.
struct ScriptStep {
  int b, a;
  int drop, dy;
  bool stamp, end;
};

constexpr ScriptStep F(int b, int a) { return {b, a, -1, 0, false, false}; }
constexpr ScriptStep D(int mark, int dy, int a) { return {0, a, mark, dy, false, false}; }
constexpr ScriptStep S(int mark, int a, bool end) { return {0, a, mark, -1, true, end}; }

// clang-format off
constexpr ScriptStep script1[] = {F(0, 1), F(1, 1), F(2, 2), F(3, 3), F(3, 3), F(4, 4),
                                  F(5, 5), F(6, 6), D(0, -10, 6), D(0, -6, 6), D(0, -3, 6),
                                  S(0, 7, true)};
constexpr ScriptStep script2[] = {F(0, 7), F(12, 1), F(13, 2), F(14, 3), F(15, 4), F(16, 5),
                                  D(0, -10, 6), D(0, -6, 6), D(0, -3, 6), S(0, 6, true)};
constexpr ScriptStep script3[] = {F(0, 7), F(22, 1), F(23, 2), F(24, 8), F(25, 7), F(26, 9),
                                  D(0, -10, 1), D(0, -6, 1), D(0, -3, 1), S(0, 1, true)};
constexpr ScriptStep script4[] = {F(0, 1), F(1, 1), F(2, 2), F(3, 3), F(3, 3), F(4, 4),
                                  F(5, 5), F(6, 6), D(0, -10, 6), D(0, -6, 6), D(0, -3, 6),
                                  S(0, 7, false), F(12, 1), F(13, 2), F(14, 3), F(15, 4),
                                  F(16, 5), D(1, -10, 6), D(1, -6, 6), D(1, -3, 6), S(1, 6, true)};
constexpr ScriptStep script5[] = {F(0, 7), F(12, 1), F(13, 2), F(14, 3), F(15, 4), F(16, 5),
                                  D(0, -10, 6), D(0, -6, 6), D(0, -3, 6), S(0, 6, false),
                                  F(0, 7), F(22, 1), F(23, 2), F(24, 8), F(25, 7), F(26, 9),
                                  D(1, -10, 1), D(1, -6, 1), D(1, -3, 1), S(1, 1, true)};
// clang-format on

struct Script {
  const ScriptStep* steps;
  int length;
  int anchorDx, anchorDy;  // anchor of the frames from the first mark's stage point
};

constexpr Script scripts[6] = {
    {nullptr, 0, 0, 0},      {script1, 12, -539, 77}, {script2, 10, -570, 156},
    {script3, 10, -498, 26}, {script4, 21, -539, 77}, {script5, 20, -570, 156},
};

bool onStage(const Mark& m) { return m.x >= -240 && m.x <= 299 && m.y >= -350 && m.y <= 549; }

int zoomScale() { return (stageZoom >= 0 && stageZoom < 4) ? zoomPercent[stageZoom] : 0; }

void drawAt(int surface, const ImageBlock& picture, int x, int y) {
  if (picture) drawPngBlock(surface, picture, plat::Rect{x, y, 0, 0});
}

void drawFrames(int b, int a, int ax, int ay) {
  if (stageZoom < 0 || stageZoom >= ANIMATED_ZOOM_LEVELS) return;
  const int s = zoomScale();
  if (b != 0)
    drawAt(0, markFramesB[stageZoom][b], stageViewX + ((ax + 326) * s) / 100 - ((520 * s) / 100) / 2,
           stageViewY - 10 + ((ay - 137) * s) / 100 - ((324 * s) / 100) / 2);
  drawAt(0, markFramesA[stageZoom][a], stageViewX + (ax * s) / 100 - ((400 * s) / 100) / 2,
         stageViewY - 10 + (ay * s) / 100 - ((400 * s) / 100) / 2);
}

void runStep(MarkAnimation& slot) {
  const Script& script = scripts[slot.kind];
  slot.step += 1;
  if (slot.step > script.length) {  // never reached: every script ends itself
    slot.kind = 0;
    return;
  }
  const ScriptStep& st = script.steps[slot.step - 1];
  const int first = slot.markIndex;
  if (st.drop >= 0) drawMark(BACK_BUFFER, first + st.drop, st.dy);
  if (st.stamp) drawMark(STAGE_SURFACE, first + st.drop, 0);
  const Mark& anchorMark = liveRecording.marks[first];
  if (onStage(anchorMark))
    drawFrames(st.b, st.a, anchorMark.x + script.anchorDx, anchorMark.y + script.anchorDy);
  if (st.end) slot.kind = 0;
}

}  // namespace

void setStageView(int x, int y, int zoom) {
  stageViewX = x;
  stageViewY = y;
  stageZoom = zoom;
}

void drawMark(int surface, int markIndex, int dy) {
  if (markIndex < 0 || markIndex >= MARK_CAPACITY) return;
  const Mark& m = liveRecording.marks[markIndex];
  if (m.shape < 0 || m.shape >= MARK_SHAPES || !onStage(m)) return;
  if (stageZoom < 0 || stageZoom >= ZOOM_LEVELS) return;
  const int s = zoomScale();
  drawAt(surface, markPictures[stageZoom][m.shape], stageViewX + (m.x * s) / 100 - ((108 * s) / 100) / 2,
         stageViewY + (m.y * s) / 100 + dy - ((192 * s) / 100) / 2);
}

void drawStageOverlay(int surface) {
  if (stageZoom < 0 || stageZoom >= ZOOM_LEVELS) return;
  const int s = zoomScale();
  drawAt(surface, stageOverlays[stageZoom], stageViewX + (10 * s) / 100 - ((36 * s) / 100) / 2,
         stageViewY + (131 * s) / 100 - ((180 * s) / 100) / 2);
}

void drawStageMarks(int surface) {
  for (int i = 0; i < liveMarkCount && i < MARK_CAPACITY; ++i) drawMark(surface, i, 0);
  if (liveOverlayFlag) drawStageOverlay(surface);
}

void runMarkAnimations() {
  for (MarkAnimation& slot : markAnimations)
    if (slot.kind >= 1 && slot.kind <= 5)
      runStep(slot);
    else
      slot.kind = 0;
}

void resetStageView() { stageViewX = stageViewY = stageZoom = 0; }
