// The out-of-process harness: a Scenario is a whole run of the headless twin
// (its own process, from process entry) with a starting save, a script built
// from verbs, times and CMD_* ids, and the shared script that reaches the
// main menu; its ScenarioResult answers questions about the log and the save
// file left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "support/headless_run.h"
#include "support/require_content.h"

namespace fixtures {

struct LogLine {
  int ms;
  std::string text;  // the line after its time stamp
};

struct ScenarioResult {
  int exitCode = -1;
  std::vector<LogLine> log;
  std::string folder;                  // the run's own folder (script, log)
  std::string home;                    // the run's home folder
  std::string errors;                  // what the twin wrote to stderr
  std::vector<std::string> shotPaths;  // in the order of Scenario::shot

  // Time of the first line at or after `from` that starts with `prefix`; -1 if none.
  int timeOf(const std::string& prefix, int from = 0) const;
  // Lines in [from, to) that start with `prefix`: how many, and their texts.
  int count(const std::string& prefix, int from = 0, int to = 1 << 30) const;
  std::vector<std::string> lines(const std::string& prefix, int from = 0, int to = 1 << 30) const;
  // The check mark the item was last given before `to` ("on", "off"; "" when never).
  std::string checkOf(int id, int to = 1 << 30) const;
  // The whole log, for failure messages.
  std::string dump() const;
  // The save file left behind: its bytes ("" when none), a 32-bit field at a
  // byte offset (offsetof(SaveRecord, field); -1 when the file is shorter),
  // and the whole record decoded.
  std::string saveBytes() const;
  int32_t saveField(size_t offset) const;
  SaveRecord savedRecord() const;
  // The main menu started: it enables the data-reset item each time it
  // starts over, the title once before it.
  bool reachedMainMenu() const;
  // Removes the run's folder and its home (for sweeps of many runs).
  void removeFiles() const;
};

// The moments the boot reaches when nobody clicks, measured once per build
// (kept in a file under TMPDIR keyed by the twin's and the archive's times).
struct BootTimes {
  int logoClock;  // the logo's music starts: its clock
  int attention;  // the attention screen's voice
  int titleClock; // the title's music starts: its clock
};
const BootTimes& bootTimes();

class Scenario {
 public:
  // One script line at `ms` ("click 700 300", "answer yes", ...).
  Scenario& at(int ms, const std::string& verb);
  Scenario& menu(int ms, int commandId);  // "menu ID", by its CMD_* name
  // Clicks on a spot that holds no button, every `step` ms in [from, to).
  Scenario& clicksBetween(int from, int to, int step = 700);
  // The shared script to the main menu: clicks the title away and, on a
  // first run, the introduction and the guide. Returns the time from which
  // the menu waits for its buttons, on a first run as on a later one.
  int reachMainMenu();
  // Clicks an empty spot every 400 ms through whatever the boot shows, at
  // whatever pace (a save may start in full screen, which delays the boot),
  // into the main menu's first messages. Returns the time to run until.
  int clickThroughBoot();

  Scenario& startingSave(const SaveRecord& record);
  Scenario& startingSaveBytes(const std::string& bytes);
  Scenario& home(const std::string& folder);  // a home kept from an earlier run
  Scenario& dataDir(const std::string& folder);
  Scenario& shot(uint32_t ms);
  Scenario& option(const std::string& flag, const std::string& value = "");
  const std::string& script() const { return script_; }

  // The run until `untilMs` (the window is closed then, the save written).
  ScenarioResult run(int untilMs) const;

 private:
  std::string script_;
  std::string home_, dataDir_;
  bool hasSave_ = false;
  std::string saveBytes_;
  std::vector<uint32_t> shots_;
  std::vector<std::string> options_;
};

// A save past the first visits: one ticket, outfits 0 and 1, song 0, the
// main menu's introduction and guide seen, the gacha pool built.
SaveRecord returningPlayerSave();

// Rank 1 just reached with one coin and no gacha pool yet: the next draw's
// progress check gives ticket 2 (and saves it).
SaveRecord rankOneBeforeADrawSave();

// A temporary folder under TMPDIR, created; removed by the caller.
std::string freshTempFolder(const std::string& stem);

}  // namespace fixtures
