// Backgrounds of the scenes: stages seen from the wings, the dressing room,
// the music room, the studio, the park, the shop, the theater, my room, the
// notice and level-up screens. Other pictures embed them (portrait crops).
#include <algorithm>

#include "content/character.h"
#include "content/picture_log.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"

namespace content {

// Paints a whole-screen backdrop chosen by name: drawBackground compares the name and runs one
// painter, which lays down a base and then adds details from back to front, so the order of calls
// decides what hides what. Positions are fixed pixels for a 1280 by 720 canvas. The furniture
// helpers are shared between rooms, and two scenes start from drawStage. Random details start from
// constant seeds inside each painter, so no state passes from one call to the next.
void drawStage(Canvas& c, int k);

namespace {

// The white frame goes down as one slab and the sky gradient then covers its inside, so the pane
// must come second and the centre bar last.
void backdropWindow(Canvas& c, float x0, float y0, float x1, float y1, Col sky) {
  fillSdf(c, boxRect(x0, y0, x1, y1, 6), [=](float x, float y) { return sdRoundRect(x, y, x0 - 8, y0 - 8, x1 + 8, y1 + 8, 10); }, kWhite);
  fillRectPaint(c, {int(x0), int(y0), int(x1), int(y1)}, vgrad(y0, y1, sky, lighten(sky, 0.6f)));
  fillRectPaint(c, {int((x0 + x1) / 2) - 4, int(y0), int((x0 + x1) / 2) + 4, int(y1)}, [](float, float) { return kWhite; });
}

void lobby(Canvas& c, Col wall, uint32_t seed, bool shelves) {
  roomBackground(c, wall, rgb(220, 180, 150), seed);
  if (shelves) {
    for (int row = 0; row < 3; ++row) {
      float y = 150 + row * 120.0f;
      fillRectPaint(c, {60, int(y) + 86, 1220, int(y) + 100}, vgrad(y + 86, y + 100, rgb(200, 150, 110), rgb(150, 100, 70)));
      Rng r(uint32_t(seed + row));
      // The step of 18 to 30 is wider than the 14 pixel spine, which leaves a gap of at least 4.
      // Starting below 1200 keeps the last spine inside the board's end at 1220. Step, height and
      // colour draw on one generator, so an extra draw changes the rest of the row.
      for (float x = 70; x < 1200; x += r.range(18, 30)) {
        float h = r.range(50, 84);
        Col col = songColour(int(r.next() % 8));
        fillRectPaint(c, {int(x), int(y + 86 - h), int(x) + 14, int(y) + 86}, vgrad(y + 86 - h, y + 86, lighten(col, 0.3f), col));
      }
    }
  }
}

void dressingRoom(Canvas& c) {
  roomBackground(c, rgb(255, 214, 230), rgb(210, 170, 160), 21);
  for (int i = 0; i < 2; ++i) {  // mirrors with bulbs
    float x0 = 120 + i * 300.0f, y0 = 110, x1 = x0 + 220, y1 = 380;
    fillSdf(c, boxRect(x0, y0, x1, y1, 20), [=](float x, float y) { return sdRoundRect(x, y, x0 - 14, y0 - 14, x1 + 14, y1 + 14, 16); },
            rgb(240, 210, 160));
    fillRectPaint(c, {int(x0), int(y0), int(x1), int(y1)}, vgrad(y0, y1, rgb(235, 245, 255), rgb(200, 215, 235)));
    for (int k = 0; k < 6; ++k) {
      float by = y0 + k * 52.0f;
      // Seven pixels out is the middle of the 14 pixel rim left around the glass. The glow comes
      // before the bulb, so the bulb stays crisp.
      for (float bx : {x0 - 7, x1 + 7}) {
        glowSdf(c, boxAround(bx, by, 20, 20, 2), [=](float x, float y) { return sdCircle(x, y, bx, by, 6); }, 14, rgb(255, 250, 200, 0.8f));
        fillSdf(c, boxAround(bx, by, 8, 8, 2), [=](float x, float y) { return sdCircle(x, y, bx, by, 7); }, rgb(255, 252, 230));
      }
    }
  }
  // Clothes rail on the right.
  fillRectPaint(c, {700, 120, 1260, 130}, vgrad(120, 130, rgb(230, 230, 240), rgb(150, 150, 170)));
  // Centres run from 730 to 1192 in steps of 66, while a hem is 68 wide, so neighbours overlap by
  // 2 pixels and the later garment lies in front.
  for (int i = 0; i < 8; ++i) {
    float x = 730 + i * 66.0f;
    Col col = charColour(i % 5);
    float pts[8] = {x - 24, 140, x + 24, 140, x + 34, 330, x - 34, 330};
    fillSdf(c, boxRect(x - 40, 130, x + 40, 340, 2), [pts](float px, float py) { return sdPolygon(px, py, pts, 4); },
            vgrad(140, 330, lighten(col, 0.4f), col));
  }
}

// The title's stage with the heroine waving, right of the start button the
// game blinks at (START_BUTTON_X, START_BUTTON_Y) and clear of it: her box is
// noted as the zone "figure" for the layout check.
void title(Canvas& c) {
  drawStage(c, 5);
  // She gets a canvas of her own so that the scan below measures her pixels and not the stage's.
  Canvas figure(c.w, c.h);
  Look l;
  l.character = 0;
  l.pose = Pose::Wave;
  l.expr = Expr::Joy;
  drawCharacter(figure, View{1046, 300, 58}, l);
  // Starts inside out, so the first pixel that counts sets all four sides; if none counted, the
  // box would stay inverted. The + 1 makes the right and lower sides exclusive, and alpha below
  // 64, about a quarter, is left out as a soft edge.
  Box ink{c.w, c.h, 0, 0};
  for (int y = 0; y < figure.h; ++y)
    for (int x = 0; x < figure.w; ++x)
      if (figure.at(x, y)[3] >= 64) ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1), std::max(ink.y1, y + 1)};
  drawCanvas(c, figure, 0, 0);
  noteZone(c, ink, "figure");
}

void attention(Canvas& c) {
  pastelPattern(c, rgb(255, 236, 244), rgb(255, 200, 225), 5);
  plate(c, {190, 110, 1090, 610}, rgb(255, 255, 255, 0.96f), rgb(255, 240, 248, 0.96f), rgb(255, 150, 200), 30);
  bannerText(c, "ご注意", rgb(255, 120, 170), rgb(220, 60, 120), 72, 190);
  TextStyle st = textStyle(30, kInk);
  drawText(c, "このゲームはフィクションです。", 640, 320, st);
  drawText(c, "長時間のプレイはひかえて、", 640, 380, st);
  drawText(c, "ときどき休けいしてくださいね。", 640, 440, st);
}

// The celebration behind every notice and prize reveal, without words (it is
// shared by all of them): rays, confetti, bunting along the top and balloons
// in the lower corners, the middle kept calm for the card drawn over it.
void levelUp(Canvas& c) {
  raysBackground(c, 640, 230, rgb(255, 200, 225), rgb(255, 235, 245), 18);
  scatterSparkles(c, {0, 0, 1280, 720}, 50, 404, kWhite, 8, 22);
  Rng r(505);
  for (int i = 0; i < 120; ++i) {  // confetti, kept off the calm centre
    float x = r.range(0, 1280), y = r.range(0, 720);
    // A rejected piece has made two draws on the generator and a kept one five, so resizing this
    // gap also moves the confetti that follows.
    if (x > 220 && x < 1070 && y < 470) continue;
    Col col = charColour(int(r.next() % 5));
    float w = r.range(6, 12), h = r.range(12, 20);
    fillSdf(c, boxAround(x, y, h, h, 2), [=](float px, float py) { return sdRoundRect(px, py, x - w / 2, y - h / 2, x + w / 2, y + h / 2, 2); }, col);
  }
  // Bunting: two strings of pennants sagging from the top corners towards the middle.
  for (int side = 0; side < 2; ++side) {
    // x0 is the picture's corner and x1 the inner end, so t grows inwards on both sides; on the
    // right x1 - x0 is negative and t still runs from 0 to 1.
    float x0 = side ? 1280 : 0, x1 = side ? 900 : 380;
    auto sag = [=](float t) { return 14 + 46 * std::sin(t * 3.1416f); };
    fillSdf(c, {std::min(int(x0), int(x1)) - 4, 0, std::max(int(x0), int(x1)) + 4, 80}, [=](float x, float y) {
      float t = (x - x0) / (x1 - x0);
      return t < 0 || t > 1 ? 1e3f : std::fabs(y - sag(t)) - 1.5f;
    }, rgb(200, 120, 160));
    for (int k = 0; k < 7; ++k) {
      // Each pennant takes the middle 70 percent of its seventh, about 38 of 54 pixels, with its
      // upper corners on the string and its tip 44 below it.
      float t0 = (k + 0.15f) / 7, t1 = (k + 0.85f) / 7, tm = (t0 + t1) / 2;
      float ax = x0 + (x1 - x0) * t0, bx = x0 + (x1 - x0) * t1, mx = x0 + (x1 - x0) * tm;
      float pts[6] = {ax, sag(t0), bx, sag(t1), mx, sag(tm) + 44};
      Col col = charColour(k + side * 2);
      shape(c, boxRect(std::min(ax, bx), 0, std::max(ax, bx), sag(tm) + 50, 3), [pts](float x, float y) { return sdPolygon(x, y, pts, 3); },
            vgrad(0, 110, lighten(col, 0.3f), col), darken(col, 0.4f), 2);
    }
  }
  // Balloons on their strings in the lower corners.
  static const float balloons[6][3] = {{70, 560, 0}, {150, 610, 1}, {230, 570, 2}, {1050, 575, 3}, {1130, 615, 4}, {1210, 560, 0}};
  for (const auto& b : balloons) {
    float x = b[0], y = b[1];
    Col col = charColour(int(b[2]));
    // The string starts at y + 48, just inside the balloon's foot at y + 50, and is drawn first so
    // that the balloon hides the joint. The far end shifts with the pixel row by up to 8 pixels,
    // which turns the straight segment into a wave that widens downwards.
    strokeSdf(c, boxRect(x - 12, y + 40, x + 12, 720, 2), [=](float px, float py) { return sdSegment(px, py, x, y + 48, x + 8 * std::sin(py / 30), 720, 0); },
              1.5f, rgb(150, 110, 140));
    shape(c, boxAround(x, y, 46, 56, 3), [=](float px, float py) { return sdEllipse(px, py, x, y, 40, 50); },
          radial(x - 14, y - 18, 60, lighten(col, 0.6f), col), darken(col, 0.4f), 2.5f);
    fillSdf(c, boxAround(x - 14, y - 20, 10, 14, 2), [=](float px, float py) { return sdEllipse(px, py, x - 14, y - 20, 8, 13); },
            withAlpha(kWhite, 0.7f));
  }
}

void theater(Canvas& c) {
  fillAll(c, vgrad(0, 720, rgb(60, 30, 60), rgb(30, 15, 35)));
  // Curtains and the screen.
  fillRectPaint(c, {0, 0, 1280, 60}, vgrad(0, 60, rgb(190, 40, 80), rgb(140, 20, 60)));
  for (int s : {0, 1}) {
    float x0 = s ? 1080 : 0, x1 = s ? 1280 : 200;
    fillRectPaint(c, {int(x0), 0, int(x1), 520}, [=](float x, float) {
      float f = 0.5f + 0.5f * std::sin(x / 14.0f);
      return mix(rgb(150, 20, 60), rgb(210, 50, 90), f);
    });
  }
  fillSdf(c, {200, 60, 1080, 470}, [](float x, float y) { return sdRoundRect(x, y, 220, 80, 1060, 450, 8); },
          vgrad(80, 450, rgb(250, 245, 255), rgb(210, 210, 235)));
  // Rows of seats.
  for (int row = 0; row < 4; ++row) {
    // Rows start at 500, 558, 616 and 674. A seat is 70 tall but the pitch is 58, so each nearer
    // row, drawn later, covers the lowest 12 pixels of the one behind.
    float y = 500 + row * 58.0f;
    for (float x = 10 + (row % 2) * 40; x < 1280; x += 80) {
      fillSdf(c, boxRect(x, y, x + 70, y + 80, 2), [=](float px, float py) { return sdRoundRect(px, py, x, y, x + 66, y + 70, 16); },
              vgrad(y, y + 70, rgb(220, 70, 110), rgb(130, 20, 60)));
    }
  }
}

void park(Canvas& c) {
  fillAll(c, vgrad(0, 480, rgb(150, 210, 255), rgb(230, 245, 255)));
  for (int i = 0; i < 6; ++i) {
    float x = 100 + i * 220.0f, y = 120 + (i % 2) * 40.0f;
    fillSdf(c, boxAround(x, y, 90, 40, 2), [=](float px, float py) { return std::min(sdEllipse(px, py, x, y, 80, 26), sdCircle(px, py, x - 20, y - 14, 30)); },
            withAlpha(kWhite, 0.9f));
  }
  fillRectPaint(c, {0, 470, 1280, 720}, vgrad(470, 720, rgb(150, 220, 120), rgb(90, 170, 90)));
  for (int i = 0; i < 5; ++i) {
    float x = 80 + i * 300.0f;
    // The trunk starts at 300, inside the crown that is drawn over it and ends at 380, and goes
    // down to 500, below the grass line at 470, so the tree stands in the grass.
    fillRectPaint(c, {int(x) - 12, 300, int(x) + 12, 500}, [](float, float) { return rgb(150, 100, 70); });
    fillSdf(c, boxAround(x, 280, 110, 110, 2), [=](float px, float py) { return sdCircle(px, py, x, 280, 100); },
            radial(x - 30, 250, 120, rgb(255, 200, 225), rgb(240, 150, 190)));
  }
}

// Furniture pieces for the rooms, all in screen pixels.
void box(Canvas& c, float x0, float y0, float x1, float y1, Col col, float r = 10) {
  shape(c, boxRect(x0, y0, x1, y1, 4), [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, r); },
        vgrad(y0, y1, lighten(col, 0.25f), darken(col, 0.12f)), darken(col, 0.45f), 3);
}

void poster(Canvas& c, float x0, float y0, float w, float h, int ch) {
  Col col = charColour(ch);
  box(c, x0 - 6, y0 - 6, x0 + w + 6, y0 + h + 6, kWhite, 6);
  fillRectPaint(c, {int(x0), int(y0), int(x0 + w), int(y0 + h)}, vgrad(y0, y0 + h, lighten(col, 0.6f), lighten(col, 0.2f)));
  Canvas fig(static_cast<int>(w), static_cast<int>(h));
  Look l;
  l.character = ch;
  l.pose = Pose::Wave;
  l.expr = Expr::Joy;
  l.legs = false;
  // The view scales with the height, so a poster of another size keeps its composition: a height
  // of 148 gives s of about 26.4 and a view y of about 131.5.
  float s = h / 5.6f;
  drawCharacter(fig, View{w / 2 - s * 0.1f, h * 0.46f + 2.4f * s, s}, l);
  drawCanvas(c, fig, int(x0), int(y0));
  sparkle(c, x0 + w * 0.85f, y0 + h * 0.15f, w * 0.12f, kWhite, 1);
}

void plant(Canvas& c, float x, float y) {
  box(c, x - 34, y - 60, x + 34, y, rgb(230, 150, 110), 12);
  for (int i = 0; i < 7; ++i) {
    // The angle is measured from straight up, so sine gives x and minus cosine gives y. Seven
    // leaves from -1.3 in steps of 0.43 end at 1.28, a nearly even fan around a point 70 above the
    // pot's foot; the fourth points almost straight up.
    float a = -1.3f + i * 0.43f, lx = x + std::sin(a) * 60, ly = y - 70 - std::cos(a) * 60;
    shape(c, boxAround(lx, ly, 30, 30, 3), [=](float px, float py) { return sdEllipse(px, py, lx, ly, 18, 30); },
          rgb(120, 200, 120), rgb(60, 130, 70), 2.5f);
  }
}

void studio(Canvas& c) {
  roomBackground(c, rgb(220, 225, 250), rgb(180, 170, 200), 31);
  // A practice mirror wall with a barre, a speaker and studio lamps.
  fillRectPaint(c, {140, 120, 1140, 470}, vgrad(120, 470, rgb(235, 245, 255), rgb(200, 215, 240)));
  for (int x = 140; x <= 1140; x += 250) fillRectPaint(c, {x - 3, 120, x + 3, 470}, [](float, float) { return rgb(240, 240, 250); });
  fillSdf(c, {0, 0, 1280, 720}, [](float x, float y) { return sdSegment(x, y, 140, 380, 1140, 380, 6); }, rgb(190, 150, 110));
  box(c, 1160, 300, 1250, 500, rgb(70, 70, 90), 8);
  for (float y : {345.0f, 440.0f})
    shape(c, boxAround(1205, y, 34, 34, 3), [=](float x, float yy) { return sdCircle(x, yy, 1205, y, 30); },
          radial(1195, y - 8, 34, rgb(150, 150, 170), rgb(40, 40, 50)), rgb(30, 30, 40), 3);
  for (int i = 0; i < 3; ++i) {
    float x = 250 + i * 390.0f;
    fillSdf(c, boxAround(x, 90, 60, 40, 2), [=](float px, float py) { return sdRoundRect(px, py, x - 50, 60, x + 50, 110, 14); }, rgb(60, 60, 80));
    // The light is taken from a flat ellipse at y 112, just under the housing that ends at 110,
    // and spreads from there.
    glowSdf(c, boxAround(x, 120, 160, 160, 2), [=](float px, float py) { return sdEllipse(px, py, x, 112, 46, 8); }, 120, rgb(255, 250, 220, 0.45f));
  }
  plant(c, 70, 560);
}

void myRoom(Canvas& c) {
  roomBackground(c, rgb(255, 236, 226), rgb(230, 200, 180), 61);
  backdropWindow(c, 1010, 70, 1230, 300, rgb(150, 200, 255));
  // Curtains, a bed with a heart cushion and a rug; kept soft.
  for (float x : {990.0f, 1230.0f})
    fillSdf(c, boxRect(x - 30, 50, x + 30, 330, 2), [=](float px, float py) { return sdRoundRect(px, py, x - 24, 54, x + 24, 326, 20); },
            withAlpha(rgb(255, 170, 200), 0.9f));
  box(c, 1000, 470, 1270, 600, rgb(255, 190, 210), 24);
  box(c, 1010, 440, 1110, 500, kWhite, 20);
  fillSdf(c, boxAround(1200, 470, 40, 40, 2), [](float x, float y) { return sdHeart(x, y, 1200, 470, 60); }, rgb(255, 110, 160));
  fillSdf(c, {0, 0, 1280, 720}, [](float x, float y) { return sdEllipse(x, y, 640, 640, 360, 60); }, withAlpha(rgb(255, 210, 225), 0.8f));
  // Nothing else: the labels, fifty slots and the story buttons are drawn over it.
}

void shop(Canvas& c) {
  roomBackground(c, rgb(255, 232, 210), rgb(220, 180, 150), 51);
  // Shop counter, shelves of capsules and posters of the five idols, hung
  // below the band (y 56..96) where the shop blinks its hint line.
  static const float posterX[5] = {30, 170, 310, 860, 1000};
  // The frame adds 6 pixels, so a poster starts at y 102, clear of the band. The third ends at x
  // 420 and the fourth starts at 860, leaving the middle open.
  for (int i = 0; i < 5; ++i) poster(c, posterX[i], 108, 110, 148, i);
  fillRectPaint(c, {0, 300, 1280, 312}, vgrad(300, 312, rgb(210, 160, 120), rgb(160, 110, 80)));
  Rng r(53);
  // Capsules of radius 18 centred on y 282 rest exactly on the shelf top at 300; the pitch of 46
  // leaves 10 pixels between them.
  for (float x = 30; x < 1260; x += 46) {
    Col col = charColour(int(r.next() % 5));
    shape(c, boxAround(x, 282, 22, 22, 3), [=](float px, float py) { return sdCircle(px, py, x, 282, 18); },
          [=](float, float py) { return py < 282 ? lighten(col, 0.3f) : kWhite; }, darken(col, 0.4f), 2);
  }
  box(c, -20, 470, 380, 560, rgb(255, 170, 200), 16);
  box(c, 900, 470, 1300, 560, rgb(255, 170, 200), 16);
  plant(c, 420, 560);
  plant(c, 860, 560);
}

}  // namespace

// An unlisted name draws nothing and gives no sign of it. makeScenePicture holds the same names in
// a list of its own, so a new scene has to be entered in both. The names stage2 and bg_locker
// share the dressing room, and bg_lobby is the shop while stage3 uses lobby.
void drawBackground(const std::string& n, Canvas& c) {
  if (n == "stage0") title(c);
  else if (n == "stage1") {
    drawStage(c, 1);
    for (int side = 0; side < 2; ++side)  // curtains seen from the wings
      fillRectPaint(c, {side ? 1130 : 0, 0, side ? 1280 : 150, 720}, [](float x, float) {
        return mix(rgb(150, 20, 60), rgb(220, 60, 100), 0.5f + 0.5f * std::sin(x / 12.0f));
      });
  } else if (n == "stage2") dressingRoom(c);
  else if (n == "stage3") lobby(c, rgb(225, 225, 255), 41, true);
  else if (n == "bg_studio") studio(c);
  else if (n == "bg_locker") dressingRoom(c);
  else if (n == "bg_park") park(c);
  else if (n == "bg_lobby") shop(c);
  else if (n == "myroom") myRoom(c);
  else if (n == "rpseater") theater(c);
  else if (n == "levelup") levelUp(c);
  else if (n == "attention") attention(c);
}

}  // namespace content
