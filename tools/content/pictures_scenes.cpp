// Scene pictures: boot and title, the menu and select backgrounds, faces and
// portraits (crops of the scene they are shown over), story scenes and the
// gallery, the replay theater, the gacha shop and my room.
#include <algorithm>
#include <mutex>

#include "content/character.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"

namespace content {

void drawStage(Canvas& c, int k);

namespace {

std::string num(int v) { return std::to_string(v); }

const View kSelectView{290, 476, 100};   // csel pictures (600 x 720), head over the portrait
const View kSceneView{628, 622, 120};    // tchar scenes, head over (512,214)+(256,240)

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
      for (float bx : {x0 - 7, x1 + 7}) {
        glowSdf(c, boxAround(bx, by, 20, 20, 2), [=](float x, float y) { return sdCircle(x, y, bx, by, 6); }, 14, rgb(255, 250, 200, 0.8f));
        fillSdf(c, boxAround(bx, by, 8, 8, 2), [=](float x, float y) { return sdCircle(x, y, bx, by, 7); }, rgb(255, 252, 230));
      }
    }
  }
  // Clothes rail on the right.
  fillRectPaint(c, {700, 120, 1260, 130}, vgrad(120, 130, rgb(230, 230, 240), rgb(150, 150, 170)));
  for (int i = 0; i < 8; ++i) {
    float x = 730 + i * 66.0f;
    Col col = charColour(i % 5);
    float pts[8] = {x - 24, 140, x + 24, 140, x + 34, 330, x - 34, 330};
    fillSdf(c, boxRect(x - 40, 130, x + 40, 340, 2), [pts](float px, float py) { return sdPolygon(px, py, pts, 4); },
            vgrad(140, 330, lighten(col, 0.4f), col));
  }
}

void title(Canvas& c) {
  drawStage(c, 5);
  Look l;
  l.character = 0;
  l.pose = Pose::Wave;
  l.expr = Expr::Joy;
  drawCharacter(c, View{960, 300, 58}, l);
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

void levelUp(Canvas& c) {
  raysBackground(c, 640, 230, rgb(255, 200, 225), rgb(255, 235, 245), 18);
  scatterSparkles(c, {0, 0, 1280, 720}, 50, 404, kWhite, 8, 22);
  Rng r(505);
  for (int i = 0; i < 120; ++i) {  // confetti, kept off the calm centre
    float x = r.range(0, 1280), y = r.range(0, 720);
    if (x > 220 && x < 1070 && y < 470) continue;
    Col col = charColour(int(r.next() % 5));
    float w = r.range(6, 12), h = r.range(12, 20);
    fillSdf(c, boxAround(x, y, h, h, 2), [=](float px, float py) { return sdRoundRect(px, py, x - w / 2, y - h / 2, x + w / 2, y + h / 2, 2); }, col);
  }
  TextStyle st = textStyle(40, kWhite, rgb(230, 80, 140), 5);
  st.bold = true;
  drawText(c, "LEVEL UP!", 1150, 40, st);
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
  float s = h / 5.6f;
  drawCharacter(fig, View{w / 2 - s * 0.1f, h * 0.46f + 2.4f * s, s}, l);
  drawCanvas(c, fig, int(x0), int(y0));
  sparkle(c, x0 + w * 0.85f, y0 + h * 0.15f, w * 0.12f, kWhite, 1);
}

void plant(Canvas& c, float x, float y) {
  box(c, x - 34, y - 60, x + 34, y, rgb(230, 150, 110), 12);
  for (int i = 0; i < 7; ++i) {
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
    glowSdf(c, boxAround(x, 120, 160, 160, 2), [=](float px, float py) { return sdEllipse(px, py, x, 112, 46, 8); }, 120, rgb(255, 250, 220, 0.45f));
  }
  plant(c, 70, 560);
}

void myRoom(Canvas& c) {
  roomBackground(c, rgb(255, 236, 226), rgb(230, 200, 180), 61);
  backdropWindow(c, 1010, 70, 1230, 300, rgb(150, 200, 255));
  // Curtains, a bed with a heart cushion, a rug and a shelf with plushies; kept soft.
  for (float x : {990.0f, 1230.0f})
    fillSdf(c, boxRect(x - 30, 50, x + 30, 330, 2), [=](float px, float py) { return sdRoundRect(px, py, x - 24, 54, x + 24, 326, 20); },
            withAlpha(rgb(255, 170, 200), 0.9f));
  box(c, 1000, 470, 1270, 600, rgb(255, 190, 210), 24);
  box(c, 1010, 440, 1110, 500, kWhite, 20);
  fillSdf(c, boxAround(1200, 470, 40, 40, 2), [](float x, float y) { return sdHeart(x, y, 1200, 470, 60); }, rgb(255, 110, 160));
  fillSdf(c, {0, 0, 1280, 720}, [](float x, float y) { return sdEllipse(x, y, 640, 640, 360, 60); }, withAlpha(rgb(255, 210, 225), 0.8f));
  box(c, 30, 120, 250, 320, rgb(240, 210, 170), 8);
  for (int i = 0; i < 3; ++i) {
    float x = 70 + i * 70.0f;
    shape(c, boxAround(x, 190, 30, 30, 3), [=](float px, float py) { return sdCircle(px, py, x, 190, 24); },
          radial(x - 6, 182, 30, kWhite, lighten(charColour(i + 1), 0.3f)), darken(charColour(i + 1), 0.4f), 2.5f);
  }
  fillRectPaint(c, {40, 240, 240, 250}, [](float, float) { return rgb(200, 160, 120); });
  poster(c, 560, 90, 150, 200, 0);
}

void shop(Canvas& c) {
  roomBackground(c, rgb(255, 232, 210), rgb(220, 180, 150), 51);
  // Shop counter, shelves of capsules and posters of the five idols.
  for (int i = 0; i < 5; ++i) poster(c, 70 + i * 240.0f, 70, 130, 170, i);
  fillRectPaint(c, {0, 300, 1280, 312}, vgrad(300, 312, rgb(210, 160, 120), rgb(160, 110, 80)));
  Rng r(53);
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

void face(Canvas& c, int k) {
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, c.w / 2.0f, c.h * 0.55f, c.w * 0.47f); },
          radial(c.w / 2.0f, c.h * 0.45f, c.w * 0.5f, withAlpha(kWhite, 0.9f), withAlpha(rgb(255, 210, 230), 0.85f)));
  View v{122, 318, 80};
  if (k < 5) {
    Look l;
    l.character = k;
    l.legs = false;
    drawCharacter(c, v, l);
    return;
  }
  static const Col hairs[13] = {rgb(90, 60, 50),   rgb(40, 40, 50),   rgb(200, 120, 60), rgb(150, 150, 160), rgb(110, 70, 140),
                                rgb(230, 200, 120), rgb(60, 90, 140),  rgb(160, 80, 60),  rgb(70, 50, 40),    rgb(220, 150, 180),
                                rgb(50, 110, 110),  rgb(180, 160, 90), rgb(120, 110, 100)};
  static const Col clothes[13] = {rgb(255, 150, 190), rgb(80, 90, 130),  rgb(240, 200, 120), rgb(120, 160, 220), rgb(200, 130, 200),
                                  rgb(255, 220, 150), rgb(150, 200, 170), rgb(230, 130, 110), rgb(170, 150, 230), rgb(255, 180, 200),
                                  rgb(120, 190, 210), rgb(250, 160, 90),  rgb(180, 180, 200)};
  drawPerson(c, v, hairs[(k - 5) % 13], clothes[(k - 5) % 13], k, k == 5 ? Expr::Open : Expr::Smile);
}

Canvas stage2Picture() {
  Canvas c(1280, 720);
  dressingRoom(c);
  return c;
}

void cselLayer(Canvas& c, int ch, int o, Expr e) {
  Look l;
  l.character = ch;
  l.outfit = o;
  l.expr = e;
  drawCharacter(c, kSelectView, l);
}

void cselPortrait(Canvas& c, int ch, int frame) {
  static const Expr exprs[5] = {Expr::Open, Expr::Smile, Expr::Blink, Expr::Smile, Expr::Smile};
  Canvas scene = stage2Picture();
  Canvas layer(600, 720);
  cselLayer(layer, ch, 0, exprs[frame % 5]);
  drawCanvas(scene, layer, 680, 0);
  c = crop(scene, 900, 136, c.w, c.h);
}

void sceneBackground(Canvas& c, int k) {
  if (k == 0) studio(c);
  else if (k <= 2) dressingRoom(c);
  else park(c);
}

void sceneLayer(Canvas& c, int k, Expr e) {
  Look hero;
  hero.character = 0;
  if (k == 0) {
    drawPerson(c, View{230, 480, 80}, rgb(60, 50, 60), rgb(80, 90, 130), 3, Expr::Smile);
    drawPerson(c, View{1050, 480, 80}, rgb(200, 120, 60), rgb(240, 200, 120), 7, Expr::Open);
  } else {
    hero.pose = Pose::Wave;
    drawCharacter(c, View{1080, 330, 60}, hero);
  }
  Look l;
  l.character = k;
  l.outfit = 0;
  l.expr = e;
  l.pose = k == 0 ? Pose::Stand : Pose::Hips;
  drawCharacter(c, kSceneView, l);
}

void scenePortrait(Canvas& c, int k, int frame) {
  static const Expr exprs[5] = {Expr::Open, Expr::Smile, Expr::Blink, Expr::Smile, Expr::Smile};
  Canvas scene(1280, 720);
  sceneBackground(scene, k);
  Canvas layer(1280, 720);
  sceneLayer(layer, k, exprs[frame % 5]);
  drawCanvas(scene, layer, 0, 0);
  c = crop(scene, 512, 214, c.w, c.h);
}

void storyPicture(Canvas& c, int i) {
  static const int bgs[10] = {0, 1, 2, 3, 3, 0, 1, 2, 3, 0};
  sceneBackground(c, bgs[i]);
  Look a, b;
  a.character = 0;
  a.outfit = i % 10;
  a.pose = Pose::Wave;
  a.expr = Expr::Joy;
  b.character = (i % 4) + 1;
  b.outfit = (i * 3) % 10;
  b.pose = Pose::Point;
  b.expr = Expr::Wink;
  drawCharacter(c, View{430, 260, 58}, a);
  drawCharacter(c, View{850, 260, 58}, b);
  scatterSparkles(c, {0, 0, 1280, 460}, 24, uint32_t(i * 77), kWhite, 8, 20);
  TextStyle st = textStyle(44, kWhite, rgb(220, 80, 140), 5);
  st.bold = true;
  drawText(c, "STORY " + num(i + 1), 160, 50, st);
}

// The story pictures are shown full size and as thumbnails: draw each once.
const Canvas& storyPictureCached(int i) {
  static std::once_flag once[10];
  static Canvas pics[10];
  i = std::clamp(i, 0, 9);
  std::call_once(once[i], [i] {
    pics[i] = Canvas(1280, 720);
    storyPicture(pics[i], i);
  });
  return pics[i];
}

void thumbButton(Canvas& c, int i, bool hov, bool gallery) {
  Col col = gallery ? rgb(180, 120, 230) : rgb(255, 120, 170);
  plate(c, {4, 4, c.w - 10, c.h - 10}, lighten(col, hov ? 0.6f : 0.4f), hov ? lighten(col, 0.2f) : col, hov ? kWhite : darken(col, 0.5f), 20, hov ? 0 : 5);
  if (hov)
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 8, 8, c.w - 14.0f, c.h - 14.0f, 16); }, 4, rgb(255, 240, 120));
  const Canvas& pic = storyPictureCached(i);
  float tw = 256, th = 144, tx = (c.w - 6 - tw) / 2, ty = 18;
  drawScaled(c, pic, tx, ty, tw, th);
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, tx, ty, tx + tw, ty + th, 4); }, 3, kWhite);
  TextStyle st = textStyle(28, kWhite, darken(col, hov ? 0.3f : 0.55f), 4);
  st.bold = true;
  drawText(c, "ストーリー " + num(i + 1), c.w / 2.0f - 3, 188, st);
}

void replayCard(Canvas& c, int ch, bool hov) {
  Col col = charColour(ch);
  plate(c, {4, 4, c.w - 10, c.h - 10}, lighten(col, hov ? 0.75f : 0.6f), lighten(col, hov ? 0.4f : 0.2f), hov ? kWhite : darken(col, 0.45f), 20, hov ? 0 : 5);
  if (hov)
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 8, 8, c.w - 14.0f, c.h - 14.0f, 16); }, 4, rgb(255, 240, 120));
  // Plain fields for the date, the score and the tally.
  auto field = [&](float x0, float y0, float x1, float y1) {
    fillSdf(c, boxRect(x0, y0, x1, y1, 2), [=](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, 8); }, withAlpha(kWhite, 0.7f));
  };
  field(74, 22, 246, 46);
  field(44, 54, 140, 112);
  field(196, 52, 276, 116);
  Canvas head(c.w, c.h);
  drawHead(head, View{60, 258, 40}, ch, Expr::Smile);  // face at the lower left, under the score
  drawCanvas(c, crop(head, 0, 0, c.w, c.h - 12), 0, 0);
}

void padlock(Canvas& c) {
  float cx = c.w / 2.0f;
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return std::max(sdEllipse(x, y, cx, 22, 15, 16), y - 26); }, 6, rgb(150, 150, 170));
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, cx - 22, 24, cx + 22, 54, 7); },
        vgrad(24, 54, rgb(255, 220, 110), rgb(230, 160, 40)), rgb(150, 100, 30), 2.5f);
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, 37, 5); }, rgb(120, 80, 20));
}

void machine(Canvas& c) {
  float cx = 200;
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, 150, 140); },
        radial(cx - 50, 100, 200, rgb(255, 255, 255, 0.9f), rgb(200, 230, 255, 0.7f)), rgb(120, 140, 200), 5);
  Rng r(71);
  for (int i = 0; i < 16; ++i) {
    float a = r.range(0, 6.28f), d = r.range(0, 100), x = cx + std::cos(a) * d, y = 170 + std::sin(a) * d * 0.7f;
    Col col = charColour(int(r.next() % 5));
    shape(c, boxAround(x, y, 30, 30, 3), [=](float px, float py) { return sdCircle(px, py, x, y, 26); },
          [=](float, float py) { return py < y ? lighten(col, 0.3f) : kWhite; }, darken(col, 0.4f), 2);
  }
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 40, 260, 360, 462, 30); },
        vgrad(260, 462, rgb(255, 130, 180), rgb(220, 70, 130)), rgb(140, 30, 80), 5);
  fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdRoundRect(x, y, 250, 380, 340, 440, 12); }, rgb(110, 20, 60));
  TextStyle st = textStyle(40, kWhite, rgb(160, 30, 90), 5);
  st.bold = true;
  drawText(c, "GACHA", 140, 420, st);
}

void handle(Canvas& c, int k) {
  float cx = 100, cy = 100, a = k * 0.785f;
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cy, 70); },
        radial(cx - 20, cy - 20, 90, kWhite, rgb(255, 210, 80)), rgb(180, 120, 30), 5);
  float ex = cx + std::cos(a) * 58, ey = cy + std::sin(a) * 58, bx = cx - std::cos(a) * 58, by = cy - std::sin(a) * 58;
  shape(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdSegment(x, y, bx, by, ex, ey, 14); }, rgb(255, 120, 170), rgb(150, 40, 90), 3);
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cy, 12); }, rgb(150, 40, 90));
}

void capsule(Canvas& c) {
  float cx = c.w / 2.0f, r = c.w / 2.0f - 10;
  Sdf sdf = [=](float x, float y) { return sdCircle(x, y, cx, cx, r); };
  glowSdf(c, {0, 0, c.w, c.h}, sdf, 10, rgb(255, 255, 220, 0.7f));
  shape(c, {0, 0, c.w, c.h}, sdf, [=](float x, float y) {
          return y < cx ? mix(rgb(255, 120, 180), rgb(255, 190, 220), (x - cx + r) / (2 * r)) : mix(kWhite, rgb(235, 235, 245), (y - cx) / r);
        }, rgb(140, 40, 90), 5);
  fillRectPaint(c, {int(cx - r), int(cx) - 5, int(cx + r), int(cx) + 5}, [&](float x, float y) { return sdf(x, y) < 0 ? rgb(140, 40, 90) : Col{0, 0, 0, 0}; });
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdEllipse(x, y, cx - r * 0.4f, cx - r * 0.55f, r * 0.25f, r * 0.12f); }, withAlpha(kWhite, 0.8f));
}

// Twenty small objects for the gacha items, centred on (cx, cy), about 180 px.
void itemObject(Canvas& c, int n, float cx, float cy, Col col) {
  Col line = darken(col, 0.5f), hi = lighten(col, 0.6f);
  auto fill = [&](Sdf sdf, Col a, Col b) {
    shape(c, boxAround(cx, cy, 110, 110, 3), sdf, radial(cx - 30, cy - 40, 150, a, b), line, 4);
  };
  auto P = [](std::initializer_list<float> l) { return std::vector<float>(l); };
  switch (n) {
    case 0: {  // ribbon bow
      std::vector<float> l = P({cx, cy, cx - 85, cy - 50, cx - 80, cy + 50}), r = P({cx, cy, cx + 85, cy - 50, cx + 80, cy + 50});
      fill([=](float x, float y) { return std::min(sdPolygon(x, y, l.data(), 3), sdPolygon(x, y, r.data(), 3)) - 8; }, hi, col);
      fill([=](float x, float y) { return sdCircle(x, y, cx, cy, 20); }, kWhite, col);
      break;
    }
    case 1: {  // tiara
      std::vector<float> p = P({cx - 85, cy + 40, cx - 70, cy - 20, cx - 35, cy + 10, cx, cy - 60, cx + 35, cy + 10, cx + 70, cy - 20, cx + 85, cy + 40});
      fill([=](float x, float y) { return sdPolygon(x, y, p.data(), 7); }, rgb(255, 250, 200), kGold);
      for (float dx : {-70.0f, 0.0f, 70.0f}) fill([=](float x, float y) { return sdCircle(x, y, cx + dx, cy + (dx == 0 ? -55 : -18), 11); }, kWhite, col);
      break;
    }
    case 2:  // heart pendant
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
      strokeSdf(c, boxAround(cx, cy - 40, 60, 50, 3), [=](float x, float y) { return sdEllipse(x, y, cx, cy - 30, 45, 45); }, 9, line);
      fill([=](float x, float y) { return sdRoundRect(x, y, cx - 80, cy - 20, cx + 80, cy + 80, 20); }, hi, col);
      break;
    case 6:  // bouquet
      fill([=](float x, float y) { return sdTrapezoid(x, y, cx, cy, 60, cy + 90, 15); }, rgb(255, 250, 240), rgb(230, 220, 210));
      for (int i = 0; i < 5; ++i) {
        float fx = cx - 55 + i * 27.0f, fy = cy - 20 - (i % 2) * 30.0f;
        fill([=](float x, float y) { return sdCircle(x, y, fx, fy, 26); }, hi, charColour(i));
      }
      break;
    case 7:  // teddy bear head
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
      fill([=](float x, float y) { return std::max(sdCircle(x, y, cx, cy - 10, 90), y - cy + 10); }, hi, col);
      break;
    case 18:  // headphones
      strokeSdf(c, boxAround(cx, cy - 20, 90, 80, 3), [=](float x, float y) { return std::max(sdCircle(x, y, cx, cy, 70), y - cy); }, 14, line);
      for (int s2 : {-1, 1}) fill([=](float x, float y) { return sdRoundRect(x, y, cx + s2 * 70 - 22, cy - 20, cx + s2 * 70 + 22, cy + 50, 16); }, hi, col);
      break;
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

void itemCard(Canvas& c, int n) {
  static const int rarity[20] = {0, 0, 0, 1, 2, 1, 3, 2, 1, 3, 2, 0, 1, 2, 0, 2, 1, 1, 0, 2};
  Col col = songColour(n % 8);
  fillAll(c, vgrad(0, 300, kWhite, lighten(col, 0.6f)));
  raysBackground(c, 160, 150, lighten(col, 0.6f), lighten(col, 0.75f), 8 + n % 5);
  float cx = 160, cy = 150;
  itemObject(c, n % 20, cx, cy, col);
  TextStyle st = textStyle(50, kWhite, darken(col, 0.5f), 6);
  st.bold = true;
  drawText(c, "アイテム " + num(n + 1), 440, 110, st);
  int r = rarity[n % 20];
  for (int i = 0; i <= r; ++i) {
    float x = 440 + (i - r / 2.0f) * 46, y = 200;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); }, radial(x, y - 6, 22, kWhite, kGold), darken(kGold, 0.45f), 2);
  }
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 6, 6, c.w - 6.0f, c.h - 6.0f, 14); }, 4, withAlpha(kWhite, 0.95f));
}

void slotFrame(Canvas& c, Col col) {
  float w = c.w - 8.0f, h = c.h - 8.0f;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 2, 2, w + 6, h + 6, 10); }, withAlpha(col, 0.85f));
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 7, 7, w + 1, h + 1, 6); }, withAlpha(kWhite, 0.75f));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 12, 12, w - 4, h - 4, 4); }, 2, withAlpha(col, 0.5f));
}

void label(Canvas& c, const std::string& text, Col col) {
  ribbon(c, {int(c.h * 0.5f), int(c.h * 0.15f), c.w - int(c.h * 0.5f), int(c.h * 0.8f)}, col);
  float px = fitText(text, c.h * 0.4f, c.w - c.h * 1.2f, true);
  TextStyle st = textStyle(px, kWhite, darken(col, 0.5f), std::max(2.0f, px / 8));
  st.bold = true;
  drawText(c, text, c.w / 2.0f, c.h * 0.47f, st);
}

void titlePlate(Canvas& c, const std::string& text, Col col) {
  plate(c, {4, 8, c.w - 10, c.h - 12}, lighten(col, 0.5f), col, kWhite, (c.h - 20) * 0.4f, 5);
  float px = fitText(text, c.h * 0.45f, c.w - 40, true);
  TextStyle st = textStyle(px, kWhite, darken(col, 0.5f), std::max(2.0f, px / 8));
  st.bold = true;
  drawText(c, text, c.w / 2.0f - 3, c.h / 2.0f - 2, st);
}

void mascot(Canvas& c) {
  float cx = 340, cy = 260;
  glowSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, cx, cy, 150); }, 40, rgb(255, 230, 245, 0.6f));
  for (int s : {-1, 1}) {
    float ex = cx + s * 110, ey = cy - 120;
    shape(c, boxAround(ex, ey, 50, 60, 3), [=](float x, float y) { return sdEllipse(x, y, ex, ey, 36, 56); }, rgb(255, 200, 225), kInk, 4);
  }
  shape(c, boxAround(cx, cy, 160, 150, 3), [=](float x, float y) { return sdEllipse(x, y, cx, cy, 150, 135); },
        radial(cx - 40, cy - 50, 200, kWhite, rgb(255, 205, 228)), kInk, 5);
  for (int s : {-1, 1}) {
    float ex = cx + s * 55, ey = cy - 10;
    fillSdf(c, boxAround(ex, ey, 20, 26, 2), [=](float x, float y) { return sdEllipse(x, y, ex, ey, 16, 22); }, kInk);
    fillSdf(c, boxAround(ex - 5, ey - 8, 6, 6, 2), [=](float x, float y) { return sdCircle(x, y, ex - 5, ey - 8, 5); }, kWhite);
    fillSdf(c, boxAround(cx + s * 95, cy + 30, 24, 14, 2), [=](float x, float y) { return sdEllipse(x, y, cx + s * 95, cy + 30, 22, 12); }, rgb(255, 140, 170, 0.6f));
  }
  fillSdf(c, boxAround(cx, cy + 40, 20, 14, 2), [=](float x, float y) { return std::max(sdEllipse(x, y, cx, cy + 38, 16, 14), cy + 36 - y); }, rgb(200, 60, 90));
  fillSdf(c, boxAround(cx, cy - 150, 30, 30, 2), [=](float x, float y) { return sdStar(x, y, cx, cy - 150, 28, 12, 5, 0); }, kGold);
}

// The maker's logo mark: a heart in a ring of stars, assembled over frames 0..14.
void logoMark(Canvas& c, int f) {
  float cx = 176, cy = 240;
  float grow = std::min(1.0f, f / 6.0f);
  float bounce = f >= 6 && f < 10 ? 1.0f + 0.08f * std::sin((f - 6) * 1.6f) : 1.0f;
  float size = 200 * grow * bounce;
  if (size > 4)
    shape(c, boxAround(cx, cy, size, size, 4), [=](float x, float y) { return sdHeart(x, y, cx, cy, size); },
          radial(cx - size * 0.2f, cy - size * 0.2f, size, kWhite, kPink), darken(kPink, 0.4f), std::max(2.0f, size / 40));
  int stars = std::max(0, std::min(8, f - 4));
  for (int i = 0; i < stars; ++i) {
    float a = i * 0.785f, x = cx + std::cos(a) * 150, y = cy + std::sin(a) * 150;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); }, kGold, darken(kGold, 0.5f), 2);
  }
  if (f >= 13) scatterSparkles(c, {20, 80, 330, 400}, 8, 1313, kWhite, 8, 16);
}

void vignette(Canvas& c) {
  fillAll(c, [=](float x, float y) {
    float dx = std::max(0.0f, std::max(60 - x, x - (c.w - 60.0f))) / 60, dy = std::max(0.0f, std::max(60 - y, y - (c.h - 60.0f))) / 60;
    float d = std::min(1.0f, hyp(dx, dy));
    return withAlpha(kWhite, d);
  });
}

}  // namespace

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

bool makeScenePicture(const std::string& n, Canvas& c) {
  int a = 0, b = 0;
  for (const char* bg : {"stage0", "stage1", "stage2", "stage3", "bg_studio", "bg_locker", "bg_park", "bg_lobby", "myroom", "rpseater",
                         "levelup", "attention"})
    if (n == bg) {
      drawBackground(n, c);
      return true;
    }
  if (n == "ipl_bg") {
    pastelPattern(c, rgb(255, 228, 240), rgb(255, 190, 220), 8, 1360);
    return true;
  }
  if (n == "ipl_momel") { mascot(c); return true; }
  if (parse1(n, "ipl", a)) { logoMark(c, a); return true; }
  if (n == "ipl_anlogo") {
    bannerText(c, "アトリエなぎよる", rgb(255, 120, 170), rgb(200, 60, 130), 44);
    return true;
  }
  if (n == "ipl_white") { vignette(c); return true; }
  if (n == "logo1") {
    glowSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdEllipse(x, y, 310, 190, 250, 120); }, 60, rgb(255, 255, 255, 0.6f));
    bannerText(c, "そら☆べに", rgb(255, 150, 200), rgb(230, 60, 140), 130, 170);
    scatterSparkles(c, {40, 40, 580, 340}, 14, 17, rgb(255, 250, 200), 8, 22);
    TextStyle st = textStyle(30, kWhite, rgb(230, 80, 150), 4);
    st.bold = true;
    drawText(c, "アイドル☆ライブ", 310, 300, st);
    return true;
  }
  if (n == "startbtn") {
    bannerText(c, "クリックしてスタート", kWhite, rgb(255, 200, 230), 46);
    return true;
  }
  if (parse1(n, "face", a)) { face(c, a); return true; }
  if (parse2(n, "csel", a, b)) { cselLayer(c, a, b, Expr::Smile); return true; }
  if (n.rfind("csel", 0) == 0 && n.size() == 7 && n[5] == 'e') { cselPortrait(c, n[4] - '0', n[6] - '0'); return true; }
  if (n.rfind("tchar", 0) == 0 && n.size() == 8 && n[6] == 'e') { scenePortrait(c, n[5] - '0', n[7] - '0'); return true; }
  if (parse2(n, "tchar", a, b)) { sceneLayer(c, a, Expr::Smile); return true; }
  if (n == "ending") {
    // All five on stage taking a bow; the bottom band stays for the message window.
    drawStage(c, 5);
    for (int i = 0; i < 5; ++i) {
      Look l;
      l.character = (i + 3) % 5;  // the heroine in the middle
      l.outfit = 8 + (i % 2);
      l.pose = i == 2 ? Pose::BothUp : Pose::Wave;
      l.expr = Expr::Joy;
      drawCharacter(c, View{160.0f + i * 240, 290, 34}, l);
    }
    scatterSparkles(c, {0, 0, 1280, 440}, 40, 2222, kWhite, 8, 22);
    Canvas title(480, 150);
    bannerText(title, "END", rgb(255, 240, 150), rgb(255, 150, 200), 110);
    drawCanvas(c, title, 400, 4);
    return true;
  }
  if (n == "stlive") { label(c, "ストーリーライブ", rgb(255, 120, 170)); return true; }
  if (n == "cgallery") { label(c, "ギャラリー", rgb(180, 120, 230)); return true; }
  if (n == "rpseat") { titlePlate(c, "ライブシアター", rgb(200, 60, 110)); return true; }
  if (n.rfind("stbtn", 0) == 0) { thumbButton(c, n[5] - '0', n.size() == 7, false); return true; }
  if (n.rfind("cgbtn", 0) == 0) { thumbButton(c, n[5] - '0', n.size() == 7, true); return true; }
  if (n == "endbtn" || n == "endbtnx") {
    button(c, "エンディング", rgb(255, 170, 60), n.size() == 7, 40);
    return true;
  }
  if (n == "clear") { badge(c, "CLEAR", rgb(60, 190, 120)); return true; }
  if (parse1(n, "stcg", a)) { c = storyPictureCached(a); return true; }
  if (n.rfind("rpbtn", 0) == 0) { replayCard(c, n[5] - '0', n.size() == 7); return true; }
  if (n == "lock") { padlock(c); return true; }
  if (n == "gacha") { machine(c); return true; }
  if (parse1(n, "gacha", a)) { handle(c, a); return true; }
  if (n == "capsel") { capsule(c); return true; }
  if (n == "gachabtn" || n == "gachabtnx") { button(c, "ガチャをひく", rgb(255, 110, 170), n.size() == 9); return true; }
  if (parse1(n, "item", a)) { itemCard(c, a); return true; }
  if (n == "mr_chara") { label(c, "キャラ", rgb(255, 120, 170)); return true; }
  if (n == "mr_song") { label(c, "きょく", rgb(110, 150, 255)); return true; }
  if (n == "mr_ecode") { label(c, "コーデ", rgb(180, 120, 230)); return true; }
  if (n == "mr_item") { label(c, "アイテム", rgb(250, 160, 50)); return true; }
  if (n == "mr_ageage") { label(c, "アゲアゲ", rgb(255, 110, 110)); return true; }
  if (n.rfind("mr_", 0) == 0 && n.size() > 5 && n.compare(n.size() - 5, 5, "_waku") == 0) {
    slotFrame(c, n == "mr_chara_waku" ? rgb(255, 120, 170) : n == "mr_song_waku" ? rgb(110, 150, 255)
                 : n == "mr_ecode_waku" ? rgb(180, 120, 230) : rgb(255, 110, 110));
    return true;
  }
  if (n == "pt_result" || n == "pt_code" || n == "pt_kirra" || n == "pt_bonus") {
    const char* t = n == "pt_result" ? "トータル" : n == "pt_code" ? "コーデボーナス" : n == "pt_kirra" ? "ライブポイント" : "ポイントへんかん";
    plate(c, {4, 4, c.w - 10, c.h - 8}, rgb(255, 190, 220, 0.95f), rgb(255, 140, 190, 0.95f), kWhite, 22, 4);
    fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdRoundRect(x, y, 60, 50, 370, 90, 10); }, rgb(255, 252, 253));
    TextStyle st = textStyle(fitText(t, 28, 360, true), kWhite, rgb(170, 30, 90), 4);
    st.bold = true;
    drawText(c, t, 210, 27, st);
    return true;
  }
  if (n == "status") {
    plate(c, {30, 240, 530, 650}, rgb(255, 255, 255, 0.92f), rgb(255, 230, 242, 0.92f), rgb(255, 150, 200), 26, 5);
    TextStyle st = textStyle(24, rgb(200, 40, 110), kWhite, 3);
    st.bold = true;
    drawText(c, "アイドルランク", 292, 262, st);
    drawText(c, "ポイント", 130, 546, st, Align::Centre);
    st.px = 19;
    drawText(c, "つぎのランクまで", 118, 616, st, Align::Centre);
    return true;
  }
  if (n == "rankup") { bannerText(c, "RANK UP!", rgb(255, 240, 120), rgb(255, 150, 40), 46); return true; }
  return false;
}

}  // namespace content
