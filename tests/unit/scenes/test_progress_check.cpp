// The progress check run in process from prepared save files (loaded and
// checked as at start-up), over an archive that holds no picture and no voice: every picture, voice and track
// the check asks for is then named in order by its "not found" box, which
// gives the trace of scenes, notices and endings the player would go through.
// Also the completion rate and the save written once at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "assets/music.h"
#include "game_data/completion.h"
#include "game_data/idol_rank.h"
#include "game_data/save_check.h"
#include "game_data/save_record.h"
#include "platform/headless/headless.h"
#include "scenes/hints_portrait.h"
#include "scenes/progress_check.h"
#include "shell/app_globals.h"
#include "support/ui_fixture.h"

namespace {

namespace fs = std::filesystem;

// The state after a data reset, with messages that advance by themselves.
SaveRecord freshRecord(int rank) {
  SaveRecord r{};
  r.initialized = 1;
  r.messageSpeed = 0;
  r.noClickWait = 1;
  r.rankPoints = rankThresholds[rank];  // the load derives the rank from the points
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  return r;
}

SaveRecord everythingCollected(int rank) {
  SaveRecord r = freshRecord(rank);
  r.ticketCount = 5;
  r.hypeItemCount = 3;
  for (auto& v : r.songUnlocked) v = 1;
  for (auto& v : r.outfitOwned) v = 1;
  for (auto& v : r.itemOwned) v = 1;
  for (auto& v : r.storyState) v = 1;
  return r;
}

class ProgressCheck : public uitest::UiTest {
 protected:
  void run(const SaveRecord& r) {
    startRun();
    dataFolder = folder.string();
    std::string bytes(SAVE_RECORD_SIZE, '\0');
    encodeSaveRecord(r, reinterpret_cast<uint8_t*>(bytes.data()));
    std::ofstream(folder / "SORABENI_PREF", std::ios::binary) << bytes;
    ASSERT_FALSE(initSaveRecord());
    check();
  }

  void check() {
    speedFactor = 2;
    musicEnabled = 1;
    currentTrack = 0;
    plat::setTimer(TICK_TIMER, TICK_PERIOD_MS);  // ends the click-waits
    runProgressCheck();
    plat::killTimer(TICK_TIMER);
  }

  // The log as what was asked for: a picture or voice by its name, a track
  // as "music NN", any other box as "box TEXT" (a box this visit showed
  // before is written again instead: it counts the same).
  std::vector<std::string> trace() const {
    static const std::regex missing(R"re((?:box|error again) "File Error" "(.+?)(\.png|\.wav) not found!")re");
    static const std::regex box(R"re((?:box|error again) "[^"]*" "([^"]*)")re");
    static const std::regex music(R"re(music open "data\\\\(\d\d)")re");
    std::vector<std::string> out;
    for (const std::string& line : plat::headlessLogLines()) {
      std::smatch m;
      if (std::regex_search(line, m, missing)) out.push_back(m[1]);
      else if (std::regex_search(line, m, music)) out.push_back("music " + m[1].str());
      else if (line.find("MP3 Error") != std::string::npos) continue;
      else if (std::regex_search(line, m, box)) out.push_back("box " + m[1].str());
    }
    return out;
  }

  // The trace cut down to what tells the scenes and notices apart.
  std::vector<std::string> milestones() const {
    static const std::regex key(
        R"re(tchar\d_\d|tt_\d\d|cd_\d\d|stbtn\d|ageage\d|ending|t34|music \d\d|box .*)re");
    std::vector<std::string> out;
    for (const std::string& s : trace())
      if (std::regex_match(s, key)) out.push_back(s);
    return out;
  }

  SaveRecord saved() const {
    std::string bytes = readFile(folder / "SORABENI_PREF");
    EXPECT_EQ(bytes.size(), SAVE_RECORD_SIZE);
    SaveRecord r{};
    decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
    return r;
  }

  static std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
};

using Trace = std::vector<std::string>;

TEST_F(ProgressCheck, RankOneWithOneTicketPlaysTicketStoryOneAndNothingElse) {
  run(freshRecord(1));
  // The story scene form: background, scene, portrait, track 5, the line's
  // window, face and voice; then the ticket notice with character 1's card.
  Trace expected = {"bg_locker", "tchar1_0", "tchar1e4", "music 05", "meswin", "face01", "t06",
                    "levelup",   "tt_waku",  "myt_bg0",  "tt_10",    "myt_iclass0", "new",
                    "meswin",    "face00",   "se_win"};
  EXPECT_EQ(trace(), expected);
  SaveRecord r = saved();
  EXPECT_EQ(r.ticketCount, 2);
  for (int i = 1; i < SONG_COUNT; ++i) EXPECT_EQ(r.songUnlocked[i], 0) << i;
  for (int32_t s : r.storyState) EXPECT_EQ(s, 0);
  EXPECT_EQ(r.hypeItemCount, 0);
  EXPECT_EQ(r.endingSeen, 0);
  EXPECT_EQ(portraitAnimating, 0);  // the portrait stops with the story
}

TEST_F(ProgressCheck, JumpToRankEightPlaysEverythingDueInOrderAndOneHypeItem) {
  run(freshRecord(8));
  Trace expected = {"tchar1_0", "music 05", "tt_10", "tchar2_0", "tt_20",  // stories 1 and 2
                    "cd_01",    "cd_02",                                   // thresholds 5 and 3
                    "stbtn0",   "stbtn1",   "stbtn2",                      // 2, 8 and 4
                    "ageage1"};
  EXPECT_EQ(milestones(), expected);
  SaveRecord r = saved();
  EXPECT_EQ(r.ticketCount, 3);
  for (int i = 0; i < SONG_COUNT; ++i) EXPECT_EQ(r.songUnlocked[i], i <= 2 ? 1 : 0) << i;
  for (int i = 0; i < STORY_COUNT; ++i) EXPECT_EQ(r.storyState[i], i <= 2 ? 1 : 0) << i;
  EXPECT_EQ(r.hypeItemCount, 1);  // the second item waits for rank 14
}

TEST_F(ProgressCheck, OneHypeItemPerCheckEvenWithTwoDue) {
  // Rank 23 with every song, story and ticket already there: items 1 and 2
  // are due, one comes now.
  SaveRecord r = everythingCollected(23);
  r.hypeItemCount = 0;
  r.itemOwned[0] = 0;
  run(r);
  EXPECT_EQ(milestones(), Trace{"ageage1"});
  EXPECT_EQ(saved().hypeItemCount, 1);
}

TEST_F(ProgressCheck, CountsOutOfRangeInTheFileAreMendedBeforeTheCheck) {
  // No ticket and -1 hype items at rank 6: read as one ticket and none.
  SaveRecord r = freshRecord(6);
  r.ticketCount = 0;
  r.hypeItemCount = -1;
  run(r);
  Trace expected = {"tchar1_0", "music 05", "tt_10", "cd_01", "cd_02", "stbtn0", "stbtn2", "ageage1"};
  EXPECT_EQ(milestones(), expected);
  EXPECT_EQ(saved().hypeItemCount, 1);
}

TEST_F(ProgressCheck, CollectionAndTopRankInOneCheckGiveTwoEndingsThenOneSave) {
  SaveRecord r = everythingCollected(30);
  r.hypeItemCount = 2;  // the last item completes the collection in this check
  run(r);
  Trace ending = {"music 22", "ending", "se_kansei2", "face06", "face07", "face08",
                  "face09",   "face10", "face16"};
  Trace expected = {"ageage3", "music 15", "face05", "t34"};
  for (const std::string& s : ending) expected.push_back(s);
  for (const char* s : {"music 15", "face05", "t34"}) expected.push_back(s);
  for (const std::string& s : ending) expected.push_back(s);
  static const std::regex key(R"re(ageage\d|music \d\d|ending|se_kansei2|t34|face\d\d|box .*)re");
  Trace got;
  bool inNotice = true;  // the hype-item notice's own face comes before the endings
  for (const std::string& s : trace()) {
    if (s == "music 15") inNotice = false;
    if (std::regex_match(s, key) && (!inNotice || s.rfind("ageage", 0) == 0)) got.push_back(s);
  }
  EXPECT_EQ(got, expected);
  SaveRecord after = saved();
  EXPECT_EQ(after.collectionNoticeShown, 1);
  EXPECT_EQ(after.rankMaxNoticeShown, 1);
  EXPECT_EQ(after.endingSeen, 1);
  EXPECT_EQ(currentTrack, 0);  // the ending stops its music
}

TEST_F(ProgressCheck, ShownEndingsAreNotShownAgain) {
  SaveRecord r = everythingCollected(30);
  r.collectionNoticeShown = r.rankMaxNoticeShown = 1;
  run(r);
  EXPECT_EQ(trace(), Trace{});
  EXPECT_TRUE(fs::exists(folder / "SORABENI_PREF"));
}

TEST_F(ProgressCheck, ASaveThatCannotBeWrittenIsToldOnceAtTheEnd) {
  // Both endings in one check and a data folder that does not exist: one
  // save after everything else, so one box, and it comes last.
  startRun();
  saveRecord = everythingCollected(30);
  saveRecord.idolRank = 30;
  dataFolder = (folder / "missing" / "folder").string();
  check();
  Trace t = trace();
  const std::string told = "box SORABENI_PREF write error!";
  EXPECT_EQ(std::count(t.begin(), t.end(), told), 1);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), told);
  EXPECT_EQ(saveRecord.rankMaxNoticeShown, 1);  // memory keeps what the check gave
}

TEST(CompletionRate, FreshResetAndEverythingCollected) {
  saveRecord = freshRecord(0);
  EXPECT_EQ(completionRate(), 86);  // (1 + 1 + 2) x 1000 / 46
  saveRecord = everythingCollected(0);
  EXPECT_EQ(completionRate(), 1000);
  saveRecord.itemOwned[19] = 0;
  EXPECT_EQ(completionRate(), 978);  // 45 x 1000 / 46: full only when complete
  saveRecord.itemOwned[19] = 7;      // any non-zero flag counts once
  EXPECT_EQ(completionRate(), 1000);
}

}  // namespace
