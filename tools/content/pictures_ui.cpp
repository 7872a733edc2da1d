// Shared UI, boot scenes, main menu and ticket cards, character/song/outfit
// select: buttons with their highlighted twins, badges, digits, covers, cards.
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

const Col kMenuColours[6] = {rgb(255, 105, 180), rgb(255, 150, 80), rgb(120, 190, 110),
                             rgb(250, 180, 40),  rgb(110, 150, 255), rgb(180, 120, 230)};

std::string num(int v) { return std::to_string(v); }

void softBall(Canvas& c, Col inner, Col outer, float edgeAlpha) {
  float cx = c.w / 2.0f, r = c.w / 2.0f;
  fillAll(c, [=](float x, float y) {
    float d = hyp(x - cx, y - cx) / r;
    if (d >= 1) return Col{0, 0, 0, 0};
    Col col = mix(inner, outer, std::min(1.0f, d * 1.1f));
    float a = d < 0.5f ? 1.0f : 1 - (d - 0.5f) / 0.5f;
    return withAlpha(col, std::max(0.0f, a) * (edgeAlpha + (1 - edgeAlpha) * (1 - d)));
  });
}

void bokeh(Canvas& c, Col col) {
  float cx = c.w / 2.0f, r = c.w / 2.0f - 1;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, r); },
          [=](float x, float y) {
            float d = hyp(x - cx, y - cx) / r;
            return withAlpha(lighten(col, 0.5f * (1 - d)), 0.30f + 0.25f * d * d);
          });
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, r - 2); }, 2,
            withAlpha(kWhite, 0.6f));
}

void starPicture(Canvas& c, int k) {
  float cx = c.w / 2.0f, r = c.w / 2.0f - 2;
  Col core = k % 2 ? rgb(255, 245, 170) : kWhite;
  glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, r * 0.12f); }, r * 0.8f,
          rgb(255, 240, 160, 0.6f));
  switch (k) {
    case 0: fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdStar(x, y, cx, cx, r, r * 0.15f, 4, 0); }, core); break;
    case 1:
      shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdStar(x, y, cx, cx, r * 0.9f, r * 0.42f, 5, 0); },
            radial(cx, cx, r, kWhite, rgb(255, 210, 60)), rgb(255, 170, 40), 2);
      break;
    case 2:
      fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, cx - r, cx, cx + r, cx, 2.5f); }, core);
      fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, cx, cx - r, cx, cx + r, 2.5f); }, core);
      fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cx, r * 0.22f); }, kWhite);
      break;
    default: {
      float pts[8] = {cx, cx - r, cx + r * 0.55f, cx, cx, cx + r, cx - r * 0.55f, cx};
      shape(c, {0, 0, c.w, c.h}, [pts](float x, float y) { return sdPolygon(x, y, pts, 4); },
            radial(cx, cx - r * 0.3f, r, kWhite, rgb(200, 230, 255)), rgb(150, 190, 255), 2);
    }
  }
}

// The message window: a deep plum panel, opaque, so that the white text with
// its black shadow and every markup colour (yellow, cyan, green, magenta,
// grey, red, blue) reads over any scene, and nothing of the scene shows through.
void messageWindow(Canvas& c) {
  Box b{4, 4, c.w - 8, c.h - 8};
  float x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
  glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, x0 + 4, y0 + 6, x1 + 2, y1 + 2, 30); }, 6,
          rgb(60, 20, 70, 0.25f));
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, 30); },
        vgrad(y0, y1, rgb(58, 26, 66), rgb(34, 14, 42)), rgb(255, 150, 200), 4);
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, x0 + 9, y0 + 9, x1 - 9, y1 - 9, 22); }, 1.5f,
            rgb(255, 190, 220, 0.7f));
  noteZone(c, {b.x0 + 10, b.y0 + 10, b.x1 - 10, b.y1 - 10}, "opaque");
  // The game types its 32-px lines from (320, 516), 42 px apart: four fit
  // inside the frame, the fourth beside the star it blinks at (1170, 638).
  noteZone(c, {276, 54, 1160, 224}, "text");
  // Small hearts along the top edge, away from the face area and the star cell.
  for (int i = 0; i < 5; ++i) {
    float x = 420 + i * 150.0f, y = y0 + 2;
    fillSdf(c, boxAround(x, y, 14, 14, 2), [=](float px, float py) { return sdHeart(px, py, x, y, 18); }, rgb(255, 150, 200));
  }
}

void digitsPicture(Canvas& c, const std::string& digits, Col colour) {
  // The glyphs, outline and shadow stay inside the box with a few pixels to
  // spare, so counters stacked 48 px apart never touch.
  float px = fitText(digits, c.h * 0.8f, c.w - 12, true);
  TextStyle st = textStyle(px, kWhite, darken(colour, 0.35f), std::max(2.0f, px / 9));
  st.bold = true;
  st.top = kWhite;
  st.bottom = lighten(colour, 0.45f);
  st.shadow = rgb(60, 20, 60, 0.35f);
  drawText(c, digits, c.w / 2.0f, c.h / 2.0f, st);
}

// Card frame: a soft shadow offset 8 px right and down plus a thin rim.
void cardFrame(Canvas& c, Col rim) {
  float w = c.w - 8.0f, h = c.h - 8.0f;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 8, 8, w + 8, h + 8, 10); },
          vgrad(0, float(c.h), withAlpha(rim, 0.85f), withAlpha(darken(rim, 0.35f), 0.85f)));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 1, 1, w + 7, h + 7, 10); }, 2,
            withAlpha(kWhite, 0.9f));
}

void ticketBackground(Canvas& c, int k) {
  static const Col bases[7] = {rgb(255, 200, 225), rgb(200, 225, 255), rgb(255, 235, 170), rgb(205, 240, 205),
                               rgb(225, 205, 255), rgb(255, 215, 190), rgb(200, 240, 240)};
  Col b = bases[k % 7];
  fillAll(c, vgrad(0, float(c.h), lighten(b, 0.4f), b));
  Rng rng(uint32_t(k * 13 + 5));
  switch (k % 4) {
    case 0:
      for (int x = -400; x < c.w; x += 40)
        fillSdf(c, {0, 0, c.w, c.h}, [=](float px, float py) { return sdSegment(px, py, float(x), 0, x + 400.0f, float(c.h), 7); },
                withAlpha(kWhite, 0.35f));
      break;
    case 1:
      for (int y = 20; y < c.h; y += 50)
        for (int x = (y / 50 % 2) * 25 + 10; x < c.w; x += 50)
          fillSdf(c, boxAround(x, y, 10, 10, 2), [=](float px, float py) { return sdCircle(px, py, x, y, 8); },
                  withAlpha(kWhite, 0.5f));
      break;
    case 2:
      for (int i = 0; i < 24; ++i) {
        float x = rng.range(0, 800), y = rng.range(0, 400), r = rng.range(10, 24);
        fillSdf(c, boxAround(x, y, r, r, 2), [=](float px, float py) { return sdStar(px, py, x, y, r, r * 0.45f, 5, 0.3f); },
                withAlpha(kWhite, 0.55f));
      }
      break;
    default:
      for (int i = 0; i < 20; ++i) {
        float x = rng.range(0, 800), y = rng.range(0, 400), r = rng.range(16, 30);
        fillSdf(c, boxAround(x, y, r, r, 2), [=](float px, float py) { return sdHeart(px, py, x, y, r); },
                withAlpha(kWhite, 0.5f));
      }
  }
  // A ticket's edge: a deeper band round the square picture, a white rule inside it.
  float w = c.w, h = c.h;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return -sdRoundRect(x, y, 4, 4, w - 4, h - 4, 12); }, darken(b, 0.12f));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 9, 9, w - 9, h - 9, 12); }, 2.5f,
            withAlpha(kWhite, 0.9f));
}

// Bust of a character in the right part of an 800 x 400 ticket.
void ticketFigure(Canvas& c, int ch, int variant) {
  static const Pose poses[3] = {Pose::Stand, Pose::Mic, Pose::Hips};
  static const Expr exprs[3] = {Expr::Smile, Expr::Open, Expr::Wink};
  View v{665, 330, 70};
  float gx = 675, gy = 170;
  fillSdf(c, {480, 0, 800, 400}, [=](float x, float y) { return sdCircle(x, y, gx, gy, 190); },
          radial(gx, gy, 190, withAlpha(kWhite, 0.75f), withAlpha(lighten(charColour(ch), 0.5f), 0.0f)));
  // A ring of small hearts or stars behind the figure, different per variant.
  for (int i = 0; i < 10; ++i) {
    float a = i * 0.628f + variant * 0.3f, x = gx + std::cos(a) * 150, y = gy + std::sin(a) * 130;
    Col col = withAlpha(lighten(charColour(ch), 0.3f), 0.7f);
    if (variant == 1) fillSdf(c, boxAround(x, y, 14, 14, 2), [=](float px, float py) { return sdStar(px, py, x, y, 13, 6, 5, 0); }, col);
    else if (variant == 2) fillSdf(c, boxAround(x, y, 10, 10, 2), [=](float px, float py) { return sdCircle(px, py, x, y, 8); }, col);
    else fillSdf(c, boxAround(x, y, 14, 14, 2), [=](float px, float py) { return sdHeart(px, py, x, y, 24); }, col);
  }
  Look l;
  l.character = ch;
  l.outfit = 0;
  l.pose = poses[variant % 3];
  l.expr = exprs[variant % 3];
  l.legs = false;
  drawCharacter(c, v, l);
  scatterSparkles(c, {560, 10, 790, 160}, 6, uint32_t(ch * 7 + variant), kWhite, 6, 14);
}

void songCover(Canvas& c, int s) {
  Col col = songColour(s);
  fillAll(c, [=](float x, float y) {
    float t = (x + y) / (c.w + c.h);
    return mix(lighten(col, 0.55f), darken(col, 0.1f), t);
  });
  // Concentric record grooves and a centre label.
  float cx = c.w * 0.5f, cy = c.h * 0.42f;
  for (int r = 150; r > 40; r -= 12)
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cy, float(r)); }, 1.5f,
              withAlpha(kWhite, 0.35f));
  shape(c, boxAround(cx, cy, 50, 50, 3), [=](float x, float y) { return sdCircle(x, y, cx, cy, 44); },
        radial(cx, cy, 44, kWhite, lighten(col, 0.3f)), darken(col, 0.4f), 3);
  fillSdf(c, boxAround(cx, cy, 12, 12, 2), [=](float x, float y) { return sdHeart(x, y, cx, cy, 26); }, col);
  scatterSparkles(c, {0, 0, c.w, c.h}, 10, uint32_t(s * 31 + 1), kWhite, 5, 14);
  // The title on a light band at the foot of the cover.
  float y0 = 256, y1 = 386;
  fillSdf(c, boxRect(14, y0, c.w - 14.0f, y1, 2), [=](float x, float y) { return sdRoundRect(x, y, 16, y0, c.w - 16.0f, y1, 18); },
          withAlpha(kWhite, 0.5f));
  Box room{22, int(y0) + 4, c.w - 22, int(y1) - 4};
  noteZone(c, room, "room");
  TextStyle st = textStyle(60, kWhite, darken(col, 0.5f), 5);
  st.bold = true;
  st.bottom = lighten(col, 0.75f);
  st.shadow = rgb(40, 10, 40, 0.35f);
  nameText(c, songNames[s % 8], room, st);
}

// Rarity stars in a row centred on (cx, y).
void rarityStars(Canvas& c, int rarity, float cx, float y) {
  for (int i = 0; i <= rarity; ++i) {
    float x = cx + (i - rarity / 2.0f) * 46;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); },
          radial(x, y - 6, 22, kWhite, kGold), darken(kGold, 0.45f), 2);
  }
}

// An outfit card: the outfit on a dress form (so it suits whoever wears it),
// its name and its rarity. Outfit 0 is each character's own, in her colour.
void outfitCard(Canvas& c, int ch, int o) {
  Col col = o == 0 ? charColour(ch) : outfitColour(ch, o);
  if (o == 6 || o == 9) col = lighten(col, 0.35f);  // the deep dresses on a lighter card
  int rarity = outfitRarity(o);
  Col bg = lighten(col, 0.7f);
  fillAll(c, vgrad(0, float(c.h), kWhite, bg));
  for (int x = 0; x < c.w; x += 30)
    fillRectPaint(c, {x, 0, x + 12, c.h}, [=](float, float) { return withAlpha(lighten(col, 0.5f), 0.25f); });
  fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdCircle(x, y, 150, 150, 135); },
          radial(150, 150, 135, withAlpha(kWhite, 0.9f), withAlpha(lighten(col, 0.4f), 0.2f)));
  drawDressForm(c, View{146, 99, 29}, ch, o);
  Box room{286, 34, 584, 168};
  noteZone(c, room, "room");
  TextStyle st = textStyle(54, kWhite, darken(col, 0.55f), 6);
  st.bold = true;
  nameText(c, outfitNames[o % 10], room, st);
  rarityStars(c, rarity, 435, 214);
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 6, 6, c.w - 6.0f, c.h - 6.0f, 14); }, 4,
            rarity >= 3 ? kGold : withAlpha(kWhite, 0.95f));
}

void hypeItemCard(Canvas& c, int k) {
  static const Col cols[4] = {rgb(0, 0, 0), rgb(120, 220, 255), rgb(255, 170, 60), rgb(255, 110, 170)};
  Col col = cols[k & 3];
  fillAll(c, vgrad(0, float(c.h), lighten(col, 0.7f), lighten(col, 0.3f)));
  raysBackground(c, 110, 100, withAlpha(lighten(col, 0.6f), 1), withAlpha(lighten(col, 0.4f), 1), 10);
  float cx = 110, cy = 100;
  if (k == 1) {  // glow stick
    glowSdf(c, boxAround(cx, cy, 80, 80, 2), [=](float x, float y) { return sdSegment(x, y, cx - 40, cy + 55, cx + 40, cy - 55, 14); }, 30,
            withAlpha(col, 0.6f));
    shape(c, boxAround(cx, cy, 80, 80, 2), [=](float x, float y) { return sdSegment(x, y, cx - 40, cy + 55, cx + 40, cy - 55, 14); },
          lighten(col, 0.6f), darken(col, 0.4f), 3);
  } else if (k == 2) {  // megaphone
    float pts[8] = {cx - 60, cy - 20, cx + 40, cy - 60, cx + 40, cy + 60, cx - 60, cy + 20};
    shape(c, boxAround(cx, cy, 80, 80, 2), [pts](float x, float y) { return sdPolygon(x, y, pts, 4) - 4; },
          vgrad(cy - 60, cy + 60, lighten(col, 0.4f), col), darken(col, 0.5f), 3);
    shape(c, boxAround(cx + 40, cy, 20, 64, 2), [=](float x, float y) { return sdEllipse(x, y, cx + 40, cy, 14, 62); },
          lighten(col, 0.6f), darken(col, 0.5f), 3);
  } else {  // banner
    shape(c, boxAround(cx, cy, 90, 60, 2), [=](float x, float y) { return sdRoundRect(x, y, cx - 80, cy - 45, cx + 80, cy + 45, 10); },
          vgrad(cy - 45, cy + 45, kWhite, lighten(col, 0.4f)), darken(col, 0.5f), 3);
    fillSdf(c, boxAround(cx, cy, 40, 40, 2), [=](float x, float y) { return sdHeart(x, y, cx, cy, 60); }, col);
  }
  // The name and the bonus it adds (500 points per item number), each in its
  // room inside the card's white rim.
  Box nameRoom{196, 22, 384, 128}, bonusRoom{212, 134, 368, 172};
  noteZone(c, nameRoom, "room");
  noteZone(c, bonusRoom, "room");
  TextStyle st = textStyle(44, kWhite, darken(col, 0.5f), 5);
  st.bold = true;
  nameText(c, hypeItemNames[(k + 2) % 3], nameRoom, st);
  TextStyle sub = textStyle(24, darken(col, 0.6f), withAlpha(kWhite, 0.9f), 3);
  nameText(c, "+" + num(500 * k) + " pt", bonusRoom, sub);
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 5, 5, c.w - 5.0f, c.h - 5.0f, 14); }, 4,
            withAlpha(kWhite, 0.95f));
}

// The rank tier's badge: a rosette with one star per tier and the tier's name
// on a plate over its ribbon tails, so that a change of tier shows as such.
void tierBadge(Canvas& c, int t) {
  Col col = tierColour(t);
  float cx = 228, cy = 64;
  for (int s : {-1, 1}) {
    float pts[8] = {cx + s * 24, cy + 24, cx + s * 60, cy + 92, cx + s * 40, cy + 84, cx + s * 34, cy + 102};
    shape(c, boxAround(cx, cy + 66, 80, 50, 3), [pts](float x, float y) { return sdPolygon(x, y, pts, 4); }, darken(col, 0.1f),
          darken(col, 0.5f), 2.5f);
  }
  shape(c, boxAround(cx, cy, 66, 66, 3), [=](float x, float y) { return sdStar(x, y, cx, cy, 62, 50, 16, 0); },
        radial(cx, cy - 18, 66, lighten(col, 0.6f), col), darken(col, 0.5f), 3);
  shape(c, boxAround(cx, cy, 46, 46, 3), [=](float x, float y) { return sdCircle(x, y, cx, cy, 41); },
        radial(cx, cy - 16, 41, kWhite, lighten(col, 0.5f)), kGold, 4);
  // Stars 1..5 in the rosette: one, a pair, a triangle, a square, a ring of five.
  int n = t + 1;
  float r = n == 1 ? 24 : n == 2 ? 15 : n == 3 ? 13 : 12, ring = n == 1 ? 0 : n == 2 ? 16 : n == 4 ? 19 : 20;
  for (int i = 0; i < n; ++i) {
    float a = (n == 4 ? 0.785f : -1.5708f) + i * 6.2832f / float(n);
    if (n == 2) a = i * 3.1416f;
    float x = cx + ring * std::cos(a), y = cy + 2 + ring * std::sin(a);
    shape(c, boxAround(x, y, r + 3, r + 3, 3), [=](float px, float py) { return sdStar(px, py, x, y, r, r * 0.45f, 5, 0); },
          radial(x, y - r / 3, r, kWhite, kGold), darken(kGold, 0.5f), 1.8f);
  }
  float x0 = 92, y0 = 110, x1 = 364, y1 = 152;  // clear of the card's "アイドルランク" (badge y 168)
  plate(c, {int(x0), int(y0), int(x1), int(y1)}, lighten(col, 0.25f), darken(col, 0.1f), kWhite, 14, 3);
  Box room{int(x0) + 8, int(y0) + 4, int(x1) - 8, int(y1) - 4};
  noteZone(c, room, "room");
  TextStyle lab = textStyle(30, kWhite, darken(col, 0.5f), 3);
  lab.bold = true;
  lab.bottom = lighten(col, 0.8f);
  nameText(c, rankTierNames[t % 5], room, lab);
}

// Where the game draws on the player's card, in the card's own pixels (the
// card and its frame are drawn at (x0, 20)): counters, coins, rank name, points.
constexpr int kCardDigitsTop[3] = {206, 258, 306};  // tickets, outfits, hype items: 48 high
constexpr int kCardCoinsTop = 364;                  // "ガチャ"/"コイン" 16 px at x 800, "%3d" 32 px at x 848
constexpr int kCardPointsTop = 278, kCardNextTop = 348;  // "%10d", 32 px, x 236..396
constexpr int kCardFrameBottom = 406;  // the main menu's hint line starts at card y 412

void pill(Canvas& c, float x0, float y0, float x1, float y1, Col col) {
  fillSdf(c, boxRect(x0, y0, x1, y1, 2), [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, (y1 - y0) / 2); }, col);
}

void cardOverlay(Canvas& c) {
  TextStyle st = textStyle(20, kRose, withAlpha(kWhite, 0.95f), 4);
  st.bold = true;
  Col field = withAlpha(kWhite, 0.62f);
  // "アイドルランク" between the tier badge's class line and the rank name (y 230..254).
  pill(c, 236, 192, 412, 218, field);
  drawText(c, "アイドルランク", 324, 205, st);
  // The labels left of the two values, the light fields centred on the values
  // (ten 16-px digit cells from x 236, 32 px high).
  auto row = [&](const char* label, float labelX0, int top, float px, const char* zone) {
    float y0 = float(top), y1 = y0 + 32;
    pill(c, labelX0, y0, 226, y1, field);
    st.px = fitText(label, px, 226 - labelX0 - 14, true);
    drawText(c, label, (labelX0 + 226) / 2, (y0 + y1) / 2, st);
    pill(c, 230, y0 - 4, 402, y1 + 4, field);
    noteZone(c, {230, top - 4, 402, top + 36}, zone);
  };
  row("ポイント", 100, kCardPointsTop, 22, "points");
  row("つぎのランクまで", 40, kCardNextTop, 19, "next");
}

// A character ticket's points ("%10d", 32 px, at (236, 348)) get a light
// field and a label, as on the player's card.
void ticketPointsField(Canvas& c) {
  constexpr int top = 348;
  Col field = withAlpha(kWhite, 0.62f);
  pill(c, 92, top - 2, 226, top + 34, field);
  noteZone(c, {92, top - 2, 226, top + 34}, "room");
  nameText(c, "ポイント", {100, top - 2, 218, top + 34}, [] {
    TextStyle st = textStyle(22, kRose, withAlpha(kWhite, 0.95f), 3);
    st.bold = true;
    return st;
  }());
  pill(c, 230, top - 4, 402, top + 36, field);
  noteZone(c, {230, top - 4, 402, top + 36}, "points");
}

// The character's name on a plate between the tier badge (to y 190 of the
// ticket) and the rank name the game writes at y 300, centred on x 324 as it is.
void ticketNamePlate(Canvas& c, int ch) {
  Col col = charColour(ch);
  float x0 = 196, y0 = 208, x1 = 452, y1 = 276;
  shape(c, boxRect(x0, y0, x1, y1 + 4, 3), [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, 18); },
        vgrad(y0, y1, withAlpha(kWhite, 0.92f), withAlpha(lighten(col, 0.75f), 0.92f)), darken(col, 0.15f), 3);
  for (float hx : {x0 + 18, x1 - 18})
    fillSdf(c, boxAround(hx, (y0 + y1) / 2, 10, 10, 2), [=](float x, float y) { return sdHeart(x, y, hx, (y0 + y1) / 2, 16); }, col);
  Box room{int(x0) + 30, int(y0) + 5, int(x1) - 30, int(y1) - 5};
  noteZone(c, room, "room");
  TextStyle st = textStyle(48, darken(col, 0.45f), kWhite, 4);
  st.bold = true;
  st.top = darken(col, 0.25f);
  nameText(c, characterNames[ch % 5], room, st);
}

void playerCardFrame(Canvas& c) {
  float w = c.w, h = float(kCardFrameBottom);
  // Square at the left, where the square 800 x 400 background lies over the
  // frame's corner; rounded at the counter stub's end.
  auto outer = [=](float x, float y) {
    return std::min(sdRoundRect(x, y, 0, 0, w, h, 16), sdRoundRect(x, y, 0, 0, w / 2, h, 0));
  };
  fillSdf(c, {0, 0, c.w, c.h}, outer, vgrad(0, h, rgb(255, 170, 210), rgb(230, 110, 170)));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 796, 3, w - 3, h - 3, 13); }, 2.5f, kWhite);
  // The counter stub: a light panel from the background's edge, one slot per counter.
  float px0 = 800, px1 = w - 8;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::max(sdRoundRect(x, y, px0 - 20, 8, px1, h - 8, 12), px0 - x); },
          vgrad(0, h, rgb(255, 250, 252), rgb(255, 228, 242)));
  for (int i = 0; i < 3; ++i) {
    float y = 40 + i * 42.0f, x = (px0 + px1) / 2;
    fillSdf(c, boxAround(x, y, 16, 16, 2), [=](float px, float py) { return sdHeart(px, py, x, y, 26); },
            withAlpha(rgb(255, 120, 180), 0.7f));
  }
  TextStyle st = textStyle(16, kRose, kWhite, 3);
  st.bold = true;
  drawText(c, "カウンター", 848, 184, st);
  static const float slotX[3][2] = {{818, 878}, {806, 890}, {818, 878}};
  static const char* const slotNames[3] = {"tickets", "outfits", "hype items"};
  for (int i = 0; i < 3; ++i) {
    noteZone(c, {int(slotX[i][0]), kCardDigitsTop[i] + 2, int(slotX[i][1]), kCardDigitsTop[i] + 46}, slotNames[i]);
    float y0 = kCardDigitsTop[i] + 2.0f, y1 = kCardDigitsTop[i] + 46.0f;
    fillSdf(c, boxRect(slotX[i][0], y0, slotX[i][1], y1, 2),
            [=](float x, float y) { return sdRoundRect(x, y, slotX[i][0], y0, slotX[i][1], y1, 10); },
            withAlpha(rgb(255, 200, 225), 0.55f));
  }
  // Which counter is which: a ticket, a dress and a star at the stub's edge.
  float ix = 906;
  float iy[3] = {kCardDigitsTop[0] + 24.0f, kCardDigitsTop[1] + 24.0f, kCardDigitsTop[2] + 24.0f};
  fillSdf(c, boxAround(ix, iy[0], 12, 10, 2), [=](float x, float y) { return sdRoundRect(x, y, ix - 9, iy[0] - 7, ix + 9, iy[0] + 7, 3); },
          rgb(230, 90, 150));
  fillSdf(c, boxAround(ix, iy[0], 4, 4, 2), [=](float x, float y) { return sdCircle(x, y, ix, iy[0], 2.5f); }, kWhite);
  fillSdf(c, boxAround(ix, iy[1], 12, 12, 2), [=](float x, float y) { return sdTrapezoid(x, y, ix, iy[1] - 9, 4, iy[1] + 9, 9); },
          rgb(120, 130, 255));
  fillSdf(c, boxAround(ix, iy[2], 12, 12, 2), [=](float x, float y) { return sdStar(x, y, ix, iy[2], 10, 4.5f, 5, 0); },
          rgb(255, 150, 40));
  // The coin field under "ガチャ"/"コイン" and the coin count.
  float cy0 = kCardCoinsTop - 4.0f, cy1 = kCardCoinsTop + 36.0f;
  noteZone(c, {800, int(cy0), 904, int(cy1)}, "coins");
  // A rose field, deep enough for the yellow the game writes the coins in.
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::max(sdRoundRect(x, y, px0 - 20, cy0, 904, cy1, 10), px0 - x); },
          vgrad(cy0, cy1, rgb(205, 85, 145), rgb(170, 55, 115)));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::max(sdRoundRect(x, y, px0 - 20, cy0 + 1, 903, cy1 - 1, 9), px0 - x); },
            1.5f, withAlpha(kWhite, 0.7f));
}

}  // namespace

bool makeUiPicture(const std::string& n, Canvas& c) {
  int a = 0;
  if (n == "ball256") {
    softBall(c, kWhite, rgb(255, 120, 190), 0.2f);
    return true;
  }
  if (parse1(n, "star64_", a)) {
    starPicture(c, a);
    return true;
  }
  if (parse1(n, "ball", a)) {
    static const Col cols[4] = {rgb(255, 170, 210), rgb(170, 210, 255), rgb(255, 230, 150), rgb(200, 170, 255)};
    bokeh(c, cols[(a / 16) % 4]);
    return true;
  }
  if (n == "meswin") {
    messageWindow(c);
    return true;
  }
  if (parse1(n, "dir", a)) {
    arrow(c, a, rgb(255, 110, 170));
    return true;
  }
  if (n == "retbtn" || n == "retbtnx") {
    button(c, "もどる", rgb(120, 150, 230), n.back() == 'x');
    return true;
  }
  if (n == "agenonebtn" || n == "agenonebtnx") {
    button(c, "つかわない", rgb(150, 150, 190), n.back() == 'x');
    return true;
  }
  if (n == "new") {
    // Flush right and on the bottom edge, as every screen places it; its left
    // part stays clear, where the replay list writes the recording's date.
    Canvas tab(64, c.h);
    {
      PictureLogShift shift(tab, c.w - 64, 0);
      badge(tab, "NEW!", rgb(255, 80, 120));
    }
    drawCanvas(c, tab, c.w - 64, 0);
    return true;
  }
  if (n.rfind("mmbtn", 0) == 0) {
    int i = n[5] - '0';
    bool hov = n.size() > 6;
    Col col = kMenuColours[i % 6];
    button(c, "", col, hov);
    // An icon above the label.
    float cx = c.w / 2.0f, cy = c.h * 0.36f;
    Col ic = hov ? kWhite : lighten(col, 0.75f);
    switch (i) {
      case 0: sparkle(c, cx, cy, 46, ic, 1); break;
      case 1: fillSdf(c, boxAround(cx, cy, 50, 40, 2), [=](float x, float y) { return sdRoundRect(x, y, cx - 44, cy - 34, cx + 44, cy + 34, 8); }, ic); break;
      case 2: fillSdf(c, boxAround(cx, cy, 50, 50, 2), [=](float x, float y) { return sdHeart(x, y, cx, cy, 72); }, ic); break;
      case 3: fillSdf(c, boxAround(cx, cy, 50, 50, 2), [=](float x, float y) { return sdCircle(x, y, cx, cy, 40); }, ic); break;
      case 4: fillSdf(c, boxAround(cx, cy, 50, 50, 2), [=](float x, float y) { return sdStar(x, y, cx, cy, 44, 20, 5, 0); }, ic); break;
      default: fillSdf(c, boxAround(cx, cy, 50, 50, 2), [=](float x, float y) { return sdRoundRect(x, y, cx - 46, cy - 32, cx + 46, cy + 32, 4); }, ic); break;
    }
    TextStyle st = textStyle(38, kWhite, darken(col, hov ? 0.3f : 0.55f), 5);
    st.bold = true;
    st.bottom = hov ? rgb(255, 250, 200) : rgb(255, 238, 246);
    float ly = c.h * 0.72f;
    nameText(c, menuChoiceNames[i % 6], {14, int(ly) - 30, c.w - 22, int(ly) + 30}, st);
    return true;
  }
  if (n == "myt_waku") {
    playerCardFrame(c);
    return true;
  }
  if (parse1(n, "myt_bg", a)) {
    ticketBackground(c, a);
    return true;
  }
  if (parse1(n, "myt_momel", a)) {
    ticketFigure(c, 0, a);
    return true;
  }
  if (n == "myt_base") {
    cardOverlay(c);
    return true;
  }
  if (parse1(n, "myt_iclass", a)) {
    tierBadge(c, a);
    return true;
  }
  if (n.rfind("myt_n", 0) == 0 && n.size() >= 7) {
    // myt_n0k: tickets, myt_n1kk: outfits (two digits), myt_n2k: hype items.
    char group = n[5];
    std::string digits = group == '1' ? n.substr(6) : n.substr(6, 1);
    Col col = group == '0' ? rgb(255, 90, 150) : group == '1' ? rgb(120, 130, 255) : rgb(255, 150, 40);
    digitsPicture(c, digits, col);
    return true;
  }
  if (n.rfind("tt_", 0) == 0 && n.size() == 5) {
    ticketFigure(c, n[3] - '0', n[4] - '0');
    ticketNamePlate(c, n[3] - '0');
    ticketPointsField(c);
    return true;
  }
  if (n == "tt_waku" || n == "cd_waku" || n == "ecd_waku") {
    cardFrame(c, n == "tt_waku" ? rgb(230, 120, 170) : n == "cd_waku" ? rgb(120, 140, 220) : rgb(200, 140, 220));
    return true;
  }
  if (n == "ageage_waku") {
    fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 0, 0, float(c.w), float(c.h), 16); },
            withAlpha(rgb(255, 170, 80), 0.9f));
    for (int y = 8; y < c.h - 8; ++y)
      for (int x = 8; x < c.w - 8; ++x) std::fill(c.at(x, y), c.at(x, y) + 4, uint8_t(0));
    return true;
  }
  if (parse1(n, "cd_", a)) {
    songCover(c, a);
    return true;
  }
  if (n.rfind("ecd00_", 0) == 0 && n.size() == 7) {  // basic outfit of character c
    outfitCard(c, n[6] - '0', 0);
    return true;
  }
  if (n.rfind("ecd", 0) == 0 && n.size() == 5) {
    outfitCard(c, 0, std::atoi(n.c_str() + 3));
    return true;
  }
  if (parse1(n, "ageage", a)) {
    hypeItemCard(c, a);
    return true;
  }
  return false;
}

}  // namespace content
