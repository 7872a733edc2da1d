// The in-process harness (see game_harness.h).
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "assets/archive.h"
#include "game_data/save_check.h"
#include "platform/headless/headless.h"
#include "resources/menu109.h"
#include "scenes/scene_table.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "app/display_modes.h"
#include "app/game_state.h"
#include "app/shutdown.h"
#include "shell/waits.h"
#include "app/window_proc.h"
#include "support/headless_run.h"
#include "support/save_summary.h"

namespace fs = std::filesystem;

namespace fixtures {

namespace {

// Runs one game inside the test process: the constructor makes a temporary folder, start fills it,
// resets the game's globals and brings up the headless backend, and runScene calls a scene
// directly. An ending inside the scene comes back as a GameEnded exception that runScene turns
// into its return value. The exit hook, archive, surfaces and working directory belong to the
// whole process, so two harnesses cannot be in use side by side. The archive, data files and
// starting save must be given before start.
constexpr int HARNESS_SPEED_FACTOR = 32;  // what a virtual clock measures at start-up
// About 27.8 hours of virtual time, so the run's time limit does not cut a test short.
constexpr uint32_t FAR_AWAY_MS = 100000000;

void ignoreMessage(const plat::Msg&) {}

// finishGame runs before the throw, while the scene's own frames are still on the stack. In this
// harness only runScene catches GameEnded.
[[noreturn]] void endByThrowing(int code) {
  finishGame();
  throw GameEnded{code};
}

fs::path freshFolder() {
  std::string pattern = (fs::temp_directory_path() / "sorabeni-harness-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// The ASSERT macros leave a function with a plain return, so this returns void and start checks it
// for fatal failures. Window::Game replaces both o.proc and o.menu.
void openWindow(const HarnessOptions& o) {
  int count = o.menuCount;
  const plat::MenuItemSpec* items = o.menu;
  plat::WindowProc proc = o.proc ? o.proc : ignoreMessage;
  if (o.window == HarnessOptions::Window::Game) {
    items = menu109Items(count);
    proc = mainWindowProc;
  }
  plat::setWindowProc(proc);
  ASSERT_TRUE(plat::createMainWindow("t", items, count));
  if (o.window != HarnessOptions::Window::Game) return;
  plat::showMainWindow();
  plat::Msg first;  // the first paint (or what a script puts before it at 0 ms)
  ASSERT_TRUE(plat::getMessage(first));
  waitState = WAIT_NONE;
}

}  // namespace

// The old working directory is noted here, before start moves the process into the data folder.
GameHarness::GameHarness() : folder_(freshFolder()), previousDir_(fs::current_path()) {
  fs::create_directories(folder_ / "data");
  fs::create_directories(homeDir());
}

GameHarness::~GameHarness() {
  // The throwing hook goes first: a GameEnded leaving a destructor would terminate the process.
  setExitHook(nullptr);
  closeArchive();
  shutdownScreen();
  std::error_code ec;
  // The process leaves the folder before it is deleted; the error_code forms keep both calls from
  // throwing.
  fs::current_path(previousDir_, ec);
  fs::remove_all(folder_, ec);
}

// The path counts from the data folder, so "data/07" lands in <folder>/data/data/07. Before start
// this is always the harness's own folder; after it, dataDir() may name a content folder.
void GameHarness::dataFile(const std::string& relativePath, const std::string& bytes) {
  fs::path p = dataDir() / relativePath;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Only remembers the record; start writes the file.
void GameHarness::startingSave(const SaveRecord& record) {
  hasSave_ = true;
  save_ = record;
}

void GameHarness::start(const HarnessOptions& o) {
  resetGameState();
  // Set before the first dataDir() call below, which depends on it.
  contentDir_ = o.contentDir;
  std::string error;
  if (contentDir_.empty()) {
    ASSERT_TRUE(archive.writeTo(dataDir().string(), error)) << error;
  }
  if (hasSave_) {
    fs::create_directories(homeDir() / "sorabeni");
    std::ofstream(savePath(), std::ios::binary) << saveImage(save_);
  }
  plat::HeadlessOptions h;
  h.dataDir = dataDir().string();
  h.homeDir = homeDir().string();
  ASSERT_TRUE(plat::parseClock(o.clock, h.clockBaseMs));
  h.scriptText = o.script;
  h.logToMemory = true;
  h.hasUntil = true;
  h.untilMs = FAR_AWAY_MS;
  h.startTick = o.startTick;
  h.desktopW = o.desktopW;
  h.desktopH = o.desktopH;
  h.shots = o.shots;
  h.keepPicture = o.keepPicture;
  h.hangAfterMs = o.hangAfterMs;
  ASSERT_TRUE(plat::headlessStart(h, error)) << error;
  ASSERT_TRUE(plat::headlessEnterFolders(h, error)) << error;
  setExitHook(o.ending == HarnessOptions::Ending::Throw ? endByThrowing : endProcess);
  setSceneTick(usualSceneTick);  // as start-up sets it
  startDirectory = dataDir().string();
  setUpDataFolder();
  if (hasSave_) initSaveRecord();
  ASSERT_TRUE(openArchive());
  desktopMode = plat::desktopMode();
  desktopAspect = aspectOf(desktopMode);
  if (o.window == HarnessOptions::Window::None) return;
  ASSERT_NO_FATAL_FAILURE(openWindow(o));
}

void GameHarness::standingSurfaces(uint32_t colour) {
  for (int s = 0; s < 4; ++s) {
    initScreen(s, SCREEN_W, SCREEN_H);
    paintScreen(s, colour, screenRect);
  }
}

int GameHarness::runScene(void (*scene)()) {
  // Slot 0 speaks for the set, so surfaces a test made with standingSurfaces are kept.
  if (!surfaceAt(0)) createStandingSurfaces();
  // A factor the test has already set stays; only 0 is replaced.
  if (speedFactor == 0) speedFactor = HARNESS_SPEED_FACTOR;
  waitState = WAIT_NONE;
  plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);
  try {
    scene();
  } catch (const GameEnded& ended) {
    return ended.code;
  }
  return -1;
}

const std::vector<std::string>& GameHarness::log() const { return plat::headlessLogLines(); }

// Cuts each line after its first space: "1200 sound play" becomes "sound play". A mark at or past
// the end gives an empty list.
std::vector<std::string> GameHarness::linesSince(size_t mark) const {
  std::vector<std::string> out;
  const auto& lines = log();
  for (size_t i = mark; i < lines.size(); ++i) {
    size_t space = lines[i].find(' ');
    out.push_back(space == std::string::npos ? lines[i] : lines[i].substr(space + 1));
  }
  return out;
}

bool GameHarness::logged(const std::string& tail) const { return anyLineEndsWith(log(), tail); }

fs::path GameHarness::dataDir() const {
  return contentDir_.empty() ? folder_ / "data" : fs::path(contentDir_);
}

std::string GameHarness::savePath() const { return (homeDir() / "sorabeni" / "SORABENI_PREF").string(); }

SaveRecord GameHarness::savedRecord() const {
  // Zeroed first, because a missing file reads as an empty string and hands the decoder no bytes.
  SaveRecord r{};
  std::string bytes = readWholeFile(savePath());
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
  return r;
}

}  // namespace fixtures
