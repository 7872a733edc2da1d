// The scene table and the box shown for a choice whose scene is not built.
#include "scenes/scene_table.h"

#include <string>

#include "game_data/display_names.h"
#include "platform/platform.h"
#include "scenes/boot.h"
#include "scenes/daily_live.h"
#include "scenes/gacha_shop.h"
#include "scenes/gallery.h"
#include "scenes/hints_portrait.h"
#include "scenes/my_room.h"
#include "scenes/replay_theater.h"
#include "scenes/story_lives.h"
#include "screen/surface_slots.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/sjis_text.h"

// Turns a main-menu choice into a running scene, with beginSceneVisit before it and a check for
// leftover surface slots after it. The choice number is the row index, so reordering the rows
// would start the wrong scene.
const SceneRow sceneTable[MAIN_MENU_CHOICES] = {
    {menuChoiceNames[0], runDailyLive},     {menuChoiceNames[1], runStoryLives},
    {menuChoiceNames[2], runMyRoom},        {menuChoiceNames[3], runGachaShop},
    {menuChoiceNames[4], runReplayTheater}, {menuChoiceNames[5], runGallery},
};

namespace {

void showComingBox(const SceneRow& row) {
  // The name is UTF-8, so the sentence is joined first and converted to Shift-JIS once, as a
  // whole.
  std::string text = std::string("「") + row.name + "」はただいま準備中です。";
  plat::messageBox(plat::utf8ToSjis(text.c_str()).c_str(), sjisText("そら☆べに"),
                   plat::BoxStyle::OkInfo);
}

}  // namespace

void usualSceneTick() {
  bootTick();
  hintAndPortraitTick();
}

void runSceneOfChoice(int choice) {
  // Tested before the table is indexed: -1 and 6 both stop here.
  if (choice < 0 || choice >= MAIN_MENU_CHOICES || drawingStopped()) return;
  const SceneRow& row = sceneTable[choice];
  beginSceneVisit();
  if (!row.run) {
    showComingBox(row);
    return;
  }
  row.run();
  checkSceneSlotsFreed(row.name);
}
