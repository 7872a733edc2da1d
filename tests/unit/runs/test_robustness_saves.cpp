// Damaged saves: the whole game is started on many damaged save files (random
// bytes of many lengths, bit flips of a real save, every top-level field set
// to extreme values) and must reach the main menu with no crash, hang or
// sanitizer report or message box, and leave a save file of the right size
// behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "support/bytes.h"
#include "support/save_summary.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

constexpr size_t SAVE_SIZE = SAVE_RECORD_SIZE;
constexpr size_t TOP_LEVEL_END = offsetof(SaveRecord, recordings);  // the fields before the recordings
constexpr size_t ENDING_SEEN = offsetof(SaveRecord, endingSeen);    // the field after them

std::string dump(const ScenarioResult& r) {
  std::string s = r.errors.substr(0, 2000) + "\n";
  for (size_t i = 0; i < r.log.size() && i < 60; ++i)
    s += std::to_string(r.log[i].ms) + " " + r.log[i].text + "\n";
  return s;
}

// A real save file: the one a first start writes at exit.
const std::string& realSave() {
  static std::string bytes = Scenario().run(3000).saveBytes();
  return bytes;
}

void setInt(std::string& bytes, size_t offset, int32_t v) {
  support::setLe32(bytes, offset, static_cast<uint32_t>(v));
}

// Starts the game on the given save file and checks it reaches the menu.
void startOn(const std::string& save, const std::string& what) {
  Scenario s;
  s.startingSaveBytes(save);
  ScenarioResult r = s.run(s.clickThroughBoot());
  EXPECT_EQ(r.exitCode, 0) << what << "\n" << dump(r);
  EXPECT_TRUE(r.reachedMainMenu()) << what << "\n" << dump(r);
  EXPECT_EQ(r.saveBytes().size(), SAVE_SIZE) << what;
  EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << what << "\n" << r.errors;
  // Every value that names a picture is checked at load: no "not found" box.
  for (const std::string& line : r.lines("box ")) ADD_FAILURE() << what << ": " << line;
  r.removeFiles();
}

}  // namespace

TEST(DamagedSaves, RandomBytesOfManyLengths) {
  REQUIRE_CONTENT();
  std::mt19937 random(7);
  const size_t lengths[] = {0, 3, 4, 5, 741, 18423, 18424, 18425, 40000};
  for (size_t n : lengths) {
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    if (n >= 4) setInt(bytes, 0, 1);  // accepted as initialised, then checked
    startOn(bytes, "random bytes, length " + std::to_string(n));
  }
}

TEST(DamagedSaves, BitFlipsOfARealSave) {
  REQUIRE_CONTENT();
  const std::string& base = realSave();
  ASSERT_EQ(base.size(), SAVE_SIZE);
  std::mt19937 random(11);
  for (int round = 0; round < 8; ++round) {
    std::string bytes = base;
    for (int flips = 0; flips < 40; ++flips) {
      size_t bit = random() % (TOP_LEVEL_END * 8);  // where the scenes look first
      bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    }
    for (int flips = 0; flips < 200; ++flips) {
      size_t bit = random() % (SAVE_SIZE * 8);
      bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    }
    setInt(bytes, 0, 1);
    startOn(bytes, "bit flips, round " + std::to_string(round));
  }
}

// Every top-level field at each extreme, one field per file; split in groups
// so the runs spread over the test runner's jobs. The sanitizer build, several
// times slower, damages four neighbouring fields per file with one extreme
// each (in turn), so every field still meets an extreme there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int FIELDS_PER_FILE = 4;
constexpr bool EVERY_EXTREME = false;
#else
constexpr int FIELDS_PER_FILE = 1;
constexpr bool EVERY_EXTREME = true;
#endif

class ExtremeField : public ::testing::TestWithParam<int> {};

TEST_P(ExtremeField, EachFieldAtItsExtremes) {
  REQUIRE_CONTENT();
  const std::string& base = realSave();
  ASSERT_EQ(base.size(), SAVE_SIZE);
  std::vector<size_t> offsets;
  for (size_t o = 4; o < TOP_LEVEL_END; o += 4) offsets.push_back(o);
  offsets.push_back(ENDING_SEEN);
  const int32_t extremes[] = {INT32_MIN, -1, INT32_MAX};
  const int groups = 6;
  std::vector<std::vector<size_t>> files;  // the fields damaged together
  for (size_t i = 0; i < offsets.size(); i += FIELDS_PER_FILE)
    files.emplace_back(offsets.begin() + i,
                       offsets.begin() + std::min(offsets.size(), i + FIELDS_PER_FILE));
  for (size_t f = GetParam(); f < files.size(); f += groups) {
    for (int e = 0; e < 3; ++e) {
      if (!EVERY_EXTREME && e != static_cast<int>(f % 3)) continue;
      std::string bytes = base;
      std::string what = "fields";
      for (size_t k = 0; k < files[f].size(); ++k) {
        int32_t v = extremes[(e + k) % 3];
        setInt(bytes, files[f][k], v);
        what += " " + std::to_string(files[f][k]) + "=" + std::to_string(v);
      }
      startOn(bytes, what);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, ExtremeField, ::testing::Range(0, 6));

// Every scene on a damaged save: from the main menu a daily live (the
// centre cards, no hype item), a draw in the shop, the recording of slot 0
// played, my room with a ticket looked at, the gallery with story 3's
// picture; right clicks after each leave whatever is still open. The run
// must come back to the main menu after each of the five, with no box and no
// sanitizer report, and leave a save of the right size on which the next
// start reaches the main menu.
namespace {

// The main menu waits for its buttons (a save in full screen starts the
// boot later).
constexpr int MENU_WAITS = 15000;
constexpr size_t RECORDINGS = offsetof(SaveRecord, recordings);

void rightClicks(Scenario& s, int from) {
  for (int k = 0; k < 3; ++k) s.at(from + 2500 * k, "rclick 640 600");
}

// Returns the time to run until.
int throughEveryScene(Scenario& s) {
  s.clicksBetween(1000, 13000, 400);
  int t = MENU_WAITS;
  s.at(t, "click 150 120").at(t + 2000, "click 640 224").at(t + 5000, "click 640 224");
  s.at(t + 8000, "click 300 360").at(t + 13000, "click 617 580");  // the item screen's "none"
  s.clicksBetween(t + 105000, t + 121000, 500);
  rightClicks(s, t + 122000);
  t += 129000;  // the shop
  s.at(t, "click 470 590").at(t + 2000, "click 630 655");
  s.clicksBetween(t + 2400, t + 11000, 400);
  rightClicks(s, t + 12000);
  t += 19000;  // the theater
  s.at(t, "click 790 590").at(t + 2500, "click 160 120");
  for (int c = 42000; c < 47000; c += 1000) s.at(t + c, "click 700 600");
  rightClicks(s, t + 48500);
  t += 55500;  // my room
  s.at(t, "click 150 590").at(t + 2500, "click 360 60").at(t + 4000, "click 700 300");
  rightClicks(s, t + 6000);
  t += 13000;  // the gallery
  s.at(t, "click 1110 590").at(t + 2500, "click 1120 120").at(t + 7500, "click 700 300");
  rightClicks(s, t + 9500);
  return t + 16000;
}

void setWords(std::string& bytes, size_t from, size_t to, int32_t v) {
  for (size_t o = from; o + 4 <= to; o += 4) setInt(bytes, o, v);
}

// Every field of every recording at `v`, the slot's status at `status`;
// `playable` keeps its character, outfit, hype item and song in range, so
// that the theater plays what is left.
void damageRecordings(std::string& bytes, int32_t status, int32_t v, bool playable) {
  for (int slot = 0; slot < RECORDING_COUNT; ++slot) {
    size_t at = RECORDINGS + slot * LIVE_RECORDING_SIZE;
    setWords(bytes, at, at + LIVE_RECORDING_SIZE, v);
    setInt(bytes, at, status);
    if (!playable) continue;
    for (size_t field : {offsetof(LiveRecording, character), offsetof(LiveRecording, outfit),
                         offsetof(LiveRecording, hypeItem)})
      setInt(bytes, at + field, 0);
    setInt(bytes, at + offsetof(LiveRecording, song), slot % SONG_COUNT);
  }
}

struct DamagedSave {
  const char* name;
  std::string (*bytes)();
};

// Every field at its largest; the ten slots locked, their fields largest too
// but for what names the live.
std::string allLargest() {
  std::string bytes = realSave();
  setWords(bytes, 4, SAVE_SIZE, INT32_MAX);
  damageRecordings(bytes, 2, INT32_MAX, true);
  return bytes;
}

// Every field at its smallest; the ten slots kept, their fields smallest too
// (naming no character, the theater lists them with plain cards and says so
// on standard error, not in a box).
std::string allSmallest() {
  std::string bytes = realSave();
  setWords(bytes, 4, SAVE_SIZE, INT32_MIN);
  damageRecordings(bytes, 1, INT32_MIN, false);
  return bytes;
}

// A player's save with every flag set, everything owned, the pool holding
// values outside its range and its position past the end, and all ten slots
// locked on sound recordings.
std::string everyFlag() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.soundEffectsOff = r.musicOff = r.fullScreen = r.noClickWait = r.subtitlesOff = 1;
  r.characterSelectHelpShown = r.replayHelpShown = r.endingSeen = 1;
  r.rankMaxNoticeShown = r.collectionNoticeShown = 1;
  r.ticketCount = 5;
  r.hypeItemCount = 3;
  r.gachaCoins = 3;
  for (int32_t& o : r.outfitOwned) o = 1;
  for (int32_t& s : r.songUnlocked) s = 1;
  for (int32_t& i : r.itemOwned) i = 1;
  for (int32_t& s : r.storyState) s = 2;
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) r.gachaPool[i] = i % 2 ? 30 : -1;
  r.gachaPoolPos = GACHA_POOL_SIZE;
  for (LiveRecording& slot : r.recordings) {
    slot = LiveRecording{};
    slot.status = 2;
    slot.recordedAt = {2026, 12, 1, 21, 10, 30, 0, 0};
    slot.song = 3;
    slot.score = 5000;
  }
  return fixtures::saveImage(r);
}

const DamagedSave DAMAGED_SAVES[] = {
    {"AllLargest", allLargest},
    {"AllSmallest", allSmallest},
    {"EveryFlag", everyFlag},
};

void PrintTo(const DamagedSave& d, std::ostream* os) { *os << d.name; }

class DamagedSaveScenes : public ::testing::TestWithParam<DamagedSave> {};

TEST_P(DamagedSaveScenes, EverySceneRunsAndTheSaveLoadsAgain) {
  REQUIRE_CONTENT();
  ASSERT_EQ(realSave().size(), SAVE_SIZE);
  Scenario s;
  s.startingSaveBytes(GetParam().bytes());
  ScenarioResult r = s.run(throughEveryScene(s));
  const std::string what = GetParam().name;
  EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.errors.substr(0, 4000);
  EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors.substr(0, 4000);
  for (const std::string& line : r.lines("box ")) ADD_FAILURE() << what << ": " << line;
  // The theater lists recordings that name no character, and says so once.
  const std::string noCardLine = "who has no card";
  size_t noCard = 0;
  for (size_t at = r.errors.find(noCardLine); at != std::string::npos; at = r.errors.find(noCardLine, at + 1))
    ++noCard;
  EXPECT_EQ(noCard, what == "AllSmallest" ? 1u : 0u) << r.errors.substr(0, 4000);
  // Each scene greys the data reset while it runs; the main menu gives it back.
  EXPECT_EQ(r.count("menu grey 32792 on", MENU_WAITS), 5) << r.dump();
  EXPECT_EQ(r.count("menu grey 32792 off", MENU_WAITS), 5) << r.dump();
  ASSERT_EQ(r.saveBytes().size(), SAVE_SIZE) << what;
  startOn(r.saveBytes(), what + ", started again");
  r.removeFiles();
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveScenes, ::testing::ValuesIn(DAMAGED_SAVES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
