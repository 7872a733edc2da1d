// The scene table: every main-menu choice has a row with its name, and a row
// without a scene tells the player that it is coming (a box naming the
// choice) and returns, so the menu is built again; a scene that returns
// holding a slot of its own is reported.
#include <gtest/gtest.h>

#include <string>

#include "scenes/scene_table.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"
#include "support/game_harness.h"

namespace {

constexpr int GALLERY_CHOICE = 5;

std::vector<std::string> debugLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("debug ", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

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

// A scene that returns still holding a slot it should have freed is reported
// after it, in the twin's log (debug and test builds): a slot of a scene's
// lifetime and one the slot map does not name are; the standing slots and the
// title's picture (freed by the tick after the title) are not. Freed again,
// the same scene returns clean.
TEST(SceneTable, ASceneThatReturnsHoldingASlotOfItsOwnIsReported) {
#ifndef SORABENI_SLOT_CHECK
  GTEST_SKIP() << "the slot check is not built into this tree";
#endif
  fixtures::GameHarness game;
  fixtures::HarnessOptions options;
  options.script = "2000 rclick 5 5\n6000 rclick 5 5\n";
  ASSERT_NO_FATAL_FAILURE(game.start(options));
  size_t mark = game.mark();
  EXPECT_EQ(game.runScene([] {
    initScreen(LAST_CARD_SURFACE, 8, 8);
    initScreen(50, 8, 8);
    initScreen(TITLE_PICTURE_SLOT, 8, 8);
    runSceneOfChoice(GALLERY_CHOICE);
  }), -1);
  const std::string gallery = sceneTable[GALLERY_CHOICE].name;
  EXPECT_EQ(debugLines(game.linesSince(mark)),
            (std::vector<std::string>{"debug slot 14 held after " + gallery,
                                      "debug slot 50 held after " + gallery}));

  mark = game.mark();
  EXPECT_EQ(game.runScene([] {
    deleteScreen(LAST_CARD_SURFACE);
    deleteScreen(50);
    runSceneOfChoice(GALLERY_CHOICE);
  }), -1);
  EXPECT_EQ(debugLines(game.linesSince(mark)), std::vector<std::string>{});
}
