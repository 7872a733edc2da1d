// The content tool's shapes are drawn tile by tile: a tile (or a quarter of
// one) far enough inside or outside the contour takes one distance for all
// its pixels. That must give exactly the pixels of the same shape evaluated
// at every pixel, for every kind of distance the pictures use, the steep and
// the thin ones included.
#ifdef SORABENI_CONTENT_MAKERS

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/canvas.h"

namespace {

using content::Canvas;
using content::Col;
using content::Sdf;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Every pixel of the canvas, by the formulas the tiles shortcut.
void fillEveryPixel(Canvas& c, const Sdf& sdf, Col col) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float cov = clamp01(0.5f - sdf(x + 0.5f, y + 0.5f));
      if (cov > 0) c.blend(x, y, col, cov);
    }
}

void shapeEveryPixel(Canvas& c, const Sdf& sdf, Col fill, Col outline, float width) {
  float half = width / 2;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = sdf(x + 0.5f, y + 0.5f);
      if (d > half + 1) continue;
      float cov = clamp01(0.5f - d);
      if (cov > 0) c.blend(x, y, fill, cov);
      float oc = clamp01(0.5f - (std::fabs(d + half * 0.5f) - half * 0.75f));
      if (width > 0 && oc > 0) c.blend(x, y, outline, oc);
    }
}

void glowEveryPixel(Canvas& c, const Sdf& sdf, float soft, Col col) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = sdf(x + 0.5f, y + 0.5f);
      float cov = d <= 0 ? 1 : clamp01(1 - d / soft);
      cov *= cov;
      if (cov > 0) c.blend(x, y, col, cov);
    }
}

struct Case {
  std::string name;
  Sdf sdf;
};

std::vector<Case> cases() {
  static const float concave[] = {20, 20, 150, 30, 90, 70, 160, 130, 30, 110, 60, 70};
  return {
      {"circle", [](float x, float y) { return content::sdCircle(x, y, 83.3f, 71.7f, 47.2f); }},
      {"thin ellipse", [](float x, float y) { return content::sdEllipse(x, y, 90, 75, 80, 6.5f); }},
      {"tall ellipse", [](float x, float y) { return content::sdEllipse(x, y, 60, 80, 11, 70); }},
      {"round rect", [](float x, float y) { return content::sdRoundRect(x, y, 12, 17, 171, 133, 22); }},
      {"segment", [](float x, float y) { return content::sdSegment(x, y, 10, 140, 170, 9, 3.5f); }},
      {"concave polygon", [](float x, float y) { return content::sdPolygon(x, y, concave, 6); }},
      {"star", [](float x, float y) { return content::sdStar(x, y, 90, 76, 70, 28, 5, 0.3f); }},
      {"heart", [](float x, float y) { return content::sdHeart(x, y, 88, 80, 120); }},
  };
}

// A background with both opaque and translucent pixels, so that every
// blending path is taken.
Canvas background() {
  Canvas c(181, 151);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if ((x / 13 + y / 11) % 3) c.blend(x, y, Col{float(x), float(y), 120, (x % 7) / 6.0f}, 1);
  return c;
}

TEST(ContentCanvas, TilesGiveThePixelsOfEveryPixelEvaluated) {
  const content::Box all{0, 0, 181, 151};
  const Col fill{250, 120, 40, 1}, soft{30, 200, 255, 0.6f}, line{20, 20, 60, 1};
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.name);
    Canvas tiled = background(), every = background();
    content::fillSdf(tiled, all, k.sdf, soft);
    fillEveryPixel(every, k.sdf, soft);
    EXPECT_EQ(tiled.px, every.px) << "fill";

    for (float width : {0.0f, 1.5f, 6.0f}) {
      tiled = background(), every = background();
      content::shape(tiled, all, k.sdf, fill, line, width);
      shapeEveryPixel(every, k.sdf, fill, line, width);
      EXPECT_EQ(tiled.px, every.px) << "shape, outline " << width;
    }

    tiled = background(), every = background();
    content::glowSdf(tiled, all, k.sdf, 9, soft);
    glowEveryPixel(every, k.sdf, 9, soft);
    EXPECT_EQ(tiled.px, every.px) << "glow";
  }
}

}  // namespace

#endif  // SORABENI_CONTENT_MAKERS
