// The shared picture parts. Sizes adapt to the canvas they are drawn into, so
// one function serves every button size the layout asks for.
#include "content/widgets.h"

#include <algorithm>
#include <cmath>

#include "content/picture_log.h"
#include "content/style.h"

namespace content {

// Paints buttons, badges, ribbons, arrows, lettering and whole backgrounds by layering signed
// distance shapes, back to front, so the order of calls decides what covers what. The plate is the
// shared body of buttons, ribbons and badges: shadow, rimmed gradient, then gloss. Labels are
// first shrunk to their room and then drawn, and buttons and badges also report that room to the
// picture log. The backgrounds start by filling the canvas, so they must come before anything
// else, and their scatter comes from a seeded local generator.
void plate(Canvas& c, Box b, Col top, Col bottom, Col outline, float radius, float shadow) {
  float x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
  if (shadow > 0) {
    float s = shadow;
    glowSdf(c, boxRect(x0, y0, x1 + s, y1 + s, s + 2),
            [=](float x, float y) { return sdRoundRect(x, y, x0 + s * 0.6f, y0 + s, x1 + s * 0.3f, y1 + s * 0.4f, radius); },
            s, rgb(60, 20, 70, 0.28f));
  }
  // The rim is a 28th of the shorter side but at least 2 pixels: 3 for a plate 84 high, 2 for one
  // 50 high.
  float ow = std::max(2.0f, std::min(x1 - x0, y1 - y0) / 28);
  shape(c, boxRect(x0, y0, x1, y1, 2), [=](float x, float y) { return sdRoundRect(x, y, x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius); },
        vgrad(y0, y1, top, bottom), outline, ow);
  // Gloss: a lighter band over the upper half.
  float gy1 = y0 + (y1 - y0) * 0.48f;
  fillSdf(c, boxRect(x0, y0, x1, gy1, 1),
          [=](float x, float y) {
            // The larger of two distances is the intersection of the shapes. The rounded box runs
            // on past gy1 by radius, so its lower corners are cut away and the band ends in a
            // straight edge.
            return std::max(sdRoundRect(x, y, x0 + ow * 2, y0 + ow * 1.5f, x1 - ow * 2, gy1 + radius, std::max(2.0f, radius - ow)),
                            y - gy1);
          },
          vgrad(y0, gy1, rgb(255, 255, 255, 0.55f), rgb(255, 255, 255, 0.08f)));
}

void button(Canvas& c, const std::string& label, Col colour, bool hovered, float textPx) {
  float r = std::min(c.w, c.h) * 0.28f;
  Col top = lighten(colour, hovered ? 0.55f : 0.35f), bottom = hovered ? lighten(colour, 0.1f) : darken(colour, 0.08f);
  // The wider margin at the right and bottom holds the 5 pixel shadow that plate adds there.
  Box b{3, 3, c.w - 8, c.h - 8};
  if (hovered) {
    // Goes under the plate, which covers its middle and leaves a halo around the edge. The hovered
    // plate has no shadow, so the halo replaces it.
    glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 6, 6, c.w - 6.0f, c.h - 6.0f, r); }, 6,
            rgb(255, 250, 180, 0.9f));
  }
  plate(c, b, top, bottom, hovered ? rgb(255, 255, 255) : darken(colour, 0.5f), r, hovered ? 0 : 5);
  if (hovered) {
    float ow = 3;
    strokeSdf(c, {0, 0, c.w, c.h},
              [=](float x, float y) { return sdRoundRect(x, y, b.x0 + 4.0f, b.y0 + 4.0f, b.x1 - 4.0f, b.y1 - 4.0f, r - 4); }, ow,
              rgb(255, 240, 120, 0.9f));
  }
  noteZone(c, {b.x0 + 6, b.y0 + 4, b.x1 - 6, b.y1 - 4}, "room");  // inside the plate's rim
  // Without a given size the label takes 42% of the height, at most 56: 42 on a button 100 high,
  // 56 on one 150 high. fitText then shrinks it to leave 18 pixels on either side.
  float px = textPx > 0 ? textPx : std::min(c.h * 0.42f, 56.0f);
  px = fitText(label, px, c.w - 36, true);
  TextStyle st = textStyle(px, kWhite, darken(colour, hovered ? 0.3f : 0.55f), std::max(2.0f, px / 9));
  st.bold = true;
  st.top = kWhite;
  st.bottom = hovered ? rgb(255, 250, 200) : rgb(255, 238, 246);
  st.shadow = rgb(60, 20, 60, 0.3f);
  // Centred on the plate, not the canvas, since the margins differ: on a width of 200 the centre
  // is 97.5.
  drawText(c, label, (b.x0 + b.x1) / 2.0f, (b.y0 + b.y1) / 2.0f, st);
}

// Draws the text twice, a wider dark copy first and the coloured, white-rimmed one on top. A px of
// 0 or less means half the canvas height, and a negative cy means the middle.
void bannerText(Canvas& c, const std::string& text, Col top, Col bottom, float px, float cy) {
  if (px <= 0) px = c.h * 0.5f;
  px = fitText(text, px, c.w - 30, true);
  TextStyle st;
  st.px = px;
  st.top = top;
  st.bottom = bottom;
  st.bold = true;
  st.outline = kWhite;
  st.outlineWidth = std::max(3.0f, px / 8);
  st.shadow = rgb(80, 20, 70, 0.45f);
  if (cy < 0) cy = c.h / 2.0f;
  // A dark thin contour under the white rim keeps the lettering readable on any background.
  TextStyle rim = st;
  rim.top = rim.bottom = darken(bottom, 0.55f);
  rim.outline = darken(bottom, 0.55f);
  // The extra width is what stays visible around the white rim: at 72 px the white outline is 9
  // wide and the dark one 13, which leaves 4.
  rim.outlineWidth = st.outlineWidth + std::max(2.0f, px / 18);
  rim.shadow = st.shadow;
  drawText(c, text, c.w / 2.0f, cy, rim);
  // The dark copy has already cast the shadow; a second one would fall on top of the contour.
  st.shadow = {0, 0, 0, 0};
  drawText(c, text, c.w / 2.0f, cy, st);
}

// Lays the name out on one or two lines inside room, counting outline and shadow as part of the
// text. If a rim is given, the wider outline and the larger shadow of the two styles set the
// reserve.
void nameText(Canvas& c, const std::string& name, Box room, TextStyle st, const TextStyle* rim) {
  float outline = std::max(st.outlineWidth, rim ? rim->outlineWidth : 0.0f);
  // Follows the shadow offset in drawText, a sixteenth of the size and at least 2; the two must
  // stay in step.
  float shadow = std::max(st.shadow.a > 0 ? std::max(2.0f, st.px / 16) : 0.0f,
                          rim && rim->shadow.a > 0 ? std::max(2.0f, rim->px / 16) : 0.0f);
  // Outline and shadow around each line, and a few pixels between the lines;
  // they shrink with the size: fit at the largest, then again at the size found.
  float k = 1;
  NameLayout lay;
  // The first pass reserves margins for the full size, the second for the size found. If 48 px
  // comes back as 24, k is 0.5 and an outline of 6 reserves 3, which frees room. The second pass
  // asks for no more than the size already found, so it settles the line break and does not grow
  // the text back.
  for (int pass = 0; pass < 2; ++pass) {
    float m = std::ceil(outline * k) + 4, lead = 2 * std::ceil(outline * k) + shadow * k + 4;
    float w = float(room.x1 - room.x0) - 2 * m - shadow * k, h = float(room.y1 - room.y0) - 2 * m - shadow * k;
    lay = fitName(name, st.px * k, w, h, st.bold, lead);
    k = lay.px / st.px;
  }
  // Computed again because k changed at the end of the last pass; the formula must match the one
  // in the loop.
  float lead = 2 * std::ceil(outline * k) + shadow * k + 4;
  auto scaled = [&](TextStyle t) {
    t.px = lay.px;
    // A thin outline stays at 1.5 or more, but a style without an outline must not gain one.
    t.outlineWidth = t.outlineWidth > 0 ? std::max(1.5f, t.outlineWidth * k) : 0;
    return t;
  };
  TextStyle fill = scaled(st);
  // 0.98 is the default pitch of fitName, which this call relied on; with another value the lines
  // could outgrow the height they were fitted to.
  float pitch = lay.px * 0.98f + lead, cx = (room.x0 + room.x1) / 2.0f;
  // Centre of the first line. Two lines with a pitch of 44 in a room from 0 to 100 sit at 28 and
  // 72 without a shadow; a shadow lifts them by half its offset because it falls downwards.
  float cy0 = (room.y0 + room.y1) / 2.0f - pitch * (float(lay.lines.size()) - 1) / 2 - shadow * k / 2;
  if (rim) {
    TextStyle under = scaled(*rim);
    // The rims of all lines are drawn before any fill, so the rim of the second line cannot cover
    // the lettering of the first.
    for (size_t i = 0; i < lay.lines.size(); ++i) drawText(c, lay.lines[i], cx, cy0 + pitch * float(i), under);
  }
  for (size_t i = 0; i < lay.lines.size(); ++i) drawText(c, lay.lines[i], cx, cy0 + pitch * float(i), fill);
}

// The tails reach half the height beyond either end of the box and a quarter below it, so the
// caller must leave that room on the canvas.
void ribbon(Canvas& c, Box b, Col colour) {
  float x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1, h = y1 - y0;
  for (int s : {-1, 1}) {
    float ex = s < 0 ? x0 : x1, ix = ex - s * h * 0.9f;
    // Five corners with a notch in the outer edge. For a height of 40 and a right end at 200, the
    // tail starts at 164, its tips are at 220 and the notch is at 206.
    float pts[10] = {ix, y0 + h * 0.25f, ex + s * h * 0.5f, y0 + h * 0.25f, ex + s * h * 0.15f, y0 + h * 0.75f,
                     ex + s * h * 0.5f, y1 + h * 0.25f, ix, y1 + h * 0.25f};
    shape(c, boxRect(std::min(ix, ex + s * h * 0.5f), y0, std::max(ix, ex + s * h * 0.5f), y1 + h * 0.3f, 3),
          [pts](float x, float y) { return sdPolygon(x, y, pts, 5); }, darken(colour, 0.2f), darken(colour, 0.55f), 2.5f);
  }
  // Drawn last so that it hides the inner ends of the tails.
  plate(c, b, lighten(colour, 0.3f), darken(colour, 0.05f), darken(colour, 0.55f), h * 0.2f, 4);
}

void badge(Canvas& c, const std::string& text, Col colour) {
  Box b{2, 2, c.w - 4, c.h - 4};
  plate(c, b, lighten(colour, 0.35f), colour, kWhite, (b.y1 - b.y0) * 0.45f, 2);
  noteZone(c, {b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2}, "room");
  float px = fitText(text, c.h * 0.5f, c.w - 16, true);
  TextStyle st = textStyle(px, kWhite, darken(colour, 0.5f), std::max(1.5f, px / 9));
  st.bold = true;
  // One pixel up and left of the canvas centre is the centre of the box: (2 + c.w - 4) / 2.
  drawText(c, text, c.w / 2.0f - 1, c.h / 2.0f - 1, st);
}

void arrow(Canvas& c, int dir, Col colour) {
  float cx = c.w / 2.0f, cy = c.h / 2.0f, r = std::min(c.w, c.h) * 0.42f;
  // Triangle pointing up, rotated by dir quarter turns.
  float base[6] = {0, -1, 0.9f, 0.75f, -0.9f, 0.75f};
  float pts[6];
  for (int i = 0; i < 3; ++i) {
    float x = base[2 * i], y = base[2 * i + 1], rx = x, ry = y;
    // A turn maps (x, y) to (-y, x), which is clockwise with y pointing down: the tip (0, -1) goes
    // to (1, 0). So 0 is up, 1 right, 2 down and 3 left.
    for (int q = 0; q < dir; ++q) {
      float t = rx;
      rx = -ry;
      ry = t;
    }
    pts[2 * i] = cx + rx * r;
    pts[2 * i + 1] = cy + ry * r;
  }
  // Subtracting 4 from the distance grows the triangle by 4 pixels and rounds its corners.
  auto sdf = [pts](float x, float y) { return sdPolygon(x, y, pts, 3) - 4; };
  glowSdf(c, {0, 0, c.w, c.h}, sdf, 6, rgb(255, 255, 255, 0.8f));
  shape(c, {0, 0, c.w, c.h}, sdf, radial(cx, cy - r * 0.3f, r * 1.4f, lighten(colour, 0.5f), colour), darken(colour, 0.5f), 3);
}

// Lays a half-strength glow under the star. Kind 1 has five broad points; other kinds have four
// thin ones, and kind 2 passes an angle of 0.785, an eighth of a turn.
void sparkle(Canvas& c, float x, float y, float r, Col col, int kind) {
  glowSdf(c, boxAround(x, y, r * 1.2f, r * 1.2f, 2), [=](float px, float py) { return sdCircle(px, py, x, y, r * 0.15f); },
          r * 0.9f, withAlpha(col, col.a * 0.5f));
  int points = kind == 1 ? 5 : 4;
  float inner = kind == 1 ? 0.45f : 0.16f;
  fillSdf(c, boxAround(x, y, r, r, 2), [=](float px, float py) { return sdStar(px, py, x, y, r, r * inner, points, kind == 2 ? 0.785f : 0); },
          col);
}

// The area bounds the centres, so a sparkle near its edge can reach beyond it by its radius.
void scatterSparkles(Canvas& c, Box area, int count, uint32_t seed, Col col, float rMin, float rMax) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(area.x0, area.x1), y = rng.range(area.y0, area.y1), r = rng.range(rMin, rMax);
    sparkle(c, x, y, r, withAlpha(col, col.a * rng.range(0.6f, 1.0f)), int(rng.next() % 3));
  }
}

void stageBackground(Canvas& c, Col sky, Col light, Col floor, uint32_t seed, int floorY) {
  // The default horizon is at 68% of the height, rounded down: 489 on a canvas 720 high.
  if (floorY < 0) floorY = int(c.h * 0.68f);
  fillAll(c, vgrad(0, float(floorY), darken(sky, 0.55f), sky));
  Rng rng(seed);
  // Back wall panels of soft light.
  for (int i = 0; i < 14; ++i) {
    float x = c.w * (i + 0.5f) / 14, top = floorY * 0.28f;
    // The panel runs 20 pixels below the horizon, so its rounded lower corners are cut off by the
    // fill box and it seems to stand behind the floor.
    fillSdf(c, boxRect(x - 30, top, x + 30, floorY, 2),
            [=](float px, float py) { return sdRoundRect(px, py, x - 26, top, x + 26, float(floorY) + 20, 16); },
            vgrad(top, float(floorY), withAlpha(lighten(sky, 0.25f), 0.35f), withAlpha(lighten(sky, 0.5f), 0.05f)));
  }
  // Light beams from the truss.
  for (int i = 0; i < 7; ++i) {
    float x = c.w * (i + 0.5f) / 7 + rng.range(-30, 30);
    float tx = x + rng.range(-260, 260);
    float pts[6] = {x - 10, 40, x + 10, 40, tx + 120, float(floorY) + 40};
    pts[4] = tx + 130;
    float pts4[8] = {x - 10, 40, x + 10, 40, tx + 130, float(floorY) + 40, tx - 130, float(floorY) + 40};
    (void)pts;
    // The beam fades to nothing at the horizon, and the floor painted later covers the part below
    // it.
    fillSdf(c, {0, 0, c.w, floorY + 60}, [pts4](float px, float py) { return sdPolygon(px, py, pts4, 4); },
            vgrad(40, float(floorY), withAlpha(light, 0.30f), withAlpha(light, 0.0f)));
  }
  // Truss with lamps.
  fillRectPaint(c, {0, 22, c.w, 40}, vgrad(22, 40, rgb(120, 110, 140), rgb(70, 60, 90)));
  for (int i = 0; i < 16; ++i) {
    float x = c.w * (i + 0.5f) / 16, y = 44;
    Col lamp = i % 2 ? light : lighten(light, 0.5f);
    glowSdf(c, boxAround(x, y, 40, 40, 2), [=](float px, float py) { return sdCircle(px, py, x, y, 8); }, 30, withAlpha(lamp, 0.6f));
    shape(c, boxAround(x, y, 12, 12, 2), [=](float px, float py) { return sdCircle(px, py, x, y, 9); }, lighten(lamp, 0.6f),
          rgb(60, 50, 80), 2);
  }
  // Floor: glossy boards in perspective with a lit centre.
  float fy = float(floorY);
  fillRectPaint(c, {0, floorY, c.w, c.h}, vgrad(fy, float(c.h), lighten(floor, 0.15f), darken(floor, 0.35f)));
  for (int i = -12; i <= 12; ++i) {
    // Joints are 60 apart at the horizon and 160 at the bottom, which gives the perspective: the
    // third one from the centre runs from 180 to 480 pixels off.
    float xt = c.w / 2.0f + i * 60, xb = c.w / 2.0f + i * 160;
    fillSdf(c, {0, floorY, c.w, c.h}, [=](float px, float py) { return sdSegment(px, py, xt, fy, xb, float(c.h) + 40, 0.8f); },
            withAlpha(darken(floor, 0.4f), 0.5f));
  }
  for (int k = 1; k < 6; ++k) {
    // The squared step widens the gaps towards the viewer: a floor 360 deep gets lines at 10, 40,
    // 90, 160 and 250.
    float y = fy + (c.h - fy) * (k * k) / 36.0f;
    fillRectPaint(c, {0, int(y), c.w, int(y) + 1}, [=](float, float) { return withAlpha(darken(floor, 0.4f), 0.35f); });
  }
  float cx = c.w / 2.0f;
  fillSdf(c, {0, floorY, c.w, c.h}, [=](float px, float py) { return sdEllipse(px, py, cx, fy + (c.h - fy) * 0.45f, c.w * 0.36f, (c.h - fy) * 0.4f); },
          withAlpha(light, 0.22f));
  // Comes last, to cover the seam between wall and floor and the upper ends of the joints.
  fillRectPaint(c, {0, floorY - 3, c.w, floorY + 3}, [=](float, float) { return lighten(floor, 0.5f); });
}

void roomBackground(Canvas& c, Col wall, Col floor, uint32_t seed) {
  int fy = int(c.h * 0.7f);
  fillAll(c, vgrad(0, float(fy), lighten(wall, 0.3f), wall));
  // Wallpaper stripes and small hearts.
  for (int x = 0; x < c.w; x += 64)
    fillRectPaint(c, {x, 0, x + 26, fy}, [=](float, float) { return withAlpha(lighten(wall, 0.5f), 0.35f); });
  Rng rng(seed);
  for (int i = 0; i < 30; ++i) {
    float x = rng.range(0, float(c.w)), y = rng.range(20, fy - 20.0f), s = rng.range(14, 26);
    fillSdf(c, boxAround(x, y, s, s, 2), [=](float px, float py) { return sdHeart(px, py, x, y, s); },
            withAlpha(lighten(wall, 0.7f), 0.5f));
  }
  // The skirting board goes over the stripes, which run down to the floor line.
  fillRectPaint(c, {0, fy - 14, c.w, fy}, vgrad(fy - 14.0f, float(fy), kWhite, rgb(230, 220, 235)));
  fillRectPaint(c, {0, fy, c.w, c.h}, vgrad(float(fy), float(c.h), floor, darken(floor, 0.25f)));
  // A joint 100 pixels from the centre at the wall ends 180 from it at the bottom. Starting at
  // -200 and ending past the right side keeps the corners covered.
  for (int x = -200; x < c.w + 200; x += 90)
    fillSdf(c, {0, fy, c.w, c.h},
            [=](float px, float py) { return sdSegment(px, py, float(x), float(fy), x + (x - c.w / 2.0f) * 0.8f, float(c.h), 0.7f); },
            withAlpha(darken(floor, 0.3f), 0.4f));
}

void raysBackground(Canvas& c, float cx, float cy, Col a, Col b, int rays) {
  fillAll(c, [=](float x, float y) {
    float ang = std::atan2(y - cy, x - cx);
    // The cosine makes rays full turns around the centre, and its sign picks the colour: 12 rays
    // give 24 sectors of 15 degrees.
    float t = 0.5f + 0.5f * std::cos(ang * rays);
    float d = hyp(x - cx, y - cy) / hyp(float(c.w), float(c.h));
    Col col = mix(a, b, t > 0.5f ? 1.0f : 0.0f);
    // Colours are lightest at the centre and reach full strength at 0.625 of the canvas diagonal.
    return mix(lighten(col, 0.45f), col, std::min(1.0f, d * 1.6f));
  });
}

void pastelPattern(Canvas& c, Col base, Col dots, uint32_t seed, int period) {
  fillAll(c, vgrad(0, float(c.h), lighten(base, 0.35f), base));
  int pw = period > 0 ? period : c.w;
  Rng rng(seed);
  // Diagonal stripes (periodic in x with period pw when pw divides 68·k).
  fillAll(c, [=](float x, float y) {
    float u = std::fmod(x + y + 10000.0f, 68.0f);
    return withAlpha(lighten(base, 0.5f), u < 22 ? 0.35f : 0.0f);
  });
  for (int i = 0; i < 40; ++i) {
    float x = rng.range(0, float(pw)), y = rng.range(0, float(c.h)), s = rng.range(16, 34);
    // Repeats the heart one period apart, starting a period to the left, so one cut by a period's
    // edge continues on the other side. With period 680 and x = 50 the copies are at -630, 50, 730
    // and so on.
    for (float ox = x - pw; ox < c.w + s; ox += pw)
      fillSdf(c, boxAround(ox, y, s, s, 2), [=](float px, float py) { return sdHeart(px, py, ox, y, s); },
              withAlpha(dots, 0.55f));
  }
}

// Rows go from back to front, each 70 pixels lower and less dark than the one before, and overlap
// it.
void crowd(Canvas& c, int y0, Col tint, uint32_t seed, bool sticks) {
  Rng rng(seed);
  for (int row = 0; row < 3; ++row) {
    float y = y0 + row * 70.0f;
    Col body = darken(tint, 0.75f - row * 0.12f);
    // Heads are 56 to 72 pixels apart, and the start shifts by 30 per row so that the rows do not
    // begin in line.
    for (float x = -20 + row * 30; x < c.w + 40; x += 64 + rng.range(-8, 8)) {
      float hy = y + rng.range(-10, 10);
      fillSdf(c, boxAround(x, hy, 30, 30, 2), [=](float px, float py) { return sdCircle(px, py, x, hy, 24); }, body);
      fillSdf(c, boxRect(x - 36, hy + 18, x + 36, float(c.h), 2),
              [=](float px, float py) { return sdRoundRect(px, py, x - 34, hy + 20, x + 34, float(c.h) + 60, 26); }, body);
      // The generator is asked only when sticks is set, so turning sticks on also moves the heads
      // that follow, even with the same seed.
      if (sticks && rng.uniform() < 0.8f) {
        float ang = rng.range(-0.5f, 0.5f), len = 90;
        // The angle is measured from upright: at 0 the stick points straight up, 90 pixels long.
        float bx = x + 20, by = hy - 10, tx = bx + std::sin(ang) * len, ty = by - std::cos(ang) * len;
        Col g = charColour(int(rng.next() % 5));
        glowSdf(c, boxRect(bx, by, tx, ty, 30), [=](float px, float py) { return sdSegment(px, py, bx, by, tx, ty, 6); }, 22,
                withAlpha(g, 0.45f));
        fillSdf(c, boxRect(bx, by, tx, ty, 8), [=](float px, float py) { return sdSegment(px, py, bx, by, tx, ty, 6); },
                lighten(g, 0.55f));
      }
    }
  }
}

}  // namespace content
