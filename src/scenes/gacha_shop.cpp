// The gacha shop: entering (the welcome voice only with coins), the shop with
// its coin panel, draw and return buttons and the blinking welcome line; a
// draw runs the machine, the capsule and the prize reveal in 100 ms frames,
// then a new prize's presenter or a duplicate's conversion into points, and
// the progress check. Leaving releases the shop's pictures and surface 6.
#include "scenes/gacha_shop.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/gacha_prizes.h"
#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "live/results.h"
#include "platform/platform.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "scenes/progress_check.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/random_below.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"
#include "ui/sparkles.h"

namespace {

constexpr int SHOP_MUSIC = 18;
constexpr int GUIDE_FACE = 5;
constexpr int DRAW_BUTTON = 0;
constexpr int RETURN_BUTTON = 1;
constexpr int SCROLL_STEP = 120;
constexpr int SCROLL_PERIOD = 1440;
constexpr int MACHINE_FRAMES = 18;
constexpr int MACHINE_PICTURES = 9;  // "gacha%d", each shown for two frames
constexpr int CAPSULE_FRAMES = 11;
constexpr int BURST_FRAMES = 15;
constexpr int RANK_UP_FRAMES = 31;
constexpr int FRAME_MS = 100;
constexpr int DECORATION_SPEED = -80;
constexpr int PRIZE_BURST_SIZE = 800;

constexpr const char* WELCOME_LINE = "ガチャコイン１まいで１回ひけるよ！";
constexpr const char* NO_COINS =
    "ガチャコインをおもちでないのでガチャはひけません*（ライブしてガチャコインをあつめてください）";
constexpr const char* DUPLICATE = "すでにおもちですので、*ポイントにへんかんいたします";
constexpr const char* COIN_PANEL = "ガチャコイン：%dまい";

// A presenter of a new prize: the face, the voice and the line, a format in
// which "%s" is the prize's name and "%%y" the yellow markup around it.
struct Presenter {
  int face;
  const char* voice;
  const char* line;
};
// By the roll of randomBelow(3).
constexpr Presenter ITEM_PRESENTERS[3] = {
    {7, "t25", "おめでとう！　%%y%s%%yをゲットしたよ！*マイルームでいつでも見られるからね。"},
    {10, "t29", "すてき！　%%y%s%%yが手に入ったわ。*マイルームでゆっくりながめてみてね♪"},
    {8, "t26", "やったね！　%%y%s%%yだ！*マイルームにかざっておいたから、見てみてね！"},
};
// By the roll of randomBelow(2).
constexpr Presenter OUTFIT_PRESENTERS[2] = {
    {9, "t28", "わぁい！　%%y%s%%yをゲット～！*つぎのライブから着られるんだって！"},
    {6, "t23", "あたらしい衣装、%%y%s%%yでございます。*つぎのライブからお使いいただけますよ。"},
};
constexpr const char* REACTIONS[3] = {"t2029", "t2030", "t2034"};

ImageBlock machinePicture;
ImageBlock capsulePicture;
ImageBlock machineFrames[MACHINE_PICTURES];
int firstPass = 0;  // the welcome voice has not played yet on this visit
int scrollRow = 0;  // first row of the background window shown
// A duplicate taken whose points the rank-up count has not taken over yet.
bool duplicatePending = false;
int32_t duplicatePoints = 0;

void loadShopPictures() {
  machinePicture = loadPngEntry("gacha");
  capsulePicture = loadPngEntry("capsel");
  char name[32];
  for (int i = 0; i < MACHINE_PICTURES; ++i) {
    std::snprintf(name, sizeof name, "gacha%d", i);
    machineFrames[i] = loadPngEntry(name);
  }
  decodePngToSurface(GACHA_BACKGROUND_SURFACE, "changebg");
}

void releaseShopPictures() {
  machinePicture = ImageBlock{};
  capsulePicture = ImageBlock{};
  for (ImageBlock& frame : machineFrames) frame = ImageBlock{};
  deleteScreen(GACHA_BACKGROUND_SURFACE);
  deleteScreen(PRIZE_SURFACE);
}

void drawBlock(const ImageBlock& block, int x, int y) {
  if (block) drawPngBlock(BACK_BUFFER, block, plat::Rect{x, y, 0, 0});
}

// Waits out the frame's 100 ms from the last presentation, then presents.
void endShopFrame() {
  endFrame(FRAME_MS);
  beginFrame();
  updateScreen(BACK_BUFFER, screenRect);
}

// ---- the shop display --------------------------------------------------------

std::string coinPanelText(int coins) {
  char text[64];
  std::snprintf(text, sizeof text, sjisText(COIN_PANEL), coins);
  return text;
}

// Like a message window with the guide's face, but nothing waits.
void drawCoinPanel() {
  const plat::Rect& w = messageWindowRect;
  copyMaskRectMain(BACK_BUFFER, NO_MASK, w, SNAPSHOT_SURFACE, w.left, w.top);
  draw_png(BACK_BUFFER, "meswin", 40, 456);
  copyMaskRectMain(BACK_BUFFER, NO_MASK, w, SECOND_SURFACE, w.left, w.top);
  char face[16];
  std::snprintf(face, sizeof face, "face%02d", GUIDE_FACE);
  draw_png(BACK_BUFFER, face, 40, 456);
  drawMessageText(BACK_BUFFER, coinPanelText(saveRecord.gachaCoins).c_str(), MESSAGE_TEXT_X,
                  MESSAGE_TEXT_Y, MESSAGE_TEXT_SIZE, 0, TEXT_WHITE);
}

void drawShopButtons() {
  addImageButton(DRAW_BUTTON, "gachabtn", 520, 630);
  setButtonSound(DRAW_BUTTON, "se_click2");
  addImageButton(RETURN_BUTTON, "retbtn", 960, 630);
  setButtonSound(RETURN_BUTTON, "se_drop");
  cancelButton = RETURN_BUTTON;
}

// The shop revealed; returns the button chosen, or -1 when the shop must
// close because there are no coins.
int showShop() {
  clearButtonTable();
  draw_png(BACK_BUFFER, "bg_lobby", 0, 0);
  drawBlock(machinePicture, 440, 160);
  playMusic(SHOP_MUSIC, 1);
  revealFromCentre();
  if (saveRecord.gachaCoins < 1) {
    if (firstPass) showMessage(GUIDE_FACE, "t34", sjisText(NO_COINS), 1);
    return -1;
  }
  if (firstPass) {
    stopAndPlay("t30");
    firstPass = 0;
  }
  drawCoinPanel();
  drawShopButtons();
  updateScreen(BACK_BUFFER, screenRect);
  hintLine = sjisText(WELCOME_LINE);
  hintMode = HINT_GACHA;
  int choice = waitButtons();
  hintMode = HINT_NONE;
  return choice;
}

// ---- a draw ----------------------------------------------------------------

void drawScrolledBackground() {
  scrollRow = (scrollRow + SCROLL_STEP) % SCROLL_PERIOD;
  copyMaskRectMain(GACHA_BACKGROUND_SURFACE, NO_MASK,
                   plat::Rect{0, scrollRow, SCREEN_W, scrollRow + SCREEN_H}, BACK_BUFFER, 0, 0);
  drawFloatingBalls();
}

void runMachineAnimation() {
  for (int i = 0; i < MACHINE_FRAMES; ++i) {
    drawScrolledBackground();
    drawBlock(machinePicture, 440, 160);
    drawBlock(machineFrames[i / 2], 540, 278);
    endShopFrame();
  }
}

// The capsule falls in five steps (y -264, -166, -68, 31, 129) and rests at 228.
int capsuleY(int i) { return i <= 4 ? 492 * i / 5 - 264 : 228; }

void runCapsuleDrop() {
  for (int i = 0; i < CAPSULE_FRAMES; ++i) {
    drawScrolledBackground();
    drawBlock(capsulePicture, 522, capsuleY(i));
    endShopFrame();
  }
}

// The prize on the celebration background in surface 5, revealed; "new" is
// added to surface 5 only afterwards, so it shows from the next frame on.
void revealPrize(const GachaPrize& prize) {
  decodePngToSurface(PRIZE_SURFACE, "levelup");
  draw_png(PRIZE_SURFACE, "ecd_waku", 340, 136);
  char picture[32];
  gachaPrizePicture(prize.value, picture, sizeof picture);
  draw_png(PRIZE_SURFACE, picture, 340, 136);
  copyMaskRectMain(PRIZE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
  startSparkleBurst(PRIZE_BURST_SIZE);
  revealFromCentre();
  if (prize.isNew) draw_png(PRIZE_SURFACE, "new", 840, 86);
}

void runPrizeBurst() {
  for (int i = 0; i < BURST_FRAMES; ++i) {
    copyMaskRectMain(PRIZE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawSparkleBurst(BACK_BUFFER, 640, 286, i);  // steps 10 to 14 draw nothing
    endShopFrame();
  }
}

// The presenter's line with the prize's name (Shift-JIS).
std::string presenterLine(const Presenter& p, int value) {
  char text[256];
  std::snprintf(text, sizeof text, sjisText(p.line), sjisText(gachaPrizeName(value)));
  return text;
}

void presentNewPrize(const GachaPrize& prize) {
  const bool item = gachaPrizeIsItem(prize.value);
  const Presenter& p = item ? ITEM_PRESENTERS[randomBelow(3)] : OUTFIT_PRESENTERS[randomBelow(2)];
  showMessage(p.face, p.voice, presenterLine(p, prize.value).c_str(), 1);
}

void convertDuplicate(const GachaPrize& prize) {
  showMessage(GUIDE_FACE, "t34", sjisText(DUPLICATE), 1);
  prepareRankUp(RANK_UP_GACHA_PRIZE, prize.points);
  duplicatePending = false;  // the count completes itself from here on
  for (int a = 0; a < RANK_UP_FRAMES; ++a) {
    copyMaskRectMain(PRIZE_SURFACE, NO_MASK, screenRect, BACK_BUFFER, 0, 0);
    drawRankUpFrame(a);
    endShopFrame();
  }
  releaseRankUpPictures();
  waitClick();
  stopAndPlay("se_click");
}

void runDraw() {
  scrollRow = 0;
  startFloatingBalls(DECORATION_SPEED);
  stopAndPlay("t2031");
  beginFrame();
  runMachineAnimation();
  stopAndPlay("t2032");
  runCapsuleDrop();
  stopAndPlay("se_change2");
  // The coin goes with the prize, never before it: a window closed during the
  // machine keeps both, one closed later has both taken.
  GachaPrize prize = takeGachaPrize(saveRecord);
  duplicatePending = !prize.isNew;
  duplicatePoints = prize.points;
  revealPrize(prize);
  stopAndPlay(gachaPrizeVoice(prize.value));
  runPrizeBurst();
  stopAndPlay(REACTIONS[randomBelow(3)]);
  waitTimedFromNow(1200, nullptr);  // a click ends it early
  if (prize.isNew)
    presentNewPrize(prize);
  else
    convertDuplicate(prize);
}

}  // namespace

void runGachaShop() {
  if (saveRecord.gachaCoins != 0) playRoomEntryVoice();
  firstPass = 1;
  loadShopPictures();
  for (;;) {
    if (showShop() != DRAW_BUTTON) break;
    runDraw();
    runProgressCheck();
    if (saveRecord.gachaCoins < 1) break;
  }
  releaseShopPictures();
}

void completeGachaDraw() {
  if (!duplicatePending) return;
  duplicatePending = false;
  saveRecord.rankPoints = rankUpFinalPoints(saveRecord.rankPoints, duplicatePoints);
  updateIdolRank();
}

void listGachaShopTexts(TextList& list) {
  addTexts(list, TextRoom::GachaHint, -1, "gacha shop hint", {WELCOME_LINE});
  list.push_back(
      {TextRoom::MessageWindow, GUIDE_FACE, coinPanelText(INT32_MAX), "gacha shop coin panel"});
  addTexts(list, TextRoom::MessageWindow, GUIDE_FACE, "gacha shop", {NO_COINS, DUPLICATE});
  auto add = [&](const Presenter& p, int value) {
    list.push_back({TextRoom::MessageWindow, p.face, presenterLine(p, value),
                    "gacha prize " + std::to_string(value)});
  };
  for (int value = GACHA_FIRST_VALUE; value <= GACHA_LAST_VALUE; ++value) {
    if (gachaPrizeIsItem(value))
      for (const Presenter& p : ITEM_PRESENTERS) add(p, value);
    else
      for (const Presenter& p : OUTFIT_PRESENTERS) add(p, value);
  }
}

void resetGachaShop() {
  machinePicture = capsulePicture = ImageBlock{};
  for (ImageBlock& b : machineFrames) b = ImageBlock{};
  firstPass = 0;
  scrollRow = 0;
  duplicatePending = false;
  duplicatePoints = 0;
}
