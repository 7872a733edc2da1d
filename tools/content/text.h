// Anti-aliased UTF-8 text for the generated pictures (Japanese labels
// included), rendered with FreeType from the IPA Gothic face that fontconfig
// finds, with an optional outline and a vertical two-colour fill; and where a
// display name too long for one line breaks.
#pragma once

#include <string>
#include <vector>

#include "content/canvas.h"

namespace content {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float px = 32;              // em size in pixels
  Col top{255, 255, 255, 1};  // fill colour at the top of the glyphs
  Col bottom{255, 255, 255, 1};
  Col outline{0, 0, 0, 0};    // alpha 0: no outline
  float outlineWidth = 0;
  bool bold = false;          // emboldened strokes
  Col shadow{0, 0, 0, 0};     // alpha 0: no drop shadow
};

inline TextStyle textStyle(float px, Col fill, Col outline = {0, 0, 0, 0}, float width = 0) {
  TextStyle s;
  s.px = px;
  s.top = s.bottom = fill;
  s.outline = outline;
  s.outlineWidth = width;
  return s;
}

// Draws utf8 with its baseline-independent box: (x, y) is the anchor on the
// left edge, centre or right edge of the text, y is the vertical centre of the
// line. Returns the advance width in pixels.
float drawText(Canvas& c, const std::string& utf8, float x, float y, const TextStyle& st,
               Align align = Align::Centre);
// Width of the text without drawing it.
float textWidth(const std::string& utf8, float px, bool bold = false);
// The largest size up to px at which the text fits into maxWidth.
float fitText(const std::string& utf8, float px, float maxWidth, bool bold = false);

// A display name laid out for a box: one line, or two when two lines allow a
// clearly larger size. The break falls where the writing changes (after "の"
// or "・", between kana and kanji or katakana), never before a small kana or
// "ー". Lines follow each other px x pitch + lead apart, so lines of px take
// px + (lines - 1) x (px x pitch + lead), which must fit maxHeight.
struct NameLayout {
  std::vector<std::string> lines;
  float px = 0;
};
NameLayout fitName(const std::string& utf8, float px, float maxWidth, float maxHeight, bool bold, float lead,
                   float pitch = 0.98f);

// True when the Japanese face was found (else an ASCII fallback face is used).
bool fontAvailable();

}  // namespace content
