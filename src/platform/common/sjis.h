// Shift-JIS helpers shared by the glyph renderer and the views: the lead-byte
// rule and the conversion of one character to its Unicode code point
// (iconv "CP932", one descriptor kept open for the life of the process).
#pragma once

#include <cstdint>

namespace plat {

// True for the first byte of a two-byte character (0x81-0x9F, 0xE0-0xFC).
inline bool isSjisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
// The code point of one character of len (1 or 2) bytes; 0 when CP932 has
// no mapping for it.
char32_t sjisCharToUnicode(const unsigned char* bytes, int len);

}  // namespace plat
