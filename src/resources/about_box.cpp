// The about box's artwork and the hand-over of its contents. The picture is
// drawn pixel by pixel: a vertical pastel gradient, a big five-pointed star
// with a soft glow, and a few small sparkles around it.
#include "resources/about_box.h"

#include <cmath>

#include "platform/platform.h"
#include "resources/about_settings.h"

namespace {

struct Point {
  float x, y;
};

// Is (x, y) inside the five-pointed star centred at c with outer radius r?
bool insideStar(float x, float y, Point c, float r) {
  constexpr float PI = 3.14159265f;
  Point v[10];
  for (int i = 0; i < 10; i++) {
    float radius = (i % 2 == 0) ? r : r * 0.42f;
    float a = -PI / 2 + i * PI / 5;
    v[i] = {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
  }
  bool inside = false;  // even-odd crossing test over the ten edges
  for (int i = 0, j = 9; i < 10; j = i++) {
    if ((v[i].y > y) != (v[j].y > y) &&
        x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

uint8_t mix(int a, int b, float t) { return static_cast<uint8_t>(a + (b - a) * t + 0.5f); }

void setPixel(plat::Surface& s, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  uint8_t* p = s.at(x, y);
  p[0] = b;
  p[1] = g;
  p[2] = r;
}

}  // namespace

void drawAboutPicture(plat::Surface& s) {
  if (!plat::allocSurface(s, ABOUT_PICTURE_W, ABOUT_PICTURE_H)) return;
  const Point centre = {ABOUT_PICTURE_W / 2.0f, ABOUT_PICTURE_H * 0.45f};
  const float starRadius = ABOUT_PICTURE_W * 0.36f;
  const Point sparkles[] = {{24, 30}, {146, 44}, {34, 160}, {140, 170}, {96, 190}};
  for (int y = 0; y < ABOUT_PICTURE_H; y++) {
    float t = static_cast<float>(y) / (ABOUT_PICTURE_H - 1);
    for (int x = 0; x < ABOUT_PICTURE_W; x++) {
      // Sky: pink at the top to pale blue at the bottom.
      uint8_t r = mix(255, 190, t), g = mix(200, 225, t), b = mix(230, 255, t);
      float dx = x - centre.x, dy = y - centre.y;
      float glow = 1.0f - std::sqrt(dx * dx + dy * dy) / (starRadius * 1.6f);
      if (glow > 0) {
        r = mix(r, 255, glow * 0.8f);
        g = mix(g, 250, glow * 0.8f);
        b = mix(b, 220, glow * 0.8f);
      }
      if (insideStar(x + 0.5f, y + 0.5f, centre, starRadius)) {
        r = 255;
        g = mix(210, 150, t);
        b = mix(60, 40, t);
      }
      for (const Point& p : sparkles) {
        if (insideStar(x + 0.5f, y + 0.5f, p, 7.0f)) r = g = b = 255;
      }
      setPixel(s, x, y, r, g, b);
    }
  }
}

void showAboutBox() {
  static bool handedOver = false;
  if (!handedOver) {
    plat::AboutBoxContent content;
    content.captionSjis = plat::utf8ToSjis(ABOUT_CAPTION);
    content.titleSjis = plat::utf8ToSjis(ABOUT_TITLE);
    content.versionSjis = plat::utf8ToSjis(ABOUT_VERSION);
    drawAboutPicture(content.picture);
    plat::setAboutBoxContent(content);
    handedOver = true;
  }
  plat::aboutBox();
}
