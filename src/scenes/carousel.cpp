// Shared pieces of the character, song and outfit carousels: the neighbour
// search (one lap at most), the return button, one slide step of the card
// row and the 100 ms frame end.
#include "scenes/carousel.h"

#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "shell/waits.h"
#include "ui/buttons.h"

// Works out which cards a select screen shows and moves them across it. The slots are filled
// outwards from the centre card; moveCards then shifts the button rectangles and draws the cards
// those slots name, and presentFrame paces and shows each step.
int nextFlagged(const int32_t* flags, int count, int from, int dir) {
  for (int step = 1; step <= count; ++step) {
    // Adding count before the second % keeps the index from going negative: from 0 with dir -1 and
    // count 5, -1 becomes 4.
    int i = ((from + dir * step) % count + count) % count;
    if (flags[i]) return i;
  }
  return from;
}

int availableOrFirst(const int32_t* flags, int count, int current) {
  if (current >= 0 && current < count && flags[current]) return current;
  for (int i = 0; i < count; ++i)
    if (flags[i]) return i;
  return 0;
}

void fillNeighbourSlots(int slots[CAROUSEL_CARDS], const int32_t* flags, int count, int current) {
  slots[2] = current;
  slots[3] = nextFlagged(flags, count, current, +1);
  // Searches on from the neighbour just found, so unflagged cards are skipped; with two flagged
  // cards this slot holds the centre card again.
  slots[4] = nextFlagged(flags, count, slots[3], +1);
  slots[1] = nextFlagged(flags, count, current, -1);
  slots[0] = nextFlagged(flags, count, slots[1], -1);
}

void addReturnButton(int x, int y) {
  addImageButton(CAROUSEL_RETURN, "retbtn", x, y);
  setButtonSound(CAROUSEL_RETURN, "se_drop");
  cancelButton = CAROUSEL_RETURN;
}

void moveCards(const int slots[CAROUSEL_CARDS], const ImageBlock& frame, int dx, int dy, int dest) {
  for (int k = 0; k < CAROUSEL_CARDS; ++k) {
    plat::Rect& r = ButtonTable[k].rect;
    // The move is stored in the button table, so successive calls add up.
    r = plat::Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    if (frame) drawPngBlock(dest, frame, plat::Rect{r.left, r.top, 0, 0});
    int card = CARD_SURFACE_BASE + slots[k];
    const plat::Surface* s = surfaceAt(card);
    if (s) copyMaskRectMain(card, NO_MASK, plat::Rect{0, 0, s->width, s->height}, dest, r.left, r.top);
  }
}

void presentFrame(int slot, plat::Rect rect) {
  endFrame(100);
  beginFrame();
  updateScreen(slot, rect);
}
