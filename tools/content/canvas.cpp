// Pixels, compositing and the signed-distance shapes of the content tool.
// Coverage of a pixel is clamp(0.5 - d) for a distance d taken at the pixel
// centre, which gives one pixel of anti-aliasing at every scale.
#include "content/canvas.h"

#include <algorithm>

namespace content {

// Draws onto an RGBA byte canvas by asking a shape how far each pixel centre lies from its
// contour, negative inside, and turning that distance into coverage. The fill, outline and glow
// routines share one tile walk that skips empty blocks and marks solid ones, so the distance and
// paint functions run mainly where they matter. Shapes, gradients and scaled pictures all end in
// one source-over blend with straight, not premultiplied, alpha. That blend does no bounds check,
// so its callers clip first. A shape is cut off at the box it is given, so the box must include
// room for outline or glow.
static float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Colour channels run 0 to 255 but alpha runs 0 to 1, hence the lone scaling by 255. Nothing is
// clamped here, so a fill outside those ranges would wrap in the byte.
Canvas::Canvas(int width, int height, Col fill) : w(width), h(height), px(size_t(width) * height * 4) {
  uint8_t v[4] = {uint8_t(std::lround(fill.r)), uint8_t(std::lround(fill.g)),
                  uint8_t(std::lround(fill.b)), uint8_t(std::lround(fill.a * 255))};
  // The vector already starts as zeros, so a fully transparent fill needs no writing; its colour
  // is dropped and stays black.
  if (v[3] == 0) return;
  for (size_t i = 0; i < px.size(); i += 4) std::copy(v, v + 4, px.begin() + i);
}

// c over the pixel at p (one inside the canvas).
static inline void blendPixel(uint8_t* p, Col c, float coverage) {
  // Coverage acts as extra transparency: a colour of alpha 0.5 covering half a pixel blends at
  // 0.25.
  float sa = clamp01(c.a * coverage);
  if (sa <= 0) return;
  // Clamping comes before the rounding half, so 255 becomes 255.5 and truncates to 255 instead of
  // wrapping.
  auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  // An empty pixel takes the new colour unmixed; otherwise its meaningless stored colour would
  // darken soft edges.
  if (sa >= 1 || p[3] == 0) {  // nothing to mix with
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = uint8_t(sa * 255 + 0.5f);
    return;
  }
  float da = p[3] / 255.0f;
  // Stored colours are not multiplied by alpha, so both shares are divided by the resulting alpha
  // and add up to 1. With source and destination alpha both 0.5, the result is 0.75, the new
  // colour weighs 2/3 and the old one 1/3. The division is sound because sa is above 0 here.
  float oa = sa + da * (1 - sa);
  float kd = da * (1 - sa) / oa, ks = sa / oa;
  p[0] = byte(c.r * ks + p[0] * kd);
  p[1] = byte(c.g * ks + p[1] * kd);
  p[2] = byte(c.b * ks + p[2] * kd);
  p[3] = uint8_t(oa * 255 + 0.5f);
}

// The checked way in for single pixels: points off the canvas are ignored.
void Canvas::blend(int x, int y, Col c, float coverage) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  blendPixel(at(x, y), c, coverage);
}

// Looks only at the alpha bytes, stopping at the first that is not 255; a canvas without pixels
// counts as opaque.
bool Canvas::opaque() const {
  for (size_t i = 3; i < px.size(); i += 4)
    if (px[i] != 255) return false;
  return true;
}

// Right and bottom edges are exclusive. A box wholly off the canvas comes out with its end before
// its start, and the loops over it then do nothing.
static Box clip(const Canvas& c, Box b) {
  return {std::max(0, b.x0), std::max(0, b.y0), std::min(c.w, b.x1), std::min(c.h, b.y1)};
}

// Pixels are visited in 8 x 8 tiles. One distance taken at a tile's centre
// tells whether the whole tile is inside or outside the shape (distances grow
// at most about 2.5 px per pixel for every shape used here); a tile on the
// contour is looked at again as four 4 x 4 quarters the same way, so only the
// quarters on the contour pay for a distance per pixel.
constexpr int kTile = 8, kQuarter = 4;
// 5.7 is just over half the diagonal of an 8 pixel tile, and 1.5 leaves room for the anti-aliased
// edge: 15.75 in all. The quarter's 2.9 does the same for 4 pixels, giving 8.75. A shape whose
// distance grows faster than 2.5 per pixel would lose pieces or fill wrongly.
constexpr float kTileReach = 2.5f * 5.7f + 1.5f;
constexpr float kQuarterReach = 2.5f * 2.9f + 1.5f;

// 1 outside, -1 inside, 0 on the contour, for a block around (x, y) whose
// pixels lie within reach of it at the distances' steepest.
static int blockState(const Sdf& sdf, float x, float y, float reach) {
  float d = sdf(x, y);
  return d > reach ? 1 : (d < -reach ? -1 : 0);
}

// Calls fn with blocks of pixels and whether each is wholly inside. The band widens the undecided
// zone on both sides of the contour, so effects reaching that far from it are still worked out per
// pixel.
template <typename Fn>
static void forTiles(const Canvas& c, Box box, const Sdf& sdf, float band, Fn&& fn) {
  box = clip(c, box);
  for (int ty = box.y0; ty < box.y1; ty += kTile)
    for (int tx = box.x0; tx < box.x1; tx += kTile) {
      int x1 = std::min(tx + kTile, box.x1), y1 = std::min(ty + kTile, box.y1);
      int state = blockState(sdf, (tx + x1) * 0.5f, (ty + y1) * 0.5f, kTileReach + band);
      if (state == 1) continue;
      // Tiles cut short by the box are passed on whole, because fixed 4 pixel quarters could run
      // past its edge, and so past the canvas.
      if (state == -1 || x1 - tx < kTile || y1 - ty < kTile) {
        fn(tx, ty, x1, y1, state == -1);
        continue;
      }
      for (int qy = ty; qy < y1; qy += kQuarter)
        for (int qx = tx; qx < x1; qx += kQuarter) {
          int q = blockState(sdf, qx + kQuarter * 0.5f, qy + kQuarter * 0.5f, kQuarterReach + band);
          if (q != 1) fn(qx, qy, qx + kQuarter, qy + kQuarter, q == -1);
        }
    }
}

void fillSdf(Canvas& c, Box box, const Sdf& sdf, const Paint& paint) {
  forTiles(c, box, sdf, 0, [&](int x0, int y0, int x1, int y1, bool inside) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float fx = x + 0.5f, fy = y + 0.5f;
        // With no band, an inside block is at least 1.5 px deep, where coverage would be 1 anyway,
        // so the distance call is saved.
        float cov = inside ? 1.0f : clamp01(0.5f - sdf(fx, fy));
        if (cov > 0) blendPixel(c.at(x, y), paint(fx, fy), cov);
      }
  });
}

void fillSdf(Canvas& c, Box box, const Sdf& sdf, Col col) {
  fillSdf(c, box, sdf, [col](float, float) { return col; });
}

void strokeSdf(Canvas& c, Box box, const Sdf& sdf, float width, Col col) {
  float half = width / 2;
  // Folding the distance around zero makes a line centred on the contour: width 4 covers distances
  // from -2 to 2. The box needs a margin of at least half the width.
  fillSdf(c, box, [&](float x, float y) { return std::fabs(sdf(x, y)) - half; }, col);
}

void shape(Canvas& c, Box box, const Sdf& sdf, const Paint& paint, Col outline, float width) {
  float half = width / 2;
  // The band is wider than the outline's inward reach, so blocks reported as inside need paint
  // only.
  forTiles(c, box, sdf, width + 1, [&](int x0, int y0, int x1, int y1, bool inside) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float fx = x + 0.5f, fy = y + 0.5f;
        if (inside) {
          blendPixel(c.at(x, y), paint(fx, fy), 1);
          continue;
        }
        float d = sdf(fx, fy);
        if (d > half + 1) continue;
        float cov = clamp01(0.5f - d);
        if (cov > 0) blendPixel(c.at(x, y), paint(fx, fy), cov);
        if (width > 0) {
          // The outline sits mostly inside the contour. For width 4, half is 2, the line is
          // centred at distance -1 and reaches 1.5 either way, from -2.5 to 0.5. It is blended
          // after the fill so that it covers the fill's soft edge.
          float oc = clamp01(0.5f - (std::fabs(d + half * 0.5f) - half * 0.75f));
          if (oc > 0) blendPixel(c.at(x, y), outline, oc);
        }
      }
  });
}

void shape(Canvas& c, Box box, const Sdf& sdf, Col fill, Col outline, float width) {
  shape(c, box, sdf, [fill](float, float) { return fill; }, outline, width);
}

void glowSdf(Canvas& c, Box box, const Sdf& sdf, float soft, Col col) {
  forTiles(c, box, sdf, soft, [&](int x0, int y0, int x1, int y1, bool inside) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Any value not above zero gives full strength, so -1 stands in for the real distance in
        // solid blocks.
        float d = inside ? -1.0f : sdf(x + 0.5f, y + 0.5f);
        float cov = d <= 0 ? 1 : clamp01(1 - d / soft);
        // Squaring makes the glow fade quickly at first and gently at its rim: halfway out,
        // strength is 0.25 rather than 0.5.
        cov *= cov;
        if (cov > 0) blendPixel(c.at(x, y), col, cov);
      }
  });
}

float sdCircle(float x, float y, float cx, float cy, float r) {
  return hyp(x - cx, y - cy) - r;
}

float sdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  // First-order distance estimate: exact on the axes, good enough for drawing.
  float px = (x - cx) / rx, py = (y - cy) / ry;
  float k0 = hyp(px, py);
  float k1 = hyp(px / rx, py / ry);
  // At the centre the estimate would be 0 / 0, so the shorter radius is used as the depth.
  if (k1 < 1e-6f) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// Measures to a rectangle shrunk by r on each side, then subtracts r to round the corners. The ox,
// oy part counts outside that inner rectangle, the min term within it. For a 100 x 40 box with r
// 10, the centre gives -10 - 10 = -20, the true depth. r should not exceed half the shorter side.
float sdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return hyp(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float sdSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float len2 = dx * dx + dy * dy;
  // The nearest point is held between the two ends, which gives round caps; a segment of no length
  // becomes a circle of radius r.
  float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0;
  return hyp(px - dx * t, py - dy * t) - r;
}

// The classic parametric heart, sampled once into a polygon spanning y -0.5..0.5,
// then into a distance grid that is sampled bilinearly (the polygon is slow per pixel).
static std::vector<float> heartPolygon() {
  std::vector<float> p;
  const int n = 72;
  for (int i = 0; i < n; ++i) {
    double t = 2 * M_PI * i / n;
    double hx = 16 * std::pow(std::sin(t), 3);
    // Negated because y grows downwards on the canvas, which puts the heart's tip at the bottom.
    double hy = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    p.push_back(float(hx / 34.0));
    p.push_back(float((hy - 2.5) / 29.0));
  }
  return p;
}

constexpr int kHeartGrid = 400;
constexpr float kHeartSpan = 0.8f;  // the grid covers -0.8..0.8 in both axes

static const std::vector<float>& heartGrid() {
  // Built on the first call and kept for the rest of the run, so the first heart drawn pays for
  // 160000 polygon distances.
  static const std::vector<float> grid = [] {
    std::vector<float> poly = heartPolygon(), g(size_t(kHeartGrid) * kHeartGrid);
    for (int j = 0; j < kHeartGrid; ++j)
      for (int i = 0; i < kHeartGrid; ++i) {
        float u = -kHeartSpan + 2 * kHeartSpan * i / (kHeartGrid - 1);
        float v = -kHeartSpan + 2 * kHeartSpan * j / (kHeartGrid - 1);
        g[size_t(j) * kHeartGrid + i] = sdPolygon(u, v, poly.data(), int(poly.size() / 2));
      }
    return g;
  }();
  return grid;
}

float sdHeart(float x, float y, float cx, float cy, float size) {
  const std::vector<float>& g = heartGrid();
  float u = (x - cx) / size, v = (y - cy) / size;
  float cu = std::clamp(u, -kHeartSpan, kHeartSpan), cv = std::clamp(v, -kHeartSpan, kHeartSpan);
  // Beyond the grid, the distance to its edge is added to the edge's value, so the result keeps
  // growing and far tiles are still skipped.
  float outside = hyp(u - cu, v - cv);
  float fi = (cu + kHeartSpan) / (2 * kHeartSpan) * (kHeartGrid - 1);
  float fj = (cv + kHeartSpan) / (2 * kHeartSpan) * (kHeartGrid - 1);
  // Stopping at the last but one cell keeps the right and lower neighbours in the grid; at the far
  // edge i is 398 and a is 1, which reads sample 399 exactly.
  int i = std::min(int(fi), kHeartGrid - 2), j = std::min(int(fj), kHeartGrid - 2);
  float a = fi - i, b = fj - j;
  const float* r0 = &g[size_t(j) * kHeartGrid + i];
  const float* r1 = r0 + kHeartGrid;
  float d = (r0[0] * (1 - a) + r0[1] * a) * (1 - b) + (r1[0] * (1 - a) + r1[1] * a) * b;
  // The grid is in units of the heart's size, so the result is scaled back to pixels.
  return (d + outside) * size;
}

float sdPolygon(float x, float y, const float* xy, int n) {
  float d2 = 1e30f;
  bool inside = false;
  // j trails i and starts at the last corner, which closes the outline without repeating a point.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    float px = x - xi, py = y - yi, dx = xj - xi, dy = yj - yi;
    float len2 = dx * dx + dy * dy;
    // The projection's share of the edge, clamped to it: the division is
    // needed only where the point projects inside the edge.
    float along = px * dx + py * dy;
    float t = !(len2 > 0) || along <= 0 ? 0 : (along >= len2 ? 1 : std::clamp(along / len2, 0.0f, 1.0f));
    float ex = px - dx * t, ey = py - dy * t;
    d2 = std::min(d2, ex * ex + ey * ey);
    // Each edge crossed by a ray to the right flips the answer, so corners may run in either
    // direction. The first test also rules out level edges, whose division would be by zero.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  float d = std::sqrt(d2);
  return inside ? -d : d;
}

float sdStar(float x, float y, float cx, float cy, float rOuter, float rInner, int points,
             float rotation) {
  float xy[64];
  // The array holds 32 corners, enough for 16 points; the cap keeps a larger count from writing
  // past it.
  int n = std::min(points * 2, 32);
  for (int i = 0; i < n; ++i) {
    // Outer and inner corners alternate every half step, and the quarter turn back makes the first
    // point face up when rotation is 0.
    float a = rotation + float(M_PI) * i / points - float(M_PI) / 2;
    float r = (i % 2 == 0) ? rOuter : rInner;
    xy[2 * i] = cx + r * std::cos(a);
    xy[2 * i + 1] = cy + r * std::sin(a);
  }
  return sdPolygon(x, y, xy, n);
}

float sdTrapezoid(float x, float y, float cx, float yTop, float halfTop, float yBottom,
                  float halfBottom) {
  float xy[8] = {cx - halfTop, yTop, cx + halfTop, yTop, cx + halfBottom, yBottom,
                 cx - halfBottom, yBottom};
  return sdPolygon(x, y, xy, 4);
}

// The extra 1 allows for the exclusive right and bottom edges: centre 10, radius 5 and margin 1
// give 4 to 17.
Box boxAround(float cx, float cy, float rx, float ry, float margin) {
  return {int(std::floor(cx - rx - margin)), int(std::floor(cy - ry - margin)),
          int(std::ceil(cx + rx + margin)) + 1, int(std::ceil(cy + ry + margin)) + 1};
}

// Accepts its two corners in either order.
Box boxRect(float x0, float y0, float x1, float y1, float margin) {
  return {int(std::floor(std::min(x0, x1) - margin)), int(std::floor(std::min(y0, y1) - margin)),
          int(std::ceil(std::max(x0, x1) + margin)) + 1,
          int(std::ceil(std::max(y0, y1) + margin)) + 1};
}

// Colours hold steady beyond the two ends, and y0 and y1 must differ. The values are captured by
// copy, so the paint can outlive this call.
Paint vgrad(float y0, float y1, Col top, Col bottom) {
  return [=](float, float y) { return mix(top, bottom, clamp01((y - y0) / (y1 - y0))); };
}
Paint hgrad(float x0, float x1, Col left, Col right) {
  return [=](float x, float) { return mix(left, right, clamp01((x - x0) / (x1 - x0))); };
}
Paint radial(float cx, float cy, float r, Col inner, Col outer) {
  return [=](float x, float y) { return mix(inner, outer, clamp01(hyp(x - cx, y - cy) / r)); };
}

void fillAll(Canvas& c, const Paint& paint) { fillRectPaint(c, {0, 0, c.w, c.h}, paint); }

// Edges are whole pixels without anti-aliasing, but a paint with alpha below 1 still mixes with
// what is there.
void fillRectPaint(Canvas& c, Box box, const Paint& paint) {
  box = clip(c, box);
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) blendPixel(c.at(x, y), paint(x + 0.5f, y + 0.5f), 1);
}

void drawCanvas(Canvas& dst, const Canvas& src, int x, int y, float alpha) {
  for (int sy = 0; sy < src.h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      const uint8_t* p = src.at(sx, sy);
      if (p[3] == 0) continue;
      // Rows were checked above; columns off the canvas are dropped by blend.
      dst.blend(x + sx, dy, Col{float(p[0]), float(p[1]), float(p[2]), p[3] / 255.0f}, alpha);
    }
  }
}

void drawScaled(Canvas& dst, const Canvas& src, float x, float y, float w, float h, float alpha) {
  int x0 = std::max(0, int(std::floor(x))), y0 = std::max(0, int(std::floor(y)));
  int x1 = std::min(dst.w, int(std::ceil(x + w))), y1 = std::min(dst.h, int(std::ceil(y + h)));
  for (int dy = y0; dy < y1; ++dy)
    for (int dx = x0; dx < x1; ++dx) {
      // Maps the pixel's centre back into the source, less half a pixel so that whole numbers fall
      // on source centres. Stretching 4 pixels to 8, the first gives -0.25, and the clamp below
      // repeats the edge pixel. Only four neighbours are read, so a strong reduction skips source
      // pixels.
      float u = (dx + 0.5f - x) / w * src.w - 0.5f, v = (dy + 0.5f - y) / h * src.h - 0.5f;
      int iu = int(std::floor(u)), iv = int(std::floor(v));
      float fu = u - iu, fv = v - iv;
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        int sx = std::clamp(iu + (k & 1), 0, src.w - 1), sy = std::clamp(iv + (k >> 1), 0, src.h - 1);
        float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
        const uint8_t* p = src.at(sx, sy);
        // Colours are weighted by alpha and divided by the total later, so transparent neighbours
        // lend no colour: opaque red beside clear black stays full red at alpha 0.5.
        float a = p[3] / 255.0f * wgt;
        acc[0] += p[0] * a;
        acc[1] += p[1] * a;
        acc[2] += p[2] * a;
        acc[3] += a;
      }
      if (acc[3] <= 0) continue;
      blendPixel(dst.at(dx, dy), Col{acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3]}, alpha);
    }
}

Canvas crop(const Canvas& src, int x, int y, int w, int h) {
  Canvas out(w, h);
  for (int r = 0; r < h; ++r)
    for (int q = 0; q < w; ++q) {
      int sx = x + q, sy = y + r;
      // Parts of the cut-out beyond the source keep the new canvas's starting fill. The rest is
      // copied byte for byte, not blended, so alpha is unchanged.
      if (sx < 0 || sy < 0 || sx >= src.w || sy >= src.h) continue;
      std::copy(src.at(sx, sy), src.at(sx, sy) + 4, out.at(q, r));
    }
  return out;
}

}  // namespace content
