// The scene table: every main-menu choice has a row with its name, and a row
// without a scene tells the player that it is coming (a box naming the
// choice) and returns, so the menu is built again.
#include <gtest/gtest.h>

#include <string>

#include "scenes/scene_table.h"
#include "support/game_harness.h"

TEST(SceneTable, RowsWithoutASceneShowTheComingBoxAndReturn) {
  fixtures::GameHarness game;
  ASSERT_NO_FATAL_FAILURE(game.start());
  int coming = 0;
  for (int choice = 0; choice < MAIN_MENU_CHOICES; ++choice) {
    ASSERT_NE(sceneTable[choice].name, nullptr);
    if (sceneTable[choice].run) continue;
    size_t mark = game.mark();
    EXPECT_EQ(game.runScene([] {}), -1);  // the harness's own set-up, for the same state
    runSceneOfChoice(choice);
    std::string expected = std::string("box \"そら☆べに\" \"「") + sceneTable[choice].name +
                           "」はただいま準備中です。\" -> ok";
    EXPECT_EQ(game.linesSince(mark), std::vector<std::string>{expected}) << choice;
    ++coming;
  }
  // Choices outside the table (none was made) do nothing.
  size_t mark = game.mark();
  runSceneOfChoice(-1);
  runSceneOfChoice(MAIN_MENU_CHOICES);
  EXPECT_TRUE(game.linesSince(mark).empty());
  RecordProperty("coming", coming);
}
