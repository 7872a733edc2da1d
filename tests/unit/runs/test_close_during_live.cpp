// A window closed at any moment of a live keeps the live's outcome (the rank
// points of its total, the gacha coins, the recording in its slot and, for a
// story's live, the story cleared) whole or not at all: one run of a daily
// live and one of a story live, each forked every 250 ms from the last select
// to the main menu with --close-each, and each fork's save read back. Every
// save has all of the outcome or none of it, and they turn from none to all
// once, with the last judgement of the live.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "live/song_tables.h"
#include "support/scenario.h"

using fixtures::Scenario;
using fixtures::ScenarioResult;
namespace fs = std::filesystem;

namespace {

constexpr int ENTER = 13000;  // the main menu waits for its buttons from here
// Every 250 ms; the sanitizer build, whose forks cost several times more,
// closes every 5 s.
#if defined(__SANITIZE_ADDRESS__)
constexpr int STEP = 5000;
#else
constexpr int STEP = 250;
#endif
constexpr const char* EMPTY_SPOT = "click 700 300";

// A returning player with a rank, coins, a kept recording and story 0 to play.
SaveRecord returning() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.characterSelectHelpShown = r.replayHelpShown = 1;
  r.rankPoints = 30000;
  r.idolRank = 2;
  r.gachaCoins = 3;
  r.storyState[0] = 1;
  r.recordings[0].status = 1;
  r.recordings[0].recordedAt = {2026, 12, 1, 2, 10, 30, 0, 0};
  r.recordings[0].song = 0;
  r.recordings[0].score = 5000;
  return r;
}

void clicks(Scenario& s, int from, int to) {
  for (int t = from; t < to; t += 400) s.at(t, EMPTY_SPOT);
}

struct LiveRun {
  const char* name;
  int song;        // the song of the live
  int story;       // the story it clears; -1 for a daily live
  int liveFrom;    // the last select is confirmed: the sweep starts
  int (*script)(Scenario&);  // returns the time the main menu is back by
};

// Character 1, song 0, outfit 0; the live without input, then clicks
// through its results, the coin message and the check.
int dailyLive(Scenario& s) {
  s.at(ENTER, "click 150 120").at(ENTER + 2000, "click 1200 224").at(ENTER + 4000, "click 640 224");
  s.at(ENTER + 7000, "click 640 224").at(ENTER + 10000, "click 300 360");
  clicks(s, ENTER + 105000, ENTER + 119000);
  return ENTER + 121000;
}

// Story 0: its opening, the outfit, the live without input, the closing,
// the story's picture, its last lines and the check.
int storyLive(Scenario& s) {
  s.at(ENTER, "click 150 360").at(ENTER + 2500, "click 160 120");
  clicks(s, ENTER + 4000, ENTER + 14000);
  s.at(ENTER + 15000, "click 300 360");
  clicks(s, ENTER + 107000, ENTER + 125000);
  return ENTER + 127000;
}

void PrintTo(const LiveRun& run, std::ostream* out) { *out << run.name; }

const LiveRun RUNS[] = {
    {"DailyLive", 0, -1, ENTER + 10000, dailyLive},
    {"StoryLive", 1, 0, ENTER + 15000, storyLive},
};

std::string recordingsOf(const SaveRecord& r) {
  return std::string(reinterpret_cast<const char*>(r.recordings), sizeof r.recordings);
}

// The outcome's part of a save, in words.
std::string outcomeOf(const SaveRecord& r, int story) {
  std::ostringstream out;
  out << "points " << r.rankPoints << " rank " << r.idolRank << " tier " << r.rankTier << " coins "
      << r.gachaCoins << " story " << (story >= 0 ? r.storyState[story] : -1) << " recordings "
      << std::hash<std::string>{}(recordingsOf(r));
  return out.str();
}

// The moment the live's last beat is judged when nobody plays: the first
// frame at which the music is 200 ms past it. Section 2's beats follow from
// the live's music start and the section's voice, as the live schedules them.
int lastJudgement(const ScenarioResult& r, int song, int from) {
  const std::string track = std::string(song + 6 < 10 ? "0" : "") + std::to_string(song + 6);
  int open = r.timeOf("music open \"data\\\\" + track + "\" ok", from);
  int musicStart = r.timeOf("music play", open);
  int voice = r.timeOf("sound play \"t2023\"", musicStart);
  if (open < 0 || musicStart < 0 || voice < 0) return -1;
  int times[RHYTHM_BEATS];
  computeRhythmSchedule(song, 1, voice - musicStart, times);
  return musicStart + times[RHYTHM_BEATS - 1] + 200;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class CloseDuringLive : public ::testing::TestWithParam<LiveRun> {};

TEST_P(CloseDuringLive, KeepsTheWholeOutcomeOrNoneOfIt) {
  REQUIRE_CONTENT();
  const LiveRun& run = GetParam();
  const SaveRecord start = returning();
  fs::path forks = fixtures::freshTempFolder(std::string("sorabeni-close-") + run.name);
  Scenario s;
  s.startingSave(start);
  s.clicksBetween(1000, 11400, 400);
  const int end = run.script(s);
  char moments[48];
  std::snprintf(moments, sizeof moments, "%d-%d/%d", run.liveFrom, end, STEP);
  s.option("--close-each", forks.string()).option("--close-each-at", moments);
  ScenarioResult r = s.run(end + 2000);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_GT(r.timeOf("menu grey 32792 off", ENTER + 20000), 0) << "not back at the main menu\n" << r.dump();

  const SaveRecord final = r.savedRecord();
  const std::string before = outcomeOf(start, run.story), after = outcomeOf(final, run.story);
  ASSERT_NE(before, after) << "the live left nothing";
  EXPECT_GT(final.gachaCoins, start.gachaCoins);
  EXPECT_GT(final.rankPoints, start.rankPoints);
  if (run.story >= 0) {
    EXPECT_EQ(final.storyState[run.story], 2);
  }

  const int judged = lastJudgement(r, run.song, run.liveFrom);
  ASSERT_GT(judged, run.liveFrom) << r.dump();
  std::istringstream list(readFile(forks / "moments"));
  std::string index;
  int at = 0, seen = 0, firstAfter = -1;
  while (list >> index >> at) {
    ++seen;
    SCOPED_TRACE(std::string("closed at ") + std::to_string(at) + " ms");
    fs::path fork = forks / index;
    EXPECT_EQ(readFile(fork / "end"), "exit 0\n") << readFile(fork / "stderr.txt");
    ScenarioResult closed;
    closed.home = (fork / "home").string();
    ASSERT_EQ(closed.saveBytes().size(), SAVE_RECORD_SIZE);
    const std::string kept = outcomeOf(closed.savedRecord(), run.story);
    if (firstAfter < 0 && kept == after) firstAfter = at;
    EXPECT_EQ(kept, firstAfter < 0 ? before : after);
  }
  EXPECT_EQ(seen, (end - run.liveFrom) / STEP + 1);
  // The first close that keeps the outcome is the first after the last
  // judgement (which comes on a frame within 100 ms of its moment).
  EXPECT_GE(firstAfter, judged);
  EXPECT_LT(firstAfter, judged + 100 + STEP);
  fs::remove_all(forks);
  r.removeFiles();
}

INSTANTIATE_TEST_SUITE_P(Lives, CloseDuringLive, ::testing::ValuesIn(RUNS),
                         [](const ::testing::TestParamInfo<LiveRun>& info) { return info.param.name; });

}  // namespace
