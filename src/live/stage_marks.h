// Stage marks: the placement mask and the twelve shapes, placing a mark (or
// a pair) at random where the mask allows, re-creating recorded marks in a
// replay, the five animation scripts that bring a mark onto the stage, the
// stage view that scales every mark drawing, and the recording slot a
// finished live overwrites.
#pragma once

#include <cstdint>

constexpr int MARK_ANIMATION_SLOTS = 8;
constexpr int MASK_WIDTH = 540;   // mask points per row
constexpr int MASK_HEIGHT = 900;  // rows
constexpr int MASK_ROW_BYTES = 68;
constexpr int MASK_TO_STAGE_X = 240;       // stage x = mask x - 240
constexpr int MASK_TO_STAGE_Y = 350;       // stage y = mask y - 350
constexpr int PLACEMENT_ATTEMPTS = 20000;  // draws before the last position is taken anyway

struct MarkAnimation {
  int kind;       // 0 free, 1..5 the animation script
  int step;       // 0 at the start, +1 per frame
  int markIndex;  // first mark of the animation
};

extern MarkAnimation markAnimations[MARK_ANIMATION_SLOTS];  // the running animations
extern int stageViewX, stageViewY;                          // screen position of stage point (0, 0)
extern int stageZoom;                                       // 0..3: 60, 85, 100, 200 percent
extern const int zoomPercent[4];

void setStageView(int x, int y, int zoom);
void clearMarkAnimations();

// Mask point (mx, my) may carry a mark point; false outside 0..539 x 0..899.
bool maskAllows(int mx, int my);
bool shapeFits(int shape, int mx, int my);

// fullHeight 1: anywhere on the mask (the glow-stick bar); 0: mask rows
// 50..699 (the rhythm sections). Records a single mark or, by the hype item,
// a pair, and starts its animation; with every animation slot busy the marks
// are stamped onto surface 4 at once. A placement that would need more than
// the 100 entries of the mark list places nothing.
void placeMark(int fullHeight);
// The replay's counterpart: starts the animation of the next recorded mark
// (or pair) without drawing anything at random. Past the recorded marks it
// does nothing; a kind outside 1..5, or no free slot, stamps at once.
void spawnRecordedMark();
// What a replay re-creates, as the working recording tells it: a rhythm
// beat (section 0 or 1, chart beat 0..9) placed a mark when its chart row
// marks and it was hit; the glow-stick bar placed one per two counted
// presses (a count outside 0..50, the most a live records, is clamped).
bool recordedBeatPlacedMark(int section, int chartBeat);
int recordedBarPlacements();
void runMarkAnimations();  // one step of every running animation, drawn on surface 0
int anyMarkAnimationRunning();

// One mark with the current stage view; a shape outside 0..11 or a position
// outside the stage (a damaged recording) is not drawn.
void drawMark(int surface, int markIndex, int dy);
void drawStageOverlay(int surface);
// Every placed mark, then the stage overlay when the live's overlay flag is set.
void drawStageMarks(int surface);

// The slot 0..9 of the save record's recordings that a finished live
// overwrites: the first empty one, else the oldest kept one (the lower slot
// on equal times), else -1 when every slot is locked.
int chooseRecordingSlot();

// No mark animation running, as at start-up.
void resetStageMarks();

// The stage's view at its start-up position and zoom.
void resetStageView();
