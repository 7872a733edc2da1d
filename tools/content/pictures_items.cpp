// The gacha's prize items: twenty small objects on rayed cards, each the
// thing its name says, with that name and its rarity stars.
#include <algorithm>

#include "content/picture_log.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"
#include "game_data/display_names.h"

namespace content {
namespace {

using Pts = std::vector<float>;

// Object n of the item table, centred on (cx, cy), about 180 px, in col.
void itemObject(Canvas& c, int n, float cx, float cy, Col col) {
  // The outline and highlight shades come from col, so an object follows its card's colour; parts
  // with fixed tones, such as gold, wood or fur, keep them on each card.
  Col line = darken(col, 0.5f), hi = lighten(col, 0.6f);
  // The single drawing area handed to the SDF calls below. The parts are laid out as offsets from
  // the same centre, so an object moves as a whole with (cx, cy).
  Box area = boxAround(cx, cy, 115, 115, 3);
  // The gradient is centred 30 px left of and 40 px above the object's centre, not the part's own,
  // so all parts of one object look lit from the same side.
  auto fill = [&](Sdf sdf, Col a, Col b, Col outline) { shape(c, area, sdf, radial(cx - 30, cy - 40, 150, a, b), outline, 4); };
  // The returned lambda outlives the argument p, so it must hold the points by value; a reference
  // would dangle. The list is x, y pairs, hence half its size as the point count: 6 floats make a
  // triangle.
  auto poly = [](Pts p) { return [p](float x, float y) { return sdPolygon(x, y, p.data(), int(p.size() / 2)); }; };
  Col gold = kGold, goldLine = darken(kGold, 0.5f), wood = rgb(220, 170, 110);
  // Case numbers are item numbers, so they must stay in step with itemNames and the rarity table
  // in drawItemCard. Within a case the parts are painted back to front, and swapping two fills can
  // uncover a joint that the later one hides.
  switch (n) {
    case 0: {  // penlight: a dark grip and a glowing tube
      // (mx, my) is the joint between grip and tube, 36% of the way from the grip's end to the
      // tip: about (cx - 21, cy + 26).
      float ax = cx - 62, ay = cy + 82, bx = cx + 52, by = cy - 74, mx = ax + (bx - ax) * 0.36f, my = ay + (by - ay) * 0.36f;
      // The glow goes down before the tube, which then covers its core and leaves only the halo
      // showing.
      glowSdf(c, area, [=](float x, float y) { return sdSegment(x, y, mx, my, bx, by, 16); }, 26, withAlpha(lighten(col, 0.3f), 0.7f));
      fill([=](float x, float y) { return sdSegment(x, y, mx, my, bx, by, 15); }, kWhite, lighten(col, 0.3f), line);
      // With radius 18 against the tube's 15, and painted after it, the grip hides the tube's
      // round lower end.
      fill([=](float x, float y) { return sdSegment(x, y, ax, ay, mx, my, 18); }, rgb(150, 150, 170), rgb(70, 70, 90), kInk);
      fillSdf(c, area, [=](float x, float y) { return sdCircle(x, y, ax + (mx - ax) * 0.5f, ay + (my - ay) * 0.5f, 6); }, col);
      break;
    }
    case 1: {  // uchiwa: a round fan with a heart and its ribs
      // The handle starts at cy + 30, inside the disc that is painted next and reaches down to cy
      // + 52, so no gap shows between the two.
      fill([=](float x, float y) { return sdSegment(x, y, cx, cy + 30, cx, cy + 98, 10); }, lighten(wood, 0.3f), wood, darken(wood, 0.5f));
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy - 22, 74); }, kWhite, hi, line);
      for (int i = -3; i <= 3; ++i) {
        // Ribs fan out from straight up in steps of 0.42 rad, to 1.26 rad on either side. The
        // cosine is subtracted because y grows downwards. They stop at 68, short of the disc's
        // radius of 74.
        float a = i * 0.42f, ex = cx + std::sin(a) * 68, ey = cy - 22 - std::cos(a) * 68;
        // The segment itself has radius 0; the visible width comes from the stroke.
        strokeSdf(c, area, [=](float x, float y) { return sdSegment(x, y, cx, cy + 30, ex, ey, 0); }, 1.5f, withAlpha(line, 0.35f));
      }
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx, cy - 22, 80); }, col);
      break;
    }
    case 2: {  // hachimaki: a headband ring with its knot and tails
      for (float s : {0.0f, 1.0f}) {
        Pts tail = s == 0 ? Pts{cx + 80, cy, cx + 128, cy + 62, cx + 108, cy + 74, cx + 74, cy + 12}
                          : Pts{cx + 84, cy - 4, cx + 140, cy + 26, cx + 132, cy + 42, cx + 78, cy + 10};
        fill(poly(tail), kWhite, lighten(col, 0.4f), line);
      }
      // Taking the absolute distance to the ellipse's outline and subtracting 14 leaves a band
      // reaching 14 px to each side of it, so the middle of the headband stays open.
      fill([=](float x, float y) { return std::fabs(sdEllipse(x, y, cx - 10, cy, 88, 40)) - 14; }, kWhite, rgb(240, 240, 248), line);
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx - 10, cy + 42, 34); }, col);
      // The knot is painted last, at the ring's right end (cx - 10 + 88 = cx + 78), to cover the
      // place where the tails meet the ring.
      fill([=](float x, float y) { return sdCircle(x, y, cx + 80, cy, 13); }, kWhite, lighten(col, 0.4f), line);
      break;
    }
    case 3: {  // shikishi: a gold-edged board with a signature
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 72, cy - 82, cx + 72, cy + 82, 6); }, rgb(255, 245, 200), gold, goldLine);
      fillSdf(c, area, [=](float x, float y) { return sdRoundRect(x, y, cx - 60, cy - 70, cx + 60, cy + 70, 3); }, rgb(255, 253, 248));
      Col ink = darken(col, 0.45f);
      float pts[12] = {cx - 44, cy + 10, cx - 24, cy - 34, cx - 8, cy + 14, cx + 10, cy - 30, cx + 26, cy + 12, cx + 44, cy - 20};
      // Six points make five strokes; the last pass reads index 2 * 4 + 3 = 11, the array's end.
      // Adding a point means changing both the array size and this bound.
      for (int i = 0; i < 5; ++i) {
        float ax = pts[2 * i], ay = pts[2 * i + 1], bx = pts[2 * i + 2], by = pts[2 * i + 3];
        fillSdf(c, area, [=](float x, float y) { return sdSegment(x, y, ax, ay, bx, by, 4); }, ink);
      }
      fillSdf(c, area, [=](float x, float y) { return sdSegment(x, y, cx - 40, cy + 34, cx + 40, cy + 28, 3); }, ink);
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx + 38, cy + 48, 26); }, col);
      break;
    }
    case 4: {  // fan letter: an envelope sealed with a heart
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 88, cy - 56, cx + 88, cy + 58, 8); }, kWhite, rgb(250, 240, 245), line);
      strokeSdf(c, area, poly({cx - 84, cy - 52, cx, cy + 12, cx + 84, cy - 52}), 3, line);
      // The seal sits over the flap's tip at cy + 12, so it has to follow the flap's stroke.
      fill([=](float x, float y) { return sdHeart(x, y, cx, cy + 8, 46); }, hi, col, line);
      break;
    }
    case 5: {  // can badge: a round button with a star and a shine
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy, 78); }, rgb(235, 235, 245), rgb(170, 170, 190), rgb(110, 110, 130));
      // Radius 66 over the 78 of the disc below leaves a 12 px metal rim.
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy, 66); }, hi, col, line);
      fillSdf(c, area, [=](float x, float y) { return sdStar(x, y, cx, cy + 4, 40, 17, 5, 0); }, kWhite);
      fillSdf(c, area, [=](float x, float y) { return sdEllipse(x, y, cx - 28, cy - 36, 22, 10); }, withAlpha(kWhite, 0.7f));
      break;
    }
    case 6: {  // gold microphone: a grille over a gold handle
      fill([=](float x, float y) { return sdSegment(x, y, cx + 2, cy + 4, cx + 26, cy + 98, 17); }, rgb(255, 240, 170), gold, goldLine);
      fill([=](float x, float y) { return sdCircle(x, y, cx - 10, cy - 42, 50); }, rgb(255, 250, 220), gold, goldLine);
      for (int i = -3; i <= 3; ++i) {
        float o = i * 13.0f;
        // The maximum of two distances is the intersection of the shapes, so each wire is cut off
        // at radius 44, inside the grille's 50. The outermost wires, 39 px off centre, keep only
        // about 20 px on each side of their middle.
        strokeSdf(c, area, [=](float x, float y) { return std::max(sdSegment(x, y, cx - 10 + o, cy - 92, cx - 10 + o, cy + 8, 0), sdCircle(x, y, cx - 10, cy - 42, 44)); }, 1.5f, goldLine);
        strokeSdf(c, area, [=](float x, float y) { return std::max(sdSegment(x, y, cx - 60, cy - 42 + o, cx + 40, cy - 42 + o, 0), sdCircle(x, y, cx - 10, cy - 42, 44)); }, 1.5f, goldLine);
      }
      // The collar spans cy - 2 to cy + 14 and hides the seam where the grille, ending at cy + 8,
      // meets the handle.
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 24, cy - 2, cx + 24, cy + 14, 6); }, kWhite, col, line);
      break;
    }
    case 7:  // bouquet: five flowers in a paper wrap
      fill([=](float x, float y) { return sdTrapezoid(x, y, cx, cy, 60, cy + 95, 15); }, rgb(255, 252, 245), rgb(235, 225, 215), line);
      for (int i = 0; i < 5; ++i) {
        // Centres are 28 px apart from cx - 56 to cx + 56, and odd flowers sit 32 px higher. With
        // radius 27 neighbours overlap, the later one on top. Their colours come from
        // charColour(i), not from col.
        float fx = cx - 56 + i * 28.0f, fy = cy - 18 - (i % 2) * 32.0f;
        fill([=](float x, float y) { return sdCircle(x, y, fx, fy, 27); }, lighten(charColour(i), 0.5f), charColour(i), darken(charColour(i), 0.5f));
        fillSdf(c, area, [=](float x, float y) { return sdCircle(x, y, fx, fy, 8); }, rgb(255, 240, 150));
      }
      fill([=](float x, float y) { return sdStar(x, y, cx, cy + 30, 22, 10, 5, 0); }, kWhite, col, line);
      break;
    case 8: {  // teddy bear: head, ears, muzzle and a bow at the neck
      Col fur = rgb(240, 205, 170), furLine = rgb(160, 115, 80);
      // The ears come before the head so that it covers their inner parts. Here and below, s2
      // mirrors a part about cx.
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdCircle(x, y, cx + s2 * 56, cy - 58, 28); }, fur, rgb(200, 150, 110), furLine);
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy - 4, 76); }, rgb(250, 220, 190), fur, furLine);
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy + 22, 32, 24); }, rgb(255, 245, 232), rgb(235, 205, 175), furLine);
      for (int s2 : {-1, 1}) fillSdf(c, area, [=](float x, float y) { return sdCircle(x, y, cx + s2 * 28, cy - 16, 8); }, kInk);
      fillSdf(c, area, [=](float x, float y) { return sdEllipse(x, y, cx, cy + 12, 10, 7); }, kInk);
      for (int s2 : {-1, 1}) fill(poly({cx, cy + 82, cx + s2 * 40, cy + 62, cx + s2 * 40, cy + 102}), hi, col, line);
      // The bow's two triangles meet in a point at (cx, cy + 82), which this knot covers.
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy + 82, 11); }, hi, col, line);
      break;
    }
    case 9: {  // diamond tiara: a gold band with a diamond on its peak
      fill(poly({cx - 88, cy + 46, cx - 72, cy - 12, cx - 36, cy + 16, cx, cy - 44, cx + 36, cy + 16, cx + 72, cy - 12, cx + 88, cy + 46}),
           rgb(255, 250, 210), gold, goldLine);
      for (float dx : {-72.0f, 72.0f}) fill([=](float x, float y) { return sdCircle(x, y, cx + dx, cy - 16, 10); }, kWhite, col, line);
      Col ice = rgb(170, 230, 255);
      // The stone's lower tip at cy - 24 lies below the band's peak at cy - 44, so it overlaps the
      // gold and must be painted after it.
      fill(poly({cx - 30, cy - 62, cx - 16, cy - 80, cx + 16, cy - 80, cx + 30, cy - 62, cx, cy - 24}), kWhite, ice, rgb(80, 140, 190));
      strokeSdf(c, area, poly({cx - 30, cy - 62, cx + 30, cy - 62, cx, cy - 24}), 1.5f, rgb(80, 140, 190));
      break;
    }
    case 10: {  // ribbon hairband: the band's arc and a bow on it
      // The second term keeps only what lies above cy + 60, which opens the elliptical ring into
      // an arc.
      fill([=](float x, float y) { return std::max(std::fabs(sdEllipse(x, y, cx, cy + 40, 84, 92)) - 9, y - (cy + 60)); }, hi, col, line);
      // This point lies on the arc: 40 px left of centre, an ellipse with radii 84 and 92 around
      // cy + 40 passes at about cy - 41. If the radii change, the bow has to move too.
      float bx = cx - 40, by = cy - 40;
      fill(poly({bx, by, bx - 62, by - 36, bx - 56, by + 34}), kWhite, col, line);
      fill(poly({bx, by, bx + 62, by - 36, bx + 56, by + 34}), kWhite, col, line);
      fill([=](float x, float y) { return sdCircle(x, y, bx, by, 15); }, kWhite, col, line);
      break;
    }
    case 11: {  // throat drop: a wrapped candy with twisted ends
      // The twisted ends start 40 px from the centre, under the body's half width of 58, so the
      // body painted next hides their points.
      for (int s2 : {-1, 1})
        fill(poly({cx + s2 * 40, cy, cx + s2 * 96, cy - 38, cx + s2 * 86, cy, cx + s2 * 96, cy + 38}), kWhite, lighten(col, 0.4f), line);
      fill([=](float x, float y) { return sdEllipse(x, y, cx, cy, 58, 46); }, hi, col, line);
      // The slanted stripes are cut to an ellipse 2 px smaller than the body in each radius, which
      // keeps them off its outline.
      for (int i = -1; i <= 1; ++i)
        fillSdf(c, area, [=](float x, float y) { return std::max(sdSegment(x, y, cx + i * 30 - 20, cy + 40, cx + i * 30 + 20, cy - 40, 6), sdEllipse(x, y, cx, cy, 56, 44)); },
                withAlpha(kWhite, 0.6f));
      break;
    }
    case 12:  // commemorative T-shirt with a star on it
      // The points run from the left collar corner down the left side and up the right; the last
      // one, 18 px below the collar corners, forms the neckline.
      fill(poly({cx - 40, cy - 80, cx - 96, cy - 50, cx - 76, cy - 8, cx - 56, cy - 20, cx - 56, cy + 88, cx + 56, cy + 88,
                 cx + 56, cy - 20, cx + 76, cy - 8, cx + 96, cy - 50, cx + 40, cy - 80, cx, cy - 62}),
           kWhite, rgb(240, 240, 250), line);
      fill([=](float x, float y) { return sdStar(x, y, cx, cy + 10, 38, 16, 5, 0); }, hi, col, line);
      strokeSdf(c, area, [=](float x, float y) { return sdSegment(x, y, cx - 56, cy + 62, cx + 56, cy + 62, 0); }, 5, col);
      break;
    case 13: {  // cheki: an instant photo with its wide white foot
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 70, cy - 90, cx + 70, cy + 90, 4); }, kWhite, rgb(240, 238, 236), rgb(150, 140, 150));
      // The picture leaves 12 px of white at the top and sides but 50 px at the foot. The casts
      // are there because Box takes whole pixels.
      fillRectPaint(c, {int(cx) - 58, int(cy) - 78, int(cx) + 58, int(cy) + 40}, vgrad(cy - 78, cy + 40, lighten(col, 0.3f), lighten(col, 0.75f)));
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy - 30, 22); }, kSkin, kSkin, darken(kSkin, 0.5f));
      // The shoulders are cut at cy + 40, the picture's lower edge, so they don't run onto the
      // white foot.
      fill([=](float x, float y) { return std::max(sdEllipse(x, y, cx, cy + 38, 44, 50), y - (cy + 40)); }, hi, col, line);
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx + 40, cy + 62, 22); }, col);
      break;
    }
    case 14:  // towel: striped, with its fringe
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 84, cy - 62, cx + 84, cy + 62, 8); }, kWhite, rgb(245, 245, 250), line);
      // The 16 px stripes cover cy - 36 to cy - 20 and cy + 20 to cy + 36, mirrored about the
      // centre with the heart between them.
      for (float y0 : {cy - 36, cy + 20})
        fillRectPaint(c, {int(cx) - 82, int(y0), int(cx) + 82, int(y0) + 16}, [=](float, float) { return col; });
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx, cy - 2, 28); }, col);
      for (int i = 0; i < 12; ++i) {
        // Twelve threads at 14.2 px steps run from cx - 78 to about cx + 78, inside the towel's
        // half width of 84.
        float x0 = cx - 78 + i * 14.2f;
        fillSdf(c, area, [=](float x, float y) { return sdSegment(x, y, x0, cy + 62, x0, cy + 80, 2.5f); }, line);
      }
      break;
    case 15:  // heart necklace: a chain and its heart pendant
      strokeSdf(c, area, [=](float x, float y) { return std::max(sdEllipse(x, y, cx, cy - 40, 80, 64), y - (cy + 4)); }, 4, kGold);
      fill([=](float x, float y) { return sdHeart(x, y, cx, cy + 34, 96); }, hi, col, line);
      fillSdf(c, area, [=](float x, float y) { return sdEllipse(x, y, cx - 18, cy + 16, 10, 6); }, withAlpha(kWhite, 0.8f));
      break;
    case 16: {  // stage photo book: a book whose cover shows a stage
      // The back cover is the front one shifted 14 px right and 10 px down; painted first, it
      // shows as the book's thickness.
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 70, cy - 80, cx + 84, cy + 88, 8); }, darken(col, 0.1f), darken(col, 0.3f), line);
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 84, cy - 90, cx + 70, cy + 78, 8); }, hi, col, line);
      fillRectPaint(c, {int(cx) - 66, int(cy) - 72, int(cx) + 52, int(cy) + 40}, vgrad(cy - 72, cy + 40, rgb(70, 40, 100), rgb(180, 90, 160)));
      for (int i = 0; i < 3; ++i) {
        float lx = cx - 46 + i * 40.0f;
        // The beams are clipped at cy + 40, where the cover picture ends.
        fillSdf(c, area, [=](float x, float y) { return std::max(sdTrapezoid(x, y, lx, cy - 72, 4, cy + 40, 22), y - (cy + 40)); },
                withAlpha(rgb(255, 250, 220), 0.35f));
      }
      fillSdf(c, area, [=](float x, float y) { return sdStar(x, y, cx - 7, cy - 10, 22, 9, 5, 0); }, rgb(255, 240, 150));
      fillSdf(c, area, [=](float x, float y) { return sdRoundRect(x, y, cx - 56, cy + 52, cx + 40, cy + 62, 4); }, kWhite);
      break;
    }
    case 17: {  // matching straps: a cord from a ring to a star and a heart
      strokeSdf(c, area, [=](float x, float y) { return sdCircle(x, y, cx, cy - 78, 14); }, 5, rgb(180, 180, 200));
      for (int s2 : {-1, 1}) {
        // Each cord ends 26 px above its charm's centre, and the charms are painted afterwards, so
        // they cover the cord ends.
        float ex = cx + s2 * 44, ey = cy + 30;
        strokeSdf(c, area, [=](float x, float y) { return sdSegment(x, y, cx, cy - 64, ex, ey - 26, 0); }, 4, line);
      }
      fill([=](float x, float y) { return sdStar(x, y, cx - 44, cy + 30, 36, 16, 5, 0); }, rgb(255, 250, 200), kGold, goldLine);
      fill([=](float x, float y) { return sdHeart(x, y, cx + 44, cy + 34, 64); }, hi, col, line);
      break;
    }
    case 18:  // megaphone: a cone, its rim and a grip
      fill([=](float x, float y) { return sdSegment(x, y, cx - 20, cy + 22, cx - 28, cy + 70, 10); }, rgb(200, 200, 215), rgb(120, 120, 140), kInk);
      fill(poly({cx - 78, cy - 18, cx + 56, cy - 70, cx + 56, cy + 70, cx - 78, cy + 18}), kWhite, col, line);
      // The rim's vertical radius of 70 matches the cone's wide edge, which runs from cy - 70 to
      // cy + 70 at the same x.
      fill([=](float x, float y) { return sdEllipse(x, y, cx + 56, cy, 18, 70); }, hi, lighten(col, 0.3f), line);
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 94, cy - 20, cx - 74, cy + 20, 6); }, rgb(220, 220, 230), rgb(150, 150, 170), kInk);
      break;
    // Item 19 lands here, as would a number without a case of its own.
    default: {  // handmade cookies: two round ones with chips and an iced heart
      Col dough = rgb(230, 180, 120), doughLine = rgb(160, 110, 60);
      float at[2][2] = {{cx - 44, cy - 34}, {cx + 42, cy - 44}};
      for (const auto& p : at) {
        float x0 = p[0], y0 = p[1];
        fill([=](float x, float y) { return sdCircle(x, y, x0, y0, 44); }, rgb(245, 205, 150), dough, doughLine);
        for (int i = 0; i < 5; ++i) {
          // 1.26 rad is about a fifth of a turn, so five chips go once round. The x0 term turns
          // the pattern differently on each cookie, and also means that moving the object turns
          // the chips.
          float a = i * 1.26f + x0 * 0.01f, dx = std::cos(a) * 22, dy = std::sin(a) * 22;
          fillSdf(c, area, [=](float x, float y) { return sdCircle(x, y, x0 + dx, y0 + dy, 6); }, rgb(110, 60, 40));
        }
      }
      fill([=](float x, float y) { return sdHeart(x, y, cx, cy + 46, 96); }, rgb(245, 205, 150), dough, doughLine);
      // Size 76 on a dough heart of 96 leaves a border of biscuit around the icing.
      fillSdf(c, area, [=](float x, float y) { return sdHeart(x, y, cx, cy + 44, 76); }, lighten(col, 0.3f));
      break;
    }
  }
  // Runs after the switch, so the sparkle lies on top of whichever object was drawn.
  sparkle(c, cx + 74, cy - 74, 20, kWhite, 0);
}

}  // namespace

// Builds the card back to front: gradient, rays, object on the left, name on the right, stars
// below it, then the frame. Positions are absolute pixels, apart from the frame, which follows the
// canvas size. n must not be negative, since % keeps the sign and n then indexes the tables.
void drawItemCard(Canvas& c, int n) {
  // Indexed by item number; the card shows one star more than the value, so item 6 with 3 gets
  // four stars.
  static const int rarity[20] = {0, 0, 0, 1, 2, 1, 3, 2, 1, 3, 2, 0, 1, 2, 0, 2, 1, 1, 0, 2};
  // Larger numbers wrap round: 23 gives the card of item 3.
  n %= 20;
  Col col = songColour(n % 8);
  fillAll(c, vgrad(0, 300, kWhite, lighten(col, 0.6f)));
  // The last argument runs from 8 to 12. Colour repeats every 8 items and this value every 5, so
  // no two of the twenty cards share both.
  raysBackground(c, 160, 150, lighten(col, 0.6f), lighten(col, 0.75f), 8 + n % 5);
  itemObject(c, n, 160, 150, col);
  // Corners, not a size: 284 px wide and 134 high. The zone note and the name text use the same
  // box, so what the layout check sees is where the name is placed.
  Box room{300, 34, 584, 168};
  noteZone(c, room, "room");
  TextStyle st = textStyle(52, kWhite, darken(col, 0.5f), 6);
  st.bold = true;
  nameText(c, itemNames[n], room, st);
  int r = rarity[n];
  for (int i = 0; i <= r; ++i) {
    // The row is centred on 442, the middle of the name's box. For r = 3 the stars stand at 373,
    // 419, 465 and 511. Dividing by 2.0f matters for odd r: whole-number division would shift a
    // pair from 419 and 465 to 442 and 488.
    float x = 442 + (i - r / 2.0f) * 46, y = 214;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); }, radial(x, y - 6, 22, kWhite, kGold), darken(kGold, 0.45f), 2);
  }
  // The frame comes last so that rays and object can't paint over it; it runs 6 px inside the
  // canvas edges.
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 6, 6, c.w - 6.0f, c.h - 6.0f, 14); }, 4, withAlpha(kWhite, 0.95f));
}

}  // namespace content
