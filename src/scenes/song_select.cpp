// Song select: the covers "cd_%02d" of the unlocked songs in a horizontal
// carousel over "stage3", sliding 608 pixels in eight frames; the centre
// song's music plays while the player chooses.
#include "scenes/song_select.h"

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
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"

int songSlots[5];

namespace {

constexpr const char* SONG_CAPTION = "あそぶきょくをえらんでね";
constexpr int COVER_X[CAROUSEL_CARDS] = {-776, -168, 440, 1048, 1656};
constexpr int COVER_Y = 24;
constexpr int SLIDE_STEP = 76;  // x 8 frames = 608, the cover spacing
constexpr int SLIDE_FRAMES = 8;
constexpr plat::Rect COVER_ROWS{0, 0, 1280, 440};
constexpr int FIRST_SONG_TRACK = 6;  // song i's live music is track i + 6

void loadCovers() {
  char name[32];
  for (int i = 0; i < SONG_COUNT; ++i) {
    std::snprintf(name, sizeof name, "cd_%02d", i);
    decodePngToSurface(CARD_SURFACE_BASE + i, name);
  }
}

void buildCarousel(int current, const ImageBlock& frame) {
  clearButtonTable();
  fillNeighbourSlots(songSlots, saveRecord.songUnlocked, SONG_COUNT, current);
  addSurfaceButton(2, CARD_SURFACE_BASE + current, COVER_X[2], COVER_Y, &frame);
  ButtonTable[2].blinkCount = 3;
  setButtonSound(2, "se_click2");
  if (songSlots[3] != current)  // at least two songs unlocked
    for (int k : {0, 1, 3, 4})
      addSurfaceButton(k, CARD_SURFACE_BASE + songSlots[k], COVER_X[k], COVER_Y, &frame);
  addReturnButton(960, 630);
}

void slide(int step, const ImageBlock& frame) {
  for (int f = 0; f < SLIDE_FRAMES; ++f) {
    copyMaskRectMain(SNAPSHOT_SURFACE, NO_MASK, COVER_ROWS, BACK_BUFFER, 0, 0);
    moveCards(songSlots, frame, step, 0, BACK_BUFFER);
    presentFrame(BACK_BUFFER, COVER_ROWS);
  }
}

}  // namespace

int runSongSelect() {
  // A song that is out of range or locked is never offered: start from song 0.
  int current = availableOrFirst(saveRecord.songUnlocked, SONG_COUNT, saveRecord.selectedSong);
  bool first = true;
  ImageBlock frame = loadPngEntry("cd_waku");
  loadCovers();
  decodePngToSurface(BACK_BUFFER, "stage3");
  showCaption(sjisText(SONG_CAPTION));
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  for (;;) {
    playMusic(current + FIRST_SONG_TRACK, 1);
    buildCarousel(current, frame);
    if (first) {
      revealFromCentre();
      first = false;
      stopAndPlay("t2002");
    }
    hintMode = HINT_SONG_SELECT;
    int choice = waitButtons();
    hintMode = HINT_NONE;
    if (choice == 1 || choice == 3) {
      slide(choice == 1 ? SLIDE_STEP : -SLIDE_STEP, frame);
      current = songSlots[choice];
      continue;
    }
    frame = ImageBlock{};
    for (int i = 0; i < SONG_COUNT; ++i) deleteScreen(CARD_SURFACE_BASE + i);
    if (choice != CAROUSEL_CENTRE) return 0;
    saveRecord.selectedSong = current;
    return 1;
  }
}

void listSongSelectTexts(TextList& list) {
  addTexts(list, TextRoom::Caption, -1, "song select", {SONG_CAPTION});
}

void resetSongSelect() {
  for (int& s : songSlots) s = 0;
}
