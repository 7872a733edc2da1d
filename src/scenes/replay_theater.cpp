// The replay theater's list: the ten recording slots on a 4-column grid of
// 320 x 240 cells with date, tally, score, lock and the "new" badge, the
// help pages of the first visit, the empty-list message, the Shift-click
// lock and the playback of a clicked slot. Every kept recording is listed: a
// card that cannot be drawn is said once a visit and stands as a panel.
#include "scenes/replay_theater.h"

#include <cstdio>
#include <string>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "scenes/main_menu.h"
#include "scenes/replay_playback.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"

namespace {

constexpr int THEATER_MUSIC = 20;
constexpr int RETURN_BUTTON = 10;
constexpr int STATUS_EMPTY = 0;
constexpr int STATUS_LOCKED = 2;
constexpr int STATUS_KEPT = 1;
constexpr uint32_t TEXT_YELLOW = 0x00FFFF;  // text colours are 0x00BBGGRR
constexpr int EMPTY_FACE = 5;
constexpr int HELP_FACE = 6;
constexpr int CARD_W = 320, CARD_H = 220;                    // the size of every card picture
constexpr int PANEL_PERCENT = 45, PANEL_HOVER_PERCENT = 70;  // what stands for a missing card

const char* const TALLY_LABEL = "マーク数";    // four characters over the tally
const char* const SCORE_LABEL = "トータル点";  // five characters under the score
const char* const EMPTY_LIST_TEXT = "録画されたデータはありません*（ライブしてからおこしください）";
const char* const HELP_PAGES[2] = {
    "ここはライブシアター！*あなたのライブの録画をダイジェストで上映します*"
    "（録画は最大１０件まで保存されます）",
    "１０件をこえると、いちばん古いライブから*自動で上書きされていきます*"
    "残したいライブは、Shiftキーを押しながら*クリックしてロックしてください",
};

int cellLeft(int slot) { return 320 * (slot % 4); }
int cellTop(int slot) { return 240 * (slot / 4); }

// The texts of one slot on both surfaces: only the date changes colour.
void drawSlotTexts(int slot, const LiveRecording& r) {
  const int bx = cellLeft(slot), by = cellTop(slot) + 12;
  char date[64], tally[16], score[16];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d %02d:%02d", r.recordedAt.year, r.recordedAt.month,
                r.recordedAt.day, r.recordedAt.hour, r.recordedAt.minute);
  std::snprintf(tally, sizeof tally, "%2d", markTally(r));
  std::snprintf(score, sizeof score, "%5d", r.score);
  for (int surface : {0, 1}) {
    drawMessageText(surface, date, bx + 80, by + 32, 20, 0, surface == 0 ? TEXT_WHITE : TEXT_MAGENTA);
    drawMessageText(surface, sjisText(TALLY_LABEL), bx + 200, by + 56, 16, 0, TEXT_YELLOW);
    drawMessageText(surface, tally, bx + 224, by + 72, 40, 0, TEXT_YELLOW);
    drawMessageText(surface, score, bx + 50, by + 56, 32, 0, TEXT_MAGENTA);
    drawMessageText(surface, sjisText(SCORE_LABEL), bx + 50, by + 88, 16, 0, TEXT_MAGENTA);
    if (r.status == STATUS_LOCKED) draw_png(surface, "lock", bx + 232, by + 156);
  }
}

// What one visit of the scene keeps between its listings.
struct TheaterVisit {
  bool firstDisplay = true;                // reveal the next listing
  bool cardMissing[RECORDING_COUNT] = {};  // the slot's card could not be drawn this visit
};

// Whether an earlier slot of the same character found no card in this visit.
bool cardKnownMissing(int slot, const TheaterVisit& visit) {
  for (int s = 0; s < slot; ++s)
    if (visit.cardMissing[s] &&
        saveRecord.recordings[s].character == saveRecord.recordings[slot].character)
      return true;
  return false;
}

// Tries the slot's card, its character's picture "rpbtn%d", as an image
// button; false when it cannot be drawn. A picture missing from the archive
// is reported by its lookup; a character the game does not have (a damaged
// save) is said on standard error, as damaged saves are not boxes.
bool addCard(int slot, const LiveRecording& r) {
  const int x = cellLeft(slot), y = cellTop(slot) + 12;
  if (r.character < 0 || r.character >= TICKET_CARD_COUNT) {
    plat::printErrorLine("a kept recording names character " + std::to_string(r.character) +
                         ", who has no card: the replay theater lists it with a plain one");
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof name, "rpbtn%d", r.character);
  plat::Rect size{};
  pngSize(name, size);
  if (size.right <= 0 || size.bottom <= 0) return false;
  addImageButton(slot, name, x, y);
  return true;
}

// The slot's card. One that cannot be drawn is said at the visit's first
// listing only (once for all the slots of one character), and the seats
// darkened to a panel of the card's size stand for it, a button all the
// same, so the recording can still be locked and played.
void drawCard(int slot, const LiveRecording& r, TheaterVisit& visit) {
  if (!visit.cardMissing[slot] && !cardKnownMissing(slot, visit) && addCard(slot, r)) return;
  visit.cardMissing[slot] = true;
  const int x = cellLeft(slot), y = cellTop(slot) + 12;
  const plat::Rect panel{x, y, x + CARD_W, y + CARD_H};
  darkenRect(BACK_BUFFER, panel, PANEL_PERCENT);
  darkenRect(SECOND_SURFACE, panel, PANEL_HOVER_PERCENT);
  setButton(slot, panel);
}

// Registers and draws every kept slot; returns the newest one (the lower
// slot on equal times), -1 when none is listed.
int drawSlots(TheaterVisit& visit) {
  int newest = -1;
  for (int s = 0; s < RECORDING_COUNT; ++s) {
    const LiveRecording& r = saveRecord.recordings[s];
    if (r.status == STATUS_EMPTY) continue;
    if (newest < 0 || recordedBefore(saveRecord.recordings[newest].recordedAt, r.recordedAt)) newest = s;
    drawCard(s, r, visit);
    drawSlotTexts(s, r);
  }
  return newest;
}

void drawReturnButton() {
  addImageButton(RETURN_BUTTON, "retbtn", 1000, 650);
  setButtonSound(RETURN_BUTTON, "se_drop");
  cancelButton = RETURN_BUTTON;
}

void showHelpPages() {
  showMessage(HELP_FACE, "t23", sjisText(HELP_PAGES[0]), 1);
  showMessage(HELP_FACE, nullptr, sjisText(HELP_PAGES[1]), 1);
  saveRecord.replayHelpShown = 1;
}

// Draws the list and waits for a button; -1 when there is nothing to list
// (the message has been shown).
int showList(TheaterVisit& visit) {
  for (;;) {
    clearButtonTable();
    draw_png(BACK_BUFFER, "rpseater", 0, 0);
    draw_png(BACK_BUFFER, "rpseat", 814, 540);
    copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
    playMusic(THEATER_MUSIC, 1);
    if (saveRecord.recordings[0].status == STATUS_EMPTY) {
      revealFromCentre();
      showMessage(EMPTY_FACE, "t34", sjisText(EMPTY_LIST_TEXT), 1);
      return -1;
    }
    const int newest = drawSlots(visit);
    if (newest >= 0)
      for (int surface : {0, 1})
        drawPngRect(
            surface, "new",
            {cellLeft(newest) + 210, cellTop(newest) + 4, cellLeft(newest) + 310, cellTop(newest) + 54});
    drawReturnButton();
    if (!visit.firstDisplay) {
      updateScreen(BACK_BUFFER, screenRect);
      break;
    }
    revealFromCentre();
    if (saveRecord.replayHelpShown != 0 || drawingStopped()) break;
    showHelpPages();
  }
  visit.firstDisplay = false;
  return waitButtons();
}

void toggleLock(LiveRecording& r) {
  stopSound();
  if (r.status == STATUS_LOCKED) {
    r.status = STATUS_KEPT;
    playSound("se_drop", 0);
  } else {
    r.status = STATUS_LOCKED;
    playSound("se_reg", 0);
  }
}

}  // namespace

void runReplayTheater() {
  playViewerEntryVoice();
  TheaterVisit visit;
  for (;;) {
    const int choice = showList(visit);
    if (choice < 0 || choice >= RECORDING_COUNT || drawingStopped()) return;
    LiveRecording& r = saveRecord.recordings[choice];
    // The Shift held at the click itself: let go during the button's blink,
    // it still locks.
    if (chosenWithShift) {
      toggleLock(r);
    } else {
      playRecording(r);
      deleteScreen(STAGE_SURFACE);  // its stage and results picture
      visit.firstDisplay = true;
    }
  }
}

void listReplayTheaterTexts(TextList& list) {
  addTexts(list, TextRoom::MessageWindow, HELP_FACE, "replay theater help",
           {HELP_PAGES[0], HELP_PAGES[1]});
  addTexts(list, TextRoom::MessageWindow, EMPTY_FACE, "replay theater, nothing recorded",
           {EMPTY_LIST_TEXT});
}
