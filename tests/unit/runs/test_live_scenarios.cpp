// Whole lives, each started in-process on the generated content: what a
// live with no input, a perfect one, one a press short of the bar's fill,
// and one with every recording slot locked leave in the recording, the save
// and the log; and the frame counts of the sections of fixed length.
#include <gtest/gtest.h>

#include "game_data/save_record.h"
#include "live/judgement.h"
#include "live/live_sequence.h"
#include "live/song_tables.h"
#include "support/live_run_fixture.h"
#include "assets/music.h"
#include "assets/png_image.h"
#include "live/stage_marks.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"

#include <cstdio>
#include <memory>

namespace {

using liverun::LiveChoice;

class LiveScenario : public liverun::WholeLiveTest {
 protected:
  bool soundPlayed(const std::string& name) const { return playedAt(name) >= 0; }
};

// Outfit 8 (bonus 3000) with hype item 3 (+1500), song 4.
constexpr LiveChoice CHOICE = {1, 8, 3, 4};
constexpr int WORN_BONUS = 4500;

TEST_F(LiveScenario, NoInputAtAllMissesEveryBeatAndStillPaysOneCoin) {
  START_GAME();
  const int coinsBefore = saveRecord.gachaCoins;
  runLiveWith(CHOICE);
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) EXPECT_EQ(liveRecording.rowJudgements[b], -3) << b;
  EXPECT_EQ(liveRecording.livePoints, 0);
  EXPECT_EQ(liveRecording.score, WORN_BONUS);
  EXPECT_EQ(liveRecording.markCount, 0);
  EXPECT_EQ(liveRecording.overlayFlag, 0);
  EXPECT_EQ(liveRecording.pressCount, 0);
  EXPECT_EQ(liveRecording.pressBonus, 0);
  for (const char* bonusVoice : {"t2024", "t2020", "t2030", "t2027"})
    EXPECT_FALSE(soundPlayed(bonusVoice)) << bonusVoice;
  EXPECT_EQ(saveRecord.gachaCoins, coinsBefore + 1);
  EXPECT_TRUE(soundPlayed("se_hit"));  // the one-coin message's voice
  // Kept in the first empty slot, as a whole.
  EXPECT_EQ(saveRecord.recordings[0].status, 1);
  EXPECT_EQ(saveRecord.recordings[0].score, WORN_BONUS);
  EXPECT_EQ(saveRecord.recordings[0].song, 4);
  EXPECT_EQ(saveRecord.recordings[0].outfit, 8);
  EXPECT_EQ(saveRecord.recordings[1].status, 0);
  // The rank rose by the score; the live's own surfaces are gone.
  EXPECT_EQ(saveRecord.rankPoints, WORN_BONUS);
  for (int s = 5; s <= 11; ++s) EXPECT_FALSE(surfaceExists(s)) << s;
}

// A section of fixed length shows in the log as the distance between the
// voices and misses that mark its frames (each "sound stop" is the frame's
// start; the play follows 50 ms later, the sound guard's gap).
TEST_F(LiveScenario, TheFixedSectionsLastTheirFrames) {
  START_GAME();
  runLiveWith(CHOICE);
  std::vector<std::pair<uint32_t, std::string>> starts;  // the stop before each play
  uint32_t lastStop = 0;
  for (const Line& l : logged("sound ")) {
    if (l.text == "sound stop") lastStop = l.at;
    else starts.push_back({l.at - lastStop == 50 ? lastStop : l.at, l.text.substr(11)});
  }
  auto nth = [&](const std::string& name, int n) -> int {
    for (auto& [at, text] : starts)
      if (text.rfind("\"" + name + "\"", 0) == 0 && n-- == 0) return static_cast<int>(at);
    return -1;
  };
  const int opening = static_cast<int>(logged("music play")[0].at);  // the opening's first frame
  const int memberAppeal = nth("t2021", 0);
  struct Span { const char* what; int from, to, frames; };
  const Span spans[] = {
      {"opening", opening, memberAppeal, 41},
      {"member appeal to its second voice", memberAppeal, nth("t2022", 0), 13},
      {"member appeal to its heart's miss (frame 33)", memberAppeal, nth("se_boo", 0), 33},
      {"member appeal and appeal to heart 1's miss (frame 23)", memberAppeal, nth("se_boo", 1), 40 + 23},
      {"to heart 2's miss (frame 43)", memberAppeal, nth("se_boo", 2), 40 + 43},
      {"stage hold and part 1 to heart 13's miss", nth("t02", 0), nth("se_boo", 3), 10 + 23},
      {"to heart 14's miss", nth("t02", 0), nth("se_boo", 4), 10 + 43},
      {"part 1 and part 2 to heart 15's miss", nth("t02", 0), nth("se_boo", 5), 10 + 50 + 23},
      {"to heart 16's miss", nth("t02", 0), nth("se_boo", 6), 10 + 50 + 43},
      {"the stage and the glow-stick intro", nth("t02", 0), nth("se_change", 0), 10 + 50 + 70 + 21},
      {"results: line 0 to line 2", nth("se_star2", 0), nth("se_change2", 0), 20},
      {"rank-up count", nth("se_score", 0), nth("se_win", 0), 20},
  };
  for (const Span& s : spans) {
    ASSERT_GE(s.from, 0) << s.what;
    EXPECT_EQ(s.to - s.from, 100 * s.frames) << s.what;
  }
}

TEST_F(LiveScenario, APerfectLiveHitsEveryBeatEarnsEveryBonusAndFillsTheBar) {
  START_GAME();
  const LiveChoice choice = {1, 8, 0, 4};  // no hype item: every mark single
  onPresent = liverun::PerfectPlayer(choice.song);
  const int coinsBefore = saveRecord.gachaCoins;
  runLiveWith(choice);
  EXPECT_EQ(saveRecord.gachaCoins, coinsBefore + 1);
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) EXPECT_EQ(liveRecording.rowJudgements[b], 0) << b;
  // 7 hearts x 300, 20 beats x 200, four perfect sections x 1500, 26 presses x 100, the bar's 2000.
  EXPECT_EQ(liveRecording.livePoints, 2100 + 4000 + 6000 + 2600 + 2000);
  EXPECT_EQ(liveRecording.score, 3000 + 16700);
  EXPECT_EQ(liveRecording.pressCount, 26);
  EXPECT_EQ(liveRecording.pressBonus, 1);
  EXPECT_EQ(liveRecording.overlayFlag, 1);
  EXPECT_EQ(liveRecording.markCount, 5 + 5 + 13);  // a mark on every second press
  for (int m = 0; m < liveRecording.markCount; ++m) {
    const Mark& k = liveRecording.marks[m];
    EXPECT_TRUE(k.kind >= 1 && k.kind <= 3 && k.shape >= 0 && k.shape < 12) << m;
  }
  EXPECT_EQ(static_cast<int>(logged("sound play \"t2020\"").size()), 4);  // four times "perfect"
  EXPECT_TRUE(soundPlayed("t2030"));   // the bar's bonus
  EXPECT_TRUE(soundPlayed("t2027"));   // 10000 live points or more
  EXPECT_TRUE(soundPlayed("se_hit"));  // 19700 / 5000 - 2 = 1 coin
  EXPECT_EQ(saveRecord.recordings[0].livePoints, 16700);
  EXPECT_EQ(saveRecord.recordings[0].markCount, 23);
}

// Each frame is shown as soon as it is drawn: the picture of a beat's hit
// reaches the screen when the hit is judged (its sound starts as the frame's
// drawing ends), not a frame later after the frame's wait.
TEST_F(LiveScenario, EveryHitIsShownInTheFrameThatJudgesIt) {
  START_GAME();
  const LiveChoice choice = {1, 8, 0, 4};
  auto player = std::make_shared<liverun::PerfectPlayer>(choice.song);
  struct Shown { uint32_t presentedAt = 0, soundAt = 0; };
  auto shown = std::make_shared<std::vector<Shown>>(ROW_JUDGEMENT_COUNT);
  onPresent = [player, shown] {
    (*player)();
    for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) {
      Shown& s = (*shown)[b];
      if (s.presentedAt != 0 || liveRecording.rowJudgements[b] == NOT_JUDGED) continue;
      s.presentedAt = plat::headlessNow();
      for (const std::string& l : plat::headlessLogLines())
        if (l.find(" sound play ") != std::string::npos) s.soundAt = static_cast<uint32_t>(std::stoul(l));
    }
  };
  runLiveWith(choice);
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) {
    ASSERT_EQ(liveRecording.rowJudgements[b], 0) << b;
    EXPECT_EQ((*shown)[b].presentedAt, (*shown)[b].soundAt) << "beat " << b;
  }
}

// Presses the bar n times and, when rhythm section 2 begins, notes which
// character picture its stage was built with.
class BarPresser {
 public:
  explicit BarPresser(int presses, int character) : presses_(presses), character_(character) {}
  void operator()() {
    const auto& all = plat::headlessLogLines();
    for (; seen_ < all.size(); ++seen_) {
      const std::string& l = all[seen_];
      uint32_t at = static_cast<uint32_t>(std::stoul(l));
      if (l.find("sound play \"se_change\" once") != std::string::npos) {
        std::string script;
        for (int k = 0; k < presses_; ++k)
          script += liverun::pressBetween(at + 1000 + 200 * k, at + 1100 + 200 * k);
        liverun::addScript(script);
      }
      if (l.find("sound play \"t2023\" once") != std::string::npos) *sectionPicture = pictureOnStage();
    }
  }
  std::shared_ptr<int> sectionPicture = std::make_shared<int>(-1);

 private:
  // 8 or 10: the "kirc" picture that surface 4 shows over "stage9" and the marks.
  int pictureOnStage() const {
    for (int number : {8, 10}) {
      decodePngToSurface(90, "stage9");
      char name[24];
      std::snprintf(name, sizeof name, "kirc%d_%02d", character_, number);
      draw_png(90, name, 0, 0);
      drawStageMarks(90);
      if (storedSurface(90).pixels == storedSurface(4).pixels) return number;
    }
    return -1;
  }
  int presses_, character_;
  size_t seen_ = 0;
};

TEST_F(LiveScenario, FifteenPressesFallShortOfTheBarAndKeepTheOutfitsPictures) {
  START_GAME();
  BarPresser player(15, CHOICE.character);
  onPresent = player;
  runLiveWith(CHOICE);
  EXPECT_EQ(liveRecording.pressCount, 15);
  EXPECT_EQ(liveRecording.pressBonus, 0);
  EXPECT_FALSE(soundPlayed("t2030"));
  EXPECT_FALSE(soundPlayed("se_shakin"));  // the fill's sound
  EXPECT_EQ(liveRecording.livePoints, 1500);
  EXPECT_EQ(*player.sectionPicture, 8);
}

TEST_F(LiveScenario, SixteenPressesFillTheBarAndTheGlowingPicturesFollow) {
  START_GAME();
  BarPresser player(16, CHOICE.character);
  onPresent = player;
  runLiveWith(CHOICE);
  EXPECT_EQ(liveRecording.pressCount, 16);
  EXPECT_EQ(liveRecording.pressBonus, 1);
  EXPECT_TRUE(soundPlayed("t2030"));
  EXPECT_EQ(liveRecording.livePoints, 1600 + 2000);
  EXPECT_EQ(*player.sectionPicture, 10);
}

// Taps the bar on every second of its frames once it is revealed: each tap
// goes down just after a frame's picture (and its sample) and is up again
// before the next frame, 10 to 90 ms long.
class BarTapper {
 public:
  explicit BarTapper(int taps) : taps_(taps) {}
  void operator()() {
    const auto& all = plat::headlessLogLines();
    for (; seen_ < all.size(); ++seen_)
      if (all[seen_].find("sound play \"se_change\" once") != std::string::npos) revealed_ = true;
    // A frame's picture is presented as the frame begins, at its frame clock.
    const uint32_t now = plat::tickMs();
    if (!revealed_ || *tapped >= taps_ || now != frameClock || now == lastFrame_) return;
    lastFrame_ = now;
    if (frame_++ % 2 == 1) return;
    static const uint32_t lengths[] = {10, 30, 60, 90};
    const uint32_t at = plat::headlessNow() + 5;
    liverun::addScript(liverun::pressBetween(at, at + lengths[*tapped % 4]));
    ++*tapped;
  }
  std::shared_ptr<int> tapped = std::make_shared<int>(0);

 private:
  int taps_;
  size_t seen_ = 0;
  bool revealed_ = false;
  uint32_t lastFrame_ = 0;
  int frame_ = 0;
};

TEST_F(LiveScenario, TapsBetweenFramesEachCountOnceOnTheBar) {
  START_GAME();
  BarTapper player(16);
  onPresent = player;
  runLiveWith(CHOICE);
  EXPECT_EQ(*player.tapped, 16);
  EXPECT_EQ(liveRecording.pressCount, 16);
  EXPECT_EQ(liveRecording.pressBonus, 1);
  EXPECT_EQ(static_cast<int>(logged("sound play \"se_star3\"").size()), 16);
}

TEST_F(LiveScenario, WithEverySlotLockedNothingIsKeptAndTheCoinIsStillPaid) {
  START_GAME();
  for (int s = 0; s < RECORDING_COUNT; ++s) {
    saveRecord.recordings[s] = LiveRecording{};
    saveRecord.recordings[s].status = 2;
    saveRecord.recordings[s].score = 1000 + s;
  }
  const int coinsBefore = saveRecord.gachaCoins;
  runLiveWith(CHOICE);
  for (int s = 0; s < RECORDING_COUNT; ++s) {
    EXPECT_EQ(saveRecord.recordings[s].status, 2) << s;
    EXPECT_EQ(saveRecord.recordings[s].score, 1000 + s) << s;
  }
  EXPECT_EQ(saveRecord.gachaCoins, coinsBefore + 1);
}

// The song's track cannot be played (here the music is switched off, so it
// is never opened): the rhythm sections run on the clock alone and the live
// goes on to its end instead of waiting for music that does not come.
TEST_F(LiveScenario, ALiveWithoutItsMusicRunsOnTheClock) {
  START_GAME();
  setMusicEnabled(0);
  runLiveWith(CHOICE);
  EXPECT_TRUE(logged("music open").empty());
  for (int b = 0; b < ROW_JUDGEMENT_COUNT; ++b) EXPECT_EQ(liveRecording.rowJudgements[b], -3) << b;
  // Rhythm section 1 waits for its beats: more than 2 s ahead, 16 steps of
  // 500 ms, then 3 s more; then the stage voice.
  const int section = playedAt("t2019"), stage = playedAt("t02");
  ASSERT_GT(section, 0);
  EXPECT_GT(stage - section, 2000 + 16 * 500 + 3000 - 2000);
  EXPECT_EQ(saveRecord.recordings[0].status, 1);
  EXPECT_TRUE(soundPlayed("se_hit"));
}

}  // namespace
