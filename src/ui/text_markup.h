// The byte walk of the game's text markup, shared by everything that lays
// out Shift-JIS text: each call of nextTextStep yields one step (a glyph
// with its cell and colour, a line break, a colour switch, a flash or a
// shake), exactly as the message window draws and paces them.
#pragma once

#include <cstdint>

enum class TextStepKind { Glyph, LineBreak, Colour, Flash, Shake };

struct TextStep {
  TextStepKind kind;
  char glyph[3];    // the character's bytes, zero-terminated (Glyph only)
  int x, y;         // cell top-left (Glyph)
  int width;        // cell width: size, or size / 2 for a one-byte character
  uint32_t colour;  // colour of the glyph, or after the switch
};

struct TextCursor {
  const char* p;  // next byte
  int x0, x, y;
  int size;
  uint32_t defaultColour, colour;
  int openLetter;  // the colour letter that is open, -1 none
  bool lineHasGlyphs;
};

bool isSjisLeadByte(uint8_t c);  // 0x81..0x9F, 0xE0..0xFC
// Copies as much of src as fits into dst (dstSize bytes with the zero),
// never cutting a two-byte character in half; returns the bytes copied.
int copySjisBounded(char* dst, int dstSize, const char* src);
// The colour of a markup letter, or false when the letter is not in the table.
bool markupColour(int letter, uint32_t& colour);
TextCursor startText(const char* text, int x, int y, int size, uint32_t colour);
// False at the end of the text (the zero byte, or a lone lead byte or "%"
// as its last byte).
bool nextTextStep(TextCursor& c, TextStep& step);
// True when nextTextStep would yield nothing more.
bool textEnded(const TextCursor& c);
// The y where a following line would start: one line height below the
// current line when it has glyphs, else the current y.
int textEndY(const TextCursor& c);
