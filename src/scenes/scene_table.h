// The scenes behind the main menu: one row per main-menu choice, naming the
// function that runs it. A new scene puts its function into its row; a row
// without one tells the player that this part of the game is coming.
#pragma once

using SceneFunction = void (*)();

struct SceneRow {
  const char* name;   // the choice as the menu's guide calls it (UTF-8)
  SceneFunction run;  // the scene; nullptr while it is not built
};

// By choice: 0 daily live, 1 story lives, 2 my room, 3 gacha shop,
// 4 replay theater, 5 gallery.
constexpr int MAIN_MENU_CHOICES = 6;
extern const SceneRow sceneTable[MAIN_MENU_CHOICES];

// The tick work that every scene has unless it sets its own around its
// waits (setSceneTick): the boot scenes' animations, then the blinking hint
// of a button wait and the moving portrait. Start-up sets it.
void usualSceneTick();

// Runs the scene of a main-menu choice and returns when it ends. A row
// without a scene shows the short "coming" box; a choice outside the table
// (none was made) does nothing.
void runSceneOfChoice(int choice);
