// The SDL backend's input path on SDL's dummy video driver: SDL events
// pushed into SDL's queue come out of the shared queue as the game's
// messages (client coordinates below the bar, key-downs with their chars,
// Alt + key as a system char, repeats), clicks on the bar and on an open
// drop-down never reach the game, and the key that answered a box is
// swallowed until it is released.
#include <gtest/gtest.h>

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
    ASSERT_TRUE(plat::createMainWindow(plat::utf8ToSjis("t").c_str(), items, 4));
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
};

using Seq = std::vector<std::string>;

}  // namespace

TEST_F(SdlInput, KeysBecomeKeyDownsWithTheirCharsAndAltKeysSystemChars) {
  struct Case { SDL_Keycode sym; Uint16 mod; bool repeat; Seq want; };
  const Case cases[] = {
      {SDLK_a, KMOD_NONE, false, {"key 65", "char 97"}},
      {SDLK_a, KMOD_LSHIFT, false, {"key 65", "char 65"}},
      {SDLK_a, KMOD_NONE, true, {"key 65", "char 97"}},  // auto-repeat: the pair again
      {SDLK_RETURN, KMOD_NONE, false, {"key 13", "char 13"}},
      {SDLK_KP_ENTER, KMOD_NONE, false, {"key 13", "char 13"}},
      {SDLK_SPACE, KMOD_NONE, false, {"key 32", "char 32"}},
      {SDLK_ESCAPE, KMOD_NONE, false, {"key 27", "char 27"}},
      {SDLK_BACKSPACE, KMOD_NONE, false, {"key 8", "char 8"}},
      {SDLK_TAB, KMOD_NONE, false, {"key 9", "char 9"}},
      {SDLK_c, KMOD_LCTRL, false, {"key 67", "char 3"}},
      {SDLK_1, KMOD_LSHIFT, false, {"key 49", "char 33"}},
      {SDLK_F1, KMOD_NONE, false, {"key 112"}},
      {SDLK_LEFT, KMOD_NONE, false, {"key 37"}},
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
