// The shell over the headless backend, in-process: the nested waits and the
// moments they return, the input handlers' wait-state rules, the tick wrap,
// the speed calibration, the display modes with the letterbox painting, and
// the exit from inside a wait (save first).
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "packer/archive_writer.h"
#include "platform/common/files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "resources/menu109.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "app/display_modes.h"
#include "app/input_handlers.h"
#include "shell/waits.h"
#include "app/window_proc.h"
#include "app/test_hooks.h"
#include "support/bytes.h"
#include "support/game_harness.h"
#include "support/headless_run.h"
#include "ui/buttons.h"

namespace fs = std::filesystem;

namespace {

struct RunSetup {
  std::string script;
  uint32_t startTick = 3600000;
  int desktopW = 1920, desktopH = 1080;
};

std::unique_ptr<fixtures::GameHarness> game;

// A game in-process with its window procedure and menu; the first paint is
// taken, so the queue is quiet at virtual time 0. The exits end the process
// as the real start-up makes them (the death tests below watch that).
void startRun(const RunSetup& s) {
  game.reset();
  game = std::make_unique<fixtures::GameHarness>();
  fixtures::HarnessOptions o;
  o.script = s.script;
  o.startTick = s.startTick;
  o.desktopW = s.desktopW;
  o.desktopH = s.desktopH;
  o.ending = fixtures::HarnessOptions::Ending::Exit;
  o.keepPicture = true;  // the display tests read the window picture
  ASSERT_NO_FATAL_FAILURE(game->start(o));
}

bool logged(const std::string& tail) { return game->logged(tail); }

}  // namespace

TEST(ShellWaits, TimedWaitsAfterOneStartEndAtAbsolutePoints) {
  startRun({"2600 click 5 5\n"});
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(1000, nullptr), 0);
  EXPECT_EQ(plat::headlessNow(), 1000u);
  EXPECT_EQ(waitTimed(2000, nullptr), 0);
  EXPECT_EQ(plat::headlessNow(), 2000u);  // not 3000: the same start
  // An input ends the next one early, and says so.
  EXPECT_EQ(waitTimed(3000, nullptr), 1);
  EXPECT_EQ(plat::headlessNow(), 2600u);
  EXPECT_EQ(waitState, WAIT_NONE);
}

TEST(ShellWaits, TimedWaitOfZeroEndsOnlyByInput) {
  // Ticks keep arriving for nine seconds; only the right-click ends it.
  startRun({"9000 rclick 5 5\n"});
  plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(0, nullptr), 1);
  EXPECT_EQ(plat::headlessNow(), 9000u);
}

TEST(ShellWaits, ClickWaitIgnoresRightClicksAndTakesClicksAndKeys) {
  startRun({"100 rclick 5 5\n300 click 7 8\n500 key enter\n700 key space\n"});
  waitClick();
  EXPECT_EQ(plat::headlessNow(), 300u);
  EXPECT_EQ(mouseX, 7);
  EXPECT_EQ(mouseY, 8);
  EXPECT_EQ(clicked, 1);
  clicked = 0;
  waitClick();
  EXPECT_EQ(plat::headlessNow(), 500u);
  EXPECT_EQ(mouseX, 0);  // a key acts as a click at (0, 0)
  EXPECT_EQ(mouseY, 0);
  EXPECT_EQ(clicked, 1);
  waitClick();
  EXPECT_EQ(plat::headlessNow(), 700u);
}

TEST(ShellWaits, CharactersOutsideAClickWaitAreDropped) {
  startRun({"100 key a\n200 click 3 4\n"});
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(0, nullptr), 1);
  EXPECT_EQ(plat::headlessNow(), 200u);
  EXPECT_EQ(mouseX, 3);
}

TEST(ShellWaits, WithoutClickWaitsAClickWaitEndsAfterTheNextTicksPause) {
  for (uint32_t begin : {0u, 30u, 99u}) {
    SCOPED_TRACE(begin);
    startRun({});
    saveRecord.noClickWait = 1;
    plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
    plat::delayMs(begin);
    waitClick();
    uint32_t took = plat::headlessNow() - begin;
    EXPECT_GE(took, 100u);
    EXPECT_LE(took, 200u);
    EXPECT_EQ(waitState, WAIT_NONE);
  }
}

TEST(ShellWaits, RightClickChoosesTheCancelButtonOnlyWhenThereIsOne) {
  startRun({"100 rclick 5 5\n200 rclick 5 5\n"});
  cancelButton = -1;
  plat::Msg m;
  waitState = WAIT_BUTTONS;
  chosenButton = -1;
  do {
    ASSERT_TRUE(plat::getMessage(m));
    dispatchGameMessage(m);
  } while (m.kind != plat::MsgKind::RightDown);
  EXPECT_EQ(waitState, WAIT_BUTTONS);
  EXPECT_EQ(chosenButton, -1);
  cancelButton = 3;
  EXPECT_EQ(waitButtons(), 3);
  EXPECT_EQ(plat::headlessNow(), 200u);
}

TEST(ShellWaits, WaitsEndOnTimeAcrossTheTickWrap) {
  startRun({"", 0xFFFFFF00u});
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(0x150, nullptr), 0);
  EXPECT_EQ(plat::headlessNow(), 0x150u);
  EXPECT_EQ(plat::tickMs(), 0x50u);  // the counter has wrapped
  frameClock = plat::tickMs() - 0x60;  // a frame that began before the wrap
  waitFrame(0x100);
  EXPECT_EQ(plat::headlessNow(), 0x150u + 0xA0u);
  transitionClock = plat::tickMs();
  pumpFor(50);
  EXPECT_EQ(plat::headlessNow(), 0x150u + 0xA0u + 50u);
}

// A frame whose wait woke late (here: it began 107 ms ago) hands the next
// frame its due time, not the late wake-up; one a whole frame late or more
// starts again from now.
TEST(ShellWaits, FramesOnScheduleAbsorbALateWakeUp) {
  startRun({""});
  plat::delayMs(1000);
  const uint32_t began = plat::tickMs() - 107;
  frameClock = began;
  endFrameOnSchedule(100);
  EXPECT_EQ(plat::headlessNow(), 1000u);
  EXPECT_EQ(frameClock, began + 100);
  endFrameOnSchedule(100);
  EXPECT_EQ(plat::tickMs(), began + 200);
  frameClock = plat::tickMs() - 250;
  endFrameOnSchedule(100);
  EXPECT_EQ(frameClock, plat::tickMs());
}

TEST(ShellWaits, DataResetMakesEveryWaitReturnAtOnce) {
  startRun({"100 click 1 1\n"});
  dataResetPending = 1;
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(5000, nullptr), 0);
  EXPECT_EQ(plat::headlessNow(), 0u);
  frameClock = plat::tickMs();
  waitFrame(100);
  EXPECT_EQ(plat::headlessNow(), 0u);
  transitionClock = plat::tickMs();
  pumpFor(100);
  EXPECT_EQ(plat::headlessNow(), 0u);
  // The waits that block for a message do not wait for one either (each is
  // checked at once: a wait that blocked would end the run at the script's end).
  EXPECT_EQ(waitTimed(0, nullptr), 0);
  ASSERT_EQ(plat::headlessNow(), 0u);
  waitClick();
  ASSERT_EQ(plat::headlessNow(), 0u);
  EXPECT_EQ(waitButtons(), -1);
  ASSERT_EQ(plat::headlessNow(), 0u);
  EXPECT_EQ(waitState, WAIT_NONE);
  EXPECT_EQ(clicked, 0);  // the click at 100 is still to come
}

TEST(ShellWaits, AltQuestionMarkAndSlashOpenTheAboutBox) {
  startRun({"100 key alt+/\n200 key alt+?\n300 click 1 1\n"});
  waitStart = plat::tickMs();
  EXPECT_EQ(waitTimed(0, nullptr), 1);
  int abouts = 0;
  for (const std::string& line : plat::headlessLogLines())
    if (line.find(" about") != std::string::npos) ++abouts;
  EXPECT_EQ(abouts, 2);
}

struct DesktopCase {
  int w, h;
  int aspect;
  std::vector<std::pair<int, int>> candidates;
  const char* accepted;  // "display WxH", or nullptr when every candidate is refused
  int offsetX, offsetY;
};

TEST(ShellDisplay, CandidatesClassesAndOffsetsByDesktop) {
  const DesktopCase cases[] = {
      {1920, 1080, 177, {{1366, 768}, {1280, 768}, {1280, 800}}, "display 1366x768", 43, 24},
      {1600, 1200, 133, {{1280, 1024}, {1280, 960}}, "display 1280x1024", 0, 152},
      {1280, 960, 133, {{1280, 1024}, {1280, 960}}, "display 1280x960", 0, 120},
      {1280, 800, 160, {{1366, 768}, {1280, 768}, {1280, 800}}, "display 1280x768", 0, 24},
      {1024, 768, 133, {{1280, 1024}, {1280, 960}}, nullptr, 0, 0},
  };
  for (const DesktopCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    startRun({"", 3600000, c.w, c.h});
    EXPECT_EQ(desktopAspect, c.aspect);
    const DisplayCandidate* list = nullptr;
    int n = displayCandidates(desktopAspect, list);
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < n; ++i) got.push_back({list[i].w, list[i].h});
    EXPECT_EQ(got, c.candidates);
    enterFullScreen();
    EXPECT_EQ(saveRecord.fullScreen, c.accepted ? 1 : 0);
    EXPECT_EQ(screenOffsetX, c.offsetX);
    EXPECT_EQ(screenOffsetY, c.offsetY);
    if (c.accepted) {
      EXPECT_TRUE(logged(c.accepted));
    }
    EXPECT_EQ(logged(" beep"), c.accepted == nullptr);
  }
}

TEST(ShellDisplay, EscapeLeavesFullScreenAndDoesNothingInAWindow) {
  startRun({"100 key esc\n300 key esc\n"});
  plat::Msg m;
  ASSERT_TRUE(plat::getMessage(m));  // key-down at 100, windowed
  dispatchGameMessage(m);
  EXPECT_EQ(saveRecord.fullScreen, 0);
  EXPECT_FALSE(logged("display window"));
  plat::delayMs(100);
  enterFullScreen();
  ASSERT_EQ(saveRecord.fullScreen, 1);
  while (plat::getMessage(m) && m.kind != plat::MsgKind::KeyDown) dispatchGameMessage(m);
  dispatchGameMessage(m);
  EXPECT_EQ(saveRecord.fullScreen, 0);
  EXPECT_EQ(screenOffsetX, 0);
  EXPECT_EQ(screenOffsetY, 0);
  EXPECT_TRUE(logged("display window"));
  EXPECT_EQ(plat::clientSize().w, 1280);
}

TEST(ShellDisplay, MenuStripFollowsThePointerInFullScreenOnly) {
  startRun({"100 move 50 10\n200 move 50 300\n"});
  plat::Msg m;
  ASSERT_TRUE(plat::getMessage(m));
  dispatchGameMessage(m);
  EXPECT_EQ(menuStripShown, 0);  // windowed: no strip
  enterFullScreen();
  onMouseMove(50, 20);
  EXPECT_EQ(menuStripShown, 1);
  onMouseMove(50, 21);
  EXPECT_EQ(menuStripShown, 0);
}

// The window picture's pixel at (x, y) as 0x00BBGGRR.
static uint32_t pictureAt(int x, int y) {
  const plat::Surface& s = plat::headlessWindowPicture();
  const uint8_t* p = s.pixels.data() + (s.height - 1 - y) * s.pitch + x * 3;
  return p[0] << 16 | p[1] << 8 | p[2];
}

TEST(ShellDisplay, LetterboxPaintsBarsBlackAndThePictureAtItsOffset) {
  startRun({});
  enterFullScreen();  // 1366 x 768 on the default desktop
  // Before the start timer a letterboxed window is black all over, even
  // where no picture is copied yet.
  waitState = WAIT_NOT_STARTED;
  plat::fillWindowRect({0, 0, 1366, 768}, 0x808080);
  paintMainWindow();
  EXPECT_EQ(pictureAt(600, 400), 0u);
  EXPECT_EQ(pictureAt(1365, 767), 0u);
  // Afterwards only the bars are painted, then the picture over the rest.
  waitState = WAIT_NONE;
  plat::fillWindowRect({0, 0, 1366, 768}, 0x808080);
  paintMainWindow();
  EXPECT_EQ(pictureAt(600, 400), 0x808080u);  // no surface 0: nothing copied
  initScreen(0, SCREEN_W, SCREEN_H);
  paintScreen(0, 0xFFFFFF, screenRect);
  paintMainWindow();
  EXPECT_EQ(pictureAt(10, 10), 0u);       // top bar
  EXPECT_EQ(pictureAt(10, 400), 0u);      // left bar
  EXPECT_EQ(pictureAt(1340, 400), 0u);    // right bar
  EXPECT_EQ(pictureAt(600, 760), 0u);     // bottom bar
  EXPECT_EQ(pictureAt(42, 24), 0u);
  EXPECT_EQ(pictureAt(43, 23), 0u);
  EXPECT_EQ(pictureAt(43, 24), 0xFFFFFFu);  // the picture's corners
  EXPECT_EQ(pictureAt(1322, 743), 0xFFFFFFu);
  EXPECT_EQ(pictureAt(1323, 743), 0u);
  EXPECT_EQ(pictureAt(1322, 744), 0u);
}

static std::string tempHome() {
  std::string dir = (fs::temp_directory_path() / ("sorabeni-shell-" + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Calibration and exits end the process: each runs in a child.
class ShellExit : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

static void reportSpeedFactor() {
  fprintf(stderr, "speedFactor=%d\n", speedFactor);
}

TEST_F(ShellExit, StartTimerCalibratesWithTheMeasuredFloor) {
  std::string home = tempHome();
  EXPECT_EXIT(
      {
        startRun({});
        dataFolder = home;  // the exit writes the save
        for (int slot = 0; slot <= 3; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
        waitState = WAIT_NOT_STARTED;
        setMainFlowHook(reportSpeedFactor);
        plat::setTimer(START_TIMER, START_DELAY_MS);
        plat::Msg m;
        while (plat::getMessage(m)) dispatchGameMessage(m);
      },
      ::testing::ExitedWithCode(0), "speedFactor=32");
  fs::remove_all(home);
}

static int32_t savedField(const std::string& folder, size_t offset) {
  std::string bytes = readWholeFile(plat::joinPath(folder, "SORABENI_PREF"));
  if (bytes.size() < offset + 4) return -1;
  return support::readLeInt32(bytes, offset);
}

TEST_F(ShellExit, QuittingFromInsideAWaitWritesTheSaveFirst) {
  struct Way {
    const char* script;
  };
  for (Way way : {Way{"400 close\n"}, Way{"400 menu 105\n"}}) {
    SCOPED_TRACE(way.script);
    std::string home = tempHome();
    EXPECT_EXIT(
        {
          startRun({way.script});
          dataFolder = home;
          saveRecord.initialized = 1;
          saveRecord.volumeLevel = 6;
          waitClick();  // never returns: the process ends inside
          fprintf(stderr, "returned\n");
        },
        ::testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(savedField(home, offsetof(SaveRecord, volumeLevel)), 6);
    fs::remove_all(home);
  }
}

TEST(ShellProcess, SecondCopyExitsWithOneAndShowsNothing) {
  std::string home = tempHome();
  std::string data = home + "/data";
  fs::create_directories(data);
  plat::setInstanceLockPath(plat::joinPath(home, "sorabeni.lock"));
  ASSERT_EQ(plat::acquireInstanceLock("sorabeni", ""), plat::InstanceLock::Held);
  HeadlessRun run;
  run.dataDir = data;
  run.homeDir = home;
  run.options = {"--until", "1000"};
  run.shots = {500};
  HeadlessResult r = runHeadless(run);
  EXPECT_EQ(r.exitCode, 1) << r.errors;
  EXPECT_EQ(r.log, std::vector<std::string>{"0 exit 1"});
  EXPECT_FALSE(fs::exists(plat::joinPath(home, "sorabeni/SORABENI_PREF")));
  fs::remove_all(home);
}

TEST(ShellProcess, MissingArchiveIsReportedAndEndsWithZeroWritingNothing) {
  // Whatever save file was there stays exactly as it was: none stays none, and
  // one that could not be taken is neither replaced nor moved aside.
  struct Case {
    const char* name;
    bool hasFile;
    std::string bytes;
  };
  const Case cases[] = {
      {"first start", false, ""},
      {"refused file", true, std::string("\0\0\0\0damaged", 11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string home = tempHome();
    std::string data = home + "/data";
    fs::create_directories(data);
    const std::string saveFolder = home + "/home/sorabeni";
    const std::string save = saveFolder + "/SORABENI_PREF";
    if (c.hasFile) {
      fs::create_directories(saveFolder);
      std::ofstream(save, std::ios::binary) << c.bytes;
    }
    HeadlessRun run;
    run.dataDir = data;
    run.homeDir = home + "/home";
    run.options = {"--until", "5000"};
    HeadlessResult r = runHeadless(run);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(logHas(r, "box \"File Error\" \"正常にインストールされていません\" -> ok"));
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back(), "0 exit 0");
    EXPECT_EQ(fs::exists(save), c.hasFile);
    if (c.hasFile) {
      EXPECT_TRUE(readWholeFile(save) == c.bytes) << "the save file was changed";
    }
    EXPECT_FALSE(fs::exists(save + ".bad"));
    fs::remove_all(home);
  }
}

// A data folder with an archive that holds nothing the scenes ask for: the
// game starts, reports the missing pictures and keeps running.
static std::string emptyArchiveFolder(const std::string& home) {
  std::string data = home + "/data";
  fs::create_directories(data);
  std::string error;
  EXPECT_TRUE(packer::writeArchiveChain(data, {{"dummy", "x"}}, error)) << error;
  return data;
}

static bool runLogged(const HeadlessResult& r, const std::string& line) {
  for (const std::string& l : r.log)
    if (l == line) return true;
  return false;
}

// Virtual time of the first message box: the main flow's first missing
// picture, a fixed time after the start timer fired.
static long firstBoxAt(const HeadlessResult& r) {
  for (const std::string& l : r.log)
    if (l.find(" box ") != std::string::npos) return std::stol(l);
  return -1;
}

TEST(ShellProcess, FullScreenIsKeptAcrossRunsAndDroppedWhenNoModeFits) {
  std::string home = tempHome();
  HeadlessRun run;
  run.dataDir = emptyArchiveFolder(home);
  run.homeDir = home + "/home";
  const std::string saveFolder = run.homeDir + "/sorabeni";

  run.script = "2500 menu 32787\n3000 close\n";
  HeadlessResult first = runHeadless(run);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_TRUE(runLogged(first, "2500 display 1366x768"));
  EXPECT_EQ(savedField(saveFolder, offsetof(SaveRecord, fullScreen)), 1);

  run.script = "4000 close\n";
  HeadlessResult second = runHeadless(run);
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_TRUE(runLogged(second, "0 display 1366x768"));  // straight into full screen
  EXPECT_EQ(savedField(saveFolder, offsetof(SaveRecord, fullScreen)), 1);
  // The start timer waits 2000 ms after a mode switch at start-up, not 500.
  EXPECT_EQ(firstBoxAt(second) - firstBoxAt(first), 1500);

  run.options = {"--desktop", "1024x600"};
  HeadlessResult third = runHeadless(run);
  ASSERT_EQ(third.exitCode, 0) << third.errors;
  EXPECT_TRUE(runLogged(third, "0 beep"));
  int displays = 0;
  for (const std::string& l : third.log) displays += l.find(" display ") != std::string::npos;
  EXPECT_EQ(displays, 0);
  EXPECT_EQ(savedField(saveFolder, offsetof(SaveRecord, fullScreen)), 0);
  EXPECT_EQ(firstBoxAt(third), firstBoxAt(first));  // no switch: the usual 500 ms
  fs::remove_all(home);
}

// The check marks at start-up mirror the saved options; the reset item starts
// grey. Each row: the options saved, then the item ids expected checked and
// unchecked once the start-up has run.
TEST(ShellProcess, StartUpCheckMarksMirrorTheSavedOptions) {
  struct Case {
    int soundOff, musicOff, volume, speed, noClickWait, subtitlesOff;
    std::vector<int> on, off;
  };
  const Case cases[] = {
      {0, 0, 4, 2, 0, 0, {32773, 32772, 32777, 32783, 32788}, {32786, 32799, 32787}},
      {1, 1, 0, 0, 1, 1, {32781, 32785, 32786, 32799, 32788}, {32773, 32772, 32787}},
      {0, 1, 7, 3, 0, 1, {32773, 32774, 32782, 32799}, {32772, 32786}},
      {1, 0, 1, 1, 1, 0, {32772, 32780, 32784, 32786}, {32773, 32799}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.volume) + "/" + std::to_string(c.speed));
    std::string home = tempHome();
    SaveRecord r{};
    r.initialized = 1;
    r.soundEffectsOff = c.soundOff;
    r.musicOff = c.musicOff;
    r.volumeLevel = c.volume;
    r.messageSpeed = c.speed;
    r.noClickWait = c.noClickWait;
    r.subtitlesOff = c.subtitlesOff;
    static uint8_t image[SAVE_RECORD_SIZE];
    encodeSaveRecord(r, image);
    fs::create_directories(home + "/home/sorabeni");
    std::ofstream(home + "/home/sorabeni/SORABENI_PREF", std::ios::binary)
        .write(reinterpret_cast<const char*>(image), SAVE_RECORD_SIZE);
    HeadlessRun run;
    run.dataDir = emptyArchiveFolder(home);
    run.homeDir = home + "/home";
    run.options = {"--until", "100"};
    HeadlessResult res = runHeadless(run);
    ASSERT_EQ(res.exitCode, 0) << res.errors;
    std::map<int, bool> checked;  // the last word on each item at start-up
    bool resetGrey = false;
    for (const std::string& l : res.log) {
      int id = 0;
      char state[4] = {};
      if (std::sscanf(l.c_str(), "0 menu check %d %3s", &id, state) == 2)
        checked[id] = std::string(state) == "on";
      if (l == "0 menu grey 32792 on") resetGrey = true;
    }
    for (int id : c.on) EXPECT_TRUE(checked.count(id) && checked[id]) << id;
    for (int id : c.off) EXPECT_FALSE(checked.count(id) && checked[id]) << id;
    int volumeMarks = 0, speedMarks = 0;
    for (auto [id, on] : checked) {
      volumeMarks += on && id >= 32774 && id <= 32781;
      speedMarks += on && id >= 32782 && id <= 32785;
    }
    EXPECT_EQ(volumeMarks, 1);
    EXPECT_EQ(speedMarks, 1);
    EXPECT_TRUE(resetGrey);
    fs::remove_all(home);
  }
}

namespace {
struct Present {
  uint32_t at;
  int slot;
  plat::Rect src;
};
std::vector<Present> presents;
void recordPresent(int slot, plat::Rect src, int, int) {
  presents.push_back({plat::headlessNow(), slot, src});
}
}  // namespace

TEST(ShellWaits, ClickWaitStarBlinksTwoTicksOnTwoTicksOff) {
  const plat::Rect star = {1170, 638, 1202, 670};
  for (int noClickWait : {0, 1}) {
    SCOPED_TRACE(noClickWait);
    startRun({"900 click 5 5\n"});
    for (int slot = 0; slot <= 3; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
    paintScreen(0, 0x204060, screenRect);
    paintScreen(1, 0x000000, screenRect);
    saveRecord.noClickWait = noClickWait;
    plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
    presents.clear();
    setPresentObserver(recordPresent);
    waitClick();
    setPresentObserver(nullptr);
    std::vector<std::pair<uint32_t, int>> got;
    for (const Present& p : presents) {
      EXPECT_EQ(p.src.left, star.left);
      EXPECT_EQ(p.src.top, star.top);
      EXPECT_EQ(p.src.right, star.right);
      EXPECT_EQ(p.src.bottom, star.bottom);
      got.push_back({p.at, p.slot});
    }
    if (noClickWait) {
      EXPECT_TRUE(got.empty());  // ended by itself at 200, without a star
      EXPECT_EQ(plat::headlessNow(), 200u);
      continue;
    }
    // Hidden on even ticks whose half is odd, shown from surface 1 on the
    // others; the click copies surface 1's patch into surface 0 and shows it.
    std::vector<std::pair<uint32_t, int>> want = {{200, 0}, {400, 1}, {600, 0}, {800, 1}, {900, 0}};
    EXPECT_EQ(got, want);
    const plat::Surface* s0 = surfaceAt(0);
    ASSERT_NE(s0, nullptr);
    const uint8_t* p = s0->pixels.data() + (s0->height - 1 - 700) * s0->pitch + 600 * 3;
    EXPECT_EQ(p[0] << 16 | p[1] << 8 | p[2], 0x204060);  // the rest of surface 0 untouched
  }
}
