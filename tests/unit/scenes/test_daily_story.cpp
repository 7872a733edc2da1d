// The daily live chain and the story list, run in process on the generated
// content: each select screen backs out one level at a time, the list of a
// new save shows only its message, and cleared stories carry their badge.
// Also the story scripts' shape: speakers, voices and lines that fit.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/scene_fixture.h"
#include "live/live_state.h"
#include "scenes/daily_live.h"
#include "scenes/story_lives.h"
#include "scenes/story_scripts.h"
#include "scenes/ticket_stories.h"
#include "shell/sjis_text.h"
#include "ui/buttons.h"

using scenetest::Click;
using scenetest::scriptOf;

namespace {

class Chain : public scenetest::SceneTest {};

// The voices and drops among the effects, in order.
std::vector<std::string> screenSounds(const std::vector<std::string>& all) {
  std::vector<std::string> out;
  for (const std::string& s : all)
    if (s == "t2003" || s == "t2002" || s == "t2017" || s == "se_drop") out.push_back(s);
  return out;
}

TEST_F(Chain, BackingOutGoesOneScreenBackEachTime) {
  Click back{0, 640, 600, true};
  std::vector<Click> clicks = {{1000, 640, 224}, {4000, 640, 224}, back, back, back};
  for (size_t k = 2; k < clicks.size(); ++k) clicks[k].ms = 7000 + 3000 * static_cast<int>(k - 2);
  startGame(scriptOf(clicks));
  saveRecord.characterSelectHelpShown = 1;
  runDailyLive();
  EXPECT_EQ(screenSounds(soundsPlayed()),
            (std::vector<std::string>{"t2003", "t2002", "t2017", "se_drop", "t2002", "se_drop",
                                      "t2003", "se_drop"}));
  EXPECT_LT(plat::headlessNow(), 20000u) << "back in the main menu after the last step";
}

TEST_F(Chain, StoryListOfANewSaveShowsOnlyItsMessage) {
  startGame(scriptOf({{3000, 700, 600}, {4000, 700, 600}}));
  runStoryLives();
  std::vector<std::string> s = soundsPlayed();
  EXPECT_EQ(s.back(), "t34");
  for (int k = 0; k < 11; ++k) EXPECT_FALSE(ButtonTable[k].used) << k;
  EXPECT_EQ(logged("music open").back(), "music open \"data\\\\03\" ok");
}

TEST_F(Chain, StoryListShowsUnlockedStoriesAndTheClearBadge) {
  startGame(scriptOf({{2000, 700, 600, true}}));
  saveRecord.storyState[0] = 2;
  saveRecord.storyState[2] = 1;
  runStoryLives();
  EXPECT_TRUE(ButtonTable[0].used && ButtonTable[2].used && ButtonTable[10].used);
  EXPECT_FALSE(ButtonTable[1].used);
  EXPECT_EQ(ButtonTable[2].rect.left, 640);
  EXPECT_EQ(ButtonTable[2].rect.top, 12);
  EXPECT_EQ(cancelButton, 10);
  EXPECT_EQ(soundsPlayed().back(), "se_drop");
  // The badge stands at (210, 4) of the first cell, on the list and its highlight.
  for (int slot : {0, 1}) {
    const uint8_t* badge = surfaceAt(slot)->at(260, 28);
    const uint8_t* plain = surfaceAt(slot)->at(260 + 320 * 2, 28);
    EXPECT_NE(badge[0] | badge[1] << 8 | badge[2] << 16, plain[0] | plain[1] << 8 | plain[2] << 16)
        << "slot " << slot;
  }
}

TEST_F(Chain, StoryLeftAtTheOutfitSelectStaysUnlocked) {
  std::vector<Click> clicks;
  for (int t = 1000; t < 12000; t += 400) clicks.push_back({t, 700, 300});
  clicks.push_back({14000, 640, 600, true});
  startGame(scriptOf(clicks));
  saveRecord.storyState[0] = 1;
  saveRecord.selectedCharacter = 0;
  runStory(0);
  EXPECT_EQ(saveRecord.storyState[0], 1);
  std::vector<std::string> s = soundsPlayed();
  EXPECT_EQ(std::count(s.begin(), s.end(), "t23"), 1) << "the opening's one voice";
  EXPECT_EQ(std::count(s.begin(), s.end(), "t2017"), 1) << "the outfit select came";
  EXPECT_EQ(s.back(), "se_drop");
  EXPECT_EQ(logged("music open").front(), "music open \"data\\\\05\" ok") << "the story music";
}

// Clicks on the centre outfit card all through: they go on with every
// message, confirm the outfit, end the title card, hit in the live and
// leave its results.
TEST_F(Chain, StoryZeroPlayedToItsEndIsCleared) {
  std::vector<Click> clicks;
  for (int t = 1000; t < 400000; t += 300) clicks.push_back({t, 300, 360});
  startGame(scriptOf(clicks));
  saveRecord.storyState[0] = 1;
  saveRecord.selectedCharacter = 2;
  saveRecord.ticketCount = 3;
  runStory(0);
  EXPECT_EQ(saveRecord.storyState[0], 2);
  EXPECT_EQ(saveRecord.selectedCharacter, 0) << "the story's live is the heroine's";
  EXPECT_EQ(liveRecording.song, 1);
  std::vector<std::string> s = soundsPlayed();
  for (const char* voice : {"t23", "t04", "se_star2"})
    EXPECT_NE(std::find(s.begin(), s.end(), voice), s.end()) << voice;
  EXPECT_TRUE(game->logged("music open \"data\\\\07\" ok")) << "song 1's track";
  EXPECT_EQ(game->savedRecord().storyState[0], 2) << "the progress check saved it";
  EXPECT_EQ(game->savedRecord().recordings[0].song, 1);
}

}  // namespace

namespace {

// Rank at which each story unlocks (the progress check's schedule).
constexpr int STORY_RANK[10] = {2, 8, 4, 12, 10, 18, 16, 20, 22, 24};
// Text starts at x 320 in size 32 (16 pixels a byte); the window ends at 1240.
constexpr size_t LINE_BYTES = (1240 - 320) / 16;

struct Spoken {
  int face;
  const char* voice;
};

std::vector<Spoken> spoken(const StoryLine* lines, int count) {
  std::vector<Spoken> out;
  for (int k = 0; k < count; ++k) out.push_back({lines[k].face, lines[k].voice});
  return out;
}

bool operator==(const Spoken& a, const Spoken& b) {
  return a.face == b.face && (a.voice == b.voice || (a.voice && b.voice && !std::strcmp(a.voice, b.voice)));
}

TEST(StoryScripts, StoryZeroHasItsSpeakersVoicesAndOrder) {
  const StoryScript& s = storyScripts[0];
  EXPECT_STREQ(s.opening.background, "bg_studio");
  EXPECT_EQ(s.opening.scene, 0);
  EXPECT_EQ(s.opening.variant, 1);
  EXPECT_EQ(s.character, 0);
  EXPECT_EQ(s.song, 1);
  EXPECT_TRUE(spoken(s.opening.lines, s.opening.lineCount) ==
              (std::vector<Spoken>{{0, nullptr}, {6, "t23"}, {6, nullptr}, {17, nullptr},
                                   {6, nullptr}, {0, nullptr}, {6, nullptr}}));
  EXPECT_TRUE(spoken(s.closing.lines, s.closing.lineCount) ==
              (std::vector<Spoken>{{6, "t23"}, {0, "t04"}}));
  EXPECT_TRUE(spoken(s.epilogue, s.epilogueCount) ==
              (std::vector<Spoken>{{11, nullptr}, {6, nullptr}, {11, nullptr}}));
}

// Every line fits the message window in at most three lines, and a story
// speaks only with friends whose ticket stories its unlock rank has brought.
TEST(StoryScripts, EveryLineFitsAndEverySpeakerHasJoined) {
  for (int i = 0; i < STORY_SCRIPT_COUNT; ++i) {
    const StoryScript& s = storyScripts[i];
    EXPECT_EQ(s.closing.background, s.opening.background) << "story " << i;
    EXPECT_EQ(s.epilogueCount, 3) << "story " << i;
    std::vector<StoryLine> all(s.opening.lines, s.opening.lines + s.opening.lineCount);
    all.insert(all.end(), s.closing.lines, s.closing.lines + s.closing.lineCount);
    all.insert(all.end(), s.epilogue, s.epilogue + s.epilogueCount);
    for (const StoryLine& line : all) {
      SCOPED_TRACE(testing::Message() << "story " << i << ": " << line.text);
      EXPECT_GE(line.face, 0);
      EXPECT_LE(line.face, 17);
      if (line.face >= 1 && line.face <= 4) {
        EXPECT_LE(ticketStoryRank(line.face), STORY_RANK[i]);
      }
      std::string text = sjisText(line.text);
      int lines = 1;
      size_t start = 0;
      for (size_t at = text.find('*'); ; at = text.find('*', start)) {
        size_t end = at == std::string::npos ? text.size() : at;
        EXPECT_LE(end - start, LINE_BYTES);
        if (at == std::string::npos) break;
        start = at + 1;
        ++lines;
      }
      EXPECT_LE(lines, 3);
    }
  }
}

}  // namespace
