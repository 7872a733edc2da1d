// The gallery: a picture button for every cleared story on the story grid
// (four to a row, 320 x 240 cells), the ending button once the ending was
// seen, and the return button. A story's picture comes with the stripe wipe
// and stays until a click; the ending runs again in full.
#include "scenes/gallery.h"

#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "scenes/ending.h"
#include "scenes/main_menu.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "ui/buttons.h"

namespace {

constexpr int GALLERY_MUSIC = 21;
constexpr int RETURN_BUTTON = 10;
constexpr int ENDING_BUTTON = 11;
constexpr int STORY_CLEARED = 2;

int showGallery() {
  clearButtonTable();
  draw_png(BACK_BUFFER, "rpseater", 0, 0);
  draw_png(BACK_BUFFER, "cgallery", 992, 540);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  char name[32];
  for (int i = 0; i < STORY_COUNT; ++i) {
    if (saveRecord.storyState[i] != STORY_CLEARED) continue;
    std::snprintf(name, sizeof name, "cgbtn%d", i);
    addImageButton(i, name, 320 * (i % 4), 240 * (i / 4) + 12);
  }
  if (saveRecord.endingSeen == 1) addImageButton(ENDING_BUTTON, "endbtn", 640, 492);
  playMusic(GALLERY_MUSIC, 1);
  addImageButton(RETURN_BUTTON, "retbtn", 1000, 650);
  setButtonSound(RETURN_BUTTON, "se_drop");
  cancelButton = RETURN_BUTTON;
  revealFromCentre();
  return waitButtons();
}

void showStoryPicture(int story) {
  char name[32];
  std::snprintf(name, sizeof name, "stcg%d", story);
  draw_png(BACK_BUFFER, name, 0, 0);
  stripeWipe();
  waitClick();
  stopAndPlay("se_drop");
}

}  // namespace

void runGallery() {
  playViewerEntryVoice();
  for (;;) {
    int choice = showGallery();
    if (choice == ENDING_BUTTON) {
      runEnding();
    } else if (choice >= 0 && choice < STORY_COUNT) {
      showStoryPicture(choice);
    } else {
      return;  // the return button, a right click
    }
  }
}
