// The markup byte walk: Shift-JIS lead bytes take two-byte full-width cells,
// "*" breaks the line, "%" + letter opens or closes a colour, "#" flashes,
// "$" shakes. Nothing wraps; lines end only at "*".
#include "ui/text_markup.h"

bool isSjisLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int copySjisBounded(char* dst, int dstSize, const char* src) {
  if (dst == nullptr || dstSize < 1) return 0;
  int n = 0;
  while (src != nullptr && src[n] != '\0') {
    int len = isSjisLeadByte(static_cast<uint8_t>(src[n])) && src[n + 1] != '\0' ? 2 : 1;
    if (n + len > dstSize - 1) break;
    n += len;
  }
  for (int i = 0; i < n; ++i) dst[i] = src[i];
  dst[n] = '\0';
  return n;
}

bool markupColour(int letter, uint32_t& colour) {
  switch (letter) {
    case 'B': colour = 0xFF0000; return true;
    case 'G': colour = 0x00FF00; return true;
    case 'R': colour = 0x0000FF; return true;
    case 'b': colour = 0xFFFF00; return true;
    case 'g': colour = 0xBFBFBF; return true;
    case 'r': colour = 0xFF00FF; return true;
    case 'y': colour = 0x00FFFF; return true;
    default: return false;
  }
}

TextCursor startText(const char* text, int x, int y, int size, uint32_t colour) {
  return TextCursor{text ? text : "", x, x, y, size, colour, colour, -1, false};
}

static void glyphStep(TextCursor& c, TextStep& step, int bytes, int width) {
  step.kind = TextStepKind::Glyph;
  step.glyph[0] = c.p[0];
  step.glyph[1] = bytes == 2 ? c.p[1] : '\0';
  step.glyph[2] = '\0';
  step.x = c.x;
  step.y = c.y;
  step.width = width;
  step.colour = c.colour;
  c.lineHasGlyphs = true;
  c.x += width;
  c.p += bytes;
}

// A lone lead byte or a "%" as the last byte ends the text.
bool textEnded(const TextCursor& c) {
  uint8_t b = static_cast<uint8_t>(c.p[0]);
  if (b == 0) return true;
  return (isSjisLeadByte(b) || b == '%') && c.p[1] == '\0';
}

bool nextTextStep(TextCursor& c, TextStep& step) {
  if (textEnded(c)) return false;
  uint8_t b = static_cast<uint8_t>(c.p[0]);
  step = TextStep{};
  if (isSjisLeadByte(b)) {
    glyphStep(c, step, 2, c.size);
  } else if (b == '*') {
    step.kind = TextStepKind::LineBreak;
    c.x = c.x0;
    c.y += c.size + c.size / 3;
    c.lineHasGlyphs = false;
    c.p += 1;
  } else if (b == '#') {
    step.kind = TextStepKind::Flash;
    c.p += 1;
  } else if (b == '$') {
    step.kind = TextStepKind::Shake;
    c.p += 1;
  } else if (b == '%') {
    int letter = static_cast<uint8_t>(c.p[1]);
    if (letter == c.openLetter) {
      c.colour = c.defaultColour;
      c.openLetter = -1;
    } else {
      // A letter outside the table keeps the colour but is open all the same.
      c.openLetter = letter;
      markupColour(letter, c.colour);
    }
    step.kind = TextStepKind::Colour;
    step.colour = c.colour;
    c.p += 2;
  } else {
    glyphStep(c, step, 1, c.size / 2);
  }
  return true;
}

int textEndY(const TextCursor& c) { return c.lineHasGlyphs ? c.y + c.size + c.size / 3 : c.y; }
