// The shared platform code's switches for tests only; no file of the game or
// of a backend includes this header but those that define them
// (tests/layer_order.sh checks it).
#pragma once

namespace plat {

// Replaces the font lookup of the glyph renderer: nullptr restores the
// fontconfig search, "" means no font at all, a path means that file (still
// refused without kana).
void setGlyphFontFile(const char* pathOrNull);

}  // namespace plat
