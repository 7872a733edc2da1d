// Character select: the ticket cards of characters 0..ticketCount-1 in a
// horizontal carousel over "stage2", sliding 880 pixels in eight frames;
// the centre card confirms with the character's face, voice and line.
#include "scenes/character_select.h"

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "scenes/carousel.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

// Runs the select as a loop: each pass builds the buttons around the current card, shows them and
// waits for a choice. A neighbour slides the row and becomes the next centre, the centre card is
// confirmed, and anything else leaves. characterSlots ties the passes together: buildCarousel
// fills it, slide draws from it, and the chosen entry gives the new current card. The snapshot
// surface keeps the background that a slide repaints from.
int characterSlots[5];

namespace {

constexpr int CHARACTERS = TICKET_CARD_COUNT;
// The outer cards are there for the slide: moved by +880, button 0 ends at -640, where button 1
// began, so the row leaves no gap.
constexpr int CARD_X[CAROUSEL_CARDS] = {-1520, -640, 240, 1120, 2000};
constexpr int CARD_Y = 24;
constexpr int SLIDE_STEP = 110;  // x 8 frames = 880, the card spacing
constexpr int SLIDE_FRAMES = 8;
constexpr plat::Rect CARD_ROWS{0, 0, 1280, 440};  // what a slide repaints
constexpr int HELP_FACE = 5;

struct Confirmation {
  int face;
  const char* voice;
  const char* line;
};
constexpr const char* CAPTION = "きょうはだれであそぶ？";
constexpr const char* HELP_PAGES[2] = {
    "いよいよライブ初日ですね！*使用キャラと曲と着せたいコーデを選んだら*ライブ開始です",
    "遊び方は超簡単*パターンやリズムに合わせてボタンをクリックするだけ*"
    "ボタンの代わりにキーボードのスペースバーも使えます",
};

constexpr Confirmation CONFIRMATIONS[CHARACTERS] = {
    {0, "t04", "まかせて！　今日もいちばんのステージにするよ！"},
    {1, "t07", "わたしの出番ですね。がんばります！"},
    {2, "t08", "いっくよー！　みんな、ついてきてね！"},
    {3, "t15", "ふふっ、最高のライブを見せてあげる。"},
    {4, "t21", "よーし、思いっきり歌っちゃおう！"},
};

// The ticket count as the carousel uses it: 1..5 cards.
int ticketCards() {
  int n = saveRecord.ticketCount;
  // A count of 0 becomes 1 and 9 becomes 5, which keeps the modulus in buildCarousel above zero
  // and the indices inside CONFIRMATIONS.
  return n < 1 ? 1 : n > CHARACTERS ? CHARACTERS : n;
}

void drawBackground() {
  draw_png(BACK_BUFFER, "stage2", 0, 0);
  playMusic(3, 1);
  if (saveRecord.characterSelectHelpShown) showCaption(sjisText(CAPTION));
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  // Taken before buildCarousel adds the cards, so slide can wipe them by copying this back.
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
}

void buildCarousel(int current, const ImageBlock& frame) {
  clearButtonTable();
  int n = ticketCards();
  characterSlots[2] = current;
  addSurfaceButton(2, CARD_SURFACE_BASE + current, CARD_X[2], CARD_Y, &frame);
  // With five cards and current 0 the slots become 3, 4, 0, 1, 2; with two they are 0, 1, 0, 1, 0,
  // so one card can fill several slots. A single ticket gets no neighbour buttons.
  if (n >= 2) {
    characterSlots[0] = (current - 2 + 2 * n) % n;
    characterSlots[1] = (current - 1 + n) % n;
    characterSlots[3] = (current + 1) % n;
    characterSlots[4] = (current + 2) % n;
    for (int k : {0, 1, 3, 4})
      addSurfaceButton(k, CARD_SURFACE_BASE + characterSlots[k], CARD_X[k], CARD_Y, &frame);
  }
  addReturnButton(960, 630);
}

void showHelp() {
  showMessage(HELP_FACE, "t34", sjisText(HELP_PAGES[0]), 1);
  showMessage(HELP_FACE, nullptr, sjisText(HELP_PAGES[1]), 1);
  // Must be set before drawBackground runs again, which draws the caption only with this flag.
  saveRecord.characterSelectHelpShown = 1;
}

// A positive step moves the row right and brings button 1 from -640 to 240 in eight frames; a
// negative one brings button 3 there from 1120.
void slide(int step, const ImageBlock& frame) {
  for (int f = 0; f < SLIDE_FRAMES; ++f) {
    copyMaskRectMain(SNAPSHOT_SURFACE, NO_MASK, CARD_ROWS, BACK_BUFFER, 0, 0);
    moveCards(characterSlots, frame, step, 0, BACK_BUFFER);
    presentFrame(BACK_BUFFER, CARD_ROWS);
  }
}

void confirm(int character) {
  saveRecord.selectedCharacter = character;
  // A fresh picture without the caption; only the message window's area is put back from it, so
  // the rest of the back buffer stays as it was.
  draw_png(SNAPSHOT_SURFACE, "stage2", 0, 0);
  copyMaskRectMain(SNAPSHOT_SURFACE, NO_MASK, messageWindowRect, BACK_BUFFER, messageWindowRect.left,
                   messageWindowRect.top);
  const Confirmation& c = CONFIRMATIONS[character];
  showMessage(c.face, c.voice, sjisText(c.line), 0);  // drawn only, no click-wait
  startSparkleBurst(480);
  for (int i = 0; i <= BURST_STEPS; ++i) {
    // Each step starts from the back buffer, which the sparkles never touch, so those of the
    // previous step don't pile up.
    copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
    drawSparkleBurst(SECOND_SURFACE, 640, 224, i);
    presentFrame(SECOND_SURFACE, screenRect);
  }
}

void releaseCards(ImageBlock& frame) {
  frame = ImageBlock{};
  for (int c = 0; c < CHARACTERS; ++c) deleteScreen(CARD_SURFACE_BASE + c);
}

}  // namespace

int runCharacterSelect() {
  int n = ticketCards();
  int v = saveRecord.selectedCharacter;
  // A saved character beyond the tickets held falls back to 0, and the corrected value is stored
  // even if the player then goes back.
  int current = v >= 0 && v < n ? v : 0;
  saveRecord.selectedCharacter = current;
  ImageBlock frame = loadPngEntry("tt_waku");
  // All five are drawn whatever the ticket count, matching the range releaseCards deletes.
  for (int c = 0; c < CHARACTERS; ++c) drawCharacterTicket(CARD_SURFACE_BASE + c, c);
  bool first = true;
  drawBackground();
  for (;;) {
    buildCarousel(current, frame);
    if (first) {
      revealFromCentre();
      if (saveRecord.characterSelectHelpShown == 0) {
        showHelp();
        drawBackground();  // built and revealed again, now with the caption
        // first stays true, so the next pass reveals the screen again and, with the help flag now
        // set, goes on to the wait.
        continue;
      }
      first = false;
      stopAndPlay("t2003");
    } else {
      updateScreen(BACK_BUFFER, screenRect);
    }
    hintMode = HINT_CHARACTER_SELECT;
    int choice = waitButtons();
    hintMode = HINT_NONE;
    if (choice == 1 || choice == 3) {
      slide(choice == 1 ? SLIDE_STEP : -SLIDE_STEP, frame);
      // The chosen card now stands at the centre position, where buildCarousel places it again.
      current = characterSlots[choice];
      continue;
    }
    releaseCards(frame);
    if (choice != CAROUSEL_CENTRE) return 0;
    confirm(current);
    return 1;
  }
}

// Lists the same constants the scene shows; a text added to the scene has to be added here as
// well.
void listCharacterSelectTexts(TextList& list) {
  addTexts(list, TextRoom::Caption, -1, "character select", {CAPTION});
  addTexts(list, TextRoom::MessageWindow, HELP_FACE, "character select help",
           {HELP_PAGES[0], HELP_PAGES[1]});
  for (const Confirmation& c : CONFIRMATIONS)
    addTexts(list, TextRoom::MessageWindow, c.face, "character select confirmation", {c.line});
}

void resetCharacterSelect() {
  for (int& s : characterSlots) s = 0;
}
