// Drawing surface of the content tool: straight-alpha RGBA pixels, "over"
// compositing and anti-aliased shapes described by signed distance functions
// (negative inside), painted with a flat colour or a gradient callback.
// Everything is deterministic: no clocks, no shared state between canvases.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace content {

// Euclidean length; std::hypot is exact but far slower than needed here.
inline float hyp(float x, float y) { return std::sqrt(x * x + y * y); }

struct Col {
  float r = 0, g = 0, b = 0, a = 1;  // 0..255 for colour, 0..1 for alpha
};
inline Col rgb(int r, int g, int b, float a = 1) { return {float(r), float(g), float(b), a}; }
inline Col mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Col lighten(Col c, float t) { return mix(c, Col{255, 255, 255, c.a}, t); }  // towards white
inline Col darken(Col c, float t) { return mix(c, Col{0, 0, 0, c.a}, t); }         // towards black
inline Col withAlpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

struct Canvas {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGBA rows top-down
  Canvas() = default;
  Canvas(int width, int height, Col fill = {0, 0, 0, 0});
  uint8_t* at(int x, int y) { return px.data() + (size_t(y) * w + x) * 4; }
  const uint8_t* at(int x, int y) const { return px.data() + (size_t(y) * w + x) * 4; }
  void blend(int x, int y, Col c, float coverage);  // c over the pixel
  bool opaque() const;
};

struct Box {
  int x0, y0, x1, y1;  // half-open, in canvas pixels
};

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Col(float x, float y)>;

// Fills the inside of sdf (within box) with paint, anti-aliased over one pixel.
void fillSdf(Canvas& c, Box box, const Sdf& sdf, const Paint& paint);
void fillSdf(Canvas& c, Box box, const Sdf& sdf, Col col);
// Draws a line of the given width along the zero contour of sdf.
void strokeSdf(Canvas& c, Box box, const Sdf& sdf, float width, Col col);
// Fill plus outline, the usual look of every shape.
void shape(Canvas& c, Box box, const Sdf& sdf, const Paint& paint, Col outline, float width);
void shape(Canvas& c, Box box, const Sdf& sdf, Col fill, Col outline, float width);
// A soft shadow or glow: coverage falls off linearly over `soft` pixels outside the contour.
void glowSdf(Canvas& c, Box box, const Sdf& sdf, float soft, Col col);

// Distance functions in canvas pixels.
float sdCircle(float x, float y, float cx, float cy, float r);
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float sdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r);
float sdSegment(float x, float y, float ax, float ay, float bx, float by, float r);
float sdHeart(float x, float y, float cx, float cy, float size);  // size = full height
float sdPolygon(float x, float y, const float* xy, int n);
float sdStar(float x, float y, float cx, float cy, float rOuter, float rInner, int points,
             float rotation);
float sdTrapezoid(float x, float y, float cx, float yTop, float halfTop, float yBottom,
                  float halfBottom);

// Bounding boxes around shapes (with a margin for outlines and glows).
Box boxAround(float cx, float cy, float rx, float ry, float margin = 4);
Box boxRect(float x0, float y0, float x1, float y1, float margin = 4);

// Gradients as paints.
Paint vgrad(float y0, float y1, Col top, Col bottom);
Paint hgrad(float x0, float x1, Col left, Col right);
Paint radial(float cx, float cy, float r, Col inner, Col outer);

// Whole-canvas helpers.
void fillAll(Canvas& c, const Paint& paint);
void fillRectPaint(Canvas& c, Box box, const Paint& paint);
void drawCanvas(Canvas& dst, const Canvas& src, int x, int y, float alpha = 1);
// Bilinear resample of src into dst's (x, y, w, h) rectangle, blended over.
void drawScaled(Canvas& dst, const Canvas& src, float x, float y, float w, float h,
                float alpha = 1);
Canvas crop(const Canvas& src, int x, int y, int w, int h);

// Small deterministic generator for scattered decorations.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float uniform() { return float(next() >> 8) / 16777216.0f; }  // 0..1
  float range(float a, float b) { return a + (b - a) * uniform(); }
};

}  // namespace content
