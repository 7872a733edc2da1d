// Game pads on the SDL backend, through SDL's virtual joystick under the
// dummy video driver: a pad plugged in while the game runs is opened through
// the game controller API, its D-pad, stick and face buttons come out of the
// shared queue as the game's keys, its hit buttons and triggers are the hit
// input while held, Start opens the menu bar whose items the D-pad and A
// reach, and a pad pulled out holds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/common/sjis.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace {

using Seq = std::vector<std::string>;

class SdlPads : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver's window never has the focus, without which SDL
    // drops a pad's events.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    for (const char* t : {"ファイル(&F)", "終了(&X)", "ヘルプ(&H)", "バージョン情報(&A)..."})
      sjis.push_back(plat::utf8ToSjis(t));
    const plat::MenuItemSpec items[] = {{0, sjis[0].c_str(), 0}, {105, sjis[1].c_str(), 1},
                                        {0, sjis[2].c_str(), 0}, {104, sjis[3].c_str(), 1}};
    ASSERT_TRUE(plat::createMainWindow(plat::utf8ToSjis("t").c_str(), items, 4));
    plat::showMainWindow();
    drain();
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
  }

  // A pad of the game controller's layout: 6 axes, 15 buttons.
  void plugIn() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    drain();
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    SDL_JoystickUpdate();
  }
  void press(SDL_GameControllerButton b) {
    button(b, true);
    button(b, false);
  }
  void axis(SDL_GameControllerAxis a, int value) {
    SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(value));
    SDL_JoystickUpdate();
  }

  static Seq drain() {
    Seq out;
    plat::Msg m;
    while (plat::peekMessage(m, false, plat::tickMs())) {
      if (m.kind == plat::MsgKind::KeyDown)
        out.push_back("key " + std::to_string(m.a) + (m.shift ? " shift" : "") + (m.repeat ? " repeat" : ""));
      else if (m.kind == plat::MsgKind::Char)
        out.push_back("char " + std::to_string(m.a));
      else if (m.kind == plat::MsgKind::Command)
        out.push_back("command " + std::to_string(m.a));
    }
    return out;
  }

  std::vector<std::string> sjis;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlPads, ButtonsAndTheStickBecomeTheGamesKeys) {
  ASSERT_NO_FATAL_FAILURE(plugIn());
  struct Case { SDL_GameControllerButton b; Seq want; };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {"key 38"}},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"key 40"}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"key 37"}},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"key 39"}},
      {SDL_CONTROLLER_BUTTON_A, {"key 13", "char 13"}},
      {SDL_CONTROLLER_BUTTON_Y, {"key 13 shift", "char 13"}},
      {SDL_CONTROLLER_BUTTON_B, {"key 8", "char 8"}},
      {SDL_CONTROLLER_BUTTON_X, {}},  // a hit button only
  };
  for (const Case& c : cases) {
    press(c.b);
    EXPECT_EQ(drain(), c.want) << SDL_GameControllerGetStringForButton(c.b);
  }
  // The stick: inside the dead zone nothing, past it once until it comes back.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 9000);
  EXPECT_EQ(drain(), Seq{});
  axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_EQ(drain(), Seq{"key 39"});
  axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  EXPECT_EQ(drain(), Seq{"key 38"});
  axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  EXPECT_EQ(drain(), Seq{});
}

TEST_F(SdlPads, HitButtonsAndTriggersAreHeldUntilReleasedOrUnplugged) {
  ASSERT_NO_FATAL_FAILURE(plugIn());
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                                     SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                     SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
    button(b, true);
    EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit)) << SDL_GameControllerGetStringForButton(b);
    button(b, false);
    EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit)) << SDL_GameControllerGetStringForButton(b);
  }
  button(SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  button(SDL_CONTROLLER_BUTTON_BACK, false);
  // A joystick's trigger axis runs from -32768 (let go) to 32767 (pulled).
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit));
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  // Held as the pad is pulled out: released, and the pad's seat is free.
  button(SDL_CONTROLLER_BUTTON_A, true);
  drain();
  EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit));
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
  device = -1;
  drain();
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  for (const auto& p : plat::sdl::st.pads) EXPECT_EQ(p.controller, nullptr);
}

// Start opens the menu bar (the first title lit); the D-pad goes down into
// its drop-down and across to the next, A chooses the item there.
TEST_F(SdlPads, StartOpensTheMenuBarWhoseItemsTheDpadAndAReach) {
  ASSERT_NO_FATAL_FAILURE(plugIn());
  // What the menu loop will read, queued before Start is handled.
  SDL_Event e{};
  auto queuePress = [&](SDL_GameControllerButton b) {
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
      e = SDL_Event{};
      e.type = type;
      e.cbutton.which = SDL_JoystickInstanceID(joystick);
      e.cbutton.button = static_cast<Uint8>(b);
      e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
  };
  queuePress(SDL_CONTROLLER_BUTTON_START);
  queuePress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // ヘルプ
  queuePress(SDL_CONTROLLER_BUTTON_DPAD_DOWN);   // its drop-down: バージョン情報
  queuePress(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(drain(), Seq{"command 104"});
  EXPECT_FALSE(plat::sdl::st.menuState.active);
}

}  // namespace
