// sorabeni-icons: the desktop icon in the hicolor theme's sizes, made from
// the game's own picture of its first idol's face on a pink rounded tile.
// Usage: sorabeni-icons --out DIR  (writes DIR/NxN/apps/sorabeni.png)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/asset_list.h"
#include "content/canvas.h"
#include "content/content.h"
#include "content/png_out.h"

namespace fs = std::filesystem;
using namespace content;

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kMaster = 512;

// The face drawn centred on the tile, scaled to fill most of it.
Canvas masterIcon() {
  Canvas tile(kMaster, kMaster);
  float m = kMaster;
  fillSdf(tile, {0, 0, kMaster, kMaster},
          [m](float x, float y) { return sdRoundRect(x, y, 8, 8, m - 8, m - 8, m * 0.18f); },
          [m](float, float y) { return mix(rgb(255, 200, 225), rgb(236, 96, 150), y / m); });
  AssetInfo face;
  face.name = "face00";
  face.width = 260;
  face.height = 264;
  face.rule = "prop";
  face.alpha = 'A';
  Canvas pic(face.width, face.height);
  makePicture(face, pic);
  float scale = (m * 0.86f) / float(std::max(pic.w, pic.h));
  float ox = (m - pic.w * scale) / 2, oy = (m - pic.h * scale) / 2 + m * 0.02f;
  for (int y = 0; y < kMaster; y++)
    for (int x = 0; x < kMaster; x++) {
      int sx = int((x - ox) / scale), sy = int((y - oy) / scale);
      if (x < ox || y < oy || sx >= pic.w || sy >= pic.h) continue;
      const uint8_t* p = pic.at(sx, sy);
      tile.blend(x, y, rgb(p[0], p[1], p[2], p[3] / 255.0f), 1);
    }
  return tile;
}

// Area average down to size x size (the master is a whole multiple of none
// of them but 16..256 divide 512, so each output pixel averages a square).
Canvas shrink(const Canvas& big, int size) {
  Canvas out(size, size);
  int f = big.w / size;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < f; j++)
        for (int i = 0; i < f; i++) {
          const uint8_t* p = big.at(x * f + i, y * f + j);
          double pa = p[3];
          r += p[0] * pa, g += p[1] * pa, b += p[2] * pa, a += pa;
        }
      uint8_t* q = out.at(x, y);
      q[0] = uint8_t(a > 0 ? r / a + 0.5 : 0);
      q[1] = uint8_t(a > 0 ? g / a + 0.5 : 0);
      q[2] = uint8_t(a > 0 ? b / a + 0.5 : 0);
      q[3] = uint8_t(a / (f * f) + 0.5);
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: sorabeni-icons --out DIR\n");
    return 2;
  }
  Canvas master = masterIcon();
  for (int size : kSizes) {
    fs::path dir = fs::path(argv[2]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(dir);
    std::string png = encodePng(shrink(master, size), false, 9);
    std::ofstream out(dir / "sorabeni.png", std::ios::binary);
    out.write(png.data(), std::streamsize(png.size()));
    if (!out) {
      std::fprintf(stderr, "sorabeni-icons: cannot write %s\n", (dir / "sorabeni.png").c_str());
      return 1;
    }
  }
  return 0;
}
