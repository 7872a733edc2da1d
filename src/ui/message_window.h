// The message window and the text markup: every text the game draws goes
// through drawMessageText (Shift-JIS bytes, "*" line break, "%" + letter
// colour, "#" flash, "$" shake), optionally typed one step at a time.
#pragma once

#include <cstdint>

constexpr uint32_t TEXT_WHITE = 0xFFFFFF;
constexpr uint32_t TEXT_MAGENTA = 0xFF00FF;

// Where showMessage types its text: lines from (320, 516), 32 px, one line
// height (42 px) apart; the caption's one line is 48 px from the same y.
constexpr int MESSAGE_TEXT_X = 320, MESSAGE_TEXT_Y = 516, MESSAGE_TEXT_SIZE = 32;
constexpr int CAPTION_SIZE = 48;
// The caption's x: 640 - 12 x its bytes, so a full-width line is centred on 640.
int captionX(const char* sjis);

// Draws text on the surface from (x, y) with character size `size`; returns
// the y where a following line would start (0 when drawing was cut off by a
// quit or a data reset). delayMs > 0 types it: each step is presented and
// lasts delayMs, until a click skips the rest.
int drawMessageText(int surface, const char* text, int x, int y, int size, int delayMs, uint32_t colour);
// The message window with face "face%02d", an optional voice (nullptr for
// none) and the text; with wait set, types it, waits for the click and takes
// the window out of surface 0 again.
void showMessage(int face, const char* voice, const char* text, int wait);
// The message window with one centred caption line of size 48, no wait.
void showCaption(const char* text);
