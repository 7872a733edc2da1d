// The daily live chain and the story list, run in process on the generated
// content: each select screen backs out one level at a time, the list of a
// new save shows only its message, and cleared stories carry their badge.
#include <algorithm>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "scenes/daily_live.h"
#include "scenes/story_lives.h"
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

}  // namespace
