// The out-of-process harness (see scenario.h).
#include "support/scenario.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_data/data_reset.h"
#include "game_data/idol_rank.h"
#include "resources/menu109.h"
#include "support/bytes.h"
#include "support/save_summary.h"

namespace fs = std::filesystem;

namespace fixtures {

namespace {

// Runs the headless twin on a script and turns its log into something tests can query. A Scenario
// gathers script lines, options and a save through calls that can be chained; run copies them into
// a HeadlessRun, writes the save first, then splits each log line into time and text.
// ScenarioResult's queries scan those lines or read the save file in the home folder.
// reachMainMenu places its clicks by bootTimes, which come from a run without clicks and are
// cached on disk.
constexpr const char* TITLE_MUSIC = "music open \"data\\\\07\"";
constexpr const char* LOGO_MUSIC = "music open \"data\\\\01\"";
// Must reach past the start of the title's music when nobody clicks; otherwise titleClock is -1
// and the cached times are refused at the next read.
constexpr int QUIET_BOOT_MS = 40000;
// The empty spot the shared script clicks: no button of the menu lies there.
constexpr const char* EMPTY_SPOT = "click 700 300";

BootTimes measureBootTimes() {
  auto stamp = [](const fs::path& p) {
    // With an error_code a missing file does not throw, so a key is still made.
    std::error_code ec;
    return std::to_string(fs::last_write_time(p, ec).time_since_epoch().count());
  };
  fs::path content = SORABENI_CONTENT_DIR;
  // A change of either file's time gives another key, so times measured on an older build are not
  // picked up.
  std::string key = stamp(SORABENI_HEADLESS) + "-" + stamp(content / "data.bin");
  fs::path cache = fs::temp_directory_path() / ("sorabeni-boot-times-" + key);
  BootTimes t{-1, -1, -1};
  std::istringstream in(readWholeFile(cache.string()));
  // All three numbers must read and the title's be positive, so a short file or a stored -1 leads
  // to a new measurement.
  if (in >> t.logoClock >> t.attention >> t.titleClock && t.titleClock > 0) return t;
  // This run must not use reachMainMenu, which calls bootTimes and would enter its static
  // initialisation again.
  ScenarioResult r = Scenario().run(QUIET_BOOT_MS);
  t = {r.timeOf(LOGO_MUSIC), r.timeOf("sound play \"t42\""), r.timeOf(TITLE_MUSIC)};
  // Written under a name with the process id and then renamed in the same folder, so test
  // processes running side by side do not read a half-written cache. A failed rename is ignored:
  // the times are already in hand.
  fs::path partial = cache.string() + "." + std::to_string(::getpid());
  std::ofstream(partial) << t.logoClock << " " << t.attention << " " << t.titleClock << "\n";
  std::error_code ec;
  fs::rename(partial, cache, ec);
  return t;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

const BootTimes& bootTimes() {
  // Measured or read at the first call, then kept for the life of the process.
  static BootTimes times = measureBootTimes();
  return times;
}

std::string freshTempFolder(const std::string& stem) {
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real name afterwards; a failure
  // gives an empty string.
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

int ScenarioResult::timeOf(const std::string& prefix, int from) const {
  for (const LogLine& l : log)
    if (l.ms >= from && startsWith(l.text, prefix)) return l.ms;
  return -1;
}

int ScenarioResult::count(const std::string& prefix, int from, int to) const {
  return static_cast<int>(lines(prefix, from, to).size());
}

std::vector<std::string> ScenarioResult::lines(const std::string& prefix, int from, int to) const {
  std::vector<std::string> out;
  for (const LogLine& l : log)
    if (l.ms >= from && l.ms < to && startsWith(l.text, prefix)) out.push_back(l.text);
  return out;
}

std::string ScenarioResult::checkOf(int id, int to) const {
  // The space after the number keeps id 4 from matching the lines of id 40. Later matches
  // overwrite state, so the last one before `to` remains.
  std::string prefix = "menu check " + std::to_string(id) + " ", state;
  for (const LogLine& l : log)
    if (l.ms < to && startsWith(l.text, prefix)) state = l.text.substr(prefix.size());
  return state;
}

std::string ScenarioResult::dump() const {
  std::string s = errors;
  for (const LogLine& l : log) s += std::to_string(l.ms) + " " + l.text + "\n";
  return s;
}

std::string ScenarioResult::saveBytes() const {
  return readWholeFile(home + "/sorabeni/SORABENI_PREF");
}

int32_t ScenarioResult::saveField(size_t offset) const {
  std::string bytes = saveBytes();
  if (bytes.size() < offset + 4) return -1;
  return support::readLeInt32(bytes, offset);
}

SaveRecord ScenarioResult::savedRecord() const {
  SaveRecord r{};
  std::string bytes = saveBytes();
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
  return r;
}

bool ScenarioResult::reachedMainMenu() const {
  return count("menu grey " + std::to_string(CMD_DATA_RESET) + " off") >= 2;
}

void ScenarioResult::removeFiles() const {
  std::error_code ec;
  if (!folder.empty()) fs::remove_all(folder, ec);
  if (!home.empty()) fs::remove_all(home, ec);
}

SaveRecord returningPlayerSave() {
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = 4;
  r.messageSpeed = 2;
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  r.menuIntroShown = r.menuGuideShown = 1;
  buildGachaPool(r);
  return r;
}

SaveRecord rankOneBeforeADrawSave() {
  SaveRecord r{};
  r.initialized = 1;
  r.volumeLevel = 4;
  // Taken from the game's own table, so the save stays exactly on the threshold if the table
  // changes.
  r.rankPoints = rankThresholds[1];
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  r.gachaCoins = 1;
  r.menuIntroShown = r.menuGuideShown = 1;
  return r;
}

Scenario& Scenario::at(int ms, const std::string& verb) {
  // Lines stay in the order of the calls; nothing sorts them by time.
  script_ += std::to_string(ms) + " " + verb + "\n";
  return *this;
}

Scenario& Scenario::menu(int ms, int commandId) { return at(ms, "menu " + std::to_string(commandId)); }

Scenario& Scenario::clicksBetween(int from, int to, int step) {
  // `to` itself is left out: 1000 to 10000 by 400 clicks last at 9800. The step must be positive
  // or the loop does not end.
  for (int t = from; t < to; t += step) at(t, EMPTY_SPOT);
  return *this;
}

int Scenario::clickThroughBoot() {
  constexpr int RUN_UNTIL_MS = 10500;
  clicksBetween(1000, 10000, 400);
  return RUN_UNTIL_MS;
}

// With the title at 20000, it clicks at 20500, then every 700 ms from 21500 to 35500, and returns
// 37000. The first call in a process may start a whole measuring run.
int Scenario::reachMainMenu() {
  int title = bootTimes().titleClock;
  at(title + 500, EMPTY_SPOT);
  clicksBetween(title + 1500, title + 16000);
  return title + 17000;
}

Scenario& Scenario::startingSave(const SaveRecord& record) {
  return startingSaveBytes(saveImage(record));
}

Scenario& Scenario::startingSaveBytes(const std::string& bytes) {
  // A flag of its own, so that an empty string still leaves an empty save file rather than none.
  hasSave_ = true;
  saveBytes_ = bytes;
  return *this;
}

Scenario& Scenario::home(const std::string& folder) {
  home_ = folder;
  return *this;
}

Scenario& Scenario::dataDir(const std::string& folder) {
  dataDir_ = folder;
  return *this;
}

Scenario& Scenario::shot(uint32_t ms) {
  shots_.push_back(ms);
  return *this;
}

Scenario& Scenario::option(const std::string& flag, const std::string& value) {
  options_.push_back(flag);
  // An empty value adds the flag alone, not an empty argument after it.
  if (!value.empty()) options_.push_back(value);
  return *this;
}

ScenarioResult Scenario::run(int untilMs) const {
  HeadlessRun run;
  run.script = script_;
  run.options = options_;
  run.options.insert(run.options.end(), {"--until", std::to_string(untilMs)});
  run.shots = shots_;
  run.dataDir = dataDir_;
  run.homeDir = home_;
  if (hasSave_) {
    // The save must be on disk before the twin starts, so the home is chosen here. A home given by
    // the caller is used as it is, and a save already in it is overwritten. A temporary one
    // outlives the run until removeFiles.
    if (run.homeDir.empty()) run.homeDir = freshTempFolder("sorabeni-scenario-home");
    fs::create_directories(fs::path(run.homeDir) / "sorabeni");
    std::ofstream(fs::path(run.homeDir) / "sorabeni" / "SORABENI_PREF", std::ios::binary) << saveBytes_;
  }
  HeadlessResult h = runHeadless(run);
  ScenarioResult r;
  r.exitCode = h.exitCode;
  r.folder = h.folder;
  r.home = h.homeDir;
  r.errors = h.errors;
  r.shotPaths = h.shotPaths;
  for (const std::string& line : h.log) {
    std::istringstream ls(line);
    LogLine l;
    // Lines that do not begin with a number are dropped. For the rest, the blanks after the time
    // are skipped and the remainder is kept whole, spaces included.
    if (!(ls >> l.ms)) continue;
    std::getline(ls >> std::ws, l.text);
    r.log.push_back(l);
  }
  return r;
}

}  // namespace fixtures
