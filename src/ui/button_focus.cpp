// Focus over the button table: the spatial move by the buttons' rectangles,
// the table-order step, the first focus, and the focus shown as the hover.
#include "ui/button_focus.h"

#include <cstdlib>

#include "platform/platform.h"
#include "shell/waits.h"

namespace {

bool usable(const Button* table, int count, int i) { return i >= 0 && i < count && table[i].used; }

int firstFocus(const Button* table, int count, int cancel, bool last) {
  for (int k = 0; k < count; ++k) {
    int i = last ? count - 1 - k : k;
    if (table[i].used && i != cancel) return i;
  }
  return usable(table, count, cancel) ? cancel : -1;
}

int stepInOrder(const Button* table, int count, int from, int step) {
  for (int k = 1; k < count; ++k) {
    int i = ((from + step * k) % count + count) % count;
    if (table[i].used) return i;
  }
  return -1;
}

// A rectangle seen along the move: `along` grows in the move's direction.
struct Span {
  int nearEdge, farEdge;  // along the move
  int acrossLow, acrossHigh;
  int centreAlong2, centreAcross2;  // doubled, to stay whole
};

Span spanOf(const plat::Rect& r, FocusMove m) {
  switch (m) {
    case FocusMove::Right: return {r.left, r.right, r.top, r.bottom, r.left + r.right, r.top + r.bottom};
    case FocusMove::Left: return {-r.right, -r.left, r.top, r.bottom, -(r.left + r.right), r.top + r.bottom};
    case FocusMove::Down: return {r.top, r.bottom, r.left, r.right, r.top + r.bottom, r.left + r.right};
    default: return {-r.bottom, -r.top, r.left, r.right, -(r.top + r.bottom), r.left + r.right};
  }
}

struct Rank {
  bool level;  // overlaps the current button across the move
  long gap;    // primary: the edge gap (level) or the weighted distance
  long offset;
  bool before(const Rank& o) const {
    if (level != o.level) return level;
    if (gap != o.gap) return gap < o.gap;
    return offset < o.offset;
  }
};

int nearestInDirection(const Button* table, int count, int from, FocusMove m) {
  const Span c = spanOf(table[from].rect, m);
  int best = -1;
  Rank bestRank{};
  for (int i = 0; i < count; ++i) {
    if (i == from || !table[i].used) continue;
    const Span s = spanOf(table[i].rect, m);
    if (s.centreAlong2 <= c.centreAlong2) continue;  // not beyond in that direction
    const bool level = s.acrossLow < c.acrossHigh && s.acrossHigh > c.acrossLow;
    const long edgeGap = s.nearEdge > c.farEdge ? s.nearEdge - c.farEdge : 0;
    const long offset = std::labs(static_cast<long>(s.centreAcross2 - c.centreAcross2)) / 2;
    const Rank r{level, level ? edgeGap : edgeGap + 2 * offset, offset};
    if (best < 0 || r.before(bestRank)) {
      best = i;
      bestRank = r;
    }
  }
  return best;
}

void showFocus(int target) {
  keyFocus = 1;
  if (target < 0) return;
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

void restoreButtonFocus() {
  if (!keyFocus) return;
  int target = chosenButton;
  if (!usable(ButtonTable, BUTTON_COUNT, target))
    target = focusTarget(ButtonTable, BUTTON_COUNT, cancelButton, -1, FocusMove::Next);
  chosenButton = -1;  // shown afresh: the screen under it was drawn anew
  showFocus(target);
}
