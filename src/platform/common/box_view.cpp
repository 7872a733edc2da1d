// Message boxes and the about box: layout (caption bar, icon or picture,
// wrapped text, buttons, all centred over the window), the key and pointer
// state machine, and the drawing, icons included (painted in code with 4 x 4
// supersampling). Shares the palette and bevels of the menu view.
#include "platform/common/box_view.h"

#include <algorithm>
#include <cmath>

#include "platform/common/glyphs.h"
#include "platform/common/menu_view.h"
#include "platform/common/sjis.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr int BORDER = 3;
constexpr int CAPTION_HEIGHT = 18;
constexpr int MARGIN = 12;
constexpr int ICON_SIZE = 32;
constexpr int LINE_HEIGHT = MENU_TEXT_CELL + 4;
constexpr int MAX_TEXT_WIDTH = 520;
constexpr int BUTTON_W = 75, BUTTON_H = 23, BUTTON_GAP = 8;
constexpr int ABOUT_CELL = 16;
constexpr int ABOUT_TEXT_W = 150;
constexpr int ABOUT_PICTURE_W = 172, ABOUT_PICTURE_H = 208;  // without artwork
// Colours are 0x00BBGGRR, the byte order of a Windows COLORREF: the caption runs from a dark blue
// (red 0x0A, blue 0x6A) to a light one (red 0xA6, blue 0xF0).
constexpr uint32_t CAPTION_FROM = 0x006A240A, CAPTION_TO = 0x00F0CAA6;

// The right and bottom edges are outside, so rectangles that touch never both claim a point.
bool inside(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Splits the text at line breaks and wraps each line at maxWidth.
std::vector<std::string> wrapText(const char* sjis, int maxWidth) {
  // Starts with one empty line, so lines.back() is valid from the first character on and a null or
  // empty text still yields one line.
  std::vector<std::string> lines(1);
  int width = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(sjis ? sjis : "");
  while (*p) {
    // Dropped, so that "\r\n" counts as a single break.
    if (*p == '\r') {
      ++p;
      continue;
    }
    if (*p == '\n') {
      lines.emplace_back();
      width = 0;
      ++p;
      continue;
    }
    // A lead byte right before the terminator is taken as one byte; stepping two would carry p
    // past the end of the string.
    int len = isSjisLeadByte(*p) && p[1] ? 2 : 1;
    std::string ch(reinterpret_cast<const char*>(p), len);
    int w = measureTextSjis(ch.c_str(), MENU_TEXT_CELL);
    // Breaks between any two characters, not at words, and never inside a double-byte one. A
    // character wider than maxWidth still goes onto an empty line, so no empty lines are added for
    // it.
    if (width + w > maxWidth && !lines.back().empty()) {
      lines.emplace_back();
      width = 0;
    }
    lines.back() += ch;
    width += w;
    p += len;
  }
  return lines;
}

void addButton(BoxView& box, BoxAnswer answer, const char* utf8) {
  BoxButton b;
  b.answer = answer;
  // Labels are written in UTF-8 here but measured and drawn as Shift-JIS. The letter after &
  // becomes the key that boxHandle compares with.
  parseMnemonic(utf8ToSjis(utf8).c_str(), b.text, b.mnemonicAt, b.mnemonic);
  box.buttons.push_back(b);
}

// Frame, caption bar and close box around a client area of w x h.
void placeFrame(BoxView& box, int w, int h, int areaWidth, int areaHeight) {
  int captionW = measureTextSjis(box.caption.c_str(), MENU_TEXT_CELL) + 48;
  // A long caption may widen the box beyond the w asked for, so callers must take the client width
  // from captionBar afterwards.
  w = std::max(w, captionW);
  // The extra pixel is the gap row between caption bar and client area, which clientTop skips. A
  // client of 160 x 100 gives a frame of 166 x 125, placed at (237, 177) in a 640 x 480 area.
  int fw = w + 2 * BORDER, fh = h + 2 * BORDER + CAPTION_HEIGHT + 1;
  int x = (areaWidth - fw) / 2, y = (areaHeight - fh) / 2;
  box.frame = Rect{x, y, x + fw, y + fh};
  box.captionBar = Rect{x + BORDER, y + BORDER, x + fw - BORDER, y + BORDER + CAPTION_HEIGHT};
  box.closeButton = Rect{box.captionBar.right - 18, box.captionBar.top + 2, box.captionBar.right - 2,
                         box.captionBar.bottom - 2};
}

int clientLeft(const BoxView& box) { return box.frame.left + BORDER; }
int clientTop(const BoxView& box) { return box.captionBar.bottom + 1; }

// Buttons in a row at top (client coordinates), centred, or rightMargin
// pixels in from the right when that is not negative.
void layoutButtons(BoxView& box, int clientW, int top, int rightMargin) {
  int n = static_cast<int>(box.buttons.size());
  // Gaps lie only between buttons: one button takes 75 pixels, two take 75 + 8 + 75 = 158.
  int total = n * BUTTON_W + (n - 1) * BUTTON_GAP;
  int x = rightMargin >= 0 ? clientLeft(box) + clientW - rightMargin - total
                           : clientLeft(box) + (clientW - total) / 2;
  int y = clientTop(box) + top;
  for (BoxButton& b : box.buttons) {
    b.rect = Rect{x, y, x + BUTTON_W, y + BUTTON_H};
    x += BUTTON_W + BUTTON_GAP;
  }
}

// Works in two passes: sizes first, from the wrapped text and the buttons already in the box, then
// screen rectangles once placeFrame has fixed the frame. The buttons must therefore be added
// before this runs.
void openMessage(BoxView& box, const char* textSjis, int areaWidth, int areaHeight) {
  box.lines = wrapText(textSjis, MAX_TEXT_WIDTH);
  int textW = 0;
  for (const std::string& l : box.lines)
    textW = std::max(textW, measureTextSjis(l.c_str(), MENU_TEXT_CELL));
  int textH = static_cast<int>(box.lines.size()) * LINE_HEIGHT;
  bool hasIcon = box.kind != BoxKind::Ok;
  int textX = MARGIN + (hasIcon ? ICON_SIZE + MARGIN : 0);
  // The body is as tall as the larger of text and icon; the shorter text is centred against the
  // icon further down. A text 16 high beside the 32 pixel icon starts 8 pixels lower.
  int bodyH = std::max(textH, hasIcon ? ICON_SIZE : 0);
  int n = static_cast<int>(box.buttons.size());
  int buttonsW = n * BUTTON_W + (n - 1) * BUTTON_GAP;
  // The widest need wins: text with its margins, the button row (158 + 24 = 182 for two buttons)
  // or the minimum of 160.
  int clientW = std::max({textX + textW + MARGIN + 8, buttonsW + 2 * MARGIN, 160});
  int clientH = MARGIN + bodyH + 16 + BUTTON_H + MARGIN;
  placeFrame(box, clientW, clientH, areaWidth, areaHeight);
  // Read back because placeFrame may have widened the client area; the buttons are centred in the
  // real width.
  clientW = box.captionBar.right - box.captionBar.left;
  int cx = clientLeft(box), cy = clientTop(box);
  if (hasIcon)
    box.icon = Rect{cx + MARGIN, cy + MARGIN, cx + MARGIN + ICON_SIZE, cy + MARGIN + ICON_SIZE};
  int textTop = cy + MARGIN + (bodyH - textH) / 2;
  box.textArea = Rect{cx + textX, textTop, cx + textX + textW, textTop + textH};
  layoutButtons(box, clientW, MARGIN + bodyH + 16, -1);
}

void openAbout(BoxView& box, int areaWidth, int areaHeight) {
  const AboutBoxContent& c = aboutBoxContent();
  // Caption, title, version and picture size each fall back on their own, so partly filled content
  // still gives a complete box.
  box.caption = !c.captionSjis.empty() ? c.captionSjis : utf8ToSjis("バージョン情報");
  box.lines = {!c.titleSjis.empty() ? c.titleSjis : utf8ToSjis("そら☆べに"),
               !c.versionSjis.empty() ? c.versionSjis : "Version 1.0"};
  int pw = c.picture.width > 0 ? c.picture.width : ABOUT_PICTURE_W;
  int ph = c.picture.height > 0 ? c.picture.height : ABOUT_PICTURE_H;
  int textW = ABOUT_TEXT_W;
  for (const std::string& l : box.lines) textW = std::max(textW, measureTextSjis(l.c_str(), ABOUT_CELL));
  int clientW = 10 + pw + 10 + textW + 10;
  // Tall enough for the picture, or for two text lines with the button below. Without artwork that
  // is max(208, 44 + 16 + 23 = 83) + 20 = 228.
  int clientH = 10 + std::max(ph, 2 * (ABOUT_CELL + 6) + 16 + BUTTON_H) + 10;
  placeFrame(box, clientW, clientH, areaWidth, areaHeight);
  clientW = box.captionBar.right - box.captionBar.left;
  int cx = clientLeft(box), cy = clientTop(box);
  box.icon = Rect{cx + 10, cy + 10, cx + 10 + pw, cy + 10 + ph};
  // Anchored to the right edge, so extra width from a long caption opens between picture and text.
  box.textArea =
      Rect{cx + clientW - 10 - textW, cy + 10, cx + clientW - 10, cy + 10 + 2 * (ABOUT_CELL + 6)};
  layoutButtons(box, clientW, clientH - 10 - BUTTON_H, 10);
}

// ---- painting ------------------------------------------------------------

void blend(Surface& s, int x, int y, uint32_t colorRef, float a) {
  // Clipping happens per pixel, so a shape may hang over the edge of the surface without writing
  // outside it.
  if (x < 0 || y < 0 || x >= s.width || y >= s.height || a <= 0) return;
  a = std::min(a, 1.0f);
  uint8_t* p = s.at(x, y);
  // Pixels are stored blue first, so the high byte of the colour goes to p[0].
  const int c[3] = {static_cast<int>((colorRef >> 16) & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                    static_cast<int>(colorRef & 0xFF)};
  // Mixes by coverage and rounds: 255 over 0 at a = 0.25 gives 64. The fourth byte of the pixel
  // stays as it was.
  for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * a + p[k] * (1 - a)));
}

// Paints colour where shape(u, v) holds, u and v in 0..size, 4 x 4 samples a pixel.
template <typename Shape>
void paintShape(Surface& s, int x0, int y0, int size, uint32_t colour, Shape shape) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions. The share that hits
      // becomes the opacity, so 8 hits of 16 blend at one half and smooth the edge.
      int hits = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
          if (shape(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4)) ++hits;
      blend(s, x0 + x, y0 + y, colour, hits / 16.0f);
    }
}

// The warning triangle in a 32 x 32 box (apex up), shrunk by inset pixels.
bool inTriangle(float u, float v, float inset) {
  float top = 2 + inset * 1.8f, bottom = 30 - inset;
  if (v < top || v > bottom) return false;
  // The half width grows linearly from 0 at the apex to 15 - inset at the base. Without inset, row
  // 16 is halfway down and reaches 7.5 to each side of the middle.
  float half = (v - top) / (bottom - top) * (15 - inset);
  return std::fabs(u - 16) <= half;
}

void drawWarningIcon(Surface& s, int x, int y) {
  // The passes paint over each other, so their order matters: the black triangle, a smaller amber
  // one that leaves a black border, then the exclamation mark.
  paintShape(s, x, y, ICON_SIZE, 0x00000000, [](float u, float v) { return inTriangle(u, v, 0); });
  paintShape(s, x, y, ICON_SIZE, 0x0000CCFF, [](float u, float v) { return inTriangle(u, v, 1.5f); });
  paintShape(s, x, y, ICON_SIZE, 0x00000000, [](float u, float v) {
    // The half width shrinks from 1.8 at row 11 to 1.14 at row 22.
    bool stem = v >= 11 && v <= 22 && std::fabs(u - 16) <= 1.8f - (v - 11) * 0.06f;  // tapering down
    bool dot = (u - 16) * (u - 16) + (v - 25.5f) * (v - 25.5f) <= 4.0f;
    return stem || dot;
  });
}

void drawInfoIcon(Surface& s, int x, int y) {
  auto disc = [](float r) {
    // The radius is captured by value because the returned test is used after this call has ended.
    return [r](float u, float v) { return (u - 16) * (u - 16) + (v - 16) * (v - 16) <= r * r; };
  };
  // A white disc under a slightly smaller blue one leaves a white rim; the highlight and the
  // letter follow on top.
  paintShape(s, x, y, ICON_SIZE, 0x00FFFFFF, disc(15.5f));
  paintShape(s, x, y, ICON_SIZE, 0x00C85A00, disc(14.0f));
  paintShape(s, x, y, ICON_SIZE, 0x00F0A040, [](float u, float v) {
    return (u - 13) * (u - 13) + (v - 12) * (v - 12) <= 36.0f &&
           (u - 16) * (u - 16) + (v - 16) * (v - 16) <= 12.0f * 12.0f;
  });
  paintShape(s, x, y, ICON_SIZE, 0x00FFFFFF, [](float u, float v) {
    bool dot = (u - 16) * (u - 16) + (v - 9) * (v - 9) <= 5.0f;
    bool stem = u >= 14 && u <= 18 && v >= 13 && v <= 24;
    bool foot = u >= 12 && u <= 20 && v >= 23 && v <= 25;
    return dot || stem || foot;
  });
}

// Our own about picture for when the game handed none over: an evening sky
// over a hill, with one big star.
void drawFallbackPicture(Surface& s, Rect r) {
  int w = r.right - r.left, h = r.bottom - r.top;
  for (int y = 0; y < h; ++y) {
    // Runs from 0 in the top row to 1 in the bottom row; the max keeps a picture one pixel high
    // from dividing by zero. The colour goes from (40, 40, 120) to (220, 80, 80) in red, green,
    // blue.
    float t = static_cast<float>(y) / std::max(1, h - 1);
    uint32_t rr = static_cast<uint32_t>(40 + 180 * t), gg = static_cast<uint32_t>(40 + 40 * t),
             bb = static_cast<uint32_t>(120 - 40 * t);
    fillRect(s, Rect{r.left, r.top + y, r.right, r.top + y + 1}, bb << 16 | gg << 8 | rr);
  }
  for (int x = 0; x < w; ++x) {
    float fx = static_cast<float>(x) / w;
    // The hill's edge lies at 0.82 of the height at the sides and rises to about 0.74 in the
    // middle: rows 170 and 153 of 208.
    int hill = static_cast<int>(h * (0.82f - 0.08f * std::sin(fx * 3.1f)));
    fillRect(s, Rect{r.left + x, r.top + hill, r.left + x + 1, r.bottom}, 0x00302018);
  }
  // The star's square is half the shorter side, 86 pixels for a picture of 172 x 208, and is
  // centred across the width.
  int size = std::min(w, h) / 2;
  paintShape(s, r.left + (w - size) / 2, r.top + h / 5, size, 0x0080F0FF, [size](float u, float v) {
    return pointInStar(u, v, size / 2.0f, size / 2.0f, size * 0.5f, size * 0.2f);
  });
}

void drawCaption(Surface& s, const BoxView& box) {
  const Rect& c = box.captionBar;
  int w = std::max(1, c.right - c.left);
  for (int x = c.left; x < c.right; ++x) {
    float t = static_cast<float>(x - c.left) / w;
    uint32_t col = 0;
    // Each colour byte is interpolated separately; mixing the packed value would let one channel
    // carry into the next.
    for (int k = 0; k < 3; ++k) {
      int a = (CAPTION_FROM >> (8 * k)) & 0xFF, b = (CAPTION_TO >> (8 * k)) & 0xFF;
      col |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << (8 * k);
    }
    fillRect(s, Rect{x, c.top, x + 1, c.bottom}, col);
  }
  // The caption in bold, as on a classic title bar: struck twice, a pixel apart.
  for (int dx = 0; dx < 2; ++dx)
    drawTextSjis(s, c.left + 4 + dx, c.top + 2, box.caption.c_str(), MENU_TEXT_CELL, UI_LIGHT);
  // Close box: grey (unusable) in the Yes/No box, which has no cancel.
  const Rect& b = box.closeButton;
  fillRect(s, b, UI_FACE);
  if (box.closePressed)
    drawBevel(s, b, UI_DARK, UI_LIGHT);
  else
    drawRaisedFrame(s, b);
  bool usable = box.kind != BoxKind::YesNoWarn;
  int x0 = b.left + 4 + (box.closePressed ? 1 : 0), y0 = b.top + 3 + (box.closePressed ? 1 : 0);
  // An unusable cross is drawn twice: a light copy one pixel down and right, then the grey one
  // over it, which looks engraved. A usable cross skips the first pass.
  for (int pass = usable ? 1 : 0; pass < 2; ++pass) {
    uint32_t col = pass == 0 ? UI_LIGHT : (usable ? UI_TEXT : UI_SHADOW);
    int d = pass == 0 ? 1 : 0;
    // Seven rows of two strokes, each two pixels wide, one moving right and one moving left; they
    // cross in the middle row, i = 3.
    for (int i = 0; i < 7; ++i) {
      fillRect(s, Rect{x0 + i + d, y0 + i + d, x0 + i + d + 2, y0 + i + d + 1}, col);
      fillRect(s, Rect{x0 + 6 - i + d, y0 + i + d, x0 + 8 - i + d, y0 + i + d + 1}, col);
    }
  }
}

void drawButton(Surface& s, const BoxView& box, int i) {
  const BoxButton& b = box.buttons[i];
  Rect r = b.rect;
  // Shown pressed only while the pointer is over the button; dragging off it raises it again,
  // matching what a release there would do.
  bool down = box.pressed == i && box.pressedInside;
  bool isDefault = box.focus == i;
  fillRect(s, r, UI_FACE);
  if (isDefault) {
    drawBevel(s, r, UI_TEXT, UI_TEXT);
    // The default button's dark outline takes the outermost pixel, so the bevels move in by one.
    r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  if (down) {
    drawBevel(s, r, UI_SHADOW, UI_SHADOW);
  } else {
    drawBevel(s, r, UI_LIGHT, UI_DARK);
    drawBevel(s, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, UI_FACE, UI_SHADOW);
  }
  int tw = measureTextSjis(b.text.c_str(), MENU_TEXT_CELL);
  int tx = (b.rect.left + b.rect.right - tw) / 2 + (down ? 1 : 0);
  int ty = (b.rect.top + b.rect.bottom - MENU_TEXT_CELL) / 2 + (down ? 1 : 0);
  drawMnemonicText(s, tx, ty, b.text, b.mnemonicAt, UI_TEXT);
  if (isDefault) {  // the dotted focus rectangle
    Rect f{b.rect.left + 4, b.rect.top + 4, b.rect.right - 4, b.rect.bottom - 4};
    for (int x = f.left; x < f.right; x += 2) {
      fillRect(s, Rect{x, f.top, x + 1, f.top + 1}, UI_TEXT);
      fillRect(s, Rect{x, f.bottom - 1, x + 1, f.bottom}, UI_TEXT);
    }
    for (int y = f.top; y < f.bottom; y += 2) {
      fillRect(s, Rect{f.left, y, f.left + 1, y + 1}, UI_TEXT);
      fillRect(s, Rect{f.right - 1, y, f.right, y + 1}, UI_TEXT);
    }
  }
}

int buttonAt(const BoxView& box, int x, int y) {
  for (size_t i = 0; i < box.buttons.size(); ++i)
    if (inside(box.buttons[i].rect, x, y)) return static_cast<int>(i);
  return -1;
}

BoxOutcome answer(BoxAnswer a) {
  BoxOutcome out;
  out.answered = true;
  out.answer = a;
  out.redraw = true;
  return out;
}

}  // namespace

bool pointInStar(float x, float y, float cx, float cy, float outer, float inner) {
  float px[10], py[10];
  // Ten corners 36 degrees apart, alternating between the outer and inner radius. The first angle
  // is -90 degrees, which points up because y grows downwards.
  for (int i = 0; i < 10; ++i) {
    float radius = i % 2 ? inner : outer, a = -1.5707963f + i * 0.6283185f;
    px[i] = cx + radius * std::cos(a);
    py[i] = cy + radius * std::sin(a);
  }
  bool in = false;  // even-odd crossings of the ten edges
  // An edge counts only if its ends lie on different sides of y, with a corner exactly at y
  // counted on one fixed side. That also skips horizontal edges, so the division never has a zero
  // divisor.
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
      in = !in;
  return in;
}

BoxKind boxKindOf(BoxStyle style) {
  switch (style) {
    case BoxStyle::OkInfo: return BoxKind::OkInfo;
    case BoxStyle::YesNoWarnDefaultNo: return BoxKind::YesNoWarn;
    case BoxStyle::Ok: break;
  }
  // Reached by the plain Ok style and by any value outside the enumeration, which thus gets a box
  // with a single button.
  return BoxKind::Ok;
}

void openBox(BoxView& box, BoxKind kind, const char* textSjis, const char* captionSjis, int areaWidth,
             int areaHeight) {
  // Starts from a fresh view, so no button, pressed state or rectangle of an earlier box remains.
  box = BoxView{};
  box.kind = kind;
  box.caption = captionSjis ? captionSjis : "";
  // Buttons come before the layout, which needs their number for the width and their entries to
  // place them.
  if (kind == BoxKind::YesNoWarn) {
    addButton(box, BoxAnswer::Yes, "はい(&Y)");
    addButton(box, BoxAnswer::No, "いいえ(&N)");
    box.focus = 1;  // No is the default
  } else {
    addButton(box, BoxAnswer::Ok, "OK");
  }
  // The about box takes its caption and lines from aboutBoxContent, so the text and caption passed
  // in have no effect on it.
  if (kind == BoxKind::About)
    openAbout(box, areaWidth, areaHeight);
  else
    openMessage(box, textSjis, areaWidth, areaHeight);
}

// Applies one event to the box and reports whether it was answered and whether it needs drawing
// again. Keys answer at once; the pointer answers on release, so a press can still be taken back
// by dragging away.
BoxOutcome boxHandle(BoxView& box, const BoxEvent& e) {
  BoxOutcome out;
  bool yesNo = box.kind == BoxKind::YesNoWarn;
  int n = static_cast<int>(box.buttons.size());
  switch (e.input) {
    case BoxInput::Key:
      switch (e.key) {
        case BoxKey::Enter:
        case BoxKey::Space: return answer(box.buttons[box.focus].answer);
        case BoxKey::Escape:
          // The Yes/No box has no cancel: Escape is ignored there, as is the close box, and the
          // user has to choose. Elsewhere both mean Ok.
          if (!yesNo) return answer(BoxAnswer::Ok);
          break;
        case BoxKey::Char: {
          char c = e.ch >= 'a' && e.ch <= 'z' ? static_cast<char>(e.ch - 'a' + 'A') : e.ch;
          // Mnemonics are compared in upper case, so y and Y both answer Yes. A button without one
          // holds 0 and must not match.
          for (const BoxButton& b : box.buttons)
            if (b.mnemonic && b.mnemonic == c) return answer(b.answer);
          break;
        }
        case BoxKey::Tab:
        case BoxKey::Right:
        case BoxKey::Left:
          if (n > 1) {
            // Left adds n - 1 in place of subtracting 1, which keeps the remainder from going
            // negative: with two buttons, focus 0 moves to (0 + 1) % 2 = 1.
            box.focus = (box.focus + (e.key == BoxKey::Left ? n - 1 : 1)) % n;
            out.redraw = true;
          }
          break;
        case BoxKey::None: break;
      }
      break;
    case BoxInput::Press: {
      int i = buttonAt(box, e.x, e.y);
      if (i >= 0) {
        box.pressed = i;
        box.pressedInside = true;
        // The focus follows the press at once and stays there even if the release lands elsewhere,
        // so Enter then answers with this button.
        box.focus = i;
        out.redraw = true;
      } else if (!yesNo && inside(box.closeButton, e.x, e.y)) {
        box.closePressed = true;
        out.redraw = true;
      }
      break;
    }
    case BoxInput::Move:
      if (box.pressed >= 0) {
        bool in = inside(box.buttons[box.pressed].rect, e.x, e.y);
        // Redraws only when the pointer crosses the button's edge, not on every move.
        out.redraw = in != box.pressedInside;
        box.pressedInside = in;
      }
      break;
    case BoxInput::Release: {
      // Remembered before the pressed state is cleared, since both the redraw and the answer
      // depend on it. The state is cleared first so that no return path leaves a button held.
      int i = box.pressed;
      bool closeHit = box.closePressed && inside(box.closeButton, e.x, e.y);
      out.redraw = i >= 0 || box.closePressed;
      box.pressed = -1;
      box.pressedInside = false;
      box.closePressed = false;
      // Counts only on the button where the press began; releasing over another one answers
      // nothing.
      if (i >= 0 && inside(box.buttons[i].rect, e.x, e.y)) return answer(box.buttons[i].answer);
      if (closeHit) return answer(BoxAnswer::Ok);
      break;
    }
  }
  return out;
}

void drawBox(Surface& s, const BoxView& box) {
  const Rect& f = box.frame;
  fillRect(s, f, UI_FACE);
  drawRaisedFrame(s, f);
  drawCaption(s, box);
  if (box.kind == BoxKind::About) {
    const AboutBoxContent& c = aboutBoxContent();
    // openAbout sized the icon rectangle from this same content; without a usable picture the
    // painted one fills that rectangle.
    if (c.picture.width > 0 && c.picture.height > 0)
      blitRect(s, box.icon.left, box.icon.top, c.picture, Rect{0, 0, c.picture.width, c.picture.height});
    else
      drawFallbackPicture(s, box.icon);
    int y = box.textArea.top;
    for (const std::string& l : box.lines) {
      int w = measureTextSjis(l.c_str(), ABOUT_CELL);
      // Lines end flush at the right edge of the text area, above the button.
      drawTextSjis(s, box.textArea.right - w, y, l.c_str(), ABOUT_CELL, UI_TEXT);
      y += ABOUT_CELL + 6;
    }
  } else {
    if (box.kind == BoxKind::YesNoWarn) drawWarningIcon(s, box.icon.left, box.icon.top);
    if (box.kind == BoxKind::OkInfo) drawInfoIcon(s, box.icon.left, box.icon.top);
    int y = box.textArea.top;
    for (const std::string& l : box.lines) {
      // A line is four pixels taller than its text cell; the offset of 2 centres the text in it.
      drawTextSjis(s, box.textArea.left, y + 2, l.c_str(), MENU_TEXT_CELL, UI_TEXT);
      y += LINE_HEIGHT;
    }
  }
  for (size_t i = 0; i < box.buttons.size(); ++i) drawButton(s, box, static_cast<int>(i));
}

}  // namespace plat
