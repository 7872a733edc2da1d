// The in-process harness: one game on the headless backend inside the test
// process, for tests that call the game's functions directly. It resets the
// game's state, packs a small archive (and data files) into a fresh folder,
// writes a starting save, starts the headless backend with a script, opens
// the game's window, and runs one scene directly, without the boot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/archive_builder.h"

namespace fixtures {

struct HarnessOptions {
  std::string script;                     // headless input script
  const char* clock = "2026-01-01 10:00:00";
  uint32_t startTick = 3600000;           // tickMs() at virtual time 0
  int desktopW = 1920, desktopH = 1080;
  std::vector<plat::HeadlessShot> shots;  // pictures of the window to save
  bool keepPicture = false;               // the test reads plat::headlessWindowPicture()
  uint32_t hangAfterMs = 0;               // the twin's --hang-after (0: none)
  // A content folder to run in (e.g. SORABENI_CONTENT_DIR, the generated
  // content) instead of the harness's own archive; it is not written to.
  std::string contentDir;
  // Game: the game's window procedure and menu 109, its first paint taken.
  // Bare: a window with `proc` (nullptr: one that ignores every message) and
  // `menu`. None: no window.
  enum class Window { Game, Bare, None } window = Window::Game;
  plat::WindowProc proc = nullptr;
  const plat::MenuItemSpec* menu = nullptr;
  int menuCount = 0;
  // The waits end the game through the exit hook: Throw ends only the
  // running scene (runScene returns the code); Exit ends the process, as the
  // real start-up does (for death tests).
  enum class Ending { Throw, Exit } ending = Ending::Throw;
};

class GameHarness {
 public:
  GameHarness();   // a fresh temporary folder: data/ (the working directory) and home/
  ~GameHarness();  // back to the old working directory; the folder is removed
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Before start: the archive, files beside it (e.g. "data/07", a music
  // track) and the save the game finds in its data folder.
  ArchiveBuilder archive;
  void dataFile(const std::string& relativePath, const std::string& bytes);
  void startingSave(const SaveRecord& record);

  // Resets the game's state, writes the folder, starts the backend, enters
  // the folders (the save goes to home/sorabeni/), opens the archive and the
  // window. With a starting save the record is loaded as start-up loads it;
  // otherwise saveRecord stays all zero. Use inside ASSERT_NO_FATAL_FAILURE.
  void start(const HarnessOptions& options = {});
  // Slots 0..3 at screen size, filled with the colour (0x00BBGGRR).
  void standingSurfaces(uint32_t colour);

  // Runs a scene as the main flow runs one after the boot: the tick timer
  // going, the speed factor of a virtual clock (32), no wait current. -1 when
  // the scene returned, else the exit code the game ended with inside it
  // (the destroy sequence ran, the save is written).
  int runScene(void (*scene)());

  // The run's log (time stamps included) and queries on it.
  const std::vector<std::string>& log() const;
  size_t mark() const { return log().size(); }  // for linesSince
  // Lines from `mark` on, without their time stamps.
  std::vector<std::string> linesSince(size_t mark) const;
  // True when some log line ends with `tail`.
  bool logged(const std::string& tail) const;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path dataDir() const;  // the game's working directory
  std::filesystem::path homeDir() const { return folder_ / "home"; }
  std::string savePath() const;  // home/sorabeni/SORABENI_PREF
  // The save file as it is now, decoded (all zero when there is none).
  SaveRecord savedRecord() const;

 private:
  std::filesystem::path folder_, previousDir_;
  std::string contentDir_;
  bool hasSave_ = false;
  SaveRecord save_{};
};

// What the exit hook throws under Ending::Throw.
struct GameEnded {
  int code;
};

}  // namespace fixtures
