// The headless backend's own interface, for its entry and for tests that
// drive it in-process: the run options, start-up, and read access to what a
// player would see (the window picture) and what the run logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/pixels.h"

namespace plat {

// Latest virtual time a run can name (script, --until, --shot): deadlines
// are compared across the 32-bit tick wrap, so they lie within 2^31 ms.
constexpr uint32_t kMaxVirtualMs = 0x7FFFFFFF;

struct HeadlessShot {
  uint32_t at = 0;   // virtual ms since start
  std::string path;  // PNG to write
};

struct HeadlessOptions {
  std::string dataDir;      // working directory of the game
  std::string homeDir;      // stands for the per-user data folder
  int64_t clockBaseMs = 0;  // local date-time at virtual time 0, ms since 1970 (as UTC)
  int desktopW = 1920, desktopH = 1080;
  std::string scriptPath;  // "" for no script
  std::string scriptText;  // the script itself (read from scriptPath, or given by a test)
  // The window is closed at untilMs. Without hasUntil it closes 60 s after
  // the script's last event; either way a run still going 60 s after the
  // close is stopped (exit code 3). In-process users set a far untilMs.
  bool hasUntil = false;
  uint32_t untilMs = 0;
  std::vector<HeadlessShot> shots;
  // Presents and fills reach the window picture only when someone looks at
  // it: a shot is asked, or an in-process user reads headlessWindowPicture()
  // and sets this. Otherwise a present costs no copy.
  bool keepPicture = false;
  std::string logPath;           // "" writes the log to stdout
  bool logToMemory = false;      // keep the lines for headlessLogLines() instead
  std::string audioPath;         // "" for no WAV
  uint32_t startTick = 3600000;  // tickMs() at virtual time 0
  bool openerMissing = false;    // --opener missing: no page opener can be started
  bool openerFails = false;      // --opener fails: it starts, then finds no browser
  // --monkey SEED: random input, drawn from its own generator and aimed at the
  // buttons of each button wait more often than not; every action is logged
  // as "monkey VERB ARGS", a script line that replays it.
  bool monkey = false;
  uint32_t monkeySeed = 0;
  std::vector<int> monkeyMenu;  // --monkey-menu ID,ID...: the commands it may send
  uint32_t hangAfterMs = 0;     // --hang-after MS: 0 for never
  // Missing-content sweeps (see headless_withhold.cpp): --withhold NAME,...
  // withholds those entries from the start; --withhold-each DIR forks a run
  // that withholds one entry at each entry's first lookup (but not the names
  // of --withhold-each-skip FILE), with at most --withhold-each-jobs N of them running at once;
  // --withhold-each-sample families forks for the first entry of each family
  // only (the name with its digits blanked: the frames of one animation).
  std::vector<std::string> withhold;
  std::string withholdEachDir;
  std::vector<std::string> withholdEachSkip;
  uint32_t withholdEachJobs = 1;
  bool withholdEachFamilies = false;
  // The close sweep (see headless_close_each.cpp): --close-each DIR with
  // --close-each-at FROM-TO/STEP forks the run at FROM, FROM + STEP, ... up
  // to TO (virtual ms); each fork closes the window at once.
  std::string closeEachDir;
  uint32_t closeEachFrom = 0, closeEachTo = 0, closeEachStep = 0;
};

// Parses the command line. On bad input returns false with a one-line message.
bool parseHeadlessOptions(int argc, char** argv, HeadlessOptions& out, std::string& error);
// "YYYY-MM-DD hh:mm:ss" -> ms since 1970 with the fields read as UTC.
bool parseClock(const std::string& text, int64_t& ms);

// Parses the script and resets every piece of backend state (clock, queue,
// window, input state, log) for a new run. False with a message naming the
// offending line when the script is bad; the data folder is not touched.
bool headlessStart(const HeadlessOptions& options, std::string& error);
// chdir to the data folder and point the data folder and the instance lock
// at the home folder. False with a message when the data folder is missing.
bool headlessEnterFolders(const HeadlessOptions& options, std::string& error);

// In-process tests: more script events (the script's format, times in
// virtual ms since start, none before now), merged into the events still to
// come in time order (those already there first at equal times).
bool headlessAppendScript(const std::string& text, std::string& error);

// SIGTERM and SIGINT close the window (logged "close (SIGTERM)"), so the
// game shuts down normally and writes its save; a second one ends the run.
void headlessCloseOnSignals();

const Surface& headlessWindowPicture();              // client-sized; see keepPicture
uint32_t headlessNow();                              // virtual ms since start
const std::vector<std::string>& headlessLogLines();  // with logToMemory

}  // namespace plat
