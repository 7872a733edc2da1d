// Scene pictures: boot and title, the menu and select backgrounds, faces and
// portraits (crops of the scene they are shown over), story scenes and the
// gallery, the replay theater, the gacha shop and my room.
#include <algorithm>
#include <mutex>

#include "content/character.h"
#include "content/picture_log.h"
#include "content/pictures.h"
#include "content/style.h"
#include "content/widgets.h"
#include "game_data/display_names.h"

namespace content {

// Turns a picture name into pixels: makeScenePicture tests the name against fixed names and
// numbered patterns in turn, and the first match draws into the caller's canvas, or replaces it,
// and returns true. Characters are drawn as layers; a portrait repeats the background and the same
// layer with another expression and cuts out the face area, so it lines up with the scene under
// it. Story pictures are drawn once and kept, since the full picture and two kinds of buttons use
// them. Many painters measure from the canvas size, so the caller must size the canvas first.
void drawStage(Canvas& c, int k);

namespace {

// Each of the two views serves both a full layer and its portrait, so a change moves both alike,
// but the crop origins in cselPortrait and scenePortrait are separate numbers and have to follow.
const View kSelectView{290, 476, 100};   // csel pictures (600 x 720), head over the portrait
const View kSceneView{628, 622, 120};    // tchar scenes, head over (512,214)+(256,240)

void face(Canvas& c, int k) {
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdCircle(x, y, c.w / 2.0f, c.h * 0.55f, c.w * 0.47f); },
          radial(c.w / 2.0f, c.h * 0.45f, c.w * 0.5f, withAlpha(kWhite, 0.9f), withAlpha(rgb(255, 210, 230), 0.85f)));
  View v{122, 318, 80};
  // Numbers 0 to 4 are the main characters; from 5 on a plain person takes hair and clothes from
  // the two tables at the same index. That index wraps at 13, so 5 and 18 share colours.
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

// The face is drawn at the message window's corner: keep the bust inside the
// window's rim, so that it never covers the border, and end it softly.
void clipToMessageWindow(Canvas& c) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // The distance is negative inside, so 0.5 minus it, clamped to 0..1, gives a one pixel soft
      // edge: half strength on the rim, full strength half a pixel within. The right side lies 40
      // pixels past the canvas, which leaves that edge to the fade below.
      float inside = std::clamp(0.5f - sdRoundRect(float(x), float(y), 10, 10, c.w + 40.0f, c.h - 14.0f, 24), 0.0f, 1.0f);
      // Full strength up to c.w - 32, half at c.w - 17 and nothing from c.w - 2.
      inside *= std::clamp((c.w - 2.0f - x) / 30.0f, 0.0f, 1.0f);  // the bust fades out before the text column
      uint8_t* p = c.at(x, y);
      p[3] = uint8_t(p[3] * inside + 0.5f);
    }
}

Canvas stage2Picture() {
  Canvas c(1280, 720);
  drawBackground("stage2", c);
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
  // Frame 0 is Open, 2 is Blink and the rest match the Smile of the still layer; larger frames
  // wrap, so 7 gives Blink.
  static const Expr exprs[5] = {Expr::Open, Expr::Smile, Expr::Blink, Expr::Smile, Expr::Smile};
  Canvas scene = stage2Picture();
  Canvas layer(600, 720);
  cselLayer(layer, ch, 0, exprs[frame % 5]);
  // The layer is 600 wide and goes at x 680, flush with the right edge at 1280. The crop at (900,
  // 136) is therefore the layer's own (220, 136). The cut replaces c, whose old size is read
  // first.
  drawCanvas(scene, layer, 680, 0);
  c = crop(scene, 900, 136, c.w, c.h);
}

void sceneBackground(Canvas& c, int k) {
  drawBackground(k == 0 ? "bg_studio" : k <= 2 ? "bg_locker" : "bg_park", c);
}

void sceneLayer(Canvas& c, int k, Expr e) {
  Look hero;
  hero.character = 0;
  // When character 0 is the main figure, two plain people fill the sides; otherwise she waves at
  // the right. These come first so that the main figure covers them, and they ignore e, so nothing
  // but the main figure differs between frames.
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
  // The table is indexed without a bound, so i must be 0 to 9; storyPictureCached clamps it first.
  static const int bgs[10] = {0, 1, 2, 3, 3, 0, 1, 2, 3, 0};
  sceneBackground(c, bgs[i]);
  Look a, b;
  a.character = 0;
  a.outfit = i % 10;
  a.pose = Pose::Wave;
  a.expr = Expr::Joy;
  // Adding 1 to i % 4 gives 1 to 4, so the partner is never character 0, who is already in the
  // picture. Picture 7 has partner 4 in outfit 21 % 10 = 1 beside character 0 in outfit 7.
  b.character = (i % 4) + 1;
  b.outfit = (i * 3) % 10;
  b.pose = Pose::Point;
  b.expr = Expr::Wink;
  drawCharacter(c, View{430, 260, 58}, a);
  drawCharacter(c, View{850, 260, 58}, b);
  scatterSparkles(c, {0, 0, 1280, 460}, 24, uint32_t(i * 77), kWhite, 8, 20);
  // The story's title in the top left corner, over the scene.
  TextStyle st = textStyle(48, kWhite, rgb(220, 80, 140), 5);
  st.bold = true;
  st.shadow = rgb(60, 20, 60, 0.35f);
  nameText(c, storyNames[i % 10], {16, 12, 560, 84}, st);
}

// The story pictures are shown full size and as thumbnails: draw each once.
const Canvas& storyPictureCached(int i) {
  // One flag per picture: threads that want the same one wait until it is finished, while
  // different ones can be drawn at the same time. The clamp comes before the flag is chosen, so 12
  // uses slot 9. The slots are static, so the returned reference stays valid after the call.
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
  // 256 by 144 is a fifth of 1280 by 720, so the proportions hold. The plate spans 4 to c.w - 10,
  // whose middle is (c.w - 6) / 2, hence the 6; the name field below has the same middle.
  float tw = 256, th = 144, tx = (c.w - 6 - tw) / 2, ty = 18;
  drawScaled(c, pic, tx, ty, tw, th);
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, tx, ty, tx + tw, ty + th, 4); }, 3, kWhite);
  Box room{20, 166, c.w - 26, 208};
  noteZone(c, room, "room");
  TextStyle st = textStyle(30, kWhite, darken(col, hov ? 0.3f : 0.55f), 4);
  st.bold = true;
  nameText(c, storyNames[i % 10], room, st);
}

void replayCard(Canvas& c, int ch, bool hov) {
  Col col = charColour(ch);
  plate(c, {4, 4, c.w - 10, c.h - 10}, lighten(col, hov ? 0.75f : 0.6f), lighten(col, hov ? 0.4f : 0.2f), hov ? kWhite : darken(col, 0.45f), 20, hov ? 0 : 5);
  if (hov)
    strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 8, 8, c.w - 14.0f, c.h - 14.0f, 16); }, 4, rgb(255, 240, 120));
  // Deep fields for what the game writes on the card, in white, magenta and
  // yellow: the date (80, 32) 20 px, the score (50, 56) 32 px over its label
  // (50, 88) 16 px, the tally label (200, 56) 16 px over the tally (224, 72) 40 px.
  auto field = [&](int x0, int y0, int x1, int y1, const char* zone) {
    float fx0 = x0, fy0 = y0, fx1 = x1, fy1 = y1;
    fillSdf(c, boxRect(fx0, fy0, fx1, fy1, 2), [=](float x, float y) { return sdRoundRect(x, y, fx0, fy0, fx1, fy1, 8); },
            withAlpha(rgb(60, 24, 64), 0.82f));
    noteZone(c, {x0, y0, x1, y1}, zone);
  };
  field(72, 27, 250, 57, "date");
  field(42, 52, 140, 110, "score");
  field(192, 52, 272, 116, "tally");
  Canvas head(c.w, c.h);
  drawHead(head, View{60, 258, 40}, ch, Expr::Smile);  // face at the lower left, under the score
  // The head has its own canvas so that its lowest 12 rows can be cut off before pasting; drawn
  // directly it could run over the card's bottom edge at c.h - 10.
  drawCanvas(c, crop(head, 0, 0, c.w, c.h - 12), 0, 0);
}

void padlock(Canvas& c) {
  float cx = c.w / 2.0f;
  // Taking the larger of the two distances keeps just the part of the ellipse above y 26, an arch.
  // The body drawn next starts at 24 and hides the cut.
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
    // A point at angle a and distance d, with the height squeezed to 0.7. A centre lies at most
    // 100 sideways, and with the capsule's radius of 26 that makes 126, inside the globe's 140.
    // Even distances make the pile denser near the middle.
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
  // Each k turns the bar by about 45 degrees, clockwise as y points down. The bar runs through the
  // centre to both sides, so k = 4 looks like k = 0; k = 1 puts the ends near (141, 141) and (59,
  // 59).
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
  // A plain rectangle would stick out of the circle at its corners, so each pixel is tested
  // against the circle and left transparent outside.
  fillRectPaint(c, {int(cx - r), int(cx) - 5, int(cx + r), int(cx) + 5}, [&](float x, float y) { return sdf(x, y) < 0 ? rgb(140, 40, 90) : Col{0, 0, 0, 0}; });
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdEllipse(x, y, cx - r * 0.4f, cx - r * 0.55f, r * 0.25f, r * 0.12f); }, withAlpha(kWhite, 0.8f));
}

void slotFrame(Canvas& c, Col col) {
  float w = c.w - 8.0f, h = c.h - 8.0f;
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 2, 2, w + 6, h + 6, 10); }, withAlpha(col, 0.85f));
  fillSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 7, 7, w + 1, h + 1, 6); }, withAlpha(kWhite, 0.75f));
  strokeSdf(c, {0, 0, c.w, c.h}, [=](float x, float y) { return sdRoundRect(x, y, 12, 12, w - 4, h - 4, 4); }, 2, withAlpha(col, 0.5f));
}

void label(Canvas& c, const std::string& text, Col col) {
  Box b{int(c.h * 0.5f), int(c.h * 0.15f), c.w - int(c.h * 0.5f), int(c.h * 0.8f)};
  ribbon(c, b, col);
  noteZone(c, {b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2}, "room");
  // The text may be c.w - 1.2 h wide while the ribbon is c.w - 1.0 h, so a tenth of the height
  // stays free at either end.
  float px = fitText(text, c.h * 0.4f, c.w - c.h * 1.2f, true);
  TextStyle st = textStyle(px, kWhite, darken(col, 0.5f), std::max(2.0f, px / 8));
  st.bold = true;
  drawText(c, text, c.w / 2.0f, c.h * 0.47f, st);
}

void titlePlate(Canvas& c, const std::string& text, Col col) {
  plate(c, {4, 8, c.w - 10, c.h - 12}, lighten(col, 0.5f), col, kWhite, (c.h - 20) * 0.4f, 5);
  noteZone(c, {7, 11, c.w - 13, c.h - 15}, "room");
  float px = fitText(text, c.h * 0.45f, c.w - 40, true);
  TextStyle st = textStyle(px, kWhite, darken(col, 0.5f), std::max(2.0f, px / 8));
  st.bold = true;
  // The plate reaches from 4 to c.w - 10 and from 8 to c.h - 12, so its middle lies 3 left of and
  // 2 above the canvas's.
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
  // The second distance cuts the ellipse at cy + 36 and keeps what lies below, a mouth with a flat
  // top.
  fillSdf(c, boxAround(cx, cy + 40, 20, 14, 2), [=](float x, float y) { return std::max(sdEllipse(x, y, cx, cy + 38, 16, 14), cy + 36 - y); }, rgb(200, 60, 90));
  fillSdf(c, boxAround(cx, cy - 150, 30, 30, 2), [=](float x, float y) { return sdStar(x, y, cx, cy - 150, 28, 12, 5, 0); }, kGold);
}

// The maker's logo mark: a heart in a ring of stars, assembled over frames 0..14.
void logoMark(Canvas& c, int f) {
  float cx = 176, cy = 240;
  // Growth is (f + 1) / 7, so the heart is about 29 pixels at frame 0 and reaches 200 at frame 6.
  // Frames 6 to 9 then swing the size by up to 8 percent: the factor is about 1.08 at frame 7 and
  // 0.92 at frame 9.
  float grow = std::min(1.0f, (f + 1) / 7.0f);  // frame 0 already shows a small heart
  float bounce = f >= 6 && f < 10 ? 1.0f + 0.08f * std::sin((f - 6) * 1.6f) : 1.0f;
  float size = 200 * grow * bounce;
  if (size > 4)
    shape(c, boxAround(cx, cy, size, size, 4), [=](float x, float y) { return sdHeart(x, y, cx, cy, size); },
          radial(cx - size * 0.2f, cy - size * 0.2f, size, kWhite, kPink), darken(kPink, 0.4f), std::max(2.0f, size / 40));
  // One star is added per frame from frame 5, and all eight stand at frame 12, so the sparkles
  // from 13 on find the ring closed.
  int stars = std::max(0, std::min(8, f - 4));
  for (int i = 0; i < stars; ++i) {
    float a = i * 0.785f, x = cx + std::cos(a) * 150, y = cy + std::sin(a) * 150;
    shape(c, boxAround(x, y, 22, 22, 3), [=](float px, float py) { return sdStar(px, py, x, y, 20, 9, 5, 0); }, kGold, darken(kGold, 0.5f), 2);
  }
  if (f >= 13) scatterSparkles(c, {20, 80, 330, 400}, 8, 1313, kWhite, 8, 16);
}

void vignette(Canvas& c) {
  fillAll(c, [=](float x, float y) {
    // Each part is zero in the middle area and rises to 1 over the last 60 pixels: x = 30 gives
    // 0.5. In the corners both count together, and the cap keeps alpha from passing 1.
    float dx = std::max(0.0f, std::max(60 - x, x - (c.w - 60.0f))) / 60, dy = std::max(0.0f, std::max(60 - y, y - (c.h - 60.0f))) / 60;
    float d = std::min(1.0f, hyp(dx, dy));
    return withAlpha(kWhite, d);
  });
}

}  // namespace

bool makeScenePicture(const std::string& n, Canvas& c) {
  int a = 0, b = 0;
  // This list has to match the names in drawBackground: a name entered just here would return true
  // with the canvas left unpainted.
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
  if (parse1(n, "face", a)) {
    face(c, a);
    clipToMessageWindow(c);
    return true;
  }
  if (parse2(n, "csel", a, b)) { cselLayer(c, a, b, Expr::Smile); return true; }
  // The letter e marks a portrait: csel2e1 is character 2, frame 1, and tchar3e2 is character 3,
  // frame 2. The fixed lengths allow one digit for each number.
  if (n.rfind("csel", 0) == 0 && n.size() == 7 && n[5] == 'e') { cselPortrait(c, n[4] - '0', n[6] - '0'); return true; }
  if (n.rfind("tchar", 0) == 0 && n.size() == 8 && n[6] == 'e') { scenePortrait(c, n[5] - '0', n[7] - '0'); return true; }
  if (parse2(n, "tchar", a, b)) { sceneLayer(c, a, Expr::Smile); return true; }
  if (n == "ending") {
    // All five on stage taking a bow; the bottom band stays for the message window.
    drawStage(c, 5);
    for (int i = 0; i < 5; ++i) {
      Look l;
      // Gives 3, 4, 0, 1, 2 from left to right at x 160 to 1120; i == 2, at x 640, also gets the
      // pose of its own.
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
  // The length tells the hovered picture: stbtn3 has 6 characters, stbtn3x has 7. The same holds
  // for cgbtn and rpbtn below; the digit is read from position 5.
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
  if (parse1(n, "item", a)) { drawItemCard(c, a); return true; }
  if (n == "mr_chara") { label(c, "キャラ", rgb(255, 120, 170)); return true; }
  if (n == "mr_song") { label(c, "きょく", rgb(110, 150, 255)); return true; }
  if (n == "mr_ecode") { label(c, "コーデ", rgb(180, 120, 230)); return true; }
  if (n == "mr_item") { label(c, "アイテム", rgb(250, 160, 50)); return true; }
  if (n == "mr_ageage") { label(c, "アゲアゲ", rgb(255, 110, 110)); return true; }
  // The size test must come before the compare: for mr_ alone, 3 - 5 would wrap around to a huge
  // position.
  if (n.rfind("mr_", 0) == 0 && n.size() > 5 && n.compare(n.size() - 5, 5, "_waku") == 0) {
    slotFrame(c, n == "mr_chara_waku" ? rgb(255, 120, 170) : n == "mr_song_waku" ? rgb(110, 150, 255)
                 : n == "mr_ecode_waku" ? rgb(180, 120, 230) : rgb(255, 110, 110));
    return true;
  }
  if (n == "pt_result" || n == "pt_code" || n == "pt_kirra" || n == "pt_bonus") {
    const char* t = n == "pt_result" ? "トータル" : n == "pt_code" ? "コーデボーナス" : n == "pt_kirra" ? "ライブポイント" : "ポイントへんかん";
    // The game writes "%10d" at plate (64, 54) - (224, 86); its sparkle burst is centred on (160, 70).
    plate(c, {4, 4, c.w - 10, c.h - 8}, rgb(255, 190, 220, 0.95f), rgb(255, 140, 190, 0.95f), kWhite, 22, 4);
    fillSdf(c, {0, 0, c.w, c.h}, [](float x, float y) { return sdRoundRect(x, y, 56, 50, 232, 90, 10); }, rgb(255, 252, 253));
    noteZone(c, {56, 50, 232, 90}, "value");
    TextStyle st = textStyle(fitText(t, 28, 360, true), kWhite, rgb(170, 30, 90), 4);
    st.bold = true;
    drawText(c, t, 210, 27, st);
    st.px = 26;
    drawText(c, "pt", 244, 72, st, Align::Left);
    return true;
  }
  if (n == "status") {
    plate(c, {30, 240, 530, 650}, rgb(255, 255, 255, 0.92f), rgb(255, 230, 242, 0.92f), rgb(255, 150, 200), 26, 5);
    TextStyle st = textStyle(24, rgb(200, 40, 110), kWhite, 3);
    st.bold = true;
    drawText(c, "アイドルランク", 292, 262, st);
    // The game writes the points "%10d" at (204, 530) and the points to the next rank at (204, 600).
    for (int top : {530, 600}) {
      float y0 = top - 4.0f, y1 = top + 36.0f;
      fillSdf(c, boxRect(196, y0, 372, y1, 2), [=](float x, float y) { return sdRoundRect(x, y, 196, y0, 372, y1, 20); },
              rgb(255, 255, 255, 0.85f));
      noteZone(c, {196, top - 4, 372, top + 36}, top == 530 ? "points" : "next");
    }
    drawText(c, "ポイント", 116, 546, st, Align::Centre);
    st.px = 18;
    drawText(c, "つぎのランクまで", 116, 616, st, Align::Centre);
    return true;
  }
  if (n == "rankup") {
    // Drawn at (412, 470), beside the rank name centred on x 292 (up to x 448):
    // the lettering keeps to the picture's right 192 pixels.
    Canvas lettering(192, c.h);
    {
      // The shift gets the same offset at which the lettering is pasted below, and the inner
      // braces end its life before the paste.
      PictureLogShift shift(lettering, c.w - 192, 0);
      bannerText(lettering, "RANK UP!", rgb(255, 240, 120), rgb(255, 150, 40), 46);
    }
    drawCanvas(c, lettering, c.w - 192, 0);
    return true;
  }
  return false;
}

}  // namespace content
