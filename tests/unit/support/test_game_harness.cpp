// The in-process harness on the generated content: a scene run directly,
// without the boot, ends with the window like the real game (the destroy
// sequence writes the save) and hands the exit code back to the test.
#include <gtest/gtest.h>

#include "scenes/main_menu.h"
#include "support/game_harness.h"
#include "support/save_summary.h"
#include "support/scenario.h"

using fixtures::GameHarness;
using fixtures::HarnessOptions;

TEST(GameHarness, SceneRunDirectlyEndsWithTheWindowAndWritesTheSave) {
  REQUIRE_CONTENT();
  GameHarness game;
  SaveRecord start = fixtures::firstStartRecord();
  start.gachaCoins = 7;
  game.startingSave(start);
  HarnessOptions o;
  o.contentDir = SORABENI_CONTENT_DIR;
  o.script = "3000 close\n";
  ASSERT_NO_FATAL_FAILURE(game.start(o));
  EXPECT_EQ(game.runScene([] { runMainMenu(); }), 0);
  // The first visit's introduction was under way: its voice, the menu's music.
  EXPECT_TRUE(game.logged("sound play \"t34\" once"));
  EXPECT_TRUE(game.logged("music open \"data\\\\02\" ok"));
  SaveRecord saved = game.savedRecord();
  EXPECT_EQ(saved.initialized, 1);
  EXPECT_EQ(saved.gachaCoins, 7);
  EXPECT_EQ(saved.menuIntroShown, 0) << "closed before the introduction ended";
}
