// Picture dispatch: tries each family maker in turn; an unknown name gets a
// plain plate (never expected for a listed name, but it keeps the archive
// complete). No picture carries its name: a player would read it as debug text.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/content.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/text.h"
#include "content/widgets.h"

namespace content {

bool parse2(const std::string& name, const char* prefix, int& a, int& b) {
  // prefix, one digit, '_', one or two digits, end.
  size_t n = std::strlen(prefix);
  if (name.compare(0, n, prefix) != 0 || name.size() < n + 3 || name.size() > n + 4) return false;
  const char* s = name.c_str() + n;
  if (s[0] < '0' || s[0] > '9' || s[1] != '_') return false;
  for (const char* p = s + 2; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  a = s[0] - '0';
  b = std::atoi(s + 2);
  return true;
}

bool parse1(const std::string& name, const char* prefix, int& a) {
  size_t n = std::strlen(prefix);
  if (name.compare(0, n, prefix) != 0 || name.size() == n) return false;
  for (size_t i = n; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  a = std::atoi(name.c_str() + n);
  return true;
}

void makePicture(const AssetInfo& info, Canvas& c) {
  const std::string& n = info.name;
  bool known = makeLivePicture(n, c) || makeMarkPicture(n, c) || makeScenePicture(n, c) || makeUiPicture(n, c);
  if (!known) {
    plate(c, {4, 4, c.w - 10, c.h - 10}, kBlush, kPink, kInk, 16);
  }
  if (info.alpha == 'O') {
    // Opaque pictures: settle any pixel a maker left translucent on cream.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        uint8_t* p = c.at(x, y);
        if (p[3] == 255) continue;
        float a = p[3] / 255.0f;
        for (int k = 0; k < 3; ++k) p[k] = uint8_t(p[k] * a + 250 * (1 - a) + 0.5f);
        p[3] = 255;
      }
  }
}

}  // namespace content
