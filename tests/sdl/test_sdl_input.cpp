// The SDL backend's input path on SDL's dummy video driver: SDL events
// pushed into SDL's queue come out of the shared queue as the game's
// messages (client coordinates below the bar, key-downs with their chars,
// Alt + key as a system char, repeats), clicks on the bar and on an open
// drop-down never reach the game, and the key that answered a box is
// swallowed until it is released.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/common/sjis.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace {

std::vector<std::string> seen;

std::string describe(const plat::Msg& m) {
  using plat::MsgKind;
  const char* name = "other";
  switch (m.kind) {
    case MsgKind::MouseMove: name = "move"; break;
    case MsgKind::LeftDown: name = "left"; break;
    case MsgKind::RightDown: name = "right"; break;
    case MsgKind::KeyDown: name = "key"; break;
    case MsgKind::Char: name = "char"; break;
    case MsgKind::SysChar: name = "syschar"; break;
    case MsgKind::Command: name = "command"; break;
    case MsgKind::Close: name = "close"; break;
    default: break;
  }
  std::string s = std::string(name) + " " + std::to_string(m.a);
  if (m.kind == MsgKind::MouseMove || m.kind == MsgKind::LeftDown || m.kind == MsgKind::RightDown)
    s += " " + std::to_string(m.b);
  if (m.shift) s += " shift";
  if (m.repeat) s += " repeat";
  return s;
}

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const char* const texts[] = {"ファイル(&F)", "終了(&X)", "ヘルプ(&H)", "バージョン情報(&A)..."};
    for (const char* t : texts) sjis.push_back(plat::utf8ToSjis(t));
    const plat::MenuItemSpec items[] = {{0, sjis[0].c_str(), 0}, {105, sjis[1].c_str(), 1},
                                        {0, sjis[2].c_str(), 0}, {104, sjis[3].c_str(), 1}};
    bool first = plat::sdl::st.window == nullptr;
    ASSERT_TRUE(plat::createMainWindow(plat::utf8ToSjis("t").c_str(), items, 4));
    if (first) SDL_GetWindowSize(plat::sdl::st.window, &createdW, &createdH);
    // SDL's dummy display is 1024 x 768, smaller than the window: the tests
    // below run at 1:1 unless they resize it themselves.
    SDL_SetWindowSize(plat::sdl::st.window, 1280, 740);
    plat::showMainWindow();
    drain();
  }

  // Every message that is waiting, in retrieval order (paints left out).
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    plat::Msg m;
    while (plat::peekMessage(m, false, plat::tickMs()))
      if (m.kind != plat::MsgKind::Paint) out.push_back(describe(m));
    return out;
  }

  static void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool down = true, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(plat::sdl::st.window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  static void pointer(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(plat::sdl::st.window);
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(plat::sdl::st.window);
      e.button.button = button;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void click(int x, int y) {
    pointer(SDL_MOUSEBUTTONDOWN, x, y);
    pointer(SDL_MOUSEBUTTONUP, x, y);
  }
  // The centre of a menu node's row, in window coordinates.
  static SDL_Point centreOf(int id, const char* titleUtf8 = nullptr) {
    const plat::Menu& menu = plat::sdl::st.menu;
    for (const plat::MenuNode& n : menu.nodes)
      if ((id > 0 && n.id == id) || (titleUtf8 && n.text == plat::utf8ToSjis(titleUtf8)))
        return SDL_Point{(n.rect.left + n.rect.right) / 2, (n.rect.top + n.rect.bottom) / 2};
    ADD_FAILURE() << "no menu node " << id;
    return SDL_Point{0, 0};
  }

  std::vector<std::string> sjis;
  static int createdW, createdH;  // the window as it was made, before any resize
};
int SdlInput::createdW = 0, SdlInput::createdH = 0;

using Seq = std::vector<std::string>;

}  // namespace

TEST_F(SdlInput, KeysBecomeKeyDownsWithTheirCharsAndAltKeysSystemChars) {
  struct Case { SDL_Keycode sym; Uint16 mod; bool repeat; Seq want; };
  const Case cases[] = {
      {SDLK_a, KMOD_NONE, false, {"key 65", "char 97"}},
      {SDLK_a, KMOD_LSHIFT, false, {"key 65 shift", "char 65"}},
      {SDLK_a, KMOD_NONE, true, {"key 65 repeat", "char 97"}},  // auto-repeat: the pair again
      {SDLK_RETURN, KMOD_NONE, false, {"key 13", "char 13"}},
      {SDLK_KP_ENTER, KMOD_NONE, false, {"key 13", "char 13"}},
      {SDLK_SPACE, KMOD_NONE, false, {"key 32", "char 32"}},
      {SDLK_ESCAPE, KMOD_NONE, false, {"key 27", "char 27"}},
      {SDLK_BACKSPACE, KMOD_NONE, false, {"key 8", "char 8"}},
      {SDLK_TAB, KMOD_NONE, false, {"key 9", "char 9"}},
      {SDLK_TAB, KMOD_RSHIFT, false, {"key 9 shift", "char 9"}},           // Shift+Tab
      {SDLK_RETURN, KMOD_LSHIFT, true, {"key 13 shift repeat", "char 13"}},
      {SDLK_c, KMOD_LCTRL, false, {"key 67", "char 3"}},
      {SDLK_1, KMOD_LSHIFT, false, {"key 49 shift", "char 33"}},
      {SDLK_F1, KMOD_NONE, false, {"key 112"}},
      {SDLK_LEFT, KMOD_NONE, false, {"key 37"}},  // the arrows: no character
      {SDLK_UP, KMOD_NONE, false, {"key 38"}},
      {SDLK_RIGHT, KMOD_NONE, true, {"key 39 repeat"}},
      {SDLK_DOWN, KMOD_NONE, false, {"key 40"}},
      {SDLK_SLASH, KMOD_LALT, false, {"syschar 47"}},                 // the accelerators
      {SDLK_SLASH, KMOD_LALT | KMOD_LSHIFT, false, {"syschar 63"}},
      {SDLK_x, KMOD_LALT, false, {"syschar 120"}},                    // no title's mnemonic
  };
  for (const Case& c : cases) {
    key(c.sym, c.mod, true, c.repeat);
    EXPECT_EQ(drain(), c.want) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    key(c.sym, c.mod, false);
    EXPECT_EQ(drain(), Seq{});
  }
}

// A press carries Shift as the key events before it in the queue left it,
// not as the keyboard stands when the game reads the press: Shift let go
// right after a click, in the same batch of events, still came with it.
TEST_F(SdlInput, APressCarriesTheShiftOfItsOwnMoment) {
  key(SDLK_LSHIFT, KMOD_LSHIFT);
  pointer(SDL_MOUSEBUTTONDOWN, 100, 120);
  key(SDLK_LSHIFT, KMOD_NONE, false);
  pointer(SDL_MOUSEBUTTONDOWN, 101, 121, SDL_BUTTON_RIGHT);
  key(SDLK_RSHIFT, KMOD_RSHIFT);
  pointer(SDL_MOUSEBUTTONDOWN, 102, 122, SDL_BUTTON_RIGHT);
  key(SDLK_RSHIFT, KMOD_NONE, false);
  EXPECT_EQ(drain(),
            (Seq{"key 16 shift", "left 100 100 shift", "right 101 101", "key 16 shift", "right 102 102 shift"}));
}

TEST_F(SdlInput, ThePointerBelowTheBarInClientCoordinatesAndNothingFromTheBar) {
  pointer(SDL_MOUSEMOTION, 100, 30);
  pointer(SDL_MOUSEMOTION, 120, 40);  // moves collapse into the latest
  pointer(SDL_MOUSEBUTTONDOWN, 5, 739, SDL_BUTTON_RIGHT);
  pointer(SDL_MOUSEBUTTONDOWN, 1279, 20);
  EXPECT_EQ(drain(), (Seq{"move 120 20", "right 5 719", "left 1279 0"}));
  // On the bar, away from the titles: the bar's, not the game's.
  pointer(SDL_MOUSEMOTION, 1000, 10);
  click(1000, 10);
  pointer(SDL_MOUSEBUTTONDOWN, 1000, 19, SDL_BUTTON_RIGHT);
  // Outside the client (what SDL can report around the window's edges).
  pointer(SDL_MOUSEMOTION, -3, 300);
  pointer(SDL_MOUSEBUTTONDOWN, 1280, 300);
  pointer(SDL_MOUSEBUTTONDOWN, 50, 740);
  EXPECT_EQ(drain(), Seq{});
}

TEST_F(SdlInput, AMenuChoiceArrivesAsACommandAndItsClicksNeverReachTheGame) {
  SDL_Point file = centreOf(0, "ファイル(F)");
  SDL_Point quit = centreOf(105);
  click(file.x, file.y);  // opens the drop-down; the menu loop takes what follows
  pointer(SDL_MOUSEMOTION, quit.x, quit.y);
  click(quit.x, quit.y);
  pointer(SDL_MOUSEBUTTONDOWN, 300, 300);  // after the menu: the game's again
  EXPECT_EQ(drain(), (Seq{"command 105", "left 300 280"}));
  // A click outside an open drop-down closes it and is swallowed.
  click(file.x, file.y);
  click(600, 400);
  pointer(SDL_MOUSEBUTTONDOWN, 301, 301);
  EXPECT_EQ(drain(), (Seq{"left 301 281"}));
  // Alt + a title's mnemonic opens it from the keyboard; the item's mnemonic chooses.
  key(SDLK_h, KMOD_LALT);
  key(SDLK_a);
  key(SDLK_a, KMOD_NONE, false);
  key(SDLK_h, KMOD_NONE, false);
  key(SDLK_b);
  EXPECT_EQ(drain(), (Seq{"command 104", "key 66", "char 98"}));
}

// Alt + "/" is the version box's accelerator whatever the menu was left
// doing: after Escape closed a drop-down (the bar still lit) it closes the
// bar and reaches the game, and nothing of the menu stays in the way after.
TEST_F(SdlInput, TheAcceleratorArrivesAfterEscapeClosedADropDown) {
  auto altSlash = [] {
    key(SDLK_LALT, KMOD_LALT);
    key(SDLK_SLASH, KMOD_LALT);
    key(SDLK_SLASH, KMOD_LALT, false);
    key(SDLK_LALT, KMOD_NONE, false);
  };
  auto tap = [](SDL_Keycode k) {
    key(k);
    key(k, KMOD_NONE, false);
  };
  // A focus loss ends any menu loop, so a menu left open fails the test
  // instead of waiting for input that never comes.
  auto focusLost = [] {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(plat::sdl::st.window);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
  };
  tap(SDLK_LALT);  // the bar, from the keyboard
  tap(SDLK_DOWN);  // its first drop-down
  tap(SDLK_ESCAPE);
  altSlash();
  key(SDLK_b);
  focusLost();
  EXPECT_EQ(drain(), (Seq{"syschar 47", "key 66", "char 98"}));
  EXPECT_FALSE(plat::sdl::st.menuState.active);
  key(SDLK_b, KMOD_NONE, false);
  SDL_Point help = centreOf(0, "ヘルプ(H)");
  click(help.x, help.y);  // the same with the pointer
  tap(SDLK_ESCAPE);
  altSlash();
  altSlash();
  focusLost();
  EXPECT_EQ(drain(), (Seq{"syschar 47", "syschar 47"}));
  EXPECT_FALSE(plat::sdl::st.menuState.active);
}

// The hit keys' latches: a press that went down and up again between two
// looks, before the game's pump saw either event, is taken once; an
// auto-repeat, a click on the bar, a key that is no hit key and the presses
// the menu took latch nothing.
TEST_F(SdlInput, APressBetweenTwoLooksIsLatchedAndTakenOnce) {
  using plat::Key;
  auto takeAll = [] {
    std::vector<bool> got;
    for (Key k : plat::HIT_KEYS) got.push_back(plat::takeKeyPress(k));
    return got;
  };
  const std::vector<bool> none(std::size(plat::HIT_KEYS), false);
  takeAll();
  click(300, 300);
  pointer(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT);
  pointer(SDL_MOUSEBUTTONUP, 300, 300, SDL_BUTTON_RIGHT);
  key(SDLK_SPACE);
  key(SDLK_SPACE, KMOD_NONE, false);
  EXPECT_EQ(takeAll(), (std::vector<bool>{true, true, true, false}));  // left, right, Space; no pad
  // The latch keeps the tick at which the key went down, not the take's.
  const uint32_t before = plat::tickMs();
  key(SDLK_SPACE);
  const uint32_t after = plat::tickMs();
  key(SDLK_SPACE, KMOD_NONE, false);
  SDL_Delay(30);
  uint32_t downAt = 0;
  EXPECT_TRUE(plat::takeKeyPress(Key::Space, &downAt));
  EXPECT_GE(downAt, before);
  EXPECT_LE(downAt, after);
  EXPECT_EQ(takeAll(), none);
  EXPECT_EQ(drain(), (Seq{"left 300 280", "right 300 280", "key 32", "char 32", "key 32", "char 32"}));  // the game's too

  key(SDLK_SPACE, KMOD_NONE, true, true);
  key(SDLK_SPACE, KMOD_NONE, false);
  click(1000, 10);
  key(SDLK_LSHIFT);
  key(SDLK_LSHIFT, KMOD_NONE, false);
  EXPECT_EQ(takeAll(), none);
  EXPECT_FALSE(plat::takeKeyPress(Key::Shift));
  drain();

  SDL_Point file = centreOf(0, "ファイル(F)");
  click(file.x, file.y);  // opens the drop-down; the click below closes it
  click(600, 400);
  EXPECT_EQ(drain(), Seq{});
  EXPECT_EQ(takeAll(), none);
}

TEST_F(SdlInput, TheKeyThatAnsweredABoxIsSwallowedUntilItsKeyUp) {
  click(10, 30);                            // while the box is up: the box's, dropped
  key(SDLK_RETURN);                         // answers the box: its default, No
  key(SDLK_RETURN, KMOD_NONE, true, true);  // auto-repeat after the box
  pointer(SDL_MOUSEBUTTONDOWN, 11, 31);     // after the box: the game's
  EXPECT_EQ(plat::messageBox(plat::utf8ToSjis("?").c_str(), "c", plat::BoxStyle::YesNoWarnDefaultNo),
            plat::BoxAnswer::No);
  EXPECT_EQ(drain(), Seq{"left 11 11"});
  key(SDLK_RETURN, KMOD_NONE, false);
  key(SDLK_RETURN);
  EXPECT_EQ(drain(), (Seq{"key 13", "char 13"}));
  // Y answers Yes; Escape does nothing in a Yes/No box, but closes an OK box.
  key(SDLK_ESCAPE);
  key(SDLK_y);
  EXPECT_EQ(plat::messageBox("q", "c", plat::BoxStyle::YesNoWarnDefaultNo), plat::BoxAnswer::Yes);
  key(SDLK_ESCAPE, KMOD_NONE, false);
  key(SDLK_y, KMOD_NONE, false);
  key(SDLK_ESCAPE);
  EXPECT_EQ(plat::messageBox("e", "c", plat::BoxStyle::Ok), plat::BoxAnswer::Ok);
  key(SDLK_ESCAPE, KMOD_NONE, false);
  EXPECT_EQ(drain(), Seq{});
}

TEST_F(SdlInput, InFullScreenThePointerIsInTheModesCoordinatesAndTheShownStripTakesItsRows) {
  plat::DisplayMode desk = plat::desktopMode();
  EXPECT_FALSE(plat::enterFullScreenMode(desk.w + 1, desk.h));  // larger than the display
  ASSERT_TRUE(plat::enterFullScreenMode(desk.w, desk.h));
  EXPECT_EQ(plat::clientSize().w, desk.w);
  EXPECT_EQ(plat::clientSize().h, desk.h);
  drain();
  // No bar: the top rows are the game's while the strip is hidden.
  pointer(SDL_MOUSEMOTION, 40, 5);
  pointer(SDL_MOUSEBUTTONDOWN, 40, 5);
  pointer(SDL_MOUSEBUTTONDOWN, desk.w, 300);  // outside the mode's area
  EXPECT_EQ(drain(), (Seq{"move 40 5", "left 40 5"}));
  plat::setMenuStripVisible(true);
  pointer(SDL_MOUSEMOTION, 30, 5);
  pointer(SDL_MOUSEBUTTONDOWN, desk.w - 5, 10);  // the strip, away from its titles
  pointer(SDL_MOUSEMOTION, 30, 25);              // below it: the game's, which hides it
  EXPECT_EQ(drain(), (Seq{"move 30 25"}));
  // The strip's menu works like the bar's; the keyboard stays with the game.
  SDL_Point file = centreOf(0, "ファイル(F)");
  SDL_Point quit = centreOf(105);
  click(file.x, file.y);
  click(quit.x, quit.y);
  key(SDLK_h, KMOD_LALT);
  EXPECT_EQ(drain(), (Seq{"command 105", "syschar 104"}));
  plat::leaveFullScreenMode();
  EXPECT_EQ(plat::clientSize().w, 1280);
  pointer(SDL_MOUSEBUTTONDOWN, 40, 25);
  EXPECT_EQ(drain(), (Seq{"left 40 5"}));

  // A smaller mode is scaled to fit with black bars: the display's pixels
  // map into the mode's, and the bars are nobody's.
  const int w = desk.w / 2, h = desk.w / 4;  // twice as wide as high: bars above and below
  ASSERT_TRUE(plat::enterFullScreenMode(w, h));
  drain();
  const int barH = (desk.h - desk.w / 2) / 2;  // the picture is the display's width, half as high
  pointer(SDL_MOUSEBUTTONDOWN, desk.w / 4, barH + desk.w / 8);  // a quarter across, half down
  pointer(SDL_MOUSEBUTTONDOWN, 100, barH / 2);                 // in the top bar
  pointer(SDL_MOUSEBUTTONDOWN, 100, desk.h - barH / 2);        // in the bottom bar
  EXPECT_EQ(drain(), (Seq{"left " + std::to_string(w / 4) + " " + std::to_string(h / 4)}));
  plat::leaveFullScreenMode();
}

// The frame's scale in a window of w x h pixels: the largest size that
// fits, at the whole multiple below it when that fills nine tenths of it.
double scaleIn(int w, int h) {
  double fit = std::min(w / 1280.0, h / 740.0);
  double whole = std::floor(fit);
  return whole >= 1.0 && whole >= 0.9 * fit ? whole : fit;
}

// Where frame pixel (x, y) shows in a window of w x h pixels, centred.
SDL_Point onScreen(int w, int h, double x, double y) {
  double scale = scaleIn(w, h);
  double left = (w - 1280 * scale) / 2, top = (h - 740 * scale) / 2;
  return SDL_Point{static_cast<int>(left + (x + 0.5) * scale), static_cast<int>(top + (y + 0.5) * scale)};
}

TEST_F(SdlInput, AResizedWindowMapsEveryClickToThePixelUnderItAndItsBarsAreNobodys) {
  // Made on a desktop smaller than itself, the window opened scaled to fit.
  EXPECT_LE(createdW, 1024);
  EXPECT_NEAR(createdW * 740.0 / 1280.0, createdH, 1.0);
  struct Size { int w, h; };
  // 1.5 x and 2.08 x (whole: 2 x between bars) and 1.03 x; 2 x; smaller than 1 x.
  const Size sizes[] = {{1920, 1110}, {2700, 1540}, {1320, 770}, {2560, 1480}, {960, 540},
                        {1500, 740}, {1280, 1480}, {700, 700}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
    SDL_SetWindowSize(plat::sdl::st.window, size.w, size.h);
    drain();  // the next flush fits the frame to the new size
    EXPECT_EQ(plat::clientSize().w, 1280);  // the game's coordinates do not change
    // Smoothly scaled, a window pixel's centre may round to a neighbour of ours.
    double scale = scaleIn(size.w, size.h);
    int slack = scale == std::floor(scale) ? 0 : static_cast<int>(std::ceil(1.0 / scale));
    for (SDL_Point p : {SDL_Point{0, 21}, SDL_Point{640, 380}, SDL_Point{1279, 739}, SDL_Point{31, 500}}) {
      SDL_Point at = onScreen(size.w, size.h, p.x, p.y);
      pointer(SDL_MOUSEBUTTONDOWN, at.x, at.y);
      Seq got = drain();
      int x = -9, y = -9;
      ASSERT_EQ(got.size(), 1u) << "at " << at.x << ", " << at.y;
      ASSERT_EQ(std::sscanf(got[0].c_str(), "left %d %d", &x, &y), 2) << got[0];
      EXPECT_NEAR(x, p.x, slack) << "at " << at.x << ", " << at.y;
      EXPECT_NEAR(y, p.y - 20, slack) << "at " << at.x << ", " << at.y;
    }
    // The black bars around the picture, where there are any.
    SDL_Point corner = onScreen(size.w, size.h, -0.5, -0.5);
    if (corner.x > 2) pointer(SDL_MOUSEBUTTONDOWN, corner.x / 2, size.h / 2);
    if (corner.y > 2) pointer(SDL_MOUSEBUTTONDOWN, size.w / 2, corner.y / 2);
    EXPECT_EQ(drain(), Seq{});
    // The bar scales with the picture: its drop-downs open and choose.
    SDL_Point file = centreOf(0, "ファイル(F)"), quit = centreOf(105);
    SDL_Point fileAt = onScreen(size.w, size.h, file.x, file.y);
    SDL_Point quitAt = onScreen(size.w, size.h, quit.x, quit.y);
    click(fileAt.x, fileAt.y);
    pointer(SDL_MOUSEMOTION, quitAt.x, quitAt.y);
    click(quitAt.x, quitAt.y);
    EXPECT_EQ(drain(), Seq{"command 105"});
  }
  SDL_SetWindowSize(plat::sdl::st.window, 1280, 740);
  drain();
}

// Pixels of the client area on the window's own surface that differ from
// picture, with the frame at whole multiple k centred in the window.
int differingOnWindow(const plat::Surface& picture, int k) {
  SDL_Surface* win = SDL_GetWindowSurface(plat::sdl::st.window);
  if (!win || SDL_BYTESPERPIXEL(win->format->format) != 4) return -1;
  int offX = (win->w - 1280 * k) / 2, offY = (win->h - 740 * k) / 2;
  int wrong = 0;
  for (int y = 0; y < 720 * k; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(win->pixels) +
                                                        (offY + 20 * k + y) * win->pitch);
    for (int x = 0; x < 1280 * k; ++x) {
      const uint8_t* p = picture.at(x / k, y / k);
      Uint8 r, g, b;
      SDL_GetRGB(row[offX + x], win->format, &r, &g, &b);
      if (r != p[2] || g != p[1] || b != p[0]) ++wrong;
    }
  }
  return wrong;
}

TEST_F(SdlInput, WhatTheWindowShowsIsThePresentedPictureFrameAfterFrameAt1xAnd2x) {
  plat::Surface picture;
  ASSERT_TRUE(plat::allocSurface(picture, 1280, 720));
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      uint8_t* p = picture.at(x, y);
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = static_cast<uint8_t>(x ^ y);
    }
  uint32_t seed = 12345;
  auto next = [&seed](int n) { seed = seed * 1103515245u + 12345u; return static_cast<int>((seed >> 8) % n); };
  for (int k : {1, 2}) {
    SDL_SetWindowSize(plat::sdl::st.window, 1280 * k + 40, 740 * k + 30);  // bars around it
    drain();
    for (int frame = 0; frame < 12; ++frame) {
      // As an animated screen does: a few small changes, then the whole
      // picture presented again, every other frame naming its changes; one
      // frame changes a lone pixel, one nothing.
      int changes = frame == 5 ? 0 : frame == 6 ? 1 : 1 + next(6);
      std::vector<plat::Rect> changed;
      for (int c = 0; c < changes; ++c) {
        int w = frame == 6 ? 1 : 1 + next(90), h = frame == 6 ? 1 : 1 + next(70);
        plat::Rect r{next(1280), next(720), 0, 0};
        r.right = r.left + w;
        r.bottom = r.top + h;
        plat::fillRect(picture, r, static_cast<uint32_t>(next(1 << 24)));
        changed.push_back(r);
      }
      if (frame % 2 == 1)
        plat::presentChangesToWindow(picture, plat::Rect{0, 0, 1280, 720}, 0, 0, changed.data(),
                                     static_cast<int>(changed.size()));
      else
        plat::presentToWindow(picture, plat::Rect{0, 0, 1280, 720}, 0, 0);
      plat::sdl::flush(true);
      ASSERT_EQ(differingOnWindow(picture, k), 0) << "at " << k << " x, frame " << frame;
    }
  }
  SDL_SetWindowSize(plat::sdl::st.window, 1280, 740);
  drain();
}

// Last: it leaves no window for the tests after it in the same process.
TEST_F(SdlInput, ACloseRequestIsPostedOnceAndNothingComesAfterTheWindowIsGone) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SDL_PushEvent(&quit);
  key(SDLK_a);
  EXPECT_EQ(drain(), (Seq{"close 0", "key 65", "char 97"}));
  plat::destroyMainWindow();
  key(SDLK_b);
  pointer(SDL_MOUSEBUTTONDOWN, 10, 30);
  SDL_PushEvent(&quit);
  EXPECT_EQ(drain(), Seq{});
}
