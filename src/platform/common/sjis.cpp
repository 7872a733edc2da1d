// Shift-JIS (code page 932) <-> UTF-8 conversion through iconv "CP932".
// The game keeps its texts as Shift-JIS bytes; the platform converts at the
// edges (window title, menus, boxes, the log, glyph lookup).
#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "platform/common/sjis.h"
#include "platform/platform.h"

namespace plat {

static std::string convert(const char* text, const char* to, const char* from) {
  std::string out;
  if (!text || !*text) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  size_t inLeft = std::strlen(text);
  char* in = const_cast<char*>(text);
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // An invalid or incomplete sequence: show it as '?' and go on.
      out += '?';
      ++in;
      --inLeft;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  iconv_close(cd);
  return out;
}

char32_t sjisCharToUnicode(const unsigned char* bytes, int len) {
  static iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1) || len < 1 || len > 2) return 0;
  char in[2] = {static_cast<char>(bytes[0]), len == 2 ? static_cast<char>(bytes[1]) : '\0'};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = static_cast<size_t>(len), outLeft = sizeof out;
  size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (r == static_cast<size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 4) return 0;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                               static_cast<uint32_t>(out[3]) << 24);
}

std::string sjisToUtf8(const char* sjis) { return convert(sjis, "UTF-8", "CP932"); }
std::string utf8ToSjis(const char* utf8) { return convert(utf8, "CP932", "UTF-8"); }

}  // namespace plat
