// Keyboard and pad focus over the button table: the arrow keys (and the
// pad's D-pad and stick) move it to the nearest button in that direction by
// the buttons' rectangles, Tab and Shift+Tab step through the table's order.
// The focused button is the hovered one (chosenButton, its hover picture
// shown), so choosing it is the click's own press. No button is focused until
// a navigation key is used; a mouse move hands the hover back.
#pragma once

#include "ui/buttons.h"

enum class FocusMove { Left, Up, Right, Down, Next, Previous };

// The button a move reaches from `from` over table[0..count), -1 when none.
// Directions: the buttons whose centre lies beyond from's in that direction
// (beyond its far edge, for one not level with it: their spans across the
// move do not overlap), the nearest by the edge gap plus twice the centres'
// offset across the move (level ones first of equals). Next and Previous: the
// next used button in index order, round. Only buttons the picture shows
// count (by the part of them it shows). From no button (-1 or unused) any
// move reaches the first focus: the largest button shown that is not
// `cancel`, the lower index of equals (Previous: the last in the order),
// else `cancel`.
int focusTarget(const Button* table, int count, int cancel, int from, FocusMove move);

// In a button wait: moves the focus (keyFocus set), showing the hover.
void moveButtonFocus(FocusMove move);
// Enter, Space, the pad's A: the focused button, exactly as a click on it;
// without a focus it only takes the first focus. shift: a Shift-choice.
void chooseFocusedButton(int shift);
// Start-up: no focus remembered; registers the start of a button wait (its
// buttons reported, then the focus restored) with the waits.
void initButtonFocus();
// As a button wait begins: while keyFocus holds, the focus stands on the
// button hovered before (when the wait offers it again), the one focused in
// the wait before when the screen has it again (the same index and
// rectangle), or the first focus.
void restoreButtonFocus();
