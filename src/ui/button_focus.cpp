// Focus over the button table: the spatial move by the buttons' rectangles,
// the table-order step, the first focus, the focus shown as the hover, and
// the start of a button wait (the table's report, then the focus restored).
#include "ui/button_focus.h"

#include <algorithm>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/twin_calls.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

namespace {

// What of a button the picture shows (a carousel's outer cards lie off it).
plat::Rect shownPart(const plat::Rect& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, SCREEN_W),
          std::min(r.bottom, SCREEN_H)};
}
long shownArea(const plat::Rect& r) {
  const plat::Rect s = shownPart(r);
  return s.right > s.left && s.bottom > s.top ? static_cast<long>(s.right - s.left) * (s.bottom - s.top)
                                              : 0;
}

// A button the focus can stand on: used, and seen on the picture.
bool usable(const Button* table, int count, int i) {
  return i >= 0 && i < count && table[i].used && shownArea(table[i].rect) > 0;
}

// The largest button shown that is not the way back (the lower index of
// equals); Previous from nowhere: the last in the table's order.
int firstFocus(const Button* table, int count, int cancel, bool last) {
  int best = -1;
  for (int k = 0; k < count; ++k) {
    int i = last ? count - 1 - k : k;
    if (i == cancel || !usable(table, count, i)) continue;
    if (last) return i;
    if (best < 0 || shownArea(table[i].rect) > shownArea(table[best].rect)) best = i;
  }
  if (best >= 0) return best;
  return usable(table, count, cancel) ? cancel : -1;
}

int stepInOrder(const Button* table, int count, int from, int step) {
  for (int k = 1; k < count; ++k) {
    int i = ((from + step * k) % count + count) % count;
    if (usable(table, count, i)) return i;
  }
  return -1;
}

// A rectangle seen along the move: `along` grows in the move's direction.
struct Span {
  int nearEdge, farEdge;  // along the move
  int acrossLow, acrossHigh;
  int centreAlong2, centreAcross2;  // doubled, to stay whole
};

Span spanOf(const plat::Rect& shown, FocusMove m) {
  const plat::Rect r = shownPart(shown);
  switch (m) {
    case FocusMove::Right: return {r.left, r.right, r.top, r.bottom, r.left + r.right, r.top + r.bottom};
    case FocusMove::Left:
      return {-r.right, -r.left, r.top, r.bottom, -(r.left + r.right), r.top + r.bottom};
    case FocusMove::Down: return {r.top, r.bottom, r.left, r.right, r.top + r.bottom, r.left + r.right};
    default: return {-r.bottom, -r.top, r.left, r.right, -(r.top + r.bottom), r.left + r.right};
  }
}

struct Rank {
  long distance;  // the edge gap plus twice the centres' offset across
  bool level;     // overlaps the current button across the move
  long offset;
  bool before(const Rank& o) const {
    if (distance != o.distance) return distance < o.distance;
    if (level != o.level) return level;
    return offset < o.offset;
  }
};

int nearestInDirection(const Button* table, int count, int from, FocusMove m) {
  const Span c = spanOf(table[from].rect, m);
  int best = -1;
  Rank bestRank{};
  for (int i = 0; i < count; ++i) {
    if (i == from || !usable(table, count, i)) continue;
    const Span s = spanOf(table[i].rect, m);
    if (s.centreAlong2 <= c.centreAlong2) continue;  // not beyond in that direction
    const bool level = s.acrossLow < c.acrossHigh && s.acrossHigh > c.acrossLow;
    // One off to the side must lie past the current button, not beside it.
    if (!level && s.centreAlong2 <= 2 * c.farEdge) continue;
    const long edgeGap = s.nearEdge > c.farEdge ? s.nearEdge - c.farEdge : 0;
    const long offset = std::labs(static_cast<long>(s.centreAcross2 - c.centreAcross2)) / 2;
    const Rank r{edgeGap + 2 * offset, level, offset};
    if (best < 0 || r.before(bestRank)) {
      best = i;
      bestRank = r;
    }
  }
  return best;
}

// The focus of the last wait: the same button again (the same index and
// rectangle, as when a screen is drawn anew after a choice) takes it back.
int lastFocus = -1;
plat::Rect lastFocusRect{};

bool sameRect(const plat::Rect& a, const plat::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void showFocus(int target) {
  keyFocus = 1;
  if (target < 0) return;
  lastFocus = target;
  lastFocusRect = ButtonTable[target].rect;
  if (target != chosenButton) hoverButton(target);
  plat::noteFocus(target);
}

}  // namespace

int focusTarget(const Button* table, int count, int cancel, int from, FocusMove move) {
  if (!usable(table, count, from)) return firstFocus(table, count, cancel, move == FocusMove::Previous);
  switch (move) {
    case FocusMove::Next: return stepInOrder(table, count, from, 1);
    case FocusMove::Previous: return stepInOrder(table, count, from, -1);
    default: return nearestInDirection(table, count, from, move);
  }
}

void moveButtonFocus(FocusMove move) {
  if (waitState != WAIT_BUTTONS) return;
  int target = focusTarget(ButtonTable, BUTTON_COUNT, cancelButton, chosenButton, move);
  if (target < 0) target = chosenButton;  // nothing further that way: the focus stays
  showFocus(target);
}

void chooseFocusedButton(int shift) {
  if (waitState != WAIT_BUTTONS) return;
  if (!usable(ButtonTable, BUTTON_COUNT, chosenButton)) {
    showFocus(focusTarget(ButtonTable, BUTTON_COUNT, cancelButton, -1, FocusMove::Next));
  } else if (!keyFocus) {
    showFocus(chosenButton);  // the hovered button becomes the focus
  } else {
    chooseButton(chosenButton, shift);
  }
}

// As a button wait begins: the platform hears of its buttons, and while the
// keys or the pad lead, the focus stands on a button from the start.
static void offerButtonsOfWait() {
  reportButtons();
  restoreButtonFocus();
}

void initButtonFocus() {
  lastFocus = -1;
  lastFocusRect = plat::Rect{};
  setButtonReport(offerButtonsOfWait);
}

void restoreButtonFocus() {
  if (!keyFocus) return;
  int target = chosenButton;
  if (!usable(ButtonTable, BUTTON_COUNT, target) && usable(ButtonTable, BUTTON_COUNT, lastFocus) &&
      sameRect(ButtonTable[lastFocus].rect, lastFocusRect))
    target = lastFocus;
  if (!usable(ButtonTable, BUTTON_COUNT, target))
    target = focusTarget(ButtonTable, BUTTON_COUNT, cancelButton, -1, FocusMove::Next);
  chosenButton = -1;  // shown afresh: the screen under it was drawn anew
  showFocus(target);
}
