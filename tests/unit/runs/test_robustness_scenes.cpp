// Missing content behind the main menu. Each visit is a scripted run from a
// returning player's start into one scene and back to the main menu. The
// entries a visit loads are found by growing an archive from what the boot
// and the menu load; the entries that neither the menu nor an earlier visit
// loads are the visit's own. Each is then removed (alone, or for the visits
// that play a whole live, with a few others) and the visit must still end at
// the main menu with no crash or hang, with a "not found" box for every
// removed entry and no other box but the "SCR Error" that follows a picture
// that never loaded, and leave a save file that loads. In the optimised
// build each own entry is also withheld alone, in a fork of one run of the
// visit on the whole content (with SORABENI_SWEEP=families only the first
// of each family). Without its music track the live runs on its
// clock: everything it plays comes when it comes with the track.
#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "game_data/idol_rank.h"
#include "game_data/save_record.h"
#include "support/robustness_sweep.h"
#include "support/save_summary.h"

using fixtures::Scenario;
using fixtures::LogLine;
using fixtures::ScenarioResult;
using sweep::Entries;
namespace fs = std::filesystem;

namespace {

// The boot and the greeting are clicked through; the menu waits for its
// buttons from ENTER on. Its buttons: daily live (0, 20), story lives
// (0, 252), my room (0, 484), gacha (320, 484), theater (640, 484) and
// gallery (960, 484), each 320 x 220.
constexpr int ENTER = 13000;
constexpr const char* EMPTY_SPOT = "click 700 300";

LiveRecording playedLive() {
  LiveRecording r{};
  r.status = 1;
  r.recordedAt = {2026, 12, 1, 21, 10, 30, 0, 0};
  r.song = 2;
  r.character = 1;
  r.outfit = 2;
  r.score = 23456;
  for (int& j : r.rowJudgements) j = 0;
  r.markCount = 21;
  for (int i = 0; i < r.markCount; ++i) r.marks[i] = {1 + i % 3, i % 12, -200 + 20 * i, -300 + 40 * i};
  r.marks[6].kind = 4;
  r.marks[7].kind = 0;
  r.overlayFlag = 1;
  r.pressCount = 20;
  r.pressBonus = 1;
  return r;
}

// A returning player with a little of everything: two tickets, a few songs,
// outfits and items, a hype item, a coin, story 0 playable and story 3
// cleared, the ending seen, a recording kept; every first-visit help seen.
SaveRecord furnished() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.characterSelectHelpShown = r.replayHelpShown = 1;
  r.ticketCount = 2;
  r.outfitOwned[2] = 1;
  r.songUnlocked[2] = 1;
  r.itemOwned[0] = r.itemOwned[3] = 1;
  r.hypeItemCount = 1;
  r.gachaCoins = 1;
  r.gachaPool[0] = 12;  // item 2, not owned
  r.storyState[0] = 1;
  r.storyState[3] = 2;
  r.endingSeen = 1;
  r.recordings[0] = playedLive();
  return r;
}

SaveRecord withoutHypeItem() {
  SaveRecord r = furnished();
  r.hypeItemCount = 0;
  return r;
}

// Enough points for rank 6 and nothing of it given yet: the check after a
// draw plays the due ticket stories and shows every notice up to there.
SaveRecord risingRank() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.characterSelectHelpShown = r.replayHelpShown = 1;
  r.rankPoints = rankThresholds[6];
  r.gachaCoins = 1;
  r.gachaPool[0] = 12;
  return r;
}

void clicks(Scenario& s, int from, int to, const char* verb = EMPTY_SPOT, int step = 400) {
  for (int t = from; t < to; t += step) s.at(t, verb);
}

int menuOnly(Scenario&) { return ENTER + 500; }

// Character 1 (as the selects' visit chooses it), song and outfit chosen,
// the hype item taken; the live without
// input, then clicks through its results, the coin and the check.
int dailyLive(Scenario& s) {
  s.at(ENTER, "click 150 120").at(ENTER + 2000, "click 1200 224").at(ENTER + 4000, "click 640 224");
  s.at(ENTER + 7000, "click 640 224").at(ENTER + 10000, "click 300 360").at(ENTER + 13000, "click 140 348");
  clicks(s, ENTER + 105000, ENTER + 119000, EMPTY_SPOT, 500);
  return ENTER + 121500;
}

// Into each select screen and back out of it, one screen at a time.
int selects(Scenario& s) {
  s.at(ENTER, "click 150 120").at(ENTER + 2000, "click 1200 224").at(ENTER + 4000, "click 640 224");
  s.at(ENTER + 7000, "click 640 224").at(ENTER + 10000, "click 300 700").at(ENTER + 12000, "click 300 360");
  for (int k = 0; k < 4; ++k) s.at(ENTER + 15000 + 2500 * k, "rclick 640 600");
  return ENTER + 25500;
}

// The story list, story 0's opening to its outfit select, left from there.
int storyOpening(Scenario& s) {
  s.at(ENTER, "click 150 360").at(ENTER + 2500, "click 160 120");
  clicks(s, ENTER + 4000, ENTER + 10000);
  s.at(ENTER + 12500, "rclick 640 600");
  return ENTER + 15000;
}

// Story 0 played through: its opening, the live, the closing, its picture
// and the check.
int storyLive(Scenario& s) {
  s.at(ENTER, "click 150 360").at(ENTER + 2500, "click 160 120");
  clicks(s, ENTER + 4000, ENTER + 14000);
  s.at(ENTER + 15000, "click 300 360");
  clicks(s, ENTER + 107000, ENTER + 125000);
  return ENTER + 127500;
}

// Each kind of entry looked at large, then back.
int myRoom(Scenario& s) {
  s.at(ENTER, "click 150 590");
  const char* details[] = {"click 360 60", "click 560 60", "click 320 165", "click 560 165",
                           "click 340 260", "click 480 260", "click 340 425", "click 760 425",
                           "click 330 665"};
  int t = ENTER + 2500;
  for (const char* d : details) {
    s.at(t, d).at(t + 1500, EMPTY_SPOT);
    t += 3000;
  }
  s.at(t, "rclick 640 600");
  return t + 2500;
}

int gachaShop(Scenario& s) {
  s.at(ENTER, "click 470 590").at(ENTER + 2000, "click 630 655");
  clicks(s, ENTER + 2400, ENTER + 9000);
  return ENTER + 11000;
}

// The kept recording played to its results, then the list left.
int theater(Scenario& s) {
  s.at(ENTER, "click 790 590").at(ENTER + 2500, "click 160 120");
  clicks(s, ENTER + 42000, ENTER + 47000, "click 700 600", 1000);
  s.at(ENTER + 48500, "rclick 640 600");
  return ENTER + 51000;
}

// The cleared story's picture, then the ending played again.
int gallery(Scenario& s) {
  s.at(ENTER, "click 1110 590").at(ENTER + 2500, "click 1120 120").at(ENTER + 7500, EMPTY_SPOT);
  s.at(ENTER + 9500, "click 700 600");
  // A character key: Enter would choose the focused button once back in the gallery.
  clicks(s, ENTER + 10500, ENTER + 38000, "key x", 500);
  s.at(ENTER + 39000, "rclick 640 600");
  return ENTER + 41500;
}

// A draw whose check brings ticket stories and notices.
int progressCheck(Scenario& s) {
  s.at(ENTER, "click 470 590").at(ENTER + 2000, "click 630 655");
  clicks(s, ENTER + 2400, ENTER + 18000);
  return ENTER + 20000;
}

struct Visit {
  const char* name;
  SaveRecord (*save)();
  int (*script)(Scenario&);
  int groups;  // further runs, each without a share of the visit's own entries
};

// In order: an entry is the own entry of the first visit that loads it. The
// shares are made in the optimised build only, and not for the visits that
// play a whole live (a run of those costs several).
const Visit VISITS[] = {
    {"Menu", furnished, menuOnly, 0},
    {"Selects", furnished, selects, 2},
    {"DailyLive", furnished, dailyLive, 0},
    {"StoryOpening", withoutHypeItem, storyOpening, 2},
    {"StoryLive", withoutHypeItem, storyLive, 0},
    {"MyRoom", furnished, myRoom, 2},
    {"GachaShop", furnished, gachaShop, 2},
    {"Theater", furnished, theater, 0},
    {"Gallery", furnished, gallery, 2},
    {"ProgressCheck", risingRank, progressCheck, 0},
};
constexpr int VISIT_COUNT = sizeof VISITS / sizeof VISITS[0];

// The visit, then three right clicks: a scene that a missing button picture
// leaves without its way on is left one screen at a time (the main menu
// ignores them).
ScenarioResult runVisit(const Visit& v, const std::string& folder, void (*more)(Scenario&) = nullptr,
                        const std::vector<std::string>& options = {}) {
  Scenario s;
  s.dataDir(folder).startingSave(v.save());
  for (size_t i = 0; i + 1 < options.size(); i += 2) s.option(options[i], options[i + 1]);
  s.clicksBetween(1000, 11400, 400);
  const int end = v.script(s);
  if (more) more(s);
  if (v.script == menuOnly) return s.run(end);
  for (int k = 0; k < 3; ++k) s.at(end + 2500 * k, "rclick 640 600");
  return s.run(end + 6000);
}

std::string listed(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// An entry's family: its name with the digits blanked ("cd_##.png"). Which
// member a scene loads may follow the random draws, and those follow the
// frames a run takes; a member the growing never met is no fault.
std::string family(std::string name) {
  for (char& c : name)
    if (c >= '0' && c <= '9') c = '#';
  return name;
}

// What is wrong with a run of the visit without the `removed` entries ("" when
// nothing): it must end at the main menu with exit 0, every box must name a
// removed entry (or be an "SCR Error", or a family member of an entry the
// archive lacks), each removed entry must have had its box (with several
// removed, one missing button may close the way to the others: one box is
// enough; an entry whose lookup is `quiet`, a mask, has none), and the save
// file must be whole.
std::string problems(const Visit& v, const ScenarioResult& r, const std::vector<std::string>& removed,
                     const std::vector<std::string>& present = {}, bool quiet = false) {
  std::ostringstream out;
  if (r.exitCode != 0) out << "exit " << r.exitCode << "\n" << r.errors.substr(0, 2000) << "\n";
  const bool backAtMenu =
      v.script == menuOnly ? r.reachedMainMenu() : r.timeOf("menu grey 32792 off", ENTER) > ENTER;
  if (!backAtMenu) out << "not back at the main menu\n";
  for (const std::string& line : r.lines("debug ")) out << line << "\n";
  std::set<std::string> asked;
  for (const std::string& n : sweep::missingNames(r)) {
    if (sweep::isScrError(n)) continue;
    const bool isRemoved = std::find(removed.begin(), removed.end(), n) != removed.end();
    const bool variant = n[0] != '?' && std::find(present.begin(), present.end(), n) == present.end() &&
                         std::any_of(present.begin(), present.end(),
                                     [&](const std::string& p) { return family(p) == family(n); });
    if (!isRemoved && !variant) out << "another box: " << n << "\n";
    if (isRemoved) asked.insert(n);
  }
  if (quiet) {
    // nothing tells of it
  } else if (removed.size() == 1 || present.empty()) {
    for (const std::string& n : removed)
      if (!asked.count(n)) out << n << " was never asked for\n";
  } else if (asked.empty()) {
    out << "none of the removed entries was asked for\n";
  }
  if (r.saveBytes().size() != SAVE_RECORD_SIZE || r.savedRecord().initialized != 1)
    out << "the save file is not whole (" << r.saveBytes().size() << " bytes)\n";
  if (!out.str().empty()) out << "without " << listed(removed) << "\n" << r.dump().substr(0, 20000);
  return out.str();
}

std::string stamp(const fs::path& p) {
  std::error_code ec;
  return std::to_string(fs::last_write_time(p, ec).time_since_epoch().count());
}

// What a visit loads and what went wrong in its first run, kept in a file
// per build (keyed by the twin's and the archive's times) so that the
// parallel cases grow each visit once.
struct Loaded {
  std::vector<std::string> names;
  std::string problems;
};

// The sanitizer build runs on the optimised build's content, beside which
// that build's twin and test folder lie: both builds share what the
// optimised twin grew (the same sources load the same entries).
const fs::path OPTIMISED_BUILD = fs::path(SORABENI_CONTENT_DIR).parent_path();

fs::path cacheOf(const Visit& v) {
  std::string key = stamp(OPTIMISED_BUILD / "sorabeni-headless") + "-" +
                    stamp(fs::path(SORABENI_CONTENT_DIR) / "data.bin");
  fs::path folder = fs::exists(OPTIMISED_BUILD / "test-tmp") ? OPTIMISED_BUILD / "test-tmp" : fs::temp_directory_path();
  return folder / ("sorabeni-visit-" + std::string(v.name) + "-" + key);
}

bool readCache(const Visit& v, Loaded& out) {
  std::ifstream in(cacheOf(v));
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream counts(line);
  size_t names = 0, problemBytes = 0;
  if (!(counts >> names >> problemBytes)) return false;
  for (size_t k = 0; k < names && std::getline(in, line); ++k) out.names.push_back(line);
  out.problems.resize(problemBytes);
  in.read(out.problems.data(), static_cast<std::streamsize>(problemBytes));
  return out.names.size() == names && in.gcount() == static_cast<std::streamsize>(problemBytes);
}

void writeCache(const Visit& v, const Loaded& l) {
  std::string partial = cacheOf(v).string() + "." + std::to_string(getpid());
  {
    std::ofstream out(partial, std::ios::binary);
    out << l.names.size() << " " << l.problems.size() << "\n";
    for (const std::string& n : l.names) out << n << "\n";
    out << l.problems;
  }
  fs::rename(partial, cacheOf(v));
}

Loaded complete(Loaded& l, const Entries& entries) {
  for (const auto& [n, bytes] : entries) l.names.push_back(n);
  return l;
}

// The menu's entries are grown from nothing by the names its "not found"
// boxes give, until a run asks for nothing more. A later visit starts from
// everything the visits before it load: its first run is then the visit
// without any of its own entries, checked as every removal is, and the
// names its boxes give complete its set.
Loaded grow(int k, const std::vector<Loaded>& before, sweep::Source& source) {
  const Visit& v = VISITS[k];
  Entries entries;
  std::set<std::string> known;
  for (const Loaded& l : before)
    for (const std::string& n : l.names)
      if (known.insert(n).second) source.take(n, entries[n]);
  Loaded out;
  for (int round = 0; round < 12; ++round) {
    std::set<std::string> families;
    for (const auto& [n, bytes] : entries) families.insert(family(n));
    ScenarioResult r = runVisit(v, sweep::folderWith(entries, "grow"));
    std::vector<std::string> found;
    bool fresh = false;  // a name of a family not met yet
    for (const std::string& n : sweep::missingNames(r)) {
      std::string bytes;
      if (sweep::isScrError(n) || n[0] == '?' || entries.count(n)) continue;
      if (source.take(n, bytes)) {
        entries[n] = bytes;
        found.push_back(n);
        fresh |= !families.count(family(n));
      }
    }
    if (k > 0 && round == 0) out.problems = problems(v, r, found);
    // Past the first round, members of known families alone are the random
    // draws taking another turn: the set is complete for the sweep, which
    // allows for them.
    if (round > 0 && !fresh && !found.empty() && r.exitCode == 0) {
      r.removeFiles();
      return complete(out, entries);
    }
    if (found.empty()) {
      if (sweep::missingNames(r).size() > 0 || r.exitCode != 0)
        out.problems += "boxes that no entry of the archive answers, or exit " + std::to_string(r.exitCode) +
                        "\n" + r.dump().substr(0, 20000);
      r.removeFiles();
      return complete(out, entries);
    }
    r.removeFiles();
  }
  out.problems += "the set of loaded entries did not settle\n";
  return complete(out, entries);
}

// Every visit up to `last`, grown once per build under a lock.
std::vector<Loaded> loadedUpTo(int last, sweep::Source& source) {
  fs::path lock = cacheOf(VISITS[0]).parent_path() / "sorabeni-visits.lock";
  int fd = ::open(lock.c_str(), O_CREAT | O_RDWR, 0644);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  std::vector<Loaded> out;
  for (int k = 0; k <= last; ++k) {
    Loaded l;
    if (!readCache(VISITS[k], l)) {
      l = grow(k, out, source);
      writeCache(VISITS[k], l);
    }
    out.push_back(l);
  }
  if (fd >= 0) ::close(fd);
  return out;
}

// The entries of the last visit that no earlier one loads.
std::vector<std::string> ownOf(const std::vector<Loaded>& loaded) {
  std::set<std::string> earlier;
  for (size_t k = 0; k + 1 < loaded.size(); ++k) earlier.insert(loaded[k].names.begin(), loaded[k].names.end());
  std::vector<std::string> own;
  for (const std::string& n : loaded.back().names)
    if (!earlier.count(n)) own.push_back(n);
  return own;
}

class MissingInScene : public ::testing::TestWithParam<int> {};

TEST_P(MissingInScene, WithoutAllItsOwnEntriesTheVisitEndsAtTheMainMenu) {
  REQUIRE_CONTENT();
  sweep::Source source;
  ASSERT_TRUE(source.opened);
  std::vector<Loaded> loaded = loadedUpTo(GetParam(), source);
#if defined(__SANITIZE_ADDRESS__)
  // The names come from the optimised twin; this twin makes the run again.
  {
    std::vector<std::string> own = ownOf(loaded);
    std::set<std::string> earlier;
    for (size_t k = 0; k + 1 < loaded.size(); ++k) earlier.insert(loaded[k].names.begin(), loaded[k].names.end());
    Entries entries;
    for (const std::string& n : earlier) source.take(n, entries[n]);
    ScenarioResult r = runVisit(VISITS[GetParam()], sweep::folderWith(entries, "grow"));
    // Later rounds of the growing may have met entries the first run did not
    // reach: one box among the removed is enough.
    std::vector<std::string> present(earlier.begin(), earlier.end());
    EXPECT_EQ(problems(VISITS[GetParam()], r, own, present), "");
    r.removeFiles();
  }
#else
  EXPECT_EQ(loaded.back().problems, "");
#endif
  if (GetParam() == 1) {
    EXPECT_EQ(loaded[0].problems, "") << "growing the menu's entries";
  }
  std::vector<std::string> own = ownOf(loaded);
  EXPECT_FALSE(own.empty()) << VISITS[GetParam()].name << " loads nothing of its own";
  RecordProperty("own", listed(own));
}

std::string visitName(const ::testing::TestParamInfo<int>& info) { return VISITS[info.param].name; }

INSTANTIATE_TEST_SUITE_P(Visits, MissingInScene, ::testing::Range(1, VISIT_COUNT), visitName);

// A share of a visit's own entries removed: every g-th of them in name order,
// so the frames of one animation go to different runs.
struct Share {
  int visit, group;
};

std::vector<Share> allShares() {
  std::vector<Share> out;
#if !defined(__SANITIZE_ADDRESS__)
  for (int v = 1; v < VISIT_COUNT; ++v)
    for (int g = 0; g < VISITS[v].groups; ++g) out.push_back({v, g});
#endif
  return out;
}

class MissingShare : public ::testing::TestWithParam<Share> {};

TEST_P(MissingShare, WithoutAShareOfItsOwnEntriesTheVisitEndsAtTheMainMenu) {
  REQUIRE_CONTENT();
  sweep::Source source;
  ASSERT_TRUE(source.opened);
  const Visit& v = VISITS[GetParam().visit];
  std::vector<Loaded> loaded = loadedUpTo(GetParam().visit, source);
  std::vector<std::string> own = ownOf(loaded), removed;
  for (size_t i = GetParam().group; i < own.size(); i += v.groups) removed.push_back(own[i]);
  ASSERT_FALSE(removed.empty());
  Entries less;
  for (const std::string& n : loaded.back().names)
    if (std::find(removed.begin(), removed.end(), n) == removed.end()) source.take(n, less[n]);
  std::vector<std::string> present;
  for (const auto& [n, bytes] : less) present.push_back(n);
  ScenarioResult r = runVisit(v, sweep::folderWith(less, "share"));
  EXPECT_EQ(problems(v, r, removed, present), "");
  r.removeFiles();
  fs::remove_all(fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-share"));
}

std::string shareName(const ::testing::TestParamInfo<Share>& info) {
  return std::string(VISITS[info.param.visit].name) + "_" + std::to_string(info.param.group);
}

INSTANTIATE_TEST_SUITE_P(Visits, MissingShare, ::testing::ValuesIn(allShares()), shareName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MissingShare);

#if !defined(__SANITIZE_ADDRESS__)
// One entry withheld at a time. The visit runs once on the whole content and
// forks at the first lookup of each entry that no earlier visit loads: the
// fork plays on without that one entry, the run goes on with it, so no case
// replays the boot and the part of the visit before its entry. With
// SORABENI_SWEEP=families only the first entry of each family is withheld
// (the frames of one animation go through the same code), a quicker look.
struct Forked {
  std::string name;
  ScenarioResult run;
};

ScenarioResult forkedRun(const fs::path& folder) {
  ScenarioResult r;
  r.folder = folder.string();
  r.home = (folder / "home").string();
  r.errors = readWholeFile((folder / "stderr.txt").string());
  std::istringstream end(readWholeFile((folder / "end").string()));
  std::string how;
  int code = -1;
  if (end >> how >> code && how == "exit") r.exitCode = code;
  else r.errors += "ended: " + how + " " + std::to_string(code) + "\n";
  std::istringstream log(readWholeFile((folder / "log.txt").string()));
  for (std::string line; std::getline(log, line);) {
    std::istringstream fields(line);
    LogLine l;
    if (!(fields >> l.ms)) continue;
    std::getline(fields >> std::ws, l.text);
    r.log.push_back(l);
  }
  return r;
}

// The forks of a --withhold-each run, in the order of their lookups.
std::vector<Forked> forkedRuns(const fs::path& forks) {
  std::vector<Forked> out;
  std::istringstream list(readWholeFile((forks / "entries").string()));
  std::string index, name;
  unsigned ms = 0;
  while (list >> index >> ms >> name) out.push_back({name, forkedRun(forks / index)});
  return out;
}

bool wholeSweep() {
  const char* what = std::getenv("SORABENI_SWEEP");
  return !what || std::string(what) != "families";
}

class MissingEntry : public ::testing::TestWithParam<int> {};

TEST_P(MissingEntry, EachEntryWithheldAloneTheVisitEndsAtTheMainMenu) {
  REQUIRE_CONTENT();
  sweep::Source source;
  ASSERT_TRUE(source.opened);
  const int k = GetParam();
  const Visit& v = VISITS[k];
  std::vector<Loaded> loaded = loadedUpTo(k, source);
  std::set<std::string> grownFamilies;
  for (const std::string& n : loaded.back().names) grownFamilies.insert(family(n));
  const fs::path dir = fixtures::freshTempFolder("sorabeni-withhold");
  {
    std::ofstream skip(dir / "skip");
    if (k > 0)
      for (const std::string& n : loaded[k - 1].names) skip << n << "\n";
  }
  std::vector<std::string> options = {"--withhold-each", (dir / "forks").string(), "--withhold-each-skip",
                                      (dir / "skip").string(), "--withhold-each-jobs", "2"};
  if (!wholeSweep()) options.insert(options.end(), {"--withhold-each-sample", "families"});
  ScenarioResult whole = runVisit(v, SORABENI_CONTENT_DIR, nullptr, options);
  EXPECT_EQ(problems(v, whole, {}), "") << "with every entry";
  std::vector<Forked> forks = forkedRuns(dir / "forks");
  std::set<std::string> withheld, families;
  for (const Forked& f : forks) {
    withheld.insert(f.name);
    families.insert(family(f.name));
    // A lookup whose failure tells nothing (a placement mask) is of a family
    // the growing, which follows the boxes, never met.
    const bool quiet = !grownFamilies.count(family(f.name));
    EXPECT_EQ(problems(v, f.run, {f.name}, {}, quiet), "")
        << "replay: the visit's script with --withhold " << f.name;
  }
  // A fork is the run a fresh start with that entry withheld makes.
  if (k == 0 && !forks.empty()) {
    const Forked& f = forks[forks.size() / 2];
    ScenarioResult fresh = runVisit(v, SORABENI_CONTENT_DIR, nullptr, {"--withhold", f.name});
    EXPECT_EQ(fresh.dump(), f.run.dump()) << "withheld: " << f.name;
    fresh.removeFiles();
  }
  // Each entry the growing found that the run looks up is withheld, or (a
  // sample takes one of each family) one of its family is; one the run does
  // not look up is a random draw taking another turn: a member of its family
  // is looked up instead.
  std::set<std::string> lookedUp, lookedUpFamilies;
  std::istringstream lookups(readWholeFile((dir / "forks" / "lookups").string()));
  unsigned ms = 0;
  for (std::string name; lookups >> ms >> name;) {
    lookedUp.insert(name);
    lookedUpFamilies.insert(family(name));
  }
  for (const std::string& n : ownOf(loaded)) {
    if (lookedUp.count(n)) EXPECT_TRUE(wholeSweep() ? withheld.count(n) : families.count(family(n))) << n << " was never withheld";
    else EXPECT_TRUE(lookedUpFamilies.count(family(n))) << "nothing of the family of " << n << " was looked up";
  }
  RecordProperty("withheld", static_cast<int>(forks.size()));
  whole.removeFiles();
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Visits, MissingEntry, ::testing::Range(0, VISIT_COUNT), visitName);

// What the live plays, from its start to its finish (both "se_kansei2").
std::vector<LogLine> liveSounds(const ScenarioResult& r) {
  std::vector<LogLine> out;
  const std::string mark = "sound play \"se_kansei2\"";
  int starts = 0;
  for (const LogLine& l : r.log) {
    if (l.ms < ENTER || l.text.rfind("sound play ", 0) != 0) continue;
    if (l.text.rfind(mark, 0) == 0) ++starts;
    if (starts > 0) out.push_back(l);
    if (starts == 2) break;
  }
  return out;
}

// Space pressed for 100 ms every 200 ms through the live's two rhythm
// sections: the beats it meets are hit, with their drums.
void pressesThroughTheLive(Scenario& s) {
  for (int from : {ENTER + 40000, ENTER + 76000})
    for (int t = from; t < from + 17000; t += 200) s.at(t, "space down").at(t + 100, "space up");
}

int drums(const std::vector<LogLine>& sounds) {
  int n = 0;
  for (const LogLine& l : sounds)
    for (const char* d : {"se_bassdrum", "se_snare", "se_cymbal"})
      n += l.text.rfind(std::string("sound play \"") + d + "\"", 0) == 0;
  return n;
}

// The daily live's track missing: its "MP3 Error" box is the only one, and
// the live runs on its clock, so everything it plays, the drums of the beats
// a steady player hits among it, comes when it comes with the track (within
// a frame). It checks the clock, not memory: the optimised build alone runs
// it, to keep the sanitizer build's time for the sweeps.
TEST(MissingMusic, TheLiveRunsOnItsClockWithoutItsTrack) {
  REQUIRE_CONTENT();
  const Visit& v = VISITS[2];
  ScenarioResult without = runVisit(v, sweep::contentWithoutTrack("06", "track"), pressesThroughTheLive);
  // The song select's preview and the live each ask for the track once:
  // one box, then the same fault written again in the same visit.
  EXPECT_EQ(without.lines("box "), std::vector<std::string>{"box \"MP3 Error\" \"data\\\\06 error!\" -> ok"});
  EXPECT_EQ(without.lines("error again "),
            std::vector<std::string>{"error again \"MP3 Error\" \"data\\\\06 error!\""});
  EXPECT_EQ(without.exitCode, 0) << without.errors;
  EXPECT_GT(without.timeOf("menu grey 32792 off", ENTER), ENTER) << without.dump();
  EXPECT_EQ(without.saveBytes().size(), SAVE_RECORD_SIZE);
  EXPECT_EQ(without.savedRecord().recordings[1].song, 0) << "the live was kept";
  EXPECT_EQ(without.savedRecord().recordings[1].status, 1) << "the live was kept";
  ScenarioResult with = runVisit(v, SORABENI_CONTENT_DIR, pressesThroughTheLive);
  std::vector<LogLine> a = liveSounds(with), b = liveSounds(without);
  ASSERT_GT(drums(a), 5) << with.dump();
  ASSERT_EQ(a.size(), b.size()) << without.dump();
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].text, b[i].text) << i;
    EXPECT_NEAR(a[i].ms, b[i].ms, 100) << a[i].text;
  }
  with.removeFiles();
  without.removeFiles();
  fs::remove_all(fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-track"));
}
#endif

}  // namespace
