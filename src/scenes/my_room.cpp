// My room: five rows of framed slots (tickets, songs, outfits, items, hype
// items); a filled slot is its picture stretched from surface 3 into a box
// and a button whose hover look is the room tinted blue. Choosing one dims
// the room and shows the entry large with its voice, or a song's music,
// until the next click; then the room is built again.
#include "scenes/my_room.h"

#include <cstdio>

#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/completion.h"
#include "game_data/outfit_catalogue.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "scenes/main_menu.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/random_below.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"
#include "ui/buttons.h"
#include "ui/message_window.h"

namespace {

constexpr int ROOM_MUSIC = 20;
constexpr int FIRST_SONG_TRACK = 6;  // song n plays track n + 6
constexpr int RETURN_BUTTON = 70;
constexpr int DETAIL_DIM_PERCENT = 25;
constexpr uint32_t RATE_COLOUR = 0xFF00FF;

// The rows of the room, in drawing order. Slot n of a row has its frame at
// (x0 + dx (n mod perLine), y0 + dy (n div perLine)); a filled slot's box has
// the frame's corner and the row's box size, and is button firstButton + n.
enum class Row { Tickets, Songs, Outfits, Items, HypeItems };
struct RowLayout {
  Row row;
  const char* label;
  int labelX, labelY;
  const char* frame;
  int slots, perLine;
  int x0, y0, dx, dy;
  int boxW, boxH;
  int firstButton;
};
constexpr RowLayout ROWS[] = {
    {Row::Tickets, "mr_chara", 24, 20, "mr_chara_waku", 5, 5, 280, 20, 200, 0, 160, 80, 0},
    {Row::Songs, "mr_song", 56, 125, "mr_song_waku", 8, 8, 280, 125, 120, 0, 80, 80, 10},
    {Row::Outfits, "mr_ecode", 56, 230, "mr_ecode_waku", 14, 7, 280, 230, 140, 80, 120, 60, 20},
    {Row::Items, "mr_item", 48, 395, "mr_ecode_waku", 20, 7, 280, 395, 140, 80, 120, 60, 40},
    {Row::HypeItems, "mr_ageage", 72, 640, "mr_ageage_waku", 3, 3, 280, 640, 120, 0, 100, 50, 60},
};

// Outfit slots 0..4 are the basic outfits of characters 0..4; slots 5..13
// are outfits 1..9.
constexpr int BASIC_OUTFIT_SLOTS = 5;
constexpr const char* TICKET_VOICES[TICKET_CARD_COUNT] = {"t04", "t07", "t09", "t15", "t21"};

bool slotFilled(Row row, int n) {
  const SaveRecord& r = saveRecord;
  switch (row) {
    case Row::Tickets: return n < r.ticketCount;
    case Row::Songs: return r.songUnlocked[n] != 0;
    case Row::Outfits:
      return n < BASIC_OUTFIT_SLOTS ? n < r.ticketCount : r.outfitOwned[n - BASIC_OUTFIT_SLOTS + 1] != 0;
    case Row::Items: return r.itemOwned[n] != 0;
    case Row::HypeItems: return n < r.hypeItemCount;
  }
  return false;
}

// The picture of an entry (not for tickets, which are composed).
void entryPicture(Row row, int n, char* name, int size) {
  switch (row) {
    case Row::Songs: std::snprintf(name, size, "cd_%02d", n); break;
    case Row::Outfits:
      if (n < BASIC_OUTFIT_SLOTS)
        std::snprintf(name, size, "ecd00_%d", n);
      else
        std::snprintf(name, size, "ecd%02d", n - BASIC_OUTFIT_SLOTS + 1);
      break;
    case Row::Items: std::snprintf(name, size, "item%02d", n); break;
    case Row::HypeItems: std::snprintf(name, size, "ageage%d", n + 1); break;
    case Row::Tickets: name[0] = '\0'; break;
  }
}

// The entry's picture in surface 3, at its own size; false when none could
// be made (a missing picture: surface 3 still holds the slot before's).
bool composeEntry(Row row, int n) {
  if (row == Row::Tickets) {
    drawCharacterTicket(BOX_SURFACE, n);
    return true;
  }
  char name[32];
  entryPicture(row, n, name, sizeof name);
  return decodePngToSurface(BOX_SURFACE, name);
}

// The frame, and for a filled slot its picture shrunk into the box as a
// button; a slot whose picture is missing stays an empty frame.
void drawSlot(const RowLayout& l, int n) {
  int x = l.x0 + l.dx * (n % l.perLine), y = l.y0 + l.dy * (n / l.perLine);
  draw_png(BACK_BUFFER, l.frame, x, y);
  if (!slotFilled(l.row, n) || !composeEntry(l.row, n)) return;
  const plat::Surface* s = surfaceAt(BOX_SURFACE);
  if (s == nullptr) return;
  plat::Rect box{x, y, x + l.boxW, y + l.boxH};
  copyStretchRect(plat::Rect{0, 0, s->width, s->height}, box);
  setButton(l.firstButton + n, box);
}

void drawRateText() {
  int rate = completionRate();
  char text[32];
  std::snprintf(text, sizeof text, sjisText("達成率：%3d.%d％"), rate / 10, rate % 10);
  drawMessageText(BACK_BUFFER, text, 690, 660, 32, 0, RATE_COLOUR);
}

int showRoom() {
  clearButtonTable();
  decodePngToSurface(BACK_BUFFER, "myroom");
  for (const RowLayout& l : ROWS) {
    draw_png(BACK_BUFFER, l.label, l.labelX, l.labelY);
    for (int n = 0; n < l.slots; ++n) drawSlot(l, n);
  }
  // Every slot's hover look is its blue-tinted copy.
  copyMaskRectMain(BACK_BUFFER, NO_MASK, screenRect, SECOND_SURFACE, 0, 0);
  tintRectBlue(plat::Rect{0, 0, 1280, 640});
  tintRectBlue(plat::Rect{0, 640, 640, 700});
  drawRateText();
  addImageButton(RETURN_BUTTON, "retbtn", 1000, 650);
  setButtonSound(RETURN_BUTTON, "se_drop");
  cancelButton = RETURN_BUTTON;
  playMusic(ROOM_MUSIC, 1);
  revealFromCentre();
  return waitButtons();
}

// ---- detail views -----------------------------------------------------------

const RowLayout* rowOfButton(int button, int& n) {
  for (const RowLayout& l : ROWS) {
    if (button >= l.firstButton && button < l.firstButton + l.slots) {
      n = button - l.firstButton;
      return &l;
    }
  }
  return nullptr;
}

// The frame and the large picture on surface 0.
void drawDetail(Row row, int n) {
  if (row == Row::Tickets) {
    draw_png(BACK_BUFFER, "tt_waku", 240, 52);
    drawCharacterTicket(BOX_SURFACE, n);
    const plat::Surface* s = surfaceAt(BOX_SURFACE);
    if (s)
      copyMaskRectMain(BOX_SURFACE, NO_MASK, plat::Rect{0, 0, s->width, s->height}, BACK_BUFFER, 240,
                       52);
    return;
  }
  char name[32];
  entryPicture(row, n, name, sizeof name);
  int x = 340, y = 136;
  const char* frame = "ecd_waku";
  if (row == Row::Songs) x = 440, y = 52, frame = "cd_waku";
  if (row == Row::HypeItems) x = 440, y = 232, frame = "ageage_waku";
  draw_png(BACK_BUFFER, frame, x, y);
  draw_png(BACK_BUFFER, name, x, y);
}

// The entry's voice (songs have their music instead).
const char* detailVoice(Row row, int n) {
  switch (row) {
    case Row::Tickets: return TICKET_VOICES[n];
    case Row::Outfits:
      if (n < BASIC_OUTFIT_SLOTS) return randomBelow(2) == 1 ? "t2005" : "t2006";
      return outfitVoice(n - BASIC_OUTFIT_SLOTS + 1);
    case Row::Items: return itemTable[n].voice;
    case Row::HypeItems: return "t2045";
    case Row::Songs: break;
  }
  return nullptr;
}

void showDetail(int button) {
  int n = 0;
  const RowLayout* l = rowOfButton(button, n);
  if (l == nullptr) return;
  darkenRect(BACK_BUFFER, screenRect, DETAIL_DIM_PERCENT);
  drawDetail(l->row, n);
  revealFromCentre();
  if (l->row == Row::Songs) {
    playMusic(FIRST_SONG_TRACK + n, 1);
  } else {
    stopAndPlay(detailVoice(l->row, n));
  }
  waitTimed(0, "se_drop");  // until the next click, which plays "se_drop"
}

}  // namespace

void runMyRoom() {
  playRoomEntryVoice();
  for (;;) {
    int choice = showRoom();
    if (choice == RETURN_BUTTON || choice < 0) return;
    showDetail(choice);
  }
}
