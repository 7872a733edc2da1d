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
#include <random>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "support/bytes.h"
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
