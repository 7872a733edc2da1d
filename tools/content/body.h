// The body model shared by the character pictures and the placement masks:
// in stage coordinates (mask point = stage point + (240, 350)) a head ellipse
// and a dress trapezoid on the centre line x = 10. Marks are only placed
// where the mask says, so drawing every marked family from these numbers
// keeps the marks on the character in every section.
#pragma once

namespace content {

constexpr float kBodyCentreX = 10;      // stage x of the centre line
constexpr float kHeadCentreY = -240;    // stage y of the head centre
constexpr float kHeadRadiusX = 95, kHeadRadiusY = 100;
constexpr float kDressTopY = -200, kDressTopHalf = 110;
constexpr float kDressHemY = 530, kDressHemHalf = 230;
constexpr int kMaskWidth = 540, kMaskHeight = 900, kMaskRowBytes = 68;
constexpr int kMaskBytes = kMaskRowBytes * kMaskHeight;  // 61200
constexpr int kMaskOriginX = 240, kMaskOriginY = 350;   // mask point of stage (0, 0)

// Half-width of the dress at stage height y (valid between top and hem).
inline float dressHalfWidth(float y) {
  return kDressTopHalf + (kDressHemHalf - kDressTopHalf) * (y - kDressTopY) / (kDressHemY - kDressTopY);
}

// True when stage point (x, y) is on the body (head or dress).
inline bool onBody(float x, float y) {
  float hx = (x - kBodyCentreX) / kHeadRadiusX, hy = (y - kHeadCentreY) / kHeadRadiusY;
  if (hx * hx + hy * hy <= 1) return true;
  if (y < kDressTopY || y > kDressHemY) return false;
  float d = x - kBodyCentreX;
  return (d < 0 ? -d : d) <= dressHalfWidth(y);
}

// Stage view of a section: stage point (x, y) lands at (vx + x*s/100, vy + y*s/100).
struct View {
  float vx = 0, vy = 0, s = 100;
  float X(float x) const { return vx + x * s / 100; }
  float Y(float y) const { return vy + y * s / 100; }
  float L(float len) const { return len * s / 100; }
};

}  // namespace content
