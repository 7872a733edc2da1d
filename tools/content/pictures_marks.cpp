// Stage marks: the twelve sticker shapes at four zoom levels (each drawn over
// its four check points, so a mark that fits the mask sits on the body), the
// stage overlay sash, the thrower frames (sequence A) and the flight trail
// frames (sequence B) that end exactly on the mark.
#include <algorithm>

#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"

namespace content {
namespace {

// Paints stickers, a sash, a swung wand and a flight trail onto the caller's canvas, picking the
// painter from the picture name. makeMarkPicture reads two numbers from the name and passes them
// on as table indices, so the tables set the limits: zoom 0 to 3 and shape 0 to 11 for marks, but
// zoom 0 or 1 for the trail. The painters given a zoom turn it into a scale s, then layer signed
// distance shapes (negative inside) from back to front.
const int kZoom[4] = {60, 85, 100, 200};

// Check points of each shape in the 108 x 192 canvas at 100 %.
const int kCheck[12][8] = {
    {2, 18, 104, 36, 31, 138, 45, 76},  {18, 25, 63, 80, 29, 104, 85, 128}, {37, 22, 71, 2, 6, 163, 101, 129},
    {20, 28, 81, 68, 42, 104, 95, 152}, {30, 27, 83, 47, 32, 125, 74, 134}, {34, 20, 78, 16, 20, 91, 86, 137},
    {43, 31, 70, 63, 36, 96, 66, 104},  {47, 26, 74, 35, 30, 78, 77, 109},  {10, 31, 95, 53, 28, 104, 94, 101},
    {26, 57, 67, 27, 32, 112, 82, 121}, {29, 12, 74, 75, 31, 110, 83, 128}, {26, 20, 59, 63, 22, 110, 86, 139}};

const Col kMarkColours[12] = {rgb(255, 80, 140), rgb(255, 200, 40), rgb(235, 40, 80),  rgb(255, 120, 200),
                              rgb(90, 140, 255), rgb(255, 150, 200), rgb(90, 220, 255), rgb(255, 190, 40),
                              rgb(80, 200, 110), rgb(255, 230, 90),  rgb(190, 120, 255), rgb(255, 100, 100)};

// Unit-square shapes (u, v in 0..1), returned as distance in unit lengths.
float unitShape(int k, float u, float v) {
  switch (k) {
    case 0: return sdHeart(u, v, 0.5f, 0.5f, 1.0f);
    case 1: return sdStar(u, v, 0.5f, 0.53f, 0.52f, 0.24f, 5, 0);
    case 2: {  // lips
      // 0.5 - v is negative for v above 0.5, so this max keeps just the lower half of the ellipse;
      // the two circles, rising to v = 0.22, form the humps above it.
      float top = std::max(sdEllipse(u, v, 0.5f, 0.5f, 0.5f, 0.32f), 0.5f - v);
      float bump = std::min(sdCircle(u, v, 0.32f, 0.42f, 0.2f), sdCircle(u, v, 0.68f, 0.42f, 0.2f));
      return std::min(std::min(top, bump), sdEllipse(u, v, 0.5f, 0.56f, 0.48f, 0.3f));
    }
    case 3: {  // ribbon bow
      float l[6] = {0.5f, 0.45f, 0.0f, 0.1f, 0.05f, 0.75f}, r[6] = {0.5f, 0.45f, 1.0f, 0.25f, 0.95f, 0.95f};
      // Subtracting 0.05 grows the joined triangles and rounds their corners, so the left loop
      // reaches u = -0.05, just outside the unit square.
      return std::min(std::min(sdPolygon(u, v, l, 3), sdPolygon(u, v, r, 3)) - 0.05f, sdCircle(u, v, 0.5f, 0.47f, 0.13f));
    }
    case 4:  // music note
      return std::min(std::min(sdEllipse(u, v, 0.35f, 0.82f, 0.3f, 0.18f), sdSegment(u, v, 0.6f, 0.8f, 0.62f, 0.08f, 0.07f)),
                      sdSegment(u, v, 0.62f, 0.1f, 0.95f, 0.32f, 0.08f));
    case 5: {  // flower
      float d = sdCircle(u, v, 0.5f, 0.5f, 0.18f);
      for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a turn in radians; the first petal points straight up, centred on
        // (0.5, 0.2).
        float a = i * 1.2566f;
        d = std::min(d, sdCircle(u, v, 0.5f + 0.3f * std::sin(a), 0.5f - 0.3f * std::cos(a), 0.22f));
      }
      return d;
    }
    case 6: {
      float p[8] = {0.5f, 0.0f, 1.0f, 0.4f, 0.5f, 1.0f, 0.0f, 0.4f};
      return sdPolygon(u, v, p, 4);
    }
    case 7: {  // crown
      float p[14] = {0.0f, 0.2f, 0.25f, 0.5f, 0.5f, 0.05f, 0.75f, 0.5f, 1.0f, 0.2f, 0.92f, 1.0f, 0.08f, 1.0f};
      return sdPolygon(u, v, p, 7);
    }
    case 8: {  // clover
      float d = sdSegment(u, v, 0.5f, 0.5f, 0.6f, 1.0f, 0.05f);
      d = std::min(d, sdCircle(u, v, 0.28f, 0.35f, 0.24f));
      d = std::min(d, sdCircle(u, v, 0.72f, 0.35f, 0.24f));
      d = std::min(d, sdCircle(u, v, 0.5f, 0.68f, 0.24f));
      return std::min(d, sdCircle(u, v, 0.5f, 0.2f, 0.22f));
    }
    case 9: return std::max(sdCircle(u, v, 0.5f, 0.5f, 0.5f), -sdCircle(u, v, 0.75f, 0.38f, 0.38f));  // moon
    case 10: {  // butterfly
      float d = sdEllipse(u, v, 0.28f, 0.32f, 0.27f, 0.3f);
      d = std::min(d, sdEllipse(u, v, 0.72f, 0.32f, 0.27f, 0.3f));
      d = std::min(d, sdEllipse(u, v, 0.3f, 0.75f, 0.22f, 0.24f));
      d = std::min(d, sdEllipse(u, v, 0.7f, 0.75f, 0.22f, 0.24f));
      return std::min(d, sdEllipse(u, v, 0.5f, 0.5f, 0.07f, 0.45f));
    }
    default: {  // cherries
      float d = std::min(sdCircle(u, v, 0.27f, 0.75f, 0.25f), sdCircle(u, v, 0.73f, 0.72f, 0.25f));
      d = std::min(d, sdSegment(u, v, 0.3f, 0.55f, 0.55f, 0.05f, 0.04f));
      d = std::min(d, sdSegment(u, v, 0.7f, 0.5f, 0.55f, 0.05f, 0.04f));
      return std::min(d, sdEllipse(u, v, 0.7f, 0.1f, 0.2f, 0.08f));
    }
  }
}

// Fits shape k to the bounding box of its check points. Shadow, white rim, body and highlight must
// go down in this order, as each covers part of the layer before.
void markShape(Canvas& c, int z, int k) {
  float s = kZoom[z] / 100.0f;
  int x0 = 999, y0 = 999, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    x0 = std::min(x0, kCheck[k][2 * i]);
    x1 = std::max(x1, kCheck[k][2 * i]);
    y0 = std::min(y0, kCheck[k][2 * i + 1]);
    y1 = std::max(y1, kCheck[k][2 * i + 1]);
  }
  float m = 6;
  // The margin is added before scaling, then the box is clipped to the canvas. For k = 0 at 100 %,
  // x would run from -4 to 110 and becomes 0 to 108, while y runs from 12 to 144.
  float bx0 = std::max(0.0f, (x0 - m) * s), by0 = std::max(0.0f, (y0 - m) * s);
  float bx1 = std::min(float(c.w), (x1 + m) * s), by1 = std::min(float(c.h), (y1 + m) * s);
  float bw = bx1 - bx0, bh = by1 - by0, unit = std::min(bw, bh);
  // Stretching to the box distorts distances, and the shorter side sets the pixel scale. With bw =
  // 108 and bh = 132, a pixel downwards counts as about 0.82, so the rim comes out thicker at top
  // and bottom; the zero line stays exact.
  Sdf sdf = [=](float x, float y) { return unitShape(k, (x - bx0) / bw, (y - by0) / bh) * unit; };
  Col col = kMarkColours[k];
  float rim = std::max(2.0f, 5 * s);
  glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdf(x - 2 * s, y - 3 * s) - rim; }, 3 * s, rgb(60, 20, 60, 0.35f));
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdf(x, y) - rim; }, kWhite);
  shape(c, {0, 0, c.w, c.h}, sdf, radial(bx0 + bw * 0.35f, by0 + bh * 0.3f, std::max(bw, bh), lighten(col, 0.55f), col),
        darken(col, 0.45f), std::max(1.0f, 2 * s));
  float hx = bx0 + bw * 0.35f, hy = by0 + bh * 0.3f;
  // Adding 2 * s shrinks the body, and max keeps the highlight within that smaller shape, so it
  // can't run over the edge.
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::max(sdEllipse(x, y, hx, hy, bw * 0.12f, bh * 0.06f), sdf(x, y) + 2 * s); },
          withAlpha(kWhite, 0.75f));
}

// All measures come from the canvas size, so no zoom index is needed. The stars stand at fifths of
// the height: 100, 200, 300 and 400 on a canvas 500 high.
void overlaySashZoom(Canvas& c) {
  float w = c.w, h = c.h;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, w * 0.1f, 0, w * 0.9f, h, w * 0.35f); },
          vgrad(0, h, rgb(255, 240, 150), rgb(255, 150, 200)));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, w * 0.1f, 0.5f, w * 0.9f, h - 0.5f, w * 0.35f); },
            std::max(1.0f, w / 18), rgb(200, 120, 40));
  for (int i = 1; i < 5; ++i) {
    float y = h * i / 5.0f, cx = w / 2;
    fillSdf(c, boxAround(cx, y, w * 0.4f, w * 0.4f, 2), [=](float px, float py) { return sdStar(px, py, cx, y, w * 0.36f, w * 0.15f, 5, 0); },
            kWhite);
  }
}

// Sequence A: a heart wand held by a fan's glove, swung back and forth.
void thrower(Canvas& c, int z, int frame) {
  float s = kZoom[z] / 100.0f, cx = c.w / 2.0f, cy = c.h / 2.0f;
  static const float swing[10] = {0, -0.5f, -0.8f, -0.2f, 0.5f, 0.9f, 0.6f, 0.0f, -0.9f, 0.8f};
  // Angles count from straight up, with 0.4 added in the next lines: a swing of 0 puts the tip
  // about 58 * s right of the hand and 138 * s above it.
  float ang = swing[frame % 10];
  float hx = cx - 30 * s, hy = cy + 60 * s;
  float tx = hx + std::sin(ang + 0.4f) * 150 * s, ty = hy - std::cos(ang + 0.4f) * 150 * s;
  Col pink = rgb(255, 110, 170);
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, hx, hy, tx, ty, 9 * s); }, rgb(255, 230, 120));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, hx, hy, tx, ty, 9 * s); }, 2 * s, rgb(200, 140, 40));
  Sdf head = [=](float x, float y) { return sdHeart(x, y, tx, ty, 70 * s); };
  bool flash = frame == 4 || frame == 5 || frame == 9;
  if (flash) glowSdf(c, {0, 0, c.w, c.h}, head, 40 * s, rgb(255, 240, 250, 0.8f));
  shape(c, {0, 0, c.w, c.h}, head, radial(tx - 10 * s, ty - 10 * s, 50 * s, kWhite, pink), darken(pink, 0.45f), 3 * s);
  // Glove.
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdEllipse(x, y, hx, hy, 30 * s, 26 * s); }, kWhite, rgb(150, 130, 170), 3 * s);
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, hx - 10 * s, hy + 20 * s, hx - 30 * s, hy + 150 * s, 24 * s); },
        rgb(120, 160, 255), rgb(60, 80, 150), 3 * s);
  if (flash) scatterSparkles(c, {int(tx - 80 * s), int(ty - 80 * s), int(tx + 80 * s), int(ty + 80 * s)}, 6, uint32_t(frame * 7 + z), kWhite, 6 * s, 14 * s);
}

// Sequence B: the trail from the anchor to the family's end point, up to progress t.
void trail(Canvas& c, int z, int frame) {
  // Both tables are already in pixels of their own zoom and must not be multiplied by s. The
  // negative x starts the flight left of the canvas.
  static const float anchors[2][2] = {{-40, 179}, {-56, 253}};
  static const float ends[2][3][2] = {{{283, 143}, {302, 96}, {259, 173}}, {{402, 198}, {428, 131}, {367, 241}}};
  int fam = frame / 10;  // 0: 01..06, 1: 12..16, 2: 22..26
  // Frames are counted within their family so that the last one lands on t = 1: frame 1 gives 1/6
  // and frame 6 gives 6/6, frame 12 gives 1/5 and frame 16 gives 5/5.
  int first = fam == 0 ? 1 : fam * 10 + 2, count = fam == 0 ? 6 : 5;
  float t = float(frame - first + 1) / count;
  float s = kZoom[z] / 100.0f;
  float ax = anchors[z][0], ay = anchors[z][1], ex = ends[z][fam][0], ey = ends[z][fam][1];
  // Control point of a quadratic curve, 90 * s above the higher end. For z = 0, family 0 it is
  // (121.5, 89), and the curve passes (121.5, 125) halfway. At u = 1 the other two weights are
  // zero, so the end point is hit exactly.
  float mx = (ax + ex) / 2, my = std::min(ay, ey) - 90 * s;
  auto at = [&](float u, float& x, float& y) {
    float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), d = u * u;
    x = a * ax + b * mx + d * ex;
    y = a * ay + b * my + d * ey;
  };
  Col col = fam == 0 ? rgb(255, 130, 190) : fam == 1 ? rgb(130, 190, 255) : rgb(255, 210, 90);
  const int dots = 28;
  for (int i = 0; i <= dots; ++i) {
    float u = t * i / dots;
    // Skipping dots more than 0.55 behind the head also keeps fade within 0 to 1. At t = 1 the
    // dots i = 13 to 28 remain, growing towards a radius of 14 * s.
    if (u < t - 0.55f) continue;
    float x, y;
    at(u, x, y);
    float fade = 1 - (t - u) / 0.55f;
    float r = (5 + 9 * fade) * s;
    fillSdf(c, boxAround(x, y, r, r, 2), [=](float px, float py) { return sdCircle(px, py, x, y, r); }, withAlpha(lighten(col, 0.5f * fade), 0.3f + 0.6f * fade));
  }
  float hx, hy;
  at(t, hx, hy);
  sparkle(c, hx, hy, (t >= 1 ? 60 : 40) * s, kWhite, 0);
  float hs = (t >= 1 ? 44 : 32) * s;
  shape(c, boxAround(hx, hy, hs, hs, 3), [=](float x, float y) { return sdHeart(x, y, hx, hy, hs); },
        radial(hx - hs * 0.2f, hy - hs * 0.2f, hs, kWhite, col), darken(col, 0.4f), std::max(1.0f, 2 * s));
}

}  // namespace

bool makeMarkPicture(const std::string& n, Canvas& c) {
  int a = 0, b = 0;
  // These names also begin with "ovly", so they are matched before the general form. The digit is
  // checked but not passed on, since the canvas size alone shapes the sash.
  if (n.rfind("ovlyk", 0) == 0 && n.size() == 6 && n[5] >= '0' && n[5] <= '3') {
    overlaySashZoom(c);
    return true;
  }
  if (parse2(n, "ovly", a, b)) {
    markShape(c, a, b);
    return true;
  }
  if (parse2(n, "pn", a, b)) {
    thrower(c, a, b);
    return true;
  }
  if (parse2(n, "sp", a, b)) {
    trail(c, a, b);
    return true;
  }
  return false;
}

}  // namespace content
