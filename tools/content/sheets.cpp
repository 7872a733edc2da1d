// Contact sheet assembly. Families are the names without their digits, with
// a hover twin ("...x") kept beside its base picture.
#include "content/sheets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "content/png_out.h"
#include "content/text.h"

namespace content {

// Shrinks pictures to thumbnails and lays them out, grouped by name, on captioned PNG sheets.
// makeThumb makes the reduced copies; writeContactSheets takes them with their names, gets each
// group key from familyOf and holds only pointers into the caller's vector, which must therefore
// stay unchanged during the call. Scaling never enlarges: a 384 x 288 picture gets k = 0.5 and
// becomes 192 x 144, while a 100 x 50 one keeps its size. Width and height must be above zero,
// since both are divisors.
Thumb makeThumb(const Canvas& c) {
  float k = std::min(192.0f / c.w, 144.0f / c.h);
  k = std::min(k, 1.0f);
  int w = std::max(1, int(c.w * k)), h = std::max(1, int(c.h * k));
  Thumb t(w, h);
  // Box filter: average every source pixel that falls into the target pixel.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // At k = 0.5 target pixel 3 covers source columns 6 and 7. A 1000 x 1 strip gets k = 0.192
      // with its height forced up to 1, so y1 is 5 and the loop bounds below cut it back to the
      // real height.
      int x0 = int(x / k), x1 = std::max(x0 + 1, int((x + 1) / k)), y0 = int(y / k), y1 = std::max(y0 + 1, int((y + 1) / k));
      double acc[4] = {0, 0, 0, 0};
      int n = 0;
      for (int sy = y0; sy < std::min(y1, c.h); ++sy)
        for (int sx = x0; sx < std::min(x1, c.w); ++sx) {
          const uint8_t* p = c.at(sx, sy);
          // Weighting by alpha keeps the hidden colour of clear pixels out of the edges: an opaque
          // pixel with red 255 beside a fully clear one gives red 255 at alpha 128.
          double a = p[3] / 255.0;
          acc[0] += p[0] * a;
          acc[1] += p[1] * a;
          acc[2] += p[2] * a;
          acc[3] += a;
          ++n;
        }
      uint8_t* d = t.at(x, y);
      if (acc[3] > 0) {
        d[0] = uint8_t(acc[0] / acc[3]);
        d[1] = uint8_t(acc[1] / acc[3]);
        d[2] = uint8_t(acc[2] / acc[3]);
      }
      d[3] = uint8_t(n ? std::lround(255 * acc[3] / n) : 0);
    }
  return t;
}

// Digits go first, then trailing underscores, then one final x: kirb0_00 becomes kirb_ and then
// kirb, mmbtn5x becomes mmbtnx and then mmbtn.
static std::string familyOf(const std::string& name) {
  std::string f;
  for (char ch : name)
    if (ch < '0' || ch > '9') f += ch;
  while (!f.empty() && f.back() == '_') f.pop_back();
  if (f.size() > 1 && f.back() == 'x' && f != "ovlykx") f.pop_back();  // hover twins beside their base
  if (f.rfind("csele", 0) == 0 || f.rfind("tchare", 0) == 0) f += "-portrait";
  return f.empty() ? "misc" : f;
}

void writeContactSheets(const std::string& dir, const std::vector<std::pair<std::string, Thumb>>& thumbs) {
  std::map<std::string, std::vector<const std::pair<std::string, Thumb>*>> byName, families;
  for (const auto& t : thumbs) byName[familyOf(t.first)].push_back(&t);
  // Families of one to three pictures share sheets of up to twenty, in name order.
  int singles = 0, sheetNo = 0;
  for (auto& [fam, items] : byName) {
    if (items.size() >= 4) {
      families[fam] = items;
      continue;
    }
    if (singles % 20 == 0) ++sheetNo;
    singles += int(items.size());
    std::vector<const std::pair<std::string, Thumb>*>& dst = families["singles-" + std::to_string(sheetNo)];
    dst.insert(dst.end(), items.begin(), items.end());
  }
  std::filesystem::create_directories(dir);
  for (const auto& [fam, items] : families) {
    int cellW = 200, cellH = 168;
    int n = int(items.size());
    // 22 pictures give 11 columns and 2 rows, 23 give 10 and 3, and 7 give a single row of 7.
    int cols = (n % 11 == 0 && n % 10 != 0) ? 11 : std::min(n, 10);  // 55 = five characters by eleven
    int rows = int((items.size() + cols - 1) / cols);
    Canvas sheet(cols * cellW + 16, rows * cellH + 56, rgb(250, 246, 250));
    drawText(sheet, fam, 12, 24, textStyle(24, rgb(90, 44, 86)), Align::Left);
    for (size_t i = 0; i < items.size(); ++i) {
      int cx = 8 + int(i % cols) * cellW, cy = 48 + int(i / cols) * cellH;
      const Thumb& t = items[i]->second;
      int ox = cx + (cellW - t.w) / 2, oy = cy + (144 - t.h) / 2;
      for (int y = 0; y < t.h; ++y)  // checkerboard under the picture
        for (int x = 0; x < t.w; ++x) {
          uint8_t v = ((x / 8 + y / 8) % 2) ? 205 : 235;
          uint8_t* p = sheet.at(ox + x, oy + y);
          p[0] = p[1] = p[2] = v;
        }
      drawCanvas(sheet, t, ox, oy);
      drawText(sheet, items[i]->first, cx + cellW / 2.0f, cy + 156, textStyle(12, rgb(90, 44, 86)));
    }
    std::string bytes = encodePng(sheet, true);
    std::ofstream f(std::filesystem::path(dir) / (fam + ".png"), std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
  }
}

}  // namespace content
