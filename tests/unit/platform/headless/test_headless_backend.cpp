// The headless backend driven in-process by a tiny stand-in for the game:
// virtual time jumps, scripted input and its instant state, menu and box
// handling, display modes, the date clock, and the tick wrap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/game_harness.h"
#include "support/headless_run.h"

namespace {

std::vector<plat::Msg> seen;  // what the window procedure received
void recordProc(const plat::Msg& m) { seen.push_back(m); }

const plat::MenuItemSpec kMenu[] = {
  {0, "&File", 0}, {101, "&Full screen", 1}, {-1, "", 1}, {105, "E&xit", 1},
};

std::unique_ptr<fixtures::GameHarness> harness;

// Starts a run with `script` and a shown window that records its messages;
// the first paint is taken. The window closes long after each test.
void startRun(const std::string& script, uint32_t startTick = 3600000, int desktopW = 1920,
              int desktopH = 1080, std::vector<plat::HeadlessShot> shots = {}) {
  harness.reset();
  harness = std::make_unique<fixtures::GameHarness>();
  fixtures::HarnessOptions o;
  o.script = script;
  o.startTick = startTick;
  o.desktopW = desktopW;
  o.desktopH = desktopH;
  o.shots = std::move(shots);
  o.window = fixtures::HarnessOptions::Window::Bare;
  o.proc = recordProc;
  o.menu = kMenu;
  o.menuCount = 4;
  seen.clear();
  ASSERT_NO_FATAL_FAILURE(harness->start(o));
  plat::showMainWindow();
  plat::Msg m;
  ASSERT_TRUE(plat::getMessage(m));
  ASSERT_EQ(m.kind, plat::MsgKind::Paint);
}

std::vector<std::string> logged() { return plat::headlessLogLines(); }

}  // namespace

TEST(HeadlessBackend, BlockingWaitJumpsToTheNextEventAndTimer) {
  startRun("250 click 10 20\n");
  const uint32_t t0 = plat::tickMs();
  EXPECT_EQ(t0, 3600000u);
  plat::setTimer(1, 100);
  plat::Msg m;
  std::vector<std::pair<uint32_t, plat::MsgKind>> got;
  for (int i = 0; i < 5 && plat::getMessage(m); ++i) got.push_back({plat::headlessNow(), m.kind});
  using K = plat::MsgKind;
  std::vector<std::pair<uint32_t, plat::MsgKind>> want = {
    {100, K::Timer}, {200, K::Timer}, {250, K::MouseMove}, {250, K::LeftDown}, {300, K::Timer}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(plat::tickMs(), t0 + 300);  // reading the clock never moves it
}

TEST(HeadlessBackend, PeekIdlesToTheDeadlineOrTheFirstTimer) {
  startRun("");
  plat::setTimer(2, 100);
  plat::Msg m;
  uint32_t t0 = plat::tickMs();
  EXPECT_FALSE(plat::peekMessage(m, false, t0 + 40));  // the deadline comes first
  EXPECT_EQ(plat::headlessNow(), 40u);
  ASSERT_TRUE(plat::peekMessage(m, false, t0 + 500));  // the timer comes first
  EXPECT_EQ(m.kind, plat::MsgKind::Timer);
  EXPECT_EQ(plat::headlessNow(), 100u);
  // A deadline already reached means "do not wait".
  EXPECT_FALSE(plat::peekMessage(m, false, t0 + 100));
  EXPECT_EQ(plat::headlessNow(), 100u);
  // A late retrieval delivers one message; the schedule stays on the grid.
  plat::delayMs(350);
  ASSERT_TRUE(plat::peekMessage(m, false, plat::tickMs()));
  EXPECT_FALSE(plat::peekMessage(m, false, plat::tickMs()));
  ASSERT_TRUE(plat::peekMessage(m, false, plat::tickMs() + 1000));
  EXPECT_EQ(plat::headlessNow(), 500u);
}

TEST(HeadlessBackend, PollingWithoutDeadlineStillMovesTime) {
  startRun("");
  plat::Msg m;
  for (int i = 0; i < 2500; ++i) plat::peekMessage(m, false, plat::tickMs());
  EXPECT_EQ(plat::headlessNow(), 2u);
  std::vector<std::string> log = logged();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "0 poll without deadline: +1 ms");
}

TEST(HeadlessBackend, InstantStateFollowsTheScriptWithoutRetrieval) {
  startRun("100 click 5 5\n200 shift down\n300 space down\n400 space up\n"
           "500 rdown 1 1\n600 rup\n");
  using plat::Key;
  struct Probe { uint32_t at; bool left, right, space, shift; };
  const Probe probes[] = {
    {99, false, false, false, false}, {100, true, false, false, false},
    {129, true, false, false, false}, {130, false, false, false, false},
    {350, false, false, true, true},  {550, false, true, false, true},
    {600, false, false, false, true},
  };
  for (const Probe& p : probes) {
    plat::delayMs(p.at - plat::headlessNow());
    EXPECT_EQ(plat::isKeyDown(Key::LeftButton), p.left) << p.at;
    EXPECT_EQ(plat::isKeyDown(Key::RightButton), p.right) << p.at;
    EXPECT_EQ(plat::isKeyDown(Key::Space), p.space) << p.at;
    EXPECT_EQ(plat::isKeyDown(Key::Shift), p.shift) << p.at;
  }
}

TEST(HeadlessBackend, KeysMakeKeyDownAndCharacter) {
  startRun("10 key enter\n10 key a\n10 shift down\n10 key b\n10 key 7\n10 key alt+?\n10 key esc\n");
  plat::Msg m;
  std::vector<std::pair<plat::MsgKind, int>> got;
  while (plat::peekMessage(m, false, plat::tickMs() + 10)) got.push_back({m.kind, m.a});
  using K = plat::MsgKind;
  std::vector<std::pair<plat::MsgKind, int>> want = {
    {K::KeyDown, 13}, {K::Char, 13}, {K::KeyDown, 'A'}, {K::Char, 'a'}, {K::KeyDown, 'B'},
    {K::Char, 'B'}, {K::KeyDown, '7'}, {K::Char, '7'}, {K::SysChar, '?'}, {K::KeyDown, 27},
    {K::Char, 27}};
  EXPECT_EQ(got, want);
}

// The script's pad: nothing before it is plugged in; the arrows and shift of
// the keys; the stick past its dead zone once, then repeating while held;
// the hit buttons held until let go or the pad is pulled out.
TEST(HeadlessBackend, ThePadsVerbsBecomeKeysAndTheHitInput) {
  startRun("10 pad press a\n20 pad plug\n30 key left\n30 key shift+tab\n40 pad axis leftx 9000\n"
           "50 pad axis leftx -32768\n1000 pad axis leftx 0\n1100 pad down x\n1200 pad unplug\n"
           "1300 pad press start\n1400 pad plug\n1400 pad axis righttrigger 32767\n");
  using K = plat::MsgKind;
  std::vector<std::string> got;
  auto take = [&](uint32_t until) {
    plat::Msg m;
    while (plat::headlessNow() + 3600000 < until)
      if (plat::peekMessage(m, false, until) && (m.kind == K::KeyDown || m.kind == K::Char))
        got.push_back(std::to_string(plat::headlessNow()) + (m.kind == K::KeyDown ? " key " : " char ") +
                      std::to_string(m.a) + (m.shift ? " shift" : "") + (m.repeat ? " repeat" : ""));
  };
  take(3600000 + 1050);
  const std::vector<std::string> want = {"30 key 37", "30 key 9 shift", "30 char 9", "50 key 37",
                                         "450 key 37 repeat", "600 key 37 repeat", "750 key 37 repeat",
                                         "900 key 37 repeat"};
  EXPECT_EQ(got, want);
  plat::delayMs(1150 - plat::headlessNow());
  EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit));
  plat::delayMs(100);  // 1250: the pad is gone with x held
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  plat::delayMs(200);
  EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit));  // a trigger pulled
  const std::vector<std::string> log = logged();
  EXPECT_NE(std::find(log.begin(), log.end(), "10 dropped pad press a (no pad)"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "1300 dropped pad press start (no pad)"), log.end());
}

// A pad's hit button tapped between two looks is latched like Space: taken
// once at the next look though already let go; a held one is no new press.
TEST(HeadlessBackend, APadTapBetweenTwoLooksIsLatchedOnce) {
  startRun("10 pad plug\n100 pad press a\n300 pad down b\n");
  plat::takeKeyPress(plat::Key::PadHit);
  plat::delayMs(200 - plat::headlessNow());
  EXPECT_FALSE(plat::isKeyDown(plat::Key::PadHit));
  EXPECT_TRUE(plat::takeKeyPress(plat::Key::PadHit));
  EXPECT_FALSE(plat::takeKeyPress(plat::Key::PadHit));
  plat::delayMs(400 - plat::headlessNow());
  EXPECT_TRUE(plat::isKeyDown(plat::Key::PadHit));
  EXPECT_TRUE(plat::takeKeyPress(plat::Key::PadHit));
  plat::delayMs(100);
  EXPECT_FALSE(plat::takeKeyPress(plat::Key::PadHit)) << "a hold is one press";
}

TEST(HeadlessBackend, GreyMenuItemsAndOutsideClicksAreDroppedAndLogged) {
  startRun("100 menu 101\n200 menu 105\n300 click 1280 10\n400 menu 999\n");
  plat::enableMenuItem(101, false);
  plat::checkMenuItem(105, true);
  plat::Msg m;
  ASSERT_TRUE(plat::getMessage(m));
  EXPECT_EQ(m.kind, plat::MsgKind::Command);
  EXPECT_EQ(m.a, 105);
  EXPECT_EQ(plat::headlessNow(), 200u);
  plat::delayMs(300);
  std::vector<std::string> want = {
    "0 menu grey 101 on", "0 menu check 105 on", "100 dropped menu 101 (grey)",
    "300 dropped click 1280 10 (outside the client area)",
    "400 dropped menu 999 (not in the menu)"};
  EXPECT_EQ(logged(), want);
}

TEST(HeadlessBackend, BoxesTakeQueuedAnswersElseTheDefault) {
  startRun("0 answer yes\n0 answer yes\n");
  using plat::BoxAnswer;
  using plat::BoxStyle;
  const uint32_t t0 = plat::tickMs();
  EXPECT_EQ(plat::messageBox("Reset?", "Q", BoxStyle::YesNoWarnDefaultNo), BoxAnswer::Yes);
  // An answer the box has no button for is used up; the box takes its default.
  EXPECT_EQ(plat::messageBox("data\\01 error!", "File \"Error\"", BoxStyle::Ok), BoxAnswer::Ok);
  EXPECT_EQ(plat::messageBox("Reset?", "Q", BoxStyle::YesNoWarnDefaultNo), BoxAnswer::No);
  EXPECT_EQ(plat::tickMs(), t0);  // no virtual time passes under a box
  std::vector<std::string> want = {"0 box \"Q\" \"Reset?\" -> yes",
                                   "0 box \"File \\\"Error\\\"\" \"data\\\\01 error!\" -> ok",
                                   "0 box \"Q\" \"Reset?\" -> no"};
  EXPECT_EQ(logged(), want);
}

TEST(HeadlessBackend, DisplayModesFitTheDesktop) {
  startRun("", 3600000, 1366, 768);
  EXPECT_FALSE(plat::enterFullScreenMode(1600, 900));
  EXPECT_EQ(plat::clientSize().w, 1280);
  EXPECT_TRUE(plat::enterFullScreenMode(1366, 768));
  EXPECT_EQ(plat::clientSize().w, 1366);
  EXPECT_EQ(plat::clientSize().h, 768);
  EXPECT_EQ(plat::headlessWindowPicture().width, 1366);
  plat::Msg m;
  ASSERT_TRUE(plat::peekMessage(m, false, 0));
  EXPECT_EQ(m.kind, plat::MsgKind::Paint);  // a mode switch repaints
  plat::leaveFullScreenMode();
  EXPECT_EQ(plat::clientSize().h, 720);
  std::vector<std::string> want = {"0 display 1366x768", "0 display window"};
  EXPECT_EQ(logged(), want);
}

TEST(HeadlessBackend, DestroyDispatchesDestroyAndKeepsOnlyQuit) {
  startRun("");
  plat::setTimer(1, 100);
  plat::postCommand(5);
  plat::setWindowProc([](const plat::Msg& m) {
    if (m.kind == plat::MsgKind::Destroy) plat::postQuit(0);
  });
  plat::destroyMainWindow();
  EXPECT_FALSE(plat::mainWindowExists());
  plat::Msg m;
  EXPECT_FALSE(plat::peekMessage(m, true, plat::tickMs() + 500));  // quit is the thread's
  EXPECT_FALSE(plat::getMessage(m));
  EXPECT_EQ(m.kind, plat::MsgKind::Quit);
}

TEST(HeadlessBackend, DateClockCountsFromTheClockOption) {
  startRun("");
  plat::delayMs(3723456);
  plat::DateTime t = plat::localDateTime();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.dayOfWeek, 4);  // a Thursday
  EXPECT_EQ(t.hour, 11);
  EXPECT_EQ(t.minute, 2);
  EXPECT_EQ(t.second, 3);
  EXPECT_EQ(t.ms, 456);
  int64_t ms = 0;
  ASSERT_TRUE(plat::parseClock("2024-02-28 23:59:59", ms));
  EXPECT_FALSE(plat::parseClock("2023-02-29 00:00:00", ms));
  EXPECT_FALSE(plat::parseClock("2026-01-01 10:00", ms));
}

TEST(HeadlessBackend, TimersAndDeadlinesCrossTheTickWrap) {
  startRun("", 0xFFFFFFFFu - 150);
  plat::setTimer(1, 100);
  plat::Msg m;
  int timers = 0;
  while (plat::headlessNow() < 1000 && plat::getMessage(m))
    if (m.kind == plat::MsgKind::Timer) ++timers;
  EXPECT_EQ(timers, 10);
  EXPECT_EQ(plat::tickMs(), 0xFFFFFFFFu - 150 + 1000);  // wrapped
  // A non-blocking wait whose deadline lies past the wrap idles to it.
  uint32_t deadline = plat::tickMs() + 50;
  plat::killTimer(1);
  EXPECT_FALSE(plat::peekMessage(m, false, deadline));
  EXPECT_EQ(plat::tickMs(), deadline);
}

namespace {

// Colour (0x00BBGGRR) of pixel (x, y) of a saved picture, or -1.
long pixelOf(const std::string& path, int x, int y) {
  std::string png = readWholeFile(path);
  plat::Image img;
  if (!plat::decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), img)) return -1;
  if (img.width != 1280 || img.height != 720) return -2;
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return p[0] | p[1] << 8 | p[2] << 16;
}

}  // namespace

TEST(HeadlessBackend, ShotsKeepThePictureOfTheirMoment) {
  const char* tmp = getenv("TMPDIR");
  std::string dir = std::string(tmp && *tmp ? tmp : "/tmp");
  std::string base = dir + "/shot-" + std::to_string(getpid()) + "-";
  startRun("", 3600000, 1366, 768,
           {{500, base + "500.png"}, {1000, base + "1000.png"}, {1500, base + "1500.png"}});
  const uint32_t red = 0x0000FF, blue = 0xFF0000, green = 0x00FF00, white = 0xFFFFFF;
  plat::fillWindowRect(plat::Rect{0, 0, 1280, 720}, red);
  plat::delayMs(1000);  // passes 500: the red picture
  plat::fillWindowRect(plat::Rect{0, 0, 1280, 720}, blue);  // drawn at 1000 itself
  plat::delayMs(100);  // passes 1000: the blue picture
  ASSERT_TRUE(plat::enterFullScreenMode(1366, 768));  // the picture area is at (43, 24)
  plat::fillWindowRect(plat::Rect{0, 0, 1366, 768}, white);
  plat::fillWindowRect(plat::Rect{43, 24, 43 + 1280, 24 + 720}, green);
  plat::delayMs(1000);  // passes 1500
  EXPECT_EQ(pixelOf(base + "500.png", 0, 0), red);
  EXPECT_EQ(pixelOf(base + "1000.png", 1279, 719), blue);
  EXPECT_EQ(pixelOf(base + "1500.png", 0, 0), green);  // the bars are not in the picture
  EXPECT_EQ(pixelOf(base + "1500.png", 1279, 719), green);
}

TEST(HeadlessBackend, WithoutUntilTheWindowClosesAMinuteAfterTheScript) {
  plat::HeadlessOptions o;
  o.scriptText = "1000 move 1 1\n";
  o.logToMemory = true;
  std::string error;
  ASSERT_TRUE(plat::headlessStart(o, error)) << error;
  plat::setWindowProc(recordProc);
  ASSERT_TRUE(plat::createMainWindow("t", kMenu, 4));
  plat::setTimer(1, 100);
  plat::Msg m;
  while (plat::getMessage(m) && m.kind != plat::MsgKind::Close) {}
  EXPECT_EQ(m.kind, plat::MsgKind::Close);
  EXPECT_EQ(plat::headlessNow(), 61000u);
}
