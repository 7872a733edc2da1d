// The unlock notices: the reward goes into the save record first (the
// progress check writes the file after all of them), then the "levelup"
// background with the reward's card and the "new" badge, the centre reveal
// and one message with its face and voice.
#include "scenes/unlock_notices.h"

#include <cstdio>

#include "assets/png_image.h"
#include "game_data/save_record.h"
#include "scenes/main_menu.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"

namespace {

// Grants a reward and shows it full screen. Each notice changes saveRecord in memory, layers its
// pictures on the back buffer and ends in announce, which reveals the finished picture before the
// message opens. Later pictures cover earlier ones, so the background is drawn first and the badge
// last. The notices and the text list share the same constants, so a new wording or face reaches
// both.
constexpr int TICKET_FACE = 0, SONG_FACE = 5, STORY_FACE = 0, HYPE_ITEM_FACE = 6;

constexpr const char* TICKET_TEXT =
    "あたらしい%yキャラチケット%yをゲットしたよ！*つぎのライブからいっしょにステージに立てるよ！";
constexpr const char* SONG_TEXT = "新曲です！*つぎのライブからごりようかのうです";
constexpr const char* STORY_TEXT = "あたらしいストーリーがあそべるようになったよ！";
constexpr const char* HYPE_ITEM_TEXT =
    "%yアゲアゲアイテム%yを手に入れました！*つぎのライブからつかえますよ。";

// The format must hold exactly one int conversion: "cd_%02d" with 3 gives "cd_03".
void drawNumbered(const char* format, int value, int x, int y) {
  char name[32];
  std::snprintf(name, sizeof name, format, value);
  draw_png(BACK_BUFFER, name, x, y);
}

void announce(int face, const char* voice, const char* text) {
  revealFromCentre();
  showMessage(face, voice, sjisText(text), 1);
}

}  // namespace

void showTicketNotice(int k) {
  // Set from k rather than added to, so showing the same ticket twice leaves the same count;
  // ticket 4 gives 5.
  saveRecord.ticketCount = k + 1;
  draw_png(BACK_BUFFER, "levelup", 0, 0);
  draw_png(BACK_BUFFER, "tt_waku", 240, 52);
  drawCharacterTicket(TICKET_SURFACE, k);
  copyMaskRectMain(TICKET_SURFACE, NO_MASK, plat::Rect{0, 0, 800, 400}, BACK_BUFFER, 240, 52);
  draw_png(BACK_BUFFER, "new", 940, 2);
  announce(TICKET_FACE, "se_win", TICKET_TEXT);
}

void showSongNotice(int s) {
  if (s >= 0 && s < SONG_COUNT) saveRecord.songUnlocked[s] = 1;
  draw_png(BACK_BUFFER, "levelup", 0, 0);
  draw_png(BACK_BUFFER, "cd_waku", 440, 52);
  drawNumbered("cd_%02d", s, 440, 52);
  draw_png(BACK_BUFFER, "new", 740, 2);
  announce(SONG_FACE, "t35", SONG_TEXT);
}

void showStoryNotice(int i) {
  // State 1 is playable but not cleared. It would overwrite 2, which earns the "clear" badge in
  // the story list, so call this only for a story that is still locked.
  if (i >= 0 && i < STORY_COUNT) saveRecord.storyState[i] = 1;
  draw_png(BACK_BUFFER, "levelup", 0, 0);
  char name[32];
  std::snprintf(name, sizeof name, "stbtn%d", i);
  drawPngRect(BACK_BUFFER, name, plat::Rect{400, 120, 880, 450});
  draw_png(BACK_BUFFER, "new", 780, 70);
  announce(STORY_FACE, "se_win", STORY_TEXT);
}

void showHypeItemNotice() {
  // Counted before drawing because the picture is numbered by the new total: going from 0 to 1
  // draws "ageage1". Each call adds another item.
  saveRecord.hypeItemCount += 1;
  draw_png(BACK_BUFFER, "levelup", 0, 0);
  draw_png(BACK_BUFFER, "ageage_waku", 440, 232);
  drawNumbered("ageage%d", saveRecord.hypeItemCount, 440, 232);
  draw_png(BACK_BUFFER, "new", 740, 182);
  announce(HYPE_ITEM_FACE, "t2045", HYPE_ITEM_TEXT);
}

void listUnlockNoticeTexts(TextList& list) {
  addTexts(list, TextRoom::MessageWindow, TICKET_FACE, "ticket notice", {TICKET_TEXT});
  addTexts(list, TextRoom::MessageWindow, SONG_FACE, "song notice", {SONG_TEXT});
  addTexts(list, TextRoom::MessageWindow, STORY_FACE, "story notice", {STORY_TEXT});
  addTexts(list, TextRoom::MessageWindow, HYPE_ITEM_FACE, "hype item notice", {HYPE_ITEM_TEXT});
}
