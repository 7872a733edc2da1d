// Which addresses the page opener accepts; both backends ask it first.
#include "platform/common/web_address.h"

#include <cstring>

namespace plat {

static bool startsWith(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

bool isOpenableAddress(const char* url) {
  if (!url) return false;
  const char* rest = nullptr;
  if (startsWith(url, "https://"))
    rest = url + 8;
  else if (startsWith(url, "http://"))
    rest = url + 7;
  else if (startsWith(url, "file:///"))
    rest = url + 7;  // keeps the path's leading '/'
  if (!rest || !*rest) return false;
  for (const char* p = url; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c <= 0x20 || c >= 0x7F || std::strchr("\"'`$;|<>\\", c)) return false;
  }
  return true;
}

}  // namespace plat
