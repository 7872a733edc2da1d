// The hang check of the headless twin (--hang-after, as the soak runs it):
// nothing presented for 30 s of virtual time is a hang, but the time the game
// waits for the player (a click, a button, a timed wait) does not count,
// however long nothing new is shown. Each case runs a game in-process in a
// child, since a hang ends the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/headless/headless.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "support/game_harness.h"
#include "support/scenario.h"

namespace {

constexpr uint32_t HANG_AFTER_MS = 30000;

std::unique_ptr<fixtures::GameHarness> game;

void start(const char* script) {
  game = std::make_unique<fixtures::GameHarness>();
  fixtures::HarnessOptions o;
  o.script = script;
  o.hangAfterMs = HANG_AFTER_MS;
  o.ending = fixtures::HarnessOptions::Ending::Exit;
  game->start(o);
  game->standingSurfaces(0x00302010);
  updateScreen(0, screenRect);
}

[[noreturn]] void frameLoopShowingNothing() {
  for (;;) {
    beginFrame();
    endFrame(100);
  }
}

[[noreturn]] void transitionShowingNothing() {
  for (;;) {
    beginTransitionStep();
    endTransitionStep(50);
  }
}

struct Case {
  const char* name;
  const char* script;
  void (*body)();
  const char* ending;  // stderr: the hang and its moment, or where the body returned
};

const Case CASES[] = {
    {"a frame loop", "", [] { frameLoopShowingNothing(); },
     "hang: nothing was presented for 30000 ms outside a wait at 30100 ms"},
    {"a transition", "", [] { transitionShowingNothing(); },
     "hang: nothing was presented for 30000 ms outside a wait at 30050 ms"},
    // After a long wait the loop still has its 30 s, no more and no less.
    {"a frame loop after a click wait", "40000 click 5 5\n", [] { waitClick(); frameLoopShowingNothing(); },
     "hang: nothing was presented for 30000 ms outside a wait at 70100 ms"},
    // A loop that a tick starts inside a wait is outside it: only the wait's
    // own retrieval of messages is idle.
    {"a frame loop inside a wait for any input", "", [] {
       setSceneTick([] {
         static bool running = false;  // the loop's own waits dispatch later ticks
         if (running) return;
         running = true;
         frameLoopShowingNothing();
       });
       plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
       waitTimedFromNow(0, nullptr);
     },
     "hang: nothing was presented for 30000 ms outside a wait at 30200 ms"},
    {"a click wait", "60000 click 5 5\n", [] { waitClick(); }, "returned at 60000"},
    {"a wait for any input", "90000 click 5 5\n", [] { waitTimedFromNow(0, nullptr); }, "returned at 90000"},
    {"a timed wait", "", [] { waitTimedFromNow(45000, nullptr); }, "returned at 45000"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HangCheck : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_P(HangCheck, CountsOnlyTheTimeOutsideTheWaitsForThePlayer) {
  const Case& c = GetParam();
  const bool hangs = std::string(c.ending).rfind("hang", 0) == 0;
  EXPECT_EXIT(
      {
        start(c.script);
        c.body();
        fprintf(stderr, "returned at %u\n", plat::headlessNow());
        fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(hangs ? 3 : 0), c.ending);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += *p == ' ' ? '_' : *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Waits, HangCheck, ::testing::ValuesIn(CASES), caseName);

// The whole game: an entry of my room looked at large waits for the next
// click with nothing moving, here for a minute, and the run goes on.
TEST(HangCheckInTheGame, MyRoomsLargeViewWaitsForAClickAsLongAsItTakes) {
  REQUIRE_CONTENT();
  fixtures::Scenario s;
  s.startingSave(fixtures::returningPlayerSave()).option("--hang-after", std::to_string(HANG_AFTER_MS));
  s.clicksBetween(1000, 11400, 400);
  s.at(13000, "click 150 590").at(15500, "click 360 60").at(78000, "click 700 300");
  fixtures::ScenarioResult r = s.run(82000);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors.find("hang"), std::string::npos) << r.errors;
  EXPECT_GT(r.timeOf("sound play \"se_drop\"", 78000), 0) << "the click that ends the view\n" << r.dump();
  r.removeFiles();
}

}  // namespace
