// The main menu: greeting or first-visit introduction once per run, the
// player's ticket card, six image buttons, the first-visit guide, the hint
// line with its voice and the button wait; rebuilt from the top after a data
// reset. Also the ticket pictures other scenes reuse and the entry voices.
#include "scenes/main_menu.h"

#include <cstdio>
#include <cstring>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "scenes/boot.h"
#include "scenes/hints_portrait.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/menu_state.h"
#include "shell/random_below.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"

// The menu is a loop that rebuilds the whole screen on each pass and ends only when a button wait
// returns without a data reset. A pass greets if that is still due, builds and reveals the menu,
// then either shows the guide and starts over or waits with a blinking hint. dataResetPending is
// tested before a first-visit flag is set and after the wait, so a reset record is not marked as
// seen and no stale choice is returned. The ticket drawing reads the save record directly and
// takes its target surface from the caller.
int greetingPending = 1;

namespace {

constexpr int MENU_ENTRIES = 6;
constexpr int MENU_MUSIC = 2;
constexpr int GUIDE_FACE = 5;
constexpr uint32_t POINTS_COLOUR = 0x3500A3;
constexpr uint32_t REMAINING_COLOUR = 0x7F7F7F;
constexpr uint32_t COIN_COLOUR = 0x00FFFF;

// The first-visit texts, in the guide's voice. "*" breaks a line, "%y"
// switches to yellow and back.
constexpr const char* INTRO_CARD =
    "これがあなたの%yアイドルチケット%yだよ！*"
    "まんなかが今のアイドルランク、その下が*"
    "これまでのポイントと、次のランクまでのポイント！";
constexpr const char* INTRO_RANK =
    "アイドルランクが上がると、いっしょに*"
    "ステージに立つ仲間や、歌える曲がふえていくよ。*"
    "めざせ、%yトップアイドル%y！";
constexpr const char* GUIDE_LIVES =
    "%yデイリーライブ%yは毎日のライブ、*"
    "%yストーリーライブ%yはみんなのお話のつづき、*"
    "%yマイルーム%yでは集めたものをながめられるよ。";
constexpr const char* GUIDE_EXTRAS =
    "%yガチャ%yはライブでもらったコインで衣装やアイテム、*"
    "%yライブシアター%yはライブの録画を見かえせて、*"
    "%yギャラリー%yには思い出の絵がかざられるよ！";

struct Greeting {
  int face;
  const char* voice;
  const char* line;
};
constexpr Greeting GREETINGS[3] = {
    {0, "t04", "今日は何をしようか？"},
    {6, "t23", "さて、今日はどこに行きましょうか？"},
    {9, "t28", "ねえねえ、今日はなにして遊ぶの～？"},
};

// Voice and line belong together, so one roll picks both.
struct Hint {
  const char* voice;
  const char* line;
};
constexpr Hint HINTS[4] = {
    {"t2009", "今日はなにで遊ぶ？"},
    {"t2010", "今日はどこへ行く？"},
    {"t2004", "そら☆べにへようこそ！"},
    {"t2006", "　ボタンをおしてね！　"},
};

// With count 5, -1 gives 0 and 7 gives 4, so a value from the save record cannot index outside a
// table.
int clampIndex(int v, int count) { return v < 0 ? 0 : (v >= count ? count - 1 : v); }

// Button i's corner: x = max(0, 320 i - 640), y = min(20 + 232 i, 484).
int buttonX(int i) { return 320 * i - 640 > 0 ? 320 * i - 640 : 0; }
// Together the corners run down the left edge and along the bottom: (0, 20), (0, 252), (0, 484),
// (320, 484), (640, 484), (960, 484).
int buttonY(int i) { return 20 + 232 * i < 484 ? 20 + 232 * i : 484; }

void drawPicture(int surface, const char* format, int value, int x, int y) {
  char name[32];
  std::snprintf(name, sizeof name, format, value);
  draw_png(surface, name, x, y);
}

// The 16 bytes hold the longest "%10d" result, 11 characters for a large negative number, and its
// end mark.
void drawNumber(int surface, const char* format, int value, int x, int y, int size, uint32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  drawMessageText(surface, text, x, y, size, 0, colour);
}

// The rank name centred on centreX: 6 pixels per byte at size 24.
void drawRankTitle(int surface, int centreX, int y) {
  const char* title = rankTitleSjis(saveRecord.idolRank);
  // Counts bytes, not characters: five two-byte characters are 10 bytes, so the title starts 60
  // pixels left of centreX.
  int length = static_cast<int>(std::strlen(title));
  uint32_t colour = tierColours[clampIndex(saveRecord.rankTier, TIER_COUNT)];
  drawMessageText(surface, title, centreX - 6 * length, y, 24, 0, colour);
}

int ownedOutfits() {
  int n = 0;
  // Counts entries that are not 0, so a stored value above 1 still adds one outfit.
  for (int owned : saveRecord.outfitOwned) n += owned != 0;
  return n;
}

// Thresholds are totals, not steps: with the next one at 500 and 320 points the result is 180. The
// last rank, or one out of range, gives 0, which also keeps rank + 1 inside the table.
int pointsToNextRank() {
  int rank = saveRecord.idolRank;
  if (rank < 0 || rank >= RANK_COUNT - 1) return 0;
  return rankThresholds[rank + 1] - saveRecord.rankPoints;
}

// The save flag decides between the two introduction pages and a random greeting. Both ways clear
// greetingPending, so later passes go straight to the menu.
void showGreeting() {
  decodePngToSurface(SECOND_SURFACE, "stage1");
  drawTicketCard(SECOND_SURFACE, 160);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SNAPSHOT_SURFACE, 0, 0);
  crossFade(SECOND_SURFACE, screenRect, 0, 0, speedFactor);
  if (saveRecord.menuIntroShown == 0) {
    showMessage(GUIDE_FACE, "t34", sjisText(INTRO_CARD), 1);
    showMessage(GUIDE_FACE, nullptr, sjisText(INTRO_RANK), 1);
    // A reset during the messages cleared the flag; it stays cleared then.
    if (!dataResetPending) saveRecord.menuIntroShown = 1;
  } else {
    // The 3 is the length of GREETINGS and has to change with it.
    const Greeting& g = GREETINGS[randomBelow(3)];
    showMessage(g.face, g.voice, sjisText(g.line), 1);
  }
  greetingPending = 0;
}

void buildMenuScreen() {
  decodePngToSurface(BACK_BUFFER, "stage1");
  drawTicketCard(BACK_BUFFER, 320);
  // Copied before the buttons are added, so surface 1 starts with just the background and the
  // card.
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  clearButtonTable();
  char name[24];  // "mmbtn" and any int
  for (int i = 0; i < MENU_ENTRIES; i++) {
    std::snprintf(name, sizeof name, "mmbtn%d", i);
    // The index i is also the button's number, which waitButtons hands back and runMainMenu
    // returns as the choice.
    addImageButton(i, name, buttonX(i), buttonY(i));
    ButtonTable[i].blinkCount = 3;
    setButtonSound(i, "se_click2");
  }
}

}  // namespace

int runMainMenu() {
  for (;;) {
    // Cleared at the top of each pass, so a set flag further down means a reset during this pass.
    dataResetPending = 0;
    setDataResetAvailable(true);
    titleAnimation = 0;
    playMusic(MENU_MUSIC, 1);
    if (greetingPending) showGreeting();
    buildMenuScreen();
    revealFromCentre();
    // Cuts off a voice still playing from the greeting before the guide or the hint voice starts.
    stopSound();
    if (saveRecord.menuGuideShown == 0) {
      showMessage(GUIDE_FACE, nullptr, sjisText(GUIDE_LIVES), 1);
      showMessage(GUIDE_FACE, nullptr, sjisText(GUIDE_EXTRAS), 1);
      // Once the flag is set, the next pass skips the guide and reaches the hint. After a reset it
      // stays unset and the guide is shown again.
      if (!dataResetPending) saveRecord.menuGuideShown = 1;
      continue;  // built and revealed again, without a greeting
    }
    const Hint& hint = HINTS[randomBelow(4)];
    playSound(hint.voice, 0);
    // hintLine keeps only a pointer, which the tick reads throughout the wait, so the converted
    // text must stay valid until the wait ends.
    hintLine = sjisText(hint.line);
    hintMode = HINT_MAIN_MENU;
    int result = waitButtons();
    // Switched off at once, or the next button wait would go on blinking this line.
    hintMode = HINT_NONE;
    if (dataResetPending) continue;  // rebuilt from the reset record
    // Reached only on the way out, so the reset item stays enabled through greeting, guide and
    // wait, but not in the scene chosen next.
    setDataResetAvailable(false);
    return result;
  }
}

// Later pictures cover earlier ones, so frame, background, portrait and base must keep this order,
// with the figures on top. The y positions are fixed; only x follows x0.
void drawTicketCard(int surface, int x0) {
  const SaveRecord& r = saveRecord;
  draw_png(surface, "myt_waku", x0, 20);
  drawPicture(surface, "myt_bg%d", r.myTicketBackground, x0, 20);
  drawPicture(surface, "myt_momel%d", r.myTicketPortrait, x0, 20);
  draw_png(surface, "myt_base", x0, 20);
  drawPicture(surface, "myt_iclass%d", r.rankTier, x0 + 96, 44);
  drawPicture(surface, "myt_n0%d", r.ticketCount, x0 + 824, 226);
  drawPicture(surface, "myt_n1%02d", ownedOutfits(), x0 + 800, 278);
  drawPicture(surface, "myt_n2%d", r.hypeItemCount, x0 + 824, 326);
  drawRankTitle(surface, x0 + 324, 250);
  drawNumber(surface, "%10d", r.rankPoints, x0 + 236, 298, 32, POINTS_COLOUR);
  drawNumber(surface, "%10d", pointsToNextRank(), x0 + 236, 368, 32, REMAINING_COLOUR);
  if (r.gachaCoins != 0) {
    // Two 16-pixel lines match the height of the 32-pixel number beside them. Each is 6 bytes at 8
    // pixels, 48 wide, so the number starts at x0 + 848.
    drawMessageText(surface, sjisText("ガチャ"), x0 + 800, 384, 16, 0, COIN_COLOUR);
    drawMessageText(surface, sjisText("コイン"), x0 + 800, 400, 16, 0, COIN_COLOUR);
    drawNumber(surface, "%3d", r.gachaCoins, x0 + 848, 384, 32, COIN_COLOUR);
  }
}

void drawCharacterTicket(int surface, int c) {
  // Clamped first because c indexes two save arrays and is part of a picture name.
  c = clampIndex(c, TICKET_CARD_COUNT);
  initScreen(surface, 800, 400);
  // From black: a kept surface must not show the picture it held before
  // through a missing part of this one.
  paintScreen(surface, 0x000000, plat::Rect{0, 0, 800, 400});
  drawPicture(surface, "myt_bg%d", saveRecord.ticketBackground[c], 0, 0);
  char name[32];
  // Character 2 with variant 3 gives "tt_23".
  std::snprintf(name, sizeof name, "tt_%d%d", c, saveRecord.ticketVariant[c]);
  draw_png(surface, name, 0, 0);
  drawPicture(surface, "myt_iclass%d", saveRecord.rankTier, 96, 24);
  drawRankTitle(surface, 324, 300);
  // 316 - 8 x (length of "%10d") = 236 for every value.
  drawNumber(surface, "%10d", saveRecord.rankPoints, 236, 348, 32, POINTS_COLOUR);
}

namespace {

// Rolls 0..5 pick from the row, 6 and 7 give "t37".
void playEntryVoice(const char* const (&row)[6]) {
  // Stops the sound of the scene before. Each voice of the row then has a chance of 1 in 8, "t37"
  // 1 in 4.
  stopSound();
  int roll = randomBelow(8);
  playSound(roll < 6 ? row[roll] : "t37", 0);
}

}  // namespace

void playLiveEntryVoice() {
  static const char* const row[6] = {"t2005", "t05", "t2007", "t2008", "t2006", "t19b"};
  playEntryVoice(row);
}

void playViewerEntryVoice() {
  static const char* const row[6] = {"t12", "t14", "t22", "t46", "t27", "t28"};
  playEntryVoice(row);
}

void playRoomEntryVoice() {
  static const char* const row[6] = {"t06", "t26", "t29", "t38", "t42", "t52"};
  playEntryVoice(row);
}

// Uses the same constants and faces as the menu itself, so edited texts follow along, but a new
// constant has to be added here too. Hints have no face and pass -1.
void listMainMenuTexts(TextList& list) {
  addTexts(list, TextRoom::MessageWindow, GUIDE_FACE, "main menu introduction",
           {INTRO_CARD, INTRO_RANK});
  addTexts(list, TextRoom::MessageWindow, GUIDE_FACE, "main menu guide", {GUIDE_LIVES, GUIDE_EXTRAS});
  for (const Greeting& g : GREETINGS)
    addTexts(list, TextRoom::MessageWindow, g.face, "main menu greeting", {g.line});
  for (const Hint& h : HINTS) addTexts(list, TextRoom::MenuHint, -1, "main menu hint", {h.line});
}

// The save record is left alone, so menuIntroShown still decides whether the introduction or a
// short greeting comes.
void resetMainMenu() { greetingPending = 1; }
