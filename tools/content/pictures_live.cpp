// The live: HUD, hearts and rings, section stages, banners, foreground
// layers, the glow-stick gauge, and every per-character family. Families
// that carry marks draw the body with their section's view (body.h).
#include <algorithm>
#include <cstdio>

#include "content/character.h"
#include "content/picture_log.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"
#include "game_data/display_names.h"

namespace content {
namespace {


// Turns a picture name into pixels: makeLivePicture tests the name against exact strings and
// numbered prefixes, then paints into the caller's canvas directly or through one of the painters
// here. Painters layer from back to front, so the order of calls decides what covers what. Some
// scale with the canvas; others use fixed positions laid out for 1280 by 720. Scattered detail
// takes its seed from a constant or from the numbers in the name. The four views are shared by
// liveFamily's families, so pictures of one section keep the figure in the same place.
const View kRhythmView{661, 282, 85};
const View kStageView{688, 299, 100};
const View kIntroView{0, 411, 200};
const View kBarView{667, 216, 60};

// The glow measures distance from a band around the edge rather than from the filled heart, which
// is why it takes the absolute distance less half the width; light then spreads both inward and
// outward. Colour goes on last over a stroke 3 wider, leaving a thin white rim. A glow of 0 skips
// the first pass.
void heartOutline(Canvas& c, Col col, float width, float glow) {
  float cx = c.w / 2.0f, cy = c.h / 2.0f, size = c.w * 0.86f;
  Sdf sdf = [=](float x, float y) { return sdHeart(x, y, cx, cy, size); };
  if (glow > 0)
    glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::fabs(sdf(x, y)) - width / 2; }, glow, withAlpha(col, 0.45f));
  strokeSdf(c, {0, 0, c.w, c.h}, sdf, width + 3, withAlpha(kWhite, 0.9f));
  strokeSdf(c, {0, 0, c.w, c.h}, sdf, width, col);
}

void filledHeart(Canvas& c, Col col, bool glow) {
  // A glowing heart is drawn smaller to leave room for its halo: on a canvas 100 wide it is 80
  // instead of 90, with a glow of 10.
  float cx = c.w / 2.0f, cy = c.h / 2.0f, size = c.w * (glow ? 0.8f : 0.9f);
  Sdf sdf = [=](float x, float y) { return sdHeart(x, y, cx, cy, size); };
  if (glow) glowSdf(c, {0, 0, c.w, c.h}, sdf, c.w * 0.1f, withAlpha(lighten(col, 0.4f), 0.8f));
  // The outline is a fortieth of the width but not below 2, so a canvas 120 wide gets 3 and one 40
  // wide gets 2 rather than 1.
  shape(c, {0, 0, c.w, c.h}, sdf, radial(cx - size * 0.15f, cy - size * 0.2f, size * 0.8f, lighten(col, 0.7f), col),
        darken(col, 0.45f), std::max(2.0f, c.w / 40.0f));
  float hx = cx - size * 0.2f, hy = cy - size * 0.17f;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdEllipse(x, y, hx, hy, size * 0.1f, size * 0.06f); },
          withAlpha(kWhite, 0.8f));
}

// All sizes follow the canvas height. At 100 high the ribbon spans rows 20 to 80 and its lettering
// is 40; without a ribbon the lettering grows to 55.
void banner(Canvas& c, const std::string& text, Col col, bool ribbonBehind) {
  if (ribbonBehind) ribbon(c, {int(c.h * 0.55f), int(c.h * 0.2f), c.w - int(c.h * 0.55f), int(c.h * 0.8f)}, col);
  bannerText(c, text, kWhite, lighten(col, 0.55f), c.h * (ribbonBehind ? 0.4f : 0.55f));
}

// Builds a backdrop from the palettes at index k, then adds the extras of that number. k must be 0
// to 9, the length of both tables. The seed k * 101 + 3 gives each stage its own repeatable
// scatter, for example 407 for stage 4.
void stageFor(Canvas& c, int k) {
  static const Col skies[10] = {rgb(120, 70, 160), rgb(90, 80, 170), rgb(150, 70, 140), rgb(80, 90, 160),
                                rgb(100, 60, 150), rgb(170, 60, 120), rgb(70, 60, 150), rgb(40, 30, 80),
                                rgb(60, 40, 110), rgb(110, 50, 150)};
  static const Col lights[10] = {rgb(255, 200, 240), rgb(255, 230, 170), rgb(255, 180, 220), rgb(190, 220, 255),
                                 rgb(255, 210, 250), rgb(255, 220, 160), rgb(180, 255, 240), rgb(255, 255, 220),
                                 rgb(200, 255, 200), rgb(255, 190, 255)};
  Col floor = k == 7 ? rgb(70, 60, 100) : rgb(150, 110, 170);
  int floorY = k == 4 ? 700 : 470;
  stageBackground(c, skies[k], lights[k], floor, uint32_t(k * 101 + 3), floorY);
  if (k == 4) {  // the tall opening stage: a night sky with stars above the truss line
    scatterSparkles(c, {0, 80, c.w, 260}, 46, 4444, rgb(255, 255, 230), 3, 9);
  }
  if (k == 6 || k == 9) {  // lit dance floor tiles
    // Four rows of ten tiles, each row shifted 10 to the right of the one above. Tile 23 is column
    // 3, row 2, so with the floor at 470 it starts at x 450, y 610. The last row ends at 714, just
    // inside a height of 720.
    for (int i = 0; i < 40; ++i) {
      int col = i % 10, row = i / 10;
      float y0 = floorY + 20.0f + row * 60, x0 = 100 + col * 110.0f + row * 10;
      // Stepping the colour index by 3 runs through all five colours along a row. Ten tiles
      // advance it by 30, a multiple of 5, so each column keeps one colour.
      Col t = charColour((i * 3 + k) % 5);
      fillSdf(c, boxRect(x0, y0, x0 + 90, y0 + 44, 2),
              [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x0 + 90, y0 + 44, 8); }, withAlpha(lighten(t, 0.4f), 0.28f));
    }
  }
  if (k == 7) {  // spotlight on the centre
    float cx = 698;
    // The beam widens from 80 at the top to 660 at row 720, and its paint thins on the way down.
    float pts[8] = {cx - 40, 0, cx + 40, 0, cx + 330, 720, cx - 330, 720};
    fillSdf(c, {0, 0, c.w, c.h}, [pts](float x, float y) { return sdPolygon(x, y, pts, 4); },
            vgrad(0, 720, rgb(255, 255, 230, 0.35f), rgb(255, 255, 230, 0.12f)));
  }
  if (k == 8) crowd(c, 560, rgb(120, 80, 160), 88, true);
}

// Character layers of the live. The name has already been split into c and o.
void liveFamily(Canvas& c, const std::string& fam, int ch, int o) {
  // Fields a branch does not set keep the defaults of Look. Only pose, expression and view depend
  // on the family, so changing character or outfit leaves the framing alone.
  Look l;
  l.character = ch;
  l.outfit = o;
  if (fam == "start") {
    l.pose = Pose::Wave;
    drawCharacter(c, View{322, 253, 64}, l);
  } else if (fam == "app") {
    l.pose = Pose::Point;
    l.expr = Expr::Wink;
    drawCharacter(c, View{633, 215, 70}, l);
    // The seed joins character and outfit, so each pair has its own scatter as long as outfits
    // stay below 10. Drawing after the figure puts the sparkles in front of it.
    scatterSparkles(c, {380, 60, 900, 600}, 10, uint32_t(ch * 10 + o), kWhite, 8, 20);
  } else if (fam == "kira" || fam == "kirb" || fam == "kirc") {
    l.pose = fam == "kirc" ? Pose::Hips : Pose::Stand;
    l.expr = fam == "kirc" ? Expr::Joy : Expr::Smile;
    drawCharacter(c, kRhythmView, l);
    // The added 500 keeps these seeds apart from those of the "app" family for the same character
    // and outfit.
    if (fam == "kira") scatterSparkles(c, {380, 20, 940, 700}, 24, uint32_t(ch * 10 + o + 500), kWhite, 8, 24);
  } else if (fam == "sora" || fam == "sorc" || fam == "sord" || fam == "sorb") {
    l.pose = fam == "sora" ? Pose::Stand : fam == "sorc" ? Pose::Wave : fam == "sord" ? Pose::Point : Pose::BothUp;
    l.expr = fam == "sora" ? Expr::Smile : fam == "sorb" ? Expr::Joy : Expr::Open;
    drawCharacter(c, kStageView, l);
  } else if (fam == "cys") {
    l.pose = Pose::Stick;
    l.expr = Expr::Open;
    drawCharacter(c, kIntroView, l);
  } else if (fam == "cyr") {
    l.pose = Pose::Cheer;
    l.expr = Expr::Joy;
    drawCharacter(c, kBarView, l);
  } else if (fam == "res") {
    l.pose = Pose::Wave;
    l.expr = Expr::Joy;
    drawCharacter(c, kBarView, l);
  }
}

void appealCutIn(Canvas& c, int ch) {
  Col col = charColour(ch);
  // Both ends of the band are 470 high, with the right end 80 higher, so its edges are parallel.
  float pts[8] = {0, 170, 1280, 90, 1280, 560, 0, 640};
  fillSdf(c, {0, 0, c.w, c.h}, [pts](float x, float y) { return sdPolygon(x, y, pts, 4); },
          hgrad(0, 1280, withAlpha(lighten(col, 0.5f), 0.85f), withAlpha(col, 0.85f)));
  // Each stripe also climbs 80 across the width, parallel to the band. The first runs from row 220
  // to 140 and the last from 572 to 492, so they all stay within it.
  for (int i = 0; i < 12; ++i) {
    float y = 200 + i * 32.0f;
    fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float yy) { return sdSegment(x, yy, 0, y + 20, 1280, y - 60, 1.5f); },
            withAlpha(kWhite, 0.35f));
  }
  // The figure is painted on a canvas of its own and laid over the band as one layer. The
  // lettering comes afterwards so that it stays on top.
  Canvas fig(c.w, c.h);
  Look l;
  l.character = ch;
  l.pose = Pose::Point;
  l.expr = Expr::Wink;
  l.legs = false;
  drawCharacter(fig, View{390, 560, 110}, l);
  drawCanvas(c, crop(fig, 0, 0, 1280, 720), 0, 0);
  TextStyle st;
  st.px = 150;
  st.bold = true;
  st.top = kWhite;
  st.bottom = lighten(col, 0.6f);
  st.outline = darken(col, 0.5f);
  st.outlineWidth = 12;
  st.shadow = rgb(40, 10, 40, 0.4f);
  drawText(c, "APPEAL!", 900, 340, st);
}

// Foreground of the stage section: beams sweeping with the frame, confetti.
void stageForeground(Canvas& c, int frame, bool burst) {
  // One frame number gives the same confetti on every run. All pieces draw from this single
  // sequence, so adding or reordering a draw in the loop changes every later piece.
  Rng rng(uint32_t(700 + frame));
  for (int i = 0; i < 2; ++i) {
    float sx = i == 0 ? 80.0f : c.w - 80.0f;
    // The beams lean towards each other by about 0.35 radians and swing by at most 0.06 around
    // that. In frame 0 the left beam runs from x 80 to about x 389 at row 845, past the bottom of
    // a 720-high picture.
    float ang = (i == 0 ? 0.35f : -0.35f) + 0.06f * std::sin(frame * 0.9f + i);
    float tx = sx + std::sin(ang) * 900, ty = std::cos(ang) * 900;
    float pts[6] = {sx - 12, 0, sx + 12, 0, tx, ty};
    float wpts[8] = {sx - 10, -10, sx + 10, -10, tx + 140, ty, tx - 140, ty};
    (void)pts;
    fillSdf(c, {0, 0, c.w, c.h}, [wpts](float x, float y) { return sdPolygon(x, y, wpts, 4); },
            vgrad(0, 720, rgb(255, 250, 210, 0.28f), rgb(255, 250, 210, 0.0f)));
  }
  int n = burst ? 90 : 50;
  for (int i = 0; i < n; ++i) {
    float x = rng.range(0, float(c.w)), y = rng.range(0, 720);
    // Pieces less than 230 from x 698 move a further 240 outward, which always clears the column:
    // 600 becomes 360 and 700 becomes 940. A burst skips this and covers the figure too.
    if (std::fabs(x - 698) < 230 && !burst) x = x < 698 ? x - 240 : x + 240;  // keep the character clear
    // Pieces moved past the bottom wrap to the top: in frame 3 a piece at 700 goes to 772 and
    // lands at 52.
    y = std::fmod(y + frame * 24.0f, 720.0f);
    float ang = rng.range(0, 3.14f), w = rng.range(6, 12), h = rng.range(10, 18);
    Col col = charColour(int(rng.next() % 5));
    float cs = std::cos(ang), sn = std::sin(ang);
    // Using h both ways covers the piece at any angle. Even the widest and shortest one, 12 by 10,
    // has a half diagonal of only 7.8.
    fillSdf(c, boxAround(x, y, h, h, 2),
            [=](float px, float py) {
              // Turns the pixel into the piece's own axes, so a tilted piece can be measured as an
              // upright rectangle.
              float u = (px - x) * cs + (py - y) * sn, v = -(px - x) * sn + (py - y) * cs;
              return sdRoundRect(u, v, -w / 2, -h / 2, w / 2, h / 2, 2);
            },
            lighten(col, 0.3f));
  }
  if (burst) {
    float cx = 698, cy = 300;
    glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cy, 60); }, 340, rgb(255, 255, 230, 0.55f));
    scatterSparkles(c, {200, 0, 1200, 700}, 30, uint32_t(frame * 3), kWhite, 10, 30);
  }
  // Bottom frame edge: a row of footlights.
  fillRectPaint(c, {0, 690, c.w, 720}, vgrad(690, 720, rgb(60, 40, 80, 0.0f), rgb(60, 40, 80, 0.7f)));
  for (int x = 20; x < c.w; x += 80) {
    float fx = float(x);
    glowSdf(c, boxAround(fx, 708, 30, 20, 2), [=](float px, float py) { return sdEllipse(px, py, fx, 708, 16, 6); }, 14,
            rgb(255, 240, 200, 0.7f));
  }
}

// Brightness falls with the square of the distance from the centre line, and the first and last 60
// rows fade out so the column has no hard ends. With alpha 0.9, halfway to the side gives 0.225,
// and 30 rows from the top halves that.
void pillar(Canvas& c, float alpha) {
  float cx = c.w / 2.0f;
  fillAll(c, [=](float x, float y) {
    float d = std::fabs(x - cx) / cx;
    float v = std::max(0.0f, 1 - d);
    float e = std::min(1.0f, std::min(y, c.h - y) / 60.0f);
    return withAlpha(mix(rgb(255, 240, 200), kWhite, v), v * v * alpha * e);
  });
}

void overlaySash(Canvas& c, bool bright) {
  float w = c.w, h = c.h;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, w * 0.15f, 0, w * 0.85f, h, w * 0.3f); },
          vgrad(0, h, bright ? kWhite : rgb(255, 230, 120), bright ? rgb(255, 250, 210) : rgb(255, 160, 200)));
  // Stars sit at the inner sixths of the height, so none is centred on an end: a height of 600
  // puts them at 100 to 500.
  for (int i = 1; i < 6; ++i) {
    float y = h * i / 6.0f, cx = w / 2;
    fillSdf(c, boxAround(cx, y, w * 0.4f, w * 0.4f, 2), [=](float px, float py) { return sdStar(px, py, cx, y, w * 0.38f, w * 0.16f, 5, 0); },
            bright ? rgb(255, 255, 255) : rgb(255, 250, 200));
  }
}

// lit is the number of bright segments out of 16. Zero or less leaves all of them dim; 16 or more
// lights the whole bar and adds the lettering.
void gauge(Canvas& c, int lit) {
  float x0 = 140, x1 = 1140, y0 = 30, y1 = 76;
  plate(c, {int(x0) - 16, int(y0) - 14, int(x1) + 16, int(y1) + 14}, rgb(90, 60, 120), rgb(50, 30, 80), kWhite, 26, 4);
  // Each slot is 62.5 wide and loses 3 at both ends, so the first segment runs from 143 to 199.5
  // and neighbours stay 6 apart.
  float seg = (x1 - x0) / 16;
  for (int i = 0; i < 16; ++i) {
    float a = x0 + i * seg + 3, b = x0 + (i + 1) * seg - 3;
    // Dividing by 15 rather than 16 lets the last segment reach the full pink, while the first is
    // pure blue.
    Col col = i < lit ? mix(rgb(120, 220, 255), rgb(255, 110, 200), i / 15.0f) : rgb(110, 90, 140);
    if (i < lit)
      glowSdf(c, boxRect(a, y0, b, y1, 12), [=](float x, float y) { return sdRoundRect(x, y, a, y0, b, y1, 8); }, 8,
              withAlpha(col, 0.5f));
    shape(c, boxRect(a, y0, b, y1, 3), [=](float x, float y) { return sdRoundRect(x, y, a, y0, b, y1, 8); },
          vgrad(y0, y1, lighten(col, 0.5f), col), darken(col, 0.4f), 2);
  }
  if (lit >= 16) {
    TextStyle st = textStyle(40, kWhite, rgb(230, 60, 140), 5);
    st.bold = true;
    drawText(c, "MAX", 640, 53, st);
  }
}

void glowCrowdFront(Canvas& c) {
  Rng rng(4242);
  for (int i = 0; i < 14; ++i) {
    // Seven arms come from each side, at 40 to 352 and at 1240 down to 928, leaving the middle
    // open for the figure behind.
    float bx = i < 7 ? 40 + i * 52.0f : 1240 - (i - 7) * 52.0f;
    if (std::fabs(bx - 640) < 260) continue;
    // Arms start at row 740, below a 720-high picture, so their lower ends stay hidden. An upright
    // arm ends at row 500, and its stick runs from 480 to 350 along the same direction.
    float by = 740, ang = rng.range(-0.4f, 0.4f);
    float tx = bx + std::sin(ang) * 240, ty = by - std::cos(ang) * 240;
    Col g = charColour(int(rng.next() % 5));
    fillSdf(c, boxRect(bx, by, tx, ty, 30), [=](float x, float y) { return sdSegment(x, y, bx, by, tx, ty, 26); },
            rgb(50, 30, 70, 0.92f));
    float sx = tx + std::sin(ang) * 20, sy = ty - std::cos(ang) * 20;
    float ex = tx + std::sin(ang) * 150, ey = ty - std::cos(ang) * 150;
    glowSdf(c, boxRect(sx, sy, ex, ey, 50), [=](float x, float y) { return sdSegment(x, y, sx, sy, ex, ey, 12); }, 40,
            withAlpha(g, 0.5f));
    fillSdf(c, boxRect(sx, sy, ex, ey, 14), [=](float x, float y) { return sdSegment(x, y, sx, sy, ex, ey, 12); },
            lighten(g, 0.6f));
  }
}

void curtain(Canvas& c) {
  // Vertically periodic with period 1440 (rows 1440.. repeat rows 0..).
  const float period = 1440;
  fillAll(c, [=](float x, float y) {
    // Eight folds cross 1280 pixels, 160 each. Below, crests are only lightened and troughs only
    // darkened, which gives the cloth its depth.
    float u = x / 1280.0f * 6.2832f * 8;
    float fold = 0.5f + 0.5f * std::sin(u);
    // Two whole colour cycles fit in one period, so the bands meet without a seam; a fractional
    // count would show a jump at row 1440. The x term slants them.
    float wave = 0.5f + 0.5f * std::sin(y / period * 6.2832f * 2 + x / 200.0f);
    Col a = rgb(255, 140, 200), b = rgb(200, 120, 255);
    Col col = mix(a, b, wave);
    return darken(lighten(col, 0.35f * fold), 0.25f * (1 - fold));
  });
  Rng rng(99);
  for (int i = 0; i < 120; ++i) {
    float x = rng.range(0, 1280), y = rng.range(0, period), r = rng.range(6, 18);
    int kind = int(rng.next() % 3);
    // Every sparkle repeats one period apart, starting above the canvas, so one cut by the seam is
    // completed on the other side: at y 1435 it is also drawn at -5. Running past the bottom by
    // twice the radius keeps those that only partly show.
    for (float yy = y - period; yy < c.h + r * 2; yy += period) sparkle(c, x, yy, r, rgb(255, 255, 255, 0.9f), kind);
  }
}

// rot counts quarter turns, on top of a constant tilt of 0.5 radians. (dx, dy) is the unit
// direction from the middle to the head, and everything but the final sparkle's offset turns with
// it. At rot 0 the head is near (209, 127) and the tail near (127, 277).
void microphone(Canvas& c, int ch, int rot) {
  Col col = charColour(ch);
  float cx = 180, cy = 180, ang = rot * 1.5708f + 0.5f;
  float dx = std::sin(ang), dy = -std::cos(ang);
  float hx = cx + dx * 60, hy = cy + dy * 60, tx = cx - dx * 110, ty = cy - dy * 110;
  glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, hx, hy, tx, ty, 20); }, 40,
          withAlpha(lighten(col, 0.5f), 0.5f));
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, cx, cy, tx, ty, 18) ; },
        vgrad(0, 360, lighten(col, 0.4f), darken(col, 0.1f)), darken(col, 0.5f), 3);
  // The head follows the handle so that it hides the handle's rounded upper end.
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, hx, hy, 52); },
        radial(hx - 15, hy - 15, 60, kWhite, rgb(190, 190, 210)), rgb(90, 90, 110), 3);
  // (dy, -dx) is at right angles to the axis, so these five grille lines sit 18 apart across the
  // head and run along the microphone's length.
  for (int k = -2; k <= 2; ++k) {
    float ox = hx + dy * k * 18, oy = hy - dx * k * 18;
    fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, ox - dx * 40, oy - dy * 40, ox + dx * 40, oy + dy * 40, 1.5f) + 0 * std::max(0.0f, sdCircle(x, y, hx, hy, 48)); },
            withAlpha(rgb(120, 120, 140), 0.5f));
  }
  sparkle(c, hx + 50, hy - 50, 24, kWhite, 0);
}

// The glove's coordinates are fixed to suit a microphone at rot 0, so changing the tilt or centre
// in microphone means moving the hand as well. The microphone goes first because the glove has to
// cover its handle.
void catchingHand(Canvas& c, int ch) {
  Col col = charColour(ch);
  microphone(c, ch, 0);
  // Glove reaching up from the bottom around the handle.
  shape(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdSegment(x, y, 150, 360, 170, 250, 40); }, lighten(col, 0.6f),
        darken(col, 0.4f), 3);
  shape(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdEllipse(x, y, 175, 240, 46, 36); }, kWhite, darken(col, 0.4f), 3);
  for (int i = 0; i < 3; ++i) {
    float fx = 150 + i * 22.0f;
    shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, fx, 230, fx + 16, 210, 11); }, kWhite,
          darken(col, 0.4f), 2.5f);
  }
}

// The pre-live title card: the character in the outfit, her name in banner
// lettering and the outfit's name on a ribbon beside her.
void titleCard(Canvas& c, int ch, int o) {
  Look l;
  l.character = ch;
  l.outfit = o;
  l.pose = Pose::Mic;
  l.expr = Expr::Open;
  drawCharacter(c, View{440, 220, 68}, l);
  Col col = charColour(ch);
  TextStyle name = textStyle(84, kWhite, kWhite, 7);
  name.bold = true;
  name.bottom = lighten(col, 0.55f);
  // Copied only once size, weight and lower colour are set, so both styles share the same letter
  // shapes. The rim's outline is 11 against 7, which leaves a darker edge outside the lettering.
  TextStyle rim = name;
  rim.top = rim.bottom = rim.outline = darken(col, 0.55f);
  rim.outlineWidth = 11;
  rim.shadow = rgb(80, 20, 70, 0.45f);
  Box top{800, 180, 1200, 292};
  // The noted zone is the same box the name is fitted to; keep the two calls on one box if the
  // layout moves.
  noteZone(c, top, "room");
  nameText(c, characterNames[ch % 5], top, name, &rim);
  Box b{820, 304, 1180, 424};
  ribbon(c, b, col);
  // The text area is the ribbon less 14 at the sides and 6 above and below, here 834 to 1166 by
  // 310 to 418, so long names stay off the ribbon's edge.
  Box room{b.x0 + 14, b.y0 + 6, b.x1 - 14, b.y1 - 6};
  noteZone(c, room, "room");
  TextStyle st = textStyle(50, kWhite, darken(col, 0.5f), 5);
  st.bold = true;
  // The remainder wraps the outfit number into 0 to 9 for the name lookup, while the figure above
  // is given the number as it came.
  nameText(c, outfitNames[o % 10], room, st);
}

}  // namespace

// Gives other files access to stageFor, which is private to this one. Unlike makeLivePicture it
// also accepts stages 0 to 3.
void drawStage(Canvas& c, int k) { stageFor(c, k); }

// Returns true once a branch has painted the canvas, and false with the canvas untouched when no
// name matches. The first match wins, so the order of tests matters. a and b are scratch values,
// read only after the parse in the same branch has succeeded.
bool makeLivePicture(const std::string& n, Canvas& c) {
  int a = 0, b = 0;
  if (n == "score") {
    // The game writes "%10d" at (72, 28) of the screen: plate x 60..220, y 16..48.
    plate(c, {2, 2, c.w - 6, c.h - 6}, rgb(255, 150, 200), rgb(230, 80, 150), kWhite, 22, 3);
    // The pale field reaches 6 past the digits at the sides and 5 above and below, so the number
    // the game writes has a plain ground.
    fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdRoundRect(x, y, 54, 11, 226, 53, 10); },
            rgb(255, 250, 252, 0.95f));
    noteZone(c, {54, 11, 226, 53}, "value");
    TextStyle st = textStyle(fitText("SCORE", 15, 40, true), kWhite, rgb(160, 30, 90), 2.5f);
    st.bold = true;
    drawText(c, "SCORE", 29, 32, st);
    return true;
  }
  if (n == "mk_live" || n == "mk_rec") {
    bool live = n == "mk_live";
    plate(c, {2, 4, c.w - 4, c.h - 6}, rgb(90, 70, 110), rgb(50, 30, 70), kWhite, 16, 2);
    glowSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdCircle(x, y, 22, 23, 6); }, 8, rgb(255, 60, 80, 0.8f));
    fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdCircle(x, y, 22, 23, 7); }, rgb(255, 60, 80));
    TextStyle st = textStyle(22, kWhite);
    st.bold = true;
    drawText(c, live ? "LIVE" : "REC", 58, 23, st);
    return true;
  }
  if (n == "heart_waku") {
    heartOutline(c, rgb(255, 120, 180), 8, 10);
    return true;
  }
  // The number sets how full the gauge heart looks: 0 is blue and 6 wide, 10 is midway and 8 wide,
  // 20 is red and 10 wide. The glow switches on at 15.
  if (parse1(n, "heart_waku", a)) {
    Col col = mix(rgb(140, 170, 255), rgb(255, 80, 120), a / 20.0f);
    heartOutline(c, col, 6 + a * 0.2f, a >= 15 ? 10 : 0);
    return true;
  }
  if (n == "heart_hit") {
    filledHeart(c, rgb(255, 90, 150), true);
    return true;
  }
  if (n == "heart_btn") {
    filledHeart(c, rgb(255, 110, 170), false);
    return true;
  }
  if (parse1(n, "mtarget", a)) {
    Col col = charColour(a);
    // Half the width serves as the centre in both directions, so this picture has to be square.
    float cx = c.w / 2.0f;
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, cx - 8); }, 9, kWhite);
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, cx - 8); }, 5, col);
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, cx - 22); }, 2, withAlpha(col, 0.8f));
    fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdHeart(x, y, cx, cx, 24); }, withAlpha(col, 0.7f));
    return true;
  }
  // Numbers below 4 are not claimed here and run on to the final false.
  if (parse1(n, "stage", a) && a >= 4) {
    stageFor(c, a);
    return true;
  }
  if (n == "cyriumbg") {
    stageBackground(c, rgb(50, 30, 90), rgb(200, 220, 255), rgb(60, 50, 90), 77, 300);
    crowd(c, 330, rgb(140, 100, 200), 123, true);
    return true;
  }
  if (parse1(n, "cdt_", a)) {
    // The song's title on a ribbon, a note on its left.
    Col col = songColour(a);
    Box b{70, 30, c.w - 70, c.h - 30};
    ribbon(c, b, col);
    float nx = b.x0 + 34, ny = c.h / 2.0f;
    // Taking the smallest of the three distances joins head, stem and flag into one shape, so a
    // single outline goes round the whole note with no lines inside it.
    shape(c, boxAround(nx, ny, 26, 34, 3), [=](float x, float y) {
            return std::min({sdEllipse(x, y, nx - 6, ny + 16, 13, 10), sdSegment(x, y, nx + 5, ny + 14, nx + 5, ny - 24, 3.5f),
                             sdSegment(x, y, nx + 5, ny - 24, nx + 18, ny - 12, 3.5f)});
          }, kWhite, darken(col, 0.55f), 3);
    // Text starts 62 in from the ribbon's left edge, past the note, whose box is centred at 34 and
    // reaches 26 to either side.
    Box room{b.x0 + 62, b.y0 + 6, b.x1 - 14, b.y1 - 6};
    noteZone(c, room, "room");
    TextStyle st = textStyle(52, kWhite, kWhite, 5);
    st.bold = true;
    st.bottom = lighten(col, 0.6f);
    TextStyle rim = st;
    rim.top = rim.bottom = rim.outline = darken(col, 0.55f);
    rim.outlineWidth = 7;
    rim.shadow = rgb(80, 20, 70, 0.45f);
    nameText(c, songNames[a % 8], room, st, &rim);
    return true;
  }
  if (n == "livestart") { banner(c, "LIVE START!", rgb(255, 90, 160), false); return true; }
  if (n == "memberap") { banner(c, "メンバーアピール", rgb(255, 130, 60), true); return true; }
  if (n == "rythm") { banner(c, "リズム 1", rgb(90, 150, 255), true); return true; }
  if (n == "rythm2") { banner(c, "リズム 2", rgb(150, 100, 240), true); return true; }
  if (n == "bonus") { banner(c, "BONUS!", rgb(255, 170, 30), false); return true; }
  if (n == "perfect") { banner(c, "PERFECT!!", rgb(255, 80, 140), false); return true; }
  if (n == "mkdrama") { banner(c, "ドラマチックステージ", rgb(200, 60, 140), true); return true; }
  if (n == "cybonus") { banner(c, "サイリウムボーナス!", rgb(60, 190, 230), false); return true; }
  if (n == "cyriumes") { banner(c, "サイリウムタイム!", rgb(80, 200, 255), true); return true; }
  // Matches any name with this prefix and draws whatever follows it, so "cyrcd3" shows "3".
  if (n.rfind("cyrcd", 0) == 0) {
    bannerText(c, n.substr(5), kWhite, rgb(120, 230, 255), 150);
    return true;
  }
  if (n == "cymes1") { banner(c, "れんだでゲージをためよう!", rgb(90, 170, 255), false); return true; }
  if (n == "cymes2") { banner(c, "ゲージMAX!", rgb(255, 90, 170), false); return true; }
  if (parse1(n, "appeal", a)) {
    appealCutIn(c, a);
    return true;
  }
  if (n == "sorpn") {
    stageForeground(c, 0, false);
    return true;
  }
  // Numbered frames are shifted by one because the bare name already uses frame 0. From 6 on they
  // are bursts: "sorpn6" is frame 7 with 90 pieces.
  if (parse1(n, "sorpn", a)) {
    stageForeground(c, a + 1, a >= 6);
    return true;
  }
  if (n == "ovlyc0" || n == "ovlyc1") {
    pillar(c, n == "ovlyc0" ? 0.9f : 0.7f);
    return true;
  }
  if (n == "ovlykb") {
    overlaySash(c, true);
    return true;
  }
  if (n == "ovlykc") {
    scatterSparkles(c, {10, 10, c.w - 10, c.h - 10}, 8, 31, kWhite, 8, 18);
    sparkle(c, c.w / 2.0f, c.h / 2.0f, 40, rgb(255, 250, 220), 0);
    return true;
  }
  if (n == "cys_ovr") {
    glowCrowdFront(c);
    return true;
  }
  if (parse1(n, "cbar", a)) {
    gauge(c, a);
    return true;
  }
  if (n == "changebg") {
    curtain(c);
    return true;
  }
  if (parse1(n, "fbg", a)) {
    // Numbers 0 to 4 take a character's colour. 5 turns orange and 6 upwards turquoise; the
    // remainder only keeps the lookup in range before that override.
    Col col = charColour(a % 5);
    if (a >= 5) col = a == 5 ? rgb(255, 150, 60) : rgb(90, 220, 220);
    raysBackground(c, 640, 360, lighten(col, 0.2f), lighten(col, 0.55f), 12 + a);
    scatterSparkles(c, {0, 0, 1280, 720}, 40, uint32_t(a + 900), kWhite, 8, 22);
    return true;
  }
  if (parse1(n, "cch", a)) {  // everyday clothes, before the change
    Look l;
    l.character = a;
    l.outfit = -1;
    drawCharacter(c, View{793, 290, 70}, l);
    return true;
  }
  if (parse2(n, "cch", a, b)) {
    Look l;
    l.character = a;
    l.outfit = b;
    l.pose = Pose::BothUp;
    l.expr = Expr::Joy;
    // Uses the same view as the everyday picture above, so the figure stays in place when one
    // replaces the other. Change both views together.
    drawCharacter(c, View{793, 290, 70}, l);
    return true;
  }
  if (parse1(n, "mich", a)) {
    catchingHand(c, a);
    return true;
  }
  // The length test admits only names with exactly three characters after "mic". The second number
  // is the quarter turn passed to microphone.
  if (parse2(n, "mic", a, b) && n.size() == 6) {
    microphone(c, a, b);
    return true;
  }
  if (parse2(n, "catch", a, b)) {
    titleCard(c, a, b);
    return true;
  }
  // Each entry needs a branch of the same name in liveFamily. One listed only here would still
  // return true, with nothing painted.
  for (const char* fam : {"start", "app", "kira", "kirb", "kirc", "sora", "sorb", "sorc", "sord", "cys", "cyr", "res"}) {
    if (parse2(n, fam, a, b)) {
      liveFamily(c, fam, a, b);
      return true;
    }
  }
  return false;
}

}  // namespace content
