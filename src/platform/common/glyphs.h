// The glyph renderer behind plat::drawTextSjis: the font face found through
// fontconfig (a Japanese gothic that really covers kana), rendered by
// FreeType at the GDI cell height, mono, top-aligned. These extras let the
// views measure text and tell which font is in use.
#pragma once

#include <string>

namespace plat {

// Pen advance drawTextSjis would return, without drawing.
int measureTextSjis(const char* sjis, int cellHeight);
// The face file in use ("" when there is none usable). Looks it up on first use.
std::string glyphFontFile();
// Tests replace the lookup through test_hooks.h (setGlyphFontFile).

}  // namespace plat
