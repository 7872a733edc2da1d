// Outfit select: the cards "ecd.." of the owned outfits at x = 40, sliding
// 400 pixels in ten frames with a change sound and a burst over the
// character "csel%d_%02d"; after the centre card the hype-item screen with
// one button per owned item, "agenonebtn" and the return button.
#include "scenes/outfit_select.h"

#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "scenes/carousel.h"
#include "scenes/hints_portrait.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/sparkles.h"

int outfitSlots[5];

namespace {

constexpr int CARD_X = 40;
constexpr int CARD_Y[CAROUSEL_CARDS] = {-590, -190, 210, 610, 1010};
constexpr int SLIDE_STEP = 40;  // x 10 frames = 400, the card spacing
constexpr int SLIDE_FRAMES = 10;
constexpr int NO_ITEM_BUTTON = 0;
constexpr int MAX_HYPE_ITEMS = 3;

int character() { return saveRecord.selectedCharacter; }

void loadCards() {
  char name[32];
  for (int j = 0; j < OUTFIT_COUNT; ++j) {
    if (j == 0)
      std::snprintf(name, sizeof name, "ecd00_%d", character());
    else
      std::snprintf(name, sizeof name, "ecd%02d", j);
    decodePngToSurface(CARD_SURFACE_BASE + j, name);
  }
}

// "stage2" with the character in the outfit on surface 0, and its portrait.
void drawCharacter(int outfit) {
  decodePngToSurface(BACK_BUFFER, "stage2");
  char name[32];
  std::snprintf(name, sizeof name, "csel%d_%02d", character(), outfit);
  draw_png(BACK_BUFFER, name, 680, 0);
  std::snprintf(name, sizeof name, "csel%d", character());
  loadPortrait(name, 900, 136);
}

void buildCarousel(int current, const ImageBlock& frame) {
  clearButtonTable();
  fillNeighbourSlots(outfitSlots, saveRecord.outfitOwned, OUTFIT_COUNT, current);
  addSurfaceButton(2, CARD_SURFACE_BASE + current, CARD_X, CARD_Y[2], &frame);
  ButtonTable[2].blinkCount = 5;
  setButtonSound(2, "se_click2");
  if (outfitSlots[3] != current)
    for (int k : {0, 1, 3, 4})
      addSurfaceButton(k, CARD_SURFACE_BASE + outfitSlots[k], CARD_X, CARD_Y[k], &frame);
}

int waitWithPortrait() {
  portraitAnimating = 1;
  int choice = waitButtons();
  portraitAnimating = 0;
  return choice;
}

// The change to a neighbour: the new outfit is drawn at once, the old row
// of cards slides over it under a sparkle burst.
void changeOutfit(int outfit, int step, const ImageBlock& frame) {
  drawCharacter(outfit);
  drawPortraitBase();
  stopAndPlay("se_change2");
  startSparkleBurst(600);
  for (int f = 0; f < SLIDE_FRAMES; ++f) {
    beginFrame();
    copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
    moveCards(outfitSlots, frame, 0, step, SECOND_SURFACE);
    drawSparkleBurst(SECOND_SURFACE, 980, 360, f);
    presentFrame(SECOND_SURFACE, screenRect);
  }
}

// Item k stands at y = 360 + 112 (2 (k - 1) - n): centred on 360.
int itemY(int k, int n) { return 360 + 112 * (2 * (k - 1) - n); }

// The hype-item screen: the chosen button (0 no item, k item k), or the
// return button.
int runItemScreen(int outfit) {
  drawCharacter(outfit);
  clearButtonTable();
  int n = saveRecord.hypeItemCount;
  n = n < 0 ? 0 : n > MAX_HYPE_ITEMS ? MAX_HYPE_ITEMS : n;
  char name[32];
  for (int k = 1; k <= n; ++k) {
    int y = itemY(k, n);
    std::snprintf(name, sizeof name, "ageage%d", k);
    draw_png(BACK_BUFFER, "ageage_waku", CARD_X, y);
    draw_png(BACK_BUFFER, name, CARD_X, y);
    // Surface 1 keeps what the outfit screen left; only the items go in.
    draw_png(SECOND_SURFACE, name, CARD_X, y);
    plat::Rect rect{CARD_X, y, CARD_X + 400, y + 200};
    setButton(k, rect);
    ButtonTable[k].blinkCount = 5;
    setButtonSound(k, "se_click2");
    darkenRect(SECOND_SURFACE, rect, 50);
  }
  addImageButton(NO_ITEM_BUTTON, "agenonebtn", 500, 550);
  ButtonTable[NO_ITEM_BUTTON].blinkCount = 5;
  setButtonSound(NO_ITEM_BUTTON, "se_click2");
  addReturnButton(680, 630);
  revealFromCentre();
  stopAndPlay("t2045");
  return waitWithPortrait();
}

}  // namespace

int runOutfitSelect() {
  // An outfit that is out of range or not owned is never offered: start
  // from the first owned one.
  int current = availableOrFirst(saveRecord.outfitOwned, OUTFIT_COUNT, saveRecord.selectedOutfit);
  bool first = true;
  ImageBlock frame = loadPngEntry("ecd_waku");
  loadCards();
  int result = 0;
  for (;;) {
    drawCharacter(current);
    playMusic(4, 1);
    copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
    copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
    buildCarousel(current, frame);
    if (first) {
      revealFromCentre();
      first = false;
      stopAndPlay("t2017");
    }
    addReturnButton(680, 630);
    updateScreen(BACK_BUFFER, screenRect);
    hintMode = HINT_OUTFIT_SELECT;
    int choice = waitWithPortrait();
    hintMode = HINT_NONE;
    if (choice == 1 || choice == 3) {
      current = outfitSlots[choice];
      changeOutfit(current, choice == 1 ? SLIDE_STEP : -SLIDE_STEP, frame);
      continue;
    }
    if (choice != CAROUSEL_CENTRE) break;  // the return button or a right-click
    saveRecord.selectedOutfit = current;
    if (saveRecord.hypeItemCount <= 0) {
      result = 1;
      break;
    }
    int item = runItemScreen(current);
    if (item == CAROUSEL_RETURN) continue;  // back to the outfits, no reveal, no voice
    saveRecord.selectedHypeItem = item;
    result = 1;
    break;
  }
  frame = ImageBlock{};
  for (int j = 0; j < OUTFIT_COUNT; ++j) deleteScreen(CARD_SURFACE_BASE + j);
  releasePortrait();
  return result;
}

void resetOutfitSelect() {
  for (int& s : outfitSlots) s = 0;
}
