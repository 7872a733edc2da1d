// The gacha's prize items: twenty small objects on rayed cards with their
// number and rarity stars.
#include <algorithm>

#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"

namespace content {
namespace {

// Builds a prize card in layers: a gradient and rays tinted by the item number, then one of twenty
// objects, a caption, a row of stars and a white frame. drawItemCard is the way in; it hands the
// wrapped number, a centre and the card's colour to itemObject, which forms the object from
// distance functions. Both paint straight onto the given canvas, so the order of the calls decides
// what covers what.
std::string num(int v) { return std::to_string(v); }

// Twenty small objects for the gacha items, centred on (cx, cy), about 180 px.
void itemObject(Canvas& c, int n, float cx, float cy, Col col) {
  Col line = darken(col, 0.5f), hi = lighten(col, 0.6f);
  // Paints one outlined part with a shared light: the gradient centre lies up and left of the
  // object's centre, wherever the part itself sits. The box reaches 110 px from the centre plus a
  // margin of 3, and a new part has to fit in it; the hand mirror's handle, ending at cy + 95 with
  // radius 14, already reaches 109.
  auto fill = [&](Sdf sdf, Col a, Col b) {
    shape(c, boxAround(cx, cy, 110, 110, 3), sdf, radial(cx - 30, cy - 40, 150, a, b), line, 4);
  };
  // The vector is copied into the [=] lambdas below, so data() stays valid inside them.
  auto P = [](std::initializer_list<float> l) { return std::vector<float>(l); };
  switch (n) {
    case 0: {  // ribbon bow
      std::vector<float> l = P({cx, cy, cx - 85, cy - 50, cx - 80, cy + 50}), r = P({cx, cy, cx + 85, cy - 50, cx + 80, cy + 50});
      // The smaller of two signed distances joins both loops into one form with one outline.
      // Taking off 8 swells the triangles by 8 px and rounds their corners.
      fill([=](float x, float y) { return std::min(sdPolygon(x, y, l.data(), 3), sdPolygon(x, y, r.data(), 3)) - 8; }, hi, col);
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy, 20); }, kWhite, col);
      break;
    }
    case 1: {  // tiara
      // The 7 given to sdPolygon counts points, not the fourteen floats, so it has to change with
      // this list.
      std::vector<float> p = P({cx - 85, cy + 40, cx - 70, cy - 20, cx - 35, cy + 10, cx, cy - 60, cx + 35, cy + 10, cx + 70, cy - 20, cx + 85, cy + 40});
      fill([=](float x, float y) { return sdPolygon(x, y, p.data(), 7); }, rgb(255, 250, 200), kGold);
      // The balls sit just under the spikes' tips: cy - 55 for the middle tip at cy - 60, cy - 18
      // for the outer ones at cy - 20.
      for (float dx : {-70.0f, 0.0f, 70.0f}) fill([=](float x, float y) { return sdCircle(x, y, cx + dx, cy + (dx == 0 ? -55 : -18), 11); }, kWhite, col);
      break;
    }
    case 2:  // heart pendant
      // The chain goes first so that the heart covers its lowest part.
      strokeSdf(c, boxAround(cx, cy - 30, 90, 70, 3), [=](float x, float y) { return sdEllipse(x, y, cx, cy - 40, 80, 60); }, 4, kGold);
      fill([=](float x, float y) { return sdHeart(x, y, cx, cy + 30, 100); }, hi, col);
      break;
    case 3:  // star wand
      fill([=](float x, float y) { return sdSegment(x, y, cx - 60, cy + 80, cx + 10, cy - 10, 9); }, kWhite, rgb(255, 220, 120));
      fill([=](float x, float y) { return sdStar(x, y, cx + 25, cy - 30, 60, 26, 5, 0.2f); }, rgb(255, 250, 200), kGold);
      break;
    case 4:  // microphone
      fill([=](float x, float y) { return sdSegment(x, y, cx, cy, cx + 20, cy + 90, 16); }, hi, col);
      fill([=](float x, float y) { return sdCircle(x, y, cx - 8, cy - 35, 45); }, kWhite, rgb(190, 190, 210));
      break;
    case 5:  // handbag
      // The handle is a full ring; the bag painted next hides what lies below cy - 20.
      strokeSdf(c, boxAround(cx, cy - 40, 60, 50, 3), [=](float x, float y) { return sdEllipse(x, y, cx, cy - 30, 45, 45); }, 9, line);
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 80, cy - 20, cx + 80, cy + 80, 20); }, hi, col);
      break;
    case 6:  // bouquet
      fill([=](float x, float y) { return sdTrapezoid(x, y, cx, cy, 60, cy + 90, 15); }, rgb(255, 250, 240), rgb(230, 220, 210));
      for (int i = 0; i < 5; ++i) {
        // Blooms stand 27 px apart with a radius of 26, so they overlap. The second and fourth are
        // lifted from cy - 20 to cy - 50.
        float fx = cx - 55 + i * 27.0f, fy = cy - 20 - (i % 2) * 30.0f;
        fill([=](float x, float y) { return sdCircle(x, y, fx, fy, 26); }, hi, charColour(i));
      }
      break;
    case 7:  // teddy bear head
      // The ears come before the face, which covers their inner parts; s2 mirrors them about cx.
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdCircle(x, y, cx + s2 * 55, cy - 55, 28); }, rgb(230, 190, 150), rgb(190, 140, 100));
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy, 75); }, rgb(240, 205, 170), rgb(190, 140, 100));
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy + 25, 32, 24); }, rgb(255, 240, 225), rgb(230, 200, 170));
      for (int s2 : {-1, 1}) fillSdf(c, boxAround(cx + s2 * 28, cy - 12, 10, 10, 2), [=](float x, float y) { return sdCircle(x, y, cx + s2 * 28, cy - 12, 8); }, kInk);
      break;
    case 8:  // lipstick
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 30, cy - 10, cx + 30, cy + 90, 8); }, rgb(255, 230, 140), kGold);
      fill([=](float x, float y) { return std::max(sdRoundRect(x, y, cx - 22, cy - 90, cx + 22, cy, 10), (y - cy + 90) * 0.5f - (x - cx + 22) * 0.5f - 10); }, hi, col);
      break;
    case 9:  // perfume bottle
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 70, cy - 30, cx + 70, cy + 85, 40); }, rgb(255, 255, 255, 0.9f), lighten(col, 0.3f));
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 22, cy - 75, cx + 22, cy - 28, 8); }, rgb(255, 240, 170), kGold);
      break;
    case 10:  // star hair clip
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 90, cy + 10, cx + 90, cy + 34, 12); }, rgb(240, 240, 250), rgb(170, 170, 190));
      fill([=](float x, float y) { return sdStar(x, y, cx, cy - 10, 70, 32, 5, 0); }, hi, col);
      break;
    case 11:  // cupcake
      fill([=](float x, float y) { return sdTrapezoid(x, y, cx, cy, 70, cy + 85, 50); }, rgb(255, 220, 180), rgb(220, 160, 110));
      // The larger of two distances keeps only what lies in both forms: here the ellipse above cy
      // + 10, which laps 10 px over the cup's top edge at cy.
      fill([=](float x, float y) { return std::max(sdEllipse(x, y, cx, cy, 85, 75), y - cy - 10); }, hi, col);
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy - 78, 16); }, rgb(255, 90, 110), rgb(200, 40, 70));
      break;
    case 12:  // music box with notes
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 80, cy - 10, cx + 80, cy + 80, 12); }, hi, col);
      fill([=](float x, float y) { return std::min(sdEllipse(x, y, cx - 10, cy - 50, 18, 13), sdSegment(x, y, cx + 6, cy - 50, cx + 8, cy - 100, 5)); }, kWhite, line);
      break;
    case 13:  // hand mirror
      fill([=](float x, float y) { return sdSegment(x, y, cx, cy + 30, cx, cy + 95, 14); }, hi, col);
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy - 25, 65, 72); }, hi, col);
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy - 25, 50, 57); }, rgb(230, 245, 255), rgb(170, 200, 230));
      break;
    case 14:  // balloon
      // The string starts at cy + 50, inside the balloon that reaches cy + 58, so no gap shows
      // where they meet.
      strokeSdf(c, boxAround(cx, cy + 70, 20, 40, 3), [=](float x, float y) { return sdSegment(x, y, cx, cy + 50, cx + 10, cy + 100, 0); }, 3, line);
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy - 20, 65, 78); }, hi, col);
      break;
    case 15:  // gift box
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 80, cy - 30, cx + 80, cy + 85, 8); }, hi, col);
      fillRectPaint(c, {int(cx) - 12, int(cy) - 30, int(cx) + 12, int(cy) + 85}, [](float, float) { return rgb(255, 250, 200); });
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdEllipse(x, y, cx + s2 * 30, cy - 50, 32, 20); }, rgb(255, 250, 200), kGold);
      break;
    case 16:  // sunglasses
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdHeart(x, y, cx + s2 * 48, cy, 80); }, rgb(90, 70, 110), col);
      fillSdf(c, boxAround(cx, cy - 20, 20, 8, 2), [=](float x, float y) { return sdSegment(x, y, cx - 14, cy - 20, cx + 14, cy - 20, 4); }, line);
      break;
    case 17:  // umbrella
      fill([=](float x, float y) { return sdSegment(x, y, cx, cy - 40, cx, cy + 85, 6); }, rgb(230, 230, 240), line);
      // Cutting the circle at cy - 10 leaves a flat-bottomed dome. The shaft starts higher, at cy
      // - 40, and is painted first, so its top end is hidden.
      fill([=](float x, float y) { return std::max(sdCircle(x, y, cx, cy - 10, 90), y - cy + 10); }, hi, col);
      break;
    case 18:  // headphones
      strokeSdf(c, boxAround(cx, cy - 20, 90, 80, 3), [=](float x, float y) { return std::max(sdCircle(x, y, cx, cy, 70), y - cy); }, 14, line);
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdRoundRect(x, y, cx + s2 * 70 - 22, cy - 20, cx + s2 * 70 + 22, cy + 50, 16); }, hi, col);
      break;
    // Number 19 lands here, as would any value outside 0..18.
    default:  // ring with a gem
      strokeSdf(c, boxAround(cx, cy + 30, 70, 70, 3), [=](float x, float y) { return sdCircle(x, y, cx, cy + 30, 55); }, 14, kGold);
      fill([=](float x, float y) {
        float p[10] = {cx - 40, cy - 40, cx - 20, cy - 70, cx + 20, cy - 70, cx + 40, cy - 40, cx, cy - 5};
        return sdPolygon(x, y, p, 5);
      }, kWhite, lighten(col, 0.2f));
      break;
  }
  sparkle(c, cx + 70, cy - 70, 22, kWhite, 0);
}

}  // namespace

// n has to be zero or more, since n % 20 indexes the rarity table. Colour repeats after 8 items,
// object and rarity after 20 and ray count after 5, so a whole card repeats after 40 but for its
// caption.
void drawItemCard(Canvas& c, int n) {
  static const int rarity[20] = {0, 0, 0, 1, 2, 1, 3, 2, 1, 3, 2, 0, 1, 2, 0, 2, 1, 1, 0, 2};
  Col col = songColour(n % 8);
  fillAll(c, vgrad(0, 300, kWhite, lighten(col, 0.6f)));
  raysBackground(c, 160, 150, lighten(col, 0.6f), lighten(col, 0.75f), 8 + n % 5);
  float cx = 160, cy = 150;
  itemObject(c, n % 20, cx, cy, col);
  TextStyle st = textStyle(50, kWhite, darken(col, 0.5f), 6);
  st.bold = true;
  // The caption counts from one and uses the unwrapped number: n = 20 shows the first object again
  // but reads 21.
  drawText(c, "アイテム " + num(n + 1), 440, 110, st);
  int r = rarity[n % 20];
  for (int i = 0; i <= r; ++i) {
    // Rarity r gives r + 1 stars, 46 px apart and centred on x = 440. For r = 3 they stand at 371,
    // 417, 463 and 509; for r = 0 the single star is at 440.
    float x = 440 + (i - r / 2.0f) * 46, y = 200;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); }, radial(x, y - 6, 22, kWhite, kGold), darken(kGold, 0.45f), 2);
  }
  // The frame comes last so that the rays and the gradient cannot cover it.
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 6, 6, c.w - 6.0f, c.h - 6.0f, 14); }, 4, withAlpha(kWhite, 0.95f));
}

}  // namespace content
