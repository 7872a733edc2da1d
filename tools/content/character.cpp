// Character drawing in stage coordinates, transformed by the section's view.
// Order: back hair, legs, dress, arms, head, face, front hair, ornaments.
// Every length below is in stage pixels (100 % zoom).
#include "content/character.h"

#include <algorithm>

#include "content/style.h"

namespace content {
namespace {

constexpr float kPi = 3.14159265f;

// Lives only for one draw call: c and v are references, so a Ctx must not outlive the canvas and
// view it was built from. All helpers below take stage coordinates and convert them through v,
// while ow is already in canvas pixels.
struct Ctx {
  Canvas& c;
  const View& v;
  float ow;  // outline width in canvas pixels
  Col ink;
};

// Helpers that take stage coordinates.
void ellipse(Ctx& k, float x, float y, float rx, float ry, Col fill, Col line, bool outline = true) {
  // Converting once out here lets the lambda capture plain canvas-pixel numbers, so no view
  // arithmetic is repeated per pixel.
  float X = k.v.X(x), Y = k.v.Y(y), RX = k.v.L(rx), RY = k.v.L(ry);
  // The box is widened by the outline width plus 2 so that neither the outline nor the
  // anti-aliased edge is cut off.
  shape(k.c, boxAround(X, Y, RX, RY, k.ow + 2),
        [=](float px, float py) { return sdEllipse(px, py, X, Y, RX, RY); }, fill, line,
        outline ? k.ow : 0);
}

void ellipsePaint(Ctx& k, float x, float y, float rx, float ry, const Paint& p, Col line) {
  float X = k.v.X(x), Y = k.v.Y(y), RX = k.v.L(rx), RY = k.v.L(ry);
  shape(k.c, boxAround(X, Y, RX, RY, k.ow + 2),
        [=](float px, float py) { return sdEllipse(px, py, X, Y, RX, RY); }, p, line, k.ow);
}

// A segment with round ends: the ink reaches r beyond both end points, which is why the box is
// grown by R before the margin is added.
void capsule(Ctx& k, float ax, float ay, float bx, float by, float r, Col fill, Col line) {
  float AX = k.v.X(ax), AY = k.v.Y(ay), BX = k.v.X(bx), BY = k.v.Y(by), R = k.v.L(r);
  Box b = boxRect(std::min(AX, BX) - R, std::min(AY, BY) - R, std::max(AX, BX) + R,
                  std::max(AY, BY) + R, k.ow + 2);
  shape(k.c, b, [=](float px, float py) { return sdSegment(px, py, AX, AY, BX, BY, R); }, fill, line,
        k.ow);
}

// pts is a flat list of x, y pairs, so its length must be even, or the loop reads past the end.
// The last point joins back to the first. Callers mirror shapes with s = -1, so both winding
// directions occur. A negative width selects the standard outline.
void polygon(Ctx& k, std::initializer_list<float> pts, const Paint& p, Col line, float width = -1) {
  std::vector<float> xy(pts);
  // The bounds start inside out so that the first point sets all four. They are gathered after
  // conversion and are therefore in canvas pixels.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = 0; i < xy.size(); i += 2) {
    xy[i] = k.v.X(xy[i]);
    xy[i + 1] = k.v.Y(xy[i + 1]);
    x0 = std::min(x0, xy[i]);
    x1 = std::max(x1, xy[i]);
    y0 = std::min(y0, xy[i + 1]);
    y1 = std::max(y1, xy[i + 1]);
  }
  int n = int(xy.size() / 2);
  shape(k.c, boxRect(x0, y0, x1, y1, k.ow + 2),
        [xy, n](float px, float py) { return sdPolygon(px, py, xy.data(), n); }, p, line,
        width < 0 ? k.ow : width);
}

// A plain line without an outline. Its width is held at one canvas pixel or more, so thin details
// such as lashes and seams survive small zooms. sdSegment takes a radius, hence W / 2.
void stroke(Ctx& k, float ax, float ay, float bx, float by, float w, Col col) {
  float AX = k.v.X(ax), AY = k.v.Y(ay), BX = k.v.X(bx), BY = k.v.Y(by), W = std::max(1.0f, k.v.L(w));
  fillSdf(k.c, boxRect(AX, AY, BX, BY, W + 2),
          [=](float px, float py) { return sdSegment(px, py, AX, AY, BX, BY, W / 2); }, col);
}

// An arc (part of an ellipse outline) as a chain of strokes.
void arc(Ctx& k, float cx, float cy, float rx, float ry, float a0, float a1, float w, Col col) {
  // Angles are in radians and y grows downwards, so 0 to pi runs along the lower half of the
  // ellipse and pi to 2 pi along the upper half. Neighbouring strokes share an end point, and
  // their round ends close the joints. A negative ry flips the curve, which eye() uses.
  const int n = 10;
  for (int i = 0; i < n; ++i) {
    float t0 = a0 + (a1 - a0) * i / n, t1 = a0 + (a1 - a0) * (i + 1) / n;
    stroke(k, cx + rx * std::cos(t0), cy + ry * std::sin(t0), cx + rx * std::cos(t1),
           cy + ry * std::sin(t1), w, col);
  }
}

// r is the outer radius. The outline is thinner than that of the large shapes, but at least one
// pixel, so that it does not swamp a small star.
void star(Ctx& k, float x, float y, float r, Col fill, Col line) {
  float X = k.v.X(x), Y = k.v.Y(y), R = k.v.L(r);
  shape(k.c, boxAround(X, Y, R, R, k.ow + 2),
        [=](float px, float py) { return sdStar(px, py, X, Y, R, R * 0.45f, 5, 0); }, fill, line,
        std::max(1.0f, k.ow * 0.6f));
}

// size is the full height, so the box reaches 0.6 of it each way from the centre.
void heart(Ctx& k, float x, float y, float size, Col fill, Col line) {
  float X = k.v.X(x), Y = k.v.Y(y), S = k.v.L(size);
  shape(k.c, boxAround(X, Y, S * 0.6f, S * 0.6f, k.ow + 2),
        [=](float px, float py) { return sdHeart(px, py, X, Y, S); }, fill, line,
        std::max(1.0f, k.ow * 0.6f));
}

// Shaded fill: lighter at the top left, darker towards the sides and the bottom.
Paint shaded(const View& v, Col base, float cx, float top, float bottom, float half) {
  // The capture copies the view although v is a reference, so the returned paint does not depend
  // on the caller's View staying alive. bottom must differ from top, and half must not be 0.
  return [=](float px, float py) {
    // Inverse of View::X and View::Y: with vx = 200 and s = 50, canvas x 205 gives stage x 10.
    // Shading therefore sticks to the figure at any zoom.
    float sx = (px - v.vx) * 100 / v.s, sy = (py - v.vy) * 100 / v.s;
    float t = std::clamp((sy - top) / (bottom - top), 0.0f, 1.0f);
    float side = std::clamp((sx - cx) / half, -1.0f, 1.0f);
    // side runs from -1 at the left edge to 1 at the right. The left half keeps the full
    // highlight, 28 % at the top, and the right half fades to none at its edge.
    Col c = lighten(base, 0.28f * (1 - t) * (1 - std::max(0.0f, side)));
    // Squaring side darkens both edges alike: 16 % at the edges, plus up to 8 % towards the
    // bottom, so a bottom corner gets 24 %.
    return darken(c, 0.16f * side * side + 0.08f * t);
  };
}

// ---- hair ------------------------------------------------------------------

void backHair(Ctx& k, int ch) {
  // Painted before everything else on the figure, so what is drawn later hides most of it. The
  // closing ellipse in each case is larger than the 95 by 100 head, which leaves a rim of hair
  // around the face.
  Col h = hairColour(ch), line = darken(h, 0.45f);
  const float cx = kBodyCentreX;
  switch (ch) {
    case 0:  // twin tails
      // s mirrors the points across the centre line. The ellipse after the loop covers the roots
      // of both tails.
      for (int s : {-1, 1}) {
        polygon(k, {cx + s * 80, -310, cx + s * 150, -300, cx + s * 200, -160, cx + s * 205, 0,
                    cx + s * 175, 110, cx + s * 150, 40, cx + s * 130, -120, cx + s * 95, -250},
                shaded(k.v, h, cx + s * 150, -300, 110, 80), line);
      }
      ellipse(k, cx, -250, 108, 108, h, line);
      break;
    case 1:  // bob
      polygon(k, {cx - 118, -250, cx - 122, -150, cx - 95, -128, cx + 95, -128, cx + 122, -150,
                  cx + 118, -250},
              shaded(k.v, h, cx, -300, -130, 120), line);
      ellipse(k, cx, -252, 116, 110, h, line);
      break;
    case 2:  // long straight hair
      // The dress is wider than this hair below about y -111, so on a full figure the lower part
      // disappears behind it. drawHead paints no dress and shows the shape down to y 140.
      polygon(k, {cx - 115, -270, cx - 135, 60, cx - 100, 140, cx + 100, 140, cx + 135, 60,
                  cx + 115, -270},
              shaded(k.v, h, cx, -300, 140, 130), line);
      ellipse(k, cx, -255, 112, 110, h, line);
      break;
    case 3:  // high ponytail
      polygon(k, {cx + 30, -350, cx + 110, -360, cx + 190, -260, cx + 215, -90, cx + 180, 20,
                  cx + 160, -110, cx + 120, -250, cx + 60, -300},
              shaded(k.v, h, cx + 150, -350, 20, 80), line);
      ellipse(k, cx, -250, 106, 106, h, line);
      break;
    default:  // buns and long wavy hair
      polygon(k, {cx - 112, -270, cx - 140, -60, cx - 118, 20, cx - 138, 90, cx - 90, 120,
                  cx + 90, 120, cx + 138, 90, cx + 118, 20, cx + 140, -60, cx + 112, -270},
              shaded(k.v, h, cx, -300, 120, 130), line);
      // The buns go in before the large ellipse, which then covers their lower inner parts so they
      // seem to grow out of the hair.
      for (int s : {-1, 1}) ellipsePaint(k, cx + s * 78, -325, 44, 42, shaded(k.v, h, cx + s * 78, -367, -283, 44), line);
      ellipse(k, cx, -252, 110, 108, h, line);
      break;
  }
}

// The hair is an ellipse cut off along a wavy fringe line. It has to follow face(), because it
// overlaps the forehead and the brows.
void frontHair(Ctx& k, int ch) {
  Col h = hairColour(ch), line = darken(h, 0.45f);
  const float cx = kBodyCentreX;
  float X = k.v.X(cx), Y = k.v.Y(-262), RX = k.v.L(104), RY = k.v.L(96);
  const View& v = k.v;
  int style = ch;
  // Gives the canvas y of the fringe's lower edge in column px. For style 0 the edge is at stage y
  // -256 on the centre line and at -230 where the wave peaks, about 50 to the side. At 90 to the
  // side, the lock adds (90 - 70) * 2.2 = 44, giving roughly -204.
  auto bang = [=](float px, float) {
    float sx = (px - v.vx) * 100 / v.s - cx;
    float wave = std::fabs(std::sin(sx / (style == 1 ? 26.0f : 32.0f)));
    float base = style == 1 ? -250 : style == 3 ? -262 : -256;
    float side = std::fabs(sx) > 70 ? (std::fabs(sx) - 70) * 2.2f : 0;  // side locks reach lower
    return v.Y(base + 26 * wave + side);
  };
  // The larger of two distances is their intersection: inside the ellipse and above the fringe. d2
  // is a vertical offset rather than a true distance, so it overstates the distance where the
  // fringe is steep.
  Sdf sdf = [=](float px, float py) {
    float d1 = sdEllipse(px, py, X, Y, RX, RY);
    float d2 = py - bang(px, py);
    return std::max(d1, d2);
  };
  shape(k.c, boxAround(X, Y, RX, RY, k.ow + 2), sdf, shaded(k.v, h, cx, -360, -220, 110), line, k.ow);
  // Shine band across the hair.
  arc(k, cx, -268, 78, 66, kPi * 1.15f, kPi * 1.45f, 7, withAlpha(lighten(h, 0.6f), 0.7f));
  // The two arcs stop short of 1.5 pi, the topmost point, on either side, which leaves a break in
  // the shine at the crown.
  arc(k, cx, -268, 78, 66, kPi * 1.55f, kPi * 1.8f, 7, withAlpha(lighten(h, 0.6f), 0.7f));
}

// Painted last in head(), over the front hair. Character numbers without a case of their own share
// the default, here as in backHair.
void hairOrnament(Ctx& k, int ch) {
  const float cx = kBodyCentreX;
  switch (ch) {
    case 0:
      for (int s : {-1, 1}) {
        polygon(k, {cx + s * 95, -315, cx + s * 135, -345, cx + s * 140, -290},
                vgrad(k.v.Y(-345), k.v.Y(-290), kWhite, kBlush), kInk);
        polygon(k, {cx + s * 95, -315, cx + s * 60, -350, cx + s * 55, -295},
                vgrad(k.v.Y(-345), k.v.Y(-290), kWhite, kBlush), kInk);
        // Both triangles of a bow start at this point, so the disc hides the joint and must be
        // drawn after them.
        ellipse(k, cx + s * 95, -315, 12, 12, kPink, kInk);
      }
      break;
    case 1:
      star(k, cx - 62, -305, 22, kGold, darken(kGold, 0.5f));
      break;
    case 2:
      for (int s : {-1, 1})
        polygon(k, {cx, -350, cx + s * 80, -395, cx + s * 95, -330, cx + s * 45, -320},
                vgrad(k.v.Y(-395), k.v.Y(-320), rgb(255, 120, 120), rgb(220, 60, 80)), kInk);
      // The knot covers the point (cx, -350) where the two loops meet.
      ellipse(k, cx, -345, 20, 18, rgb(230, 70, 90), kInk);
      break;
    case 3:
      ellipse(k, cx + 80, -340, 24, 18, rgb(255, 240, 120), kInk);
      break;
    default:
      // With its radius, each bar spans 44 to 111 from the centre line, which is about the width
      // of the bun at that height.
      for (int s : {-1, 1}) capsule(k, cx + s * 50, -352, cx + s * 105, -352, 6, rgb(255, 235, 250), kInk);
      break;
  }
}

// ---- face ------------------------------------------------------------------

void eye(Ctx& k, float x, float y, int ch, bool closed, bool happy) {
  Col iris = darken(charColour(ch), 0.25f);
  // A shut eye is a single lid curve and needs none of the layers below. If both flags are set,
  // happy decides the shape.
  if (closed || happy) {
    // The sign flips the arc's height: 1 makes the lid sag downwards for a closed eye, -1 arches
    // it upwards for a laughing one. The offset on y keeps either curve near the eye's centre.
    float dir = happy ? -1 : 1;
    arc(k, x, y + (happy ? 8 : -4), 18, 10 * dir, 0, kPi, 5, k.ink);
    return;
  }
  // The open eye is built from back to front: white, iris, pupil, two highlights, lashes. Changing
  // the order would hide the smaller layers.
  ellipse(k, x, y, 19, 25, kWhite, k.ink, false);
  float X = k.v.X(x), Y = k.v.Y(y);
  // ellipsePaint has no switch for the outline, so an ink with zero alpha stands in for "none".
  ellipsePaint(k, x, y + 2, 15, 21, vgrad(Y - k.v.L(20), Y + k.v.L(22), darken(iris, 0.3f), lighten(iris, 0.35f)),
               withAlpha(k.ink, 0));
  ellipse(k, x, y + 3, 7, 10, darken(iris, 0.6f), k.ink, false);
  // The offset is not mirrored between the eyes, so both catch the light from the same side.
  ellipse(k, x - 6, y - 8, 6, 6, kWhite, kWhite, false);
  ellipse(k, x + 6, y + 10, 3, 3, withAlpha(kWhite, 0.85f), kWhite, false);
  (void)X;
  arc(k, x, y + 2, 21, 27, kPi * 1.08f, kPi * 1.92f, 6, k.ink);  // upper lash line
}

void face(Ctx& k, int ch, Expr e) {
  const float cx = kBodyCentreX;
  bool blink = e == Expr::Blink, joy = e == Expr::Joy;
  // Joy turns both eyes into laughing arcs, Wink only the one on the right of the picture, and
  // Blink closes both.
  eye(k, cx - 40, -222, ch, blink, joy);
  eye(k, cx + 40, -222, ch, blink || false, joy || e == Expr::Wink);
  for (int s : {-1, 1}) {
    ellipse(k, cx + s * 62, -190, 18, 9, withAlpha(rgb(255, 130, 160), 0.45f), k.ink, false);
    arc(k, cx + s * 40, -262, 16, 6, kPi * 1.15f, kPi * 1.85f, 4, darken(hairColour(ch), 0.4f));
  }
  bool open = e == Expr::Open || e == Expr::Joy || e == Expr::Wink;
  if (open) {
    float X = k.v.X(cx), Y = k.v.Y(-178);
    float W = k.v.L(15), H = k.v.L(12);
    // An ellipse whose top is sliced off 3 above its centre, which gives a flat upper lip. The
    // tongue below, from y -175 to -167, lies inside what remains.
    Sdf mouth = [=](float px, float py) {
      return std::max(sdEllipse(px, py, X, Y, W, H), Y - k.v.L(3) - py);
    };
    shape(k.c, boxAround(X, Y, W, H, 4), mouth, rgb(200, 60, 80), k.ink, std::max(1.0f, k.ow * 0.7f));
    ellipse(k, cx, -171, 8, 4, rgb(255, 140, 150), k.ink, false);
  } else if (e == Expr::Neutral) {
    stroke(k, cx - 8, -176, cx + 8, -176, 4, k.ink);
  } else {
    // Remaining expressions, Blink among them, get a smile: the lower part of an ellipse, with its
    // ends higher than its middle.
    arc(k, cx, -186, 12, 9, kPi * 0.15f, kPi * 0.85f, 4, k.ink);
  }
}

// The order matters: skin, then the face on it, then the fringe over the face, then the ornament
// over the hair.
void head(Ctx& k, int ch, Expr e) {
  const float cx = kBodyCentreX;
  ellipsePaint(k, cx, kHeadCentreY, kHeadRadiusX, kHeadRadiusY,
               radial(k.v.X(cx - 30), k.v.Y(-270), k.v.L(140), lighten(kSkin, 0.3f), darken(kSkin, 0.06f)),
               darken(kSkin, 0.5f));
  face(k, ch, e);
  frontHair(k, ch);
  hairOrnament(k, ch);
}

// ---- body ------------------------------------------------------------------

struct ArmPose {
  // Angles of the upper arm and the forearm. Both are measured from straight down, so a2 is not
  // relative to a1: {45, -45} sends the elbow outwards and brings the hand back in.
  float a1, a2;  // degrees from straight down, positive = away from the body
  int item;      // 0 none, 1 microphone, 2 glow stick
};

// left is the arm at the smaller x in the picture. Both arms are reset to the hanging position
// first, so a pose names only the arms that differ from it.
void armPoses(Pose p, ArmPose& left, ArmPose& right) {
  left = right = {18, 8, 0};
  switch (p) {
    case Pose::Stand: break;
    case Pose::Wave: right = {105, 165, 0}; break;
    case Pose::BothUp: left = right = {145, 170, 0}; break;
    case Pose::Point: left = {35, -30, 0}; right = {135, 150, 0}; break;
    case Pose::Hips: left = right = {45, -45, 0}; break;
    case Pose::Stick: right = {40, 150, 2}; left = {35, -30, 0}; break;
    case Pose::Bow: left = right = {8, -35, 0}; break;
    case Pose::Mic: right = {12, -140, 1}; break;
    case Pose::Catch: right = {120, 160, 1}; break;
    case Pose::Cheer: left = {150, 172, 2}; right = {150, 172, 2}; break;
  }
}

// Walks from shoulder to elbow (112) to hand (100), with side mirroring x. For the right arm
// standing, angles 18 and 8 lead from (114, -172) to an elbow near (148.6, -65.5) and a hand near
// (162.5, 33.5).
void arm(Ctx& k, int side, const ArmPose& p, Col sleeve, bool gloves, int ch) {
  float sx = kBodyCentreX + side * 104, sy = -172;
  float a1 = p.a1 * kPi / 180, a2 = p.a2 * kPi / 180;
  float ex = sx + side * 112 * std::sin(a1), ey = sy + 112 * std::cos(a1);
  float hx = ex + side * 100 * std::sin(a2), hy = ey + 100 * std::cos(a2);
  Col skin = kSkin, skinLine = darken(kSkin, 0.5f);
  Col glove = gloves ? kWhite : skin;
  // Overlaps hide the joints: the forearm covers the elbow, the hand covers the wrist and the grip
  // of an item, and the sleeve covers the shoulder. Keep this order.
  capsule(k, sx, sy, ex, ey, 21, skin, skinLine);
  capsule(k, ex, ey, hx, hy, 18, glove, gloves ? darken(kWhite, 0.4f) : skinLine);
  if (p.item == 1) {  // microphone
    // Adding pi points back towards the elbow, so the top shifts by 10 that way. The microphone
    // itself stays nearly upright whatever the angle of the forearm.
    float tx = hx + side * 10 * std::sin(a2 + kPi), ty = hy + 10 * std::cos(a2 + kPi);
    capsule(k, hx, hy + 30, tx, ty - 30, 8, rgb(70, 70, 90), kInk);
    ellipse(k, tx, ty - 40, 17, 17, rgb(200, 200, 215), kInk);
  } else if (p.item == 2) {  // glow stick
    // The stick continues the line of the forearm for 95 beyond the hand. Its glow is painted
    // first so that it stays behind the stick.
    float tx = hx + side * 95 * std::sin(a2), ty = hy + 95 * std::cos(a2);
    Col g = lighten(charColour(ch), 0.35f);
    float TX = k.v.X(tx), TY = k.v.Y(ty), HX = k.v.X(hx), HY = k.v.Y(hy);
    glowSdf(k.c, boxRect(HX, HY, TX, TY, k.v.L(40)),
            [=](float px, float py) { return sdSegment(px, py, HX, HY, TX, TY, k.v.L(11)); }, k.v.L(36),
            withAlpha(g, 0.55f));
    capsule(k, hx, hy, tx, ty, 11, lighten(g, 0.5f), darken(g, 0.3f));
  }
  ellipse(k, hx, hy, 23, 22, glove, gloves ? darken(kWhite, 0.4f) : skinLine);
  // Puffed sleeve over the shoulder.
  ellipsePaint(k, sx, sy + 8, 44, 38, shaded(k.v, sleeve, sx, sy - 30, sy + 40, 44), darken(sleeve, 0.5f));
}

// A negative outfit means everyday clothes here and in dress(). The legs start at y 470, above the
// hem at 530, so the dress painted afterwards hides their upper ends.
void legs(Ctx& k, int ch, int outfit) {
  const float cx = kBodyCentreX;
  Col shoe = outfit < 0 ? rgb(250, 250, 250) : darken(charColour(ch), 0.15f);
  for (int s : {-1, 1}) {
    capsule(k, cx + s * 58, 470, cx + s * 62, 680, 24, kSkin, darken(kSkin, 0.5f));
    // The stocking is one wider than the leg, so it covers the leg's edge too.
    if (outfit >= 4) capsule(k, cx + s * 60, 600, cx + s * 62, 680, 25, kWhite, darken(kWhite, 0.4f));
    ellipsePaint(k, cx + s * 66, 694, 38, 20, shaded(k.v, shoe, cx + s * 66, 675, 714, 38), darken(shoe, 0.5f));
  }
}

// The dress pattern of outfit o at stage point (sx, sy): 0..1 share of the pattern colour.
float patternAt(int o, float sx, float sy) {
  // The 1000 added to the coordinates keeps them positive over the figure. std::fmod keeps the
  // sign of its first argument, so without the offset the pattern would break at zero.
  switch (o) {
    case 3: {  // polka dots
      // Dots sit in 50 by 50 tiles with a radius of about 9.5, the root of 90. One column of
      // centres lies at sx = 25, where (25 + 1000) mod 50 is 25.
      float gx = std::fmod(sx + 1000, 50.0f) - 25, gy = std::fmod(sy + 1000, 50.0f) - 25;
      return gx * gx + gy * gy < 90 ? 0.8f : 0;
    }
    // The period is 48 and a stripe is 16 high: 1008 is a multiple of 48, so one stripe covers sy
    // 8 up to 24.
    case 4: return std::fmod(std::fabs(sy + 1000), 48.0f) < 16 ? 0.85f : 0;  // marine stripes
    case 5: {  // strawberry seeds, every other row shifted
      // Odd rows move by 17, half a tile. The factor 2.2 on gx makes each seed taller than wide,
      // about 3.7 by 5.5 from its centre.
      float row = std::floor((sy + 1000) / 34.0f), gy = std::fmod(sy + 1000, 34.0f) - 17;
      float gx = std::fmod(sx + 1000 + (int(row) % 2) * 17, 34.0f) - 17;
      return gx * gx * 2.2f + gy * gy < 30 ? 0.9f : 0;
    }
    case 9: return std::fmod(std::fabs(sy + 1000), 70.0f) < 6 ? 0.6f : 0;  // gold bands
    default: return 0;
  }
}

// The colour a pattern mixes in: white stripes on the marine dress, else the accent.
Col patternColour(int o, Col accent) { return o == 4 ? kWhite : accent; }

// A cherry blossom: five round petals about a gold centre.
void blossom(Ctx& k, float x, float y, float r, Col petal, Col line) {
  // The first petal points up and the others follow at 72 degrees. Petals are close enough to
  // overlap, but they stop 0.07 r short of the centre, and the gold disc covers that gap.
  for (int i = 0; i < 5; ++i) {
    float a = -kPi / 2 + i * 2 * kPi / 5;
    ellipse(k, x + r * 0.55f * std::cos(a), y + r * 0.55f * std::sin(a), r * 0.48f, r * 0.48f, petal, line);
  }
  ellipse(k, x, y, r * 0.22f, r * 0.22f, kGold, kGold, false);
}

// Painted strictly from back to front: glow, hem frills, skirt, tiers, sash, bow, yoke, collar,
// ornaments, motifs. Outfits 0 to 9 use the style lookups, a negative one takes an early exit, and
// 10 is the glow version.
void dress(Ctx& k, const Look& L) {
  const float cx = kBodyCentreX;
  int o = L.outfit;
  int rarity = o < 0 ? 0 : outfitRarity(o);
  // Outfit 10 is looked up as 9 and so keeps that outfit's accent; its base colour is replaced
  // just below.
  Col base = o < 0 ? rgb(245, 245, 250) : outfitColour(L.character, std::min(o, 9));
  Col acc = o < 0 ? charColour(L.character) : outfitAccent(L.character, std::min(o, 9));
  if (o == 10) base = lighten(charColour(L.character), 0.45f);
  Col line = darken(base, 0.55f);
  if (o == 8) line = rgb(190, 150, 60);
  const View& v = k.v;
  // The clamped index is for the pattern, so outfit 10 also wears the bands of outfit 9.
  int oo = std::min(std::max(o, 0), 9);
  // A shape is painted row by row: the terms of the row are kept from its
  // previous pixel, and the folds' wave (a term of the column) per column.
  struct RowTerms {
    // py starts at -1, which no row inside the canvas has, so the first pixel fills the cache.
    float py = -1, sy = 0, t = 0, halfWidth = 1, waist = 0;
  };
  struct ColumnTerms {
    std::vector<float> wave;
    std::vector<uint8_t> known;
  };
  // The lambda is mutable because it carries its caches along; a copy of the paint gets its own.
  // Calls on one copy must not run at the same time. The order of pixels affects speed, not the
  // colours.
  Paint skirtPaint = [=, row = RowTerms{}, columns = ColumnTerms{}](float px, float py) mutable {
    if (py != row.py) {
      row.py = py;
      row.sy = (py - v.vy) * 100 / v.s;
      row.t = std::clamp((row.sy - kDressTopY) / (kDressHemY - kDressTopY), 0.0f, 1.0f);
      // Outline pixels can lie above the top or below the hem, where dressHalfWidth is not valid,
      // hence the clamp.
      row.halfWidth = dressHalfWidth(std::clamp(row.sy, kDressTopY, kDressHemY));
      // A bell curve centred on the sash at y 30: 0.22 there, falling to about 0.08 at 90 above or
      // below.
      row.waist = 0.22f * std::exp(-((row.sy - 30) / 90) * ((row.sy - 30) / 90));
    }
    float sx = (px - v.vx) * 100 / v.s, sy = row.sy, t = row.t;
    Col b = base;
    if (o >= 0) b = mix(b, patternColour(oo, acc), patternAt(oo, sx, sy));
    float side = std::clamp((sx - cx) / row.halfWidth, -1.0f, 1.0f);
    Col c = lighten(b, 0.25f * (1 - t) * (1 - std::max(0.0f, side)));
    // Soft vertical folds in the skirt.
    float fold = 0;
    // Folds begin at y 40, which the sash from 10 to 50 later covers, so their abrupt start is not
    // seen.
    if (sy > 40) {
      size_t column = size_t(std::max(0.0f, px));
      // The arrays grow by 64 spare entries at a time to avoid resizing for each new column.
      if (column >= columns.known.size()) {
        columns.known.resize(column + 64, 0);
        columns.wave.resize(column + 64);
      }
      // Only a sample at the exact pixel centre is reusable. Another px in the same column is
      // computed afresh and left marked unknown, so a later centre sample does not pick up its
      // value.
      if (!columns.known[column] || px != float(column) + 0.5f) {
        columns.wave[column] = std::sin((sx - cx) / 28.0f);
        columns.known[column] = px == float(column) + 0.5f;
      }
      fold = 0.06f * columns.wave[column] * t;
    }
    // Darker flanks around the sash suggest a waist inside the A-line outline.
    float flank = std::max(0.0f, std::fabs(side) - 0.55f) / 0.45f;
    // fold is at least -0.06 * t, which the 0.06 * t term cancels, so the amount stays at 0 or
    // above and the base is not lightened by accident.
    return darken(c, 0.14f * side * side + 0.06f * t + fold + row.waist * flank * flank);
  };
  if (o < 0) {
    // Everyday clothes: a white top with a print and a denim skirt, same outline.
    polygon(k, {cx - kDressTopHalf, kDressTopY, cx + kDressTopHalf, kDressTopY, cx + dressHalfWidth(60), 60,
                cx - dressHalfWidth(60), 60},
            shaded(v, base, cx, kDressTopY, 60, 150), darken(base, 0.5f));
    Col denim = rgb(90, 120, 180);
    // The skirt starts at y 50 while the top ends at 60, so the overlap leaves no gap. Taking the
    // widths from dressHalfWidth keeps the usual outline.
    polygon(k, {cx - dressHalfWidth(50), 50, cx + dressHalfWidth(50), 50, cx + kDressHemHalf, kDressHemY,
                cx - kDressHemHalf, kDressHemY},
            shaded(v, denim, cx, 50, kDressHemY, 230), darken(denim, 0.5f));
    heart(k, cx, -80, 70, acc, darken(acc, 0.5f));
    // Sash, yoke, collar and ornaments below belong to the outfits proper.
    return;
  }
  if (o == 10) {
    float X0 = v.X(cx), T = v.Y(kDressTopY), B = v.Y(kDressHemY);
    float HT = v.L(kDressTopHalf), HB = v.L(kDressHemHalf);
    glowSdf(k.c, boxRect(X0 - HB, T - v.L(60), X0 + HB, B + v.L(60), v.L(70)),
            [=](float px, float py) { return sdTrapezoid(px, py, X0, T, HT, B, HB); }, v.L(60),
            withAlpha(lighten(charColour(L.character), 0.5f), 0.6f));
  }
  // Hem frills under the skirt's edge (rarity 1 and up).
  if (rarity >= 1) {
    Col frill = rarity >= 3 ? kWhite : lighten(acc, 0.3f);
    for (int i = 0; i <= 10; ++i) {
      // Eleven ellipses 46 apart and 52 wide, so neighbours overlap into a closed row. The skirt
      // then covers the part above the hem.
      float x = cx - kDressHemHalf + 460.0f * i / 10;
      ellipse(k, x, kDressHemY + 4, 26, 20, frill, darken(frill, 0.45f));
    }
  }
  polygon(k, {cx - kDressTopHalf, kDressTopY, cx + kDressTopHalf, kDressTopY, cx + kDressHemHalf, kDressHemY,
              cx - kDressHemHalf, kDressHemY},
          skirtPaint, line);
  // The basic outfit: a white blouse over the skirt in the character's colour.
  if (o == 0) {
    Col blouse = rgb(255, 252, 250);
    // The blouse ends at y 20, below the sash's upper edge at 10, so the sash hides its lower
    // outline.
    polygon(k, {cx - kDressTopHalf, kDressTopY, cx + kDressTopHalf, kDressTopY, cx + dressHalfWidth(20), 20,
                cx - dressHalfWidth(20), 20},
            shaded(v, blouse, cx, kDressTopY, 20, 150), darken(base, 0.35f));
    for (int i = 0; i < 3; ++i) ellipse(k, cx, -130 + i * 50.0f, 7, 7, base, darken(base, 0.5f));
  }
  // Skirt tiers: a soft seam at two heights, with a frill row from rarity 2 on.
  for (float ty : {250.0f, 400.0f}) {
    float hw = dressHalfWidth(ty);
    arc(k, cx, ty - 30, hw, 30, 0.05f * kPi, 0.95f * kPi, 5, withAlpha(darken(base, 0.3f), 0.6f));
    if (rarity >= 2) {
      for (int i = 0; i <= 8; ++i) {
        // Places the frills on the same curve as the seam: i = 4 gives half of pi, the lowest
        // point, at (cx, ty).
        float a = kPi * (0.08f + 0.84f * i / 8);
        ellipse(k, cx + hw * std::cos(a), ty - 30 + 30 * std::sin(a), 14, 10, lighten(acc, 0.4f), darken(acc, 0.45f));
      }
    }
  }
  // Bodice seam and waist sash.
  float w0 = dressHalfWidth(10), w1 = dressHalfWidth(50);
  polygon(k, {cx - w0, 10, cx + w0, 10, cx + w1, 50, cx - w1, 50}, vgrad(v.Y(10), v.Y(50), lighten(acc, 0.3f), acc),
          darken(acc, 0.5f));
  if (rarity >= 3) {
    stroke(k, cx - w0, 12, cx + w0, 12, 5, kGold);
    stroke(k, cx - w1, 48, cx + w1, 48, 5, kGold);
    for (int i = 0; i < 9; ++i) {
      float x = cx - kDressHemHalf + 20 + 420.0f * i / 8;
      ellipse(k, x, kDressHemY - 18, 8, 8, kGold, darken(kGold, 0.5f));
    }
  }
  // Bow at the waist.
  for (int s : {-1, 1})
    polygon(k, {cx, 30, cx + s * 50, 0, cx + s * 56, 62}, vgrad(v.Y(0), v.Y(62), lighten(acc, 0.35f), acc),
            darken(acc, 0.5f));
  // Covers the point (cx, 30) where the two loops meet.
  ellipse(k, cx, 30, 14, 14, lighten(acc, 0.2f), darken(acc, 0.5f));
  // The yoke: every outfit (the glow version aside) has the same white top
  // above y -140, so that the animated select portrait, cut from the basic
  // outfit's picture, matches the head and shoulders of every outfit.
  if (o >= 0 && o <= 9) {
    float yb = -140, hw = dressHalfWidth(yb);
    Col yoke = rgb(255, 253, 252), yokeLine = rgb(150, 120, 150);
    // The extra 2 on the top and sides lays the yoke over the dress's own outline, whose colour
    // varies with the outfit. It must follow the skirt, blouse and sash to cover what they painted
    // above y -140.
    polygon(k, {cx - kDressTopHalf - 2, kDressTopY - 2, cx + kDressTopHalf + 2, kDressTopY - 2, cx + hw + 2, yb, cx - hw - 2, yb},
            shaded(v, yoke, cx, kDressTopY, yb, 150), yokeLine);
    for (int i = 0; i <= 12; ++i) ellipse(k, cx - hw + 2 * hw * i / 12, yb + 2, 9, 7, yoke, yokeLine);
  }
  // Collar.
  for (int s : {-1, 1})
    polygon(k, {cx, -150, cx + s * 70, -200, cx + s * 78, -150, cx + s * 20, -120},
            vgrad(v.Y(-200), v.Y(-120), kWhite, rgb(235, 235, 245)), darken(line, 0.1f));
  if (o == 4) {  // the marine dress's sailor scarf
    polygon(k, {cx - 22, -130, cx + 22, -130, cx, -70}, vgrad(v.Y(-130), v.Y(-70), lighten(acc, 0.3f), acc),
            kInk);
  }
  // Ornaments under the yoke by rarity: a frill row (2), gold trim and epaulettes (3).
  if (rarity >= 2) {
    float y = -118, hw = dressHalfWidth(y) - 8;
    for (int i = 0; i <= 10; ++i) ellipse(k, cx - hw + 2 * hw * i / 10, y, 12, 9, lighten(acc, 0.5f), darken(acc, 0.4f));
  }
  if (rarity >= 3) {
    float y = -100, hw = dressHalfWidth(y) - 4;
    stroke(k, cx - hw, y + 12, cx + hw, y + 12, 5, kGold);
    // Each side gets four fringe threads, starting 10 inside the trim's end and 12 apart, running
    // from y -86 to -56 and leaning inwards by 4.
    for (int sd : {-1, 1})
      for (int i = 0; i < 4; ++i) stroke(k, cx + sd * (hw - 10 - i * 12), y + 14, cx + sd * (hw - 14 - i * 12), y + 44, 4, kGold);
  }
  // Chest ornament by rarity: ribbon, heart, star brooch, jewel.
  if (rarity == 1) heart(k, cx, -100, 42, lighten(acc, 0.2f), darken(acc, 0.5f));
  if (rarity == 2) star(k, cx, -100, 30, kGold, darken(kGold, 0.5f));
  // Painted over the trim line at y -88, which would otherwise cross the jewel.
  if (rarity >= 3) {
    ellipse(k, cx, -100, 24, 24, rgb(120, 220, 255), darken(kGold, 0.4f));
    star(k, cx, -100, 14, kWhite, kWhite);
  }
  // Motif scattered on the skirt: hearts (the first stage costume), gold
  // stars (the starry sky), blossoms (the furisode), white stars (the wedding).
  if (o == 2 || o == 6 || o == 7 || o == 8 || o == 10) {
    // The seed depends on the outfit alone, so its motifs land on the same stage points for each
    // character and zoom. An extra call on r would move all the motifs after it.
    Rng r(uint32_t(o * 31 + 7));
    int count = o == 7 ? 12 : 9;
    for (int i = 0; i < count; ++i) {
      float sy = r.range(110, 480);
      // Keeping 30 clear of the edge stops motifs from hanging over the outline: at sy 110 the
      // half-width is about 161, so sx stays within 131 of the centre.
      float hw = dressHalfWidth(sy) - 30;
      float sx = cx + r.range(-hw, hw);
      if (o == 2) heart(k, sx, sy, 34, rgb(255, 235, 240), darken(base, 0.4f));
      else if (o == 7) blossom(k, sx, sy, 24, rgb(255, 245, 250), rgb(220, 120, 160));
      else star(k, sx, sy, 16, o == 6 ? kGold : kWhite, withAlpha(kGold, 0.8f));
    }
  }
}

// count is the number of tries, not of sparkles, since points on the body or too high are dropped.
// onBody knows only head and dress, so a sparkle may still land on an arm or on hair.
void sparkleAround(Ctx& k, int ch, int count, uint32_t seed) {
  Rng r(seed);
  for (int i = 0; i < count; ++i) {
    float x = kBodyCentreX + r.range(-300, 300), y = r.range(-380, 560);
    // Skipping happens before the size is drawn, so a rejected try uses two random numbers and a
    // kept one three. Changing this test therefore also moves the later sparkles.
    if (onBody(x, y) || y < -130) continue;  // keep the head and shoulders clear
    float size = r.range(10, 26);
    float X = k.v.X(x), Y = k.v.Y(y), S = k.v.L(size);
    Col c = i % 3 == 0 ? lighten(charColour(ch), 0.5f) : kWhite;
    // The glow ends at 0.2 + 1.4 = 1.6 times S from the centre, inside the box of 2 S.
    glowSdf(k.c, boxAround(X, Y, S * 2, S * 2, 2), [=](float px, float py) { return sdCircle(px, py, X, Y, S * 0.2f); },
            S * 1.4f, withAlpha(c, 0.45f));
    fillSdf(k.c, boxAround(X, Y, S, S, 2),
            [=](float px, float py) { return sdStar(px, py, X, Y, S, S * 0.18f, 4, 0); }, c);
  }
}

}  // namespace

void drawCharacter(Canvas& c, const View& v, const Look& look) {
  // The outline scales with the zoom but not below 1.2 pixels: 4.5 at 100 %, and 1.2 instead of
  // 0.9 at 20 %.
  Ctx k{c, v, std::max(1.2f, v.L(4.5f)), kInk};
  const float cx = kBodyCentreX;
  // The shadow lies on the floor below the shoes, so a figure drawn without legs gets none.
  if (look.shadow && look.legs) {
    float X = v.X(cx), Y = v.Y(712), RX = v.L(210), RY = v.L(26);
    glowSdf(c, boxAround(X, Y, RX + v.L(30), RY + v.L(30), 2),
            [=](float px, float py) { return sdEllipse(px, py, X, Y, RX, RY); }, v.L(24), rgb(40, 20, 60, 0.22f));
  }
  ArmPose left, right;
  armPoses(look.pose, left, right);
  backHair(k, look.character);
  if (look.legs) legs(k, look.character, look.outfit);
  int o = look.outfit;
  // Puffed sleeves belong to the yoke (white) except on the shining version.
  Col sleeve = o == 10 ? lighten(charColour(look.character), 0.45f) : rgb(255, 252, 252);
  bool gloves = o >= 6;
  // Arms raised behind the head are drawn before the dress, the others after.
  dress(k, look);
  arm(k, -1, left, sleeve, gloves, look.character);
  arm(k, 1, right, sleeve, gloves, look.character);
  head(k, look.character, look.expr);
  // std::max maps everyday clothes to outfit 0 for the rarity lookup. Sparkles come last and so
  // lie in front of the figure.
  if (o == 10 || outfitRarity(std::max(o, 0)) >= 3)
    sparkleAround(k, look.character, o == 10 ? 26 : 12, uint32_t(look.character * 97 + o));
}

void drawDressForm(Canvas& c, const View& v, int character, int outfit) {
  Ctx k{c, v, std::max(1.2f, v.L(4.5f)), kInk};
  const float cx = kBodyCentreX;
  Col linen = rgb(238, 226, 206), linenLine = rgb(150, 125, 100), metal = rgb(205, 205, 220), wood = rgb(190, 140, 100);
  {  // the floor shadow under the three feet
    float X = v.X(cx), Y = v.Y(642), RX = v.L(150), RY = v.L(20);
    glowSdf(c, boxAround(X, Y, RX + v.L(30), RY + v.L(30), 2), [=](float px, float py) { return sdEllipse(px, py, X, Y, RX, RY); },
            v.L(20), rgb(40, 20, 60, 0.2f));
  }
  // The pole starts above the hem and the neck below ends beneath the collar, so the dress painted
  // later hides both ends.
  capsule(k, cx, 480, cx, 620, 11, metal, darken(metal, 0.5f));
  for (float fx : {-120.0f, 120.0f}) capsule(k, cx, 620, cx + fx, 642, 9, wood, darken(wood, 0.5f));
  capsule(k, cx, 620, cx, 646, 10, wood, darken(wood, 0.5f));
  capsule(k, cx, -262, cx, -190, 36, linen, linenLine);
  ellipse(k, cx, -268, 50, 18, wood, darken(wood, 0.5f));
  // dress() reads only character and outfit, so the other fields can keep their defaults.
  Look look;
  look.character = character;
  look.outfit = outfit;
  dress(k, look);
  Col sleeve = rgb(255, 252, 252);
  for (int side : {-1, 1}) {
    float sx = cx + side * 104, sy = -164;
    // Same centre, size and shading as the sleeve in arm(), so the dress looks the same on the
    // stand as on a figure.
    ellipsePaint(k, sx, sy, 44, 38, shaded(v, sleeve, sx, sy - 38, sy + 32, 44), darken(sleeve, 0.5f));
  }
  // For outfits up to 9 the count and seed equal those in drawCharacter, so the sparkles fall on
  // the same stage points.
  if (outfitRarity(std::max(outfit, 0)) >= 3) sparkleAround(k, character, 12, uint32_t(character * 97 + outfit));
}

void drawHead(Canvas& c, const View& v, int character, Expr expr) {
  Ctx k{c, v, std::max(1.2f, v.L(4.5f)), kInk};
  backHair(k, character);
  head(k, character, expr);
}

// Several remainders of style, which should not be negative, pick the features independently.
// Style 7, for example, gives long hair (7 % 3 = 1), the eyes of character 2 (7 % 5), a shallow
// fringe (odd) and glasses (7 % 4 = 3).
void drawPerson(Canvas& c, const View& v, Col hair, Col clothes, int style, Expr expr) {
  Ctx k{c, v, std::max(1.2f, v.L(4.5f)), kInk};
  const float cx = kBodyCentreX;
  Col line = darken(hair, 0.5f);
  if (style % 3 == 1) ellipse(k, cx, -230, 118, 124, hair, line);  // long hair behind
  polygon(k, {cx - 115, kDressTopY + 10, cx + 115, kDressTopY + 10, cx + 170, 150, cx - 170, 150},
          shaded(v, clothes, cx, kDressTopY, 150, 170), darken(clothes, 0.5f));
  for (int s : {-1, 1})
    polygon(k, {cx, -150, cx + s * 60, -195, cx + s * 70, -150, cx + s * 15, -125},
            vgrad(v.Y(-200), v.Y(-120), kWhite, rgb(230, 230, 240)), darken(clothes, 0.5f));
  ellipsePaint(k, cx, kHeadCentreY, kHeadRadiusX, kHeadRadiusY,
               radial(v.X(cx - 30), v.Y(-270), v.L(140), lighten(kSkin, 0.3f), darken(kSkin, 0.06f)),
               darken(kSkin, 0.5f));
  // Reuse the idol face with a neutral iris colour by borrowing character 1's eyes.
  face(k, style % 5, expr);
  float X = v.X(cx), Y = v.Y(-268), RX = v.L(104), RY = v.L(92);
  // Cut like the fringe in frontHair, but the side locks drop by a fixed 60 beyond 75 from the
  // centre instead of sloping.
  Sdf cap = [=](float px, float py) {
    float sx = (px - v.vx) * 100 / v.s - cx;
    float edge = v.Y(-262 + (style % 2 ? 10 : 30) * std::fabs(std::sin(sx / 40.0f)) + (std::fabs(sx) > 75 ? 60 : 0));
    return std::max(sdEllipse(px, py, X, Y, RX, RY), py - edge);
  };
  shape(c, boxAround(X, Y, RX, RY, 4), cap, shaded(v, hair, cx, -360, -220, 110), line, k.ow);
  if (style % 4 == 3) {  // glasses
    // The frames are centred on the eyes that face() draws, at 40 to each side and y -222, so both
    // places must change together. They come last to lie over the hair.
    for (int s : {-1, 1}) {
      float EX = v.X(cx + s * 40), EY = v.Y(-222);
      strokeSdf(c, boxAround(EX, EY, v.L(30), v.L(26), 3),
                [=](float px, float py) { return sdRoundRect(px, py, EX - v.L(28), EY - v.L(22), EX + v.L(28), EY + v.L(22), v.L(10)); },
                std::max(1.5f, v.L(5)), rgb(70, 60, 80));
    }
  }
}

}  // namespace content
