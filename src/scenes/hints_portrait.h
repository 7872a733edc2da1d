// Tick-driven menu animations: the blinking hint (a text line or a pair of
// arrows) during a button wait, and the frame-by-frame character portrait.
// Scenes only set hintMode/hintLine or portraitAnimating around their waits.
#pragma once

enum HintMode : int {
  HINT_NONE = 0,
  HINT_MAIN_MENU = 14,
  HINT_GACHA = 15,
  HINT_CHARACTER_SELECT = 16,
  HINT_SONG_SELECT = 17,
  HINT_OUTFIT_SELECT = 18,
};

extern int hintMode;            // hint of the current button wait; 0 none
extern const char* hintLine;    // Shift-JIS line blinked in modes 14 and 15
extern int portraitAnimating;   // the portrait moves on each tick
extern int portraitPhase;       // 1: frame 2 was shown, the base frame is next
extern int portraitCount;       // steps since the last return to the base frame
extern int portraitFrameShown;  // frame of the last portrait step (0, 1, 2, 4); -1 none

// Read by the hint of the song and outfit selects (centre card and neighbour).
extern int songSlots[5];
extern int outfitSlots[5];

void hintAndPortraitTick();  // part of the usual scene tick, after bootTick
// The blinking hint line of modes 14 and 15, 40 px: its left edge and top in
// that mode (the gacha shop's is centred on 640, 20 pixels per byte).
constexpr int HINT_SIZE = 40;
int hintLineX(int mode, const char* sjis);
int hintLineY(int mode);
void blinkHintLine(int x, int y);
void blinkArrow(int d, int x, int y, int size);
void portraitStep();
void showPortraitFrame(int f);
// The base frame onto surface 4 and from there onto surface 0, not presented:
// the portrait as the next presentation of surface 0 shows it.
void drawPortraitBase();
void loadPortrait(const char* name, int x, int y);
void releasePortrait();

// No hint and no portrait, as at start-up (the portrait's pictures released).
void resetHintsPortrait();
