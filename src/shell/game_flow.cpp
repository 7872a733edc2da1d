// The main flow: the boot scenes once, then the main menu and the scene it
// chose, forever. A choice whose scene is not part of this build runs the
// main menu again.
#include "scenes/boot.h"
#include "scenes/main_menu.h"
#include "shell/window_proc.h"
#include "ui/sparkles.h"

// Scenes of the main-menu choices. Declared weak: a scene that is not linked
// in reads as a null pointer and its choice shows the menu again.
__attribute__((weak)) void runDailyLive();
__attribute__((weak)) void runStoryLives();
__attribute__((weak)) void runMyRoom();
__attribute__((weak)) void runGachaShop();
__attribute__((weak)) void runReplayTheater();
__attribute__((weak)) void runGallery();

namespace {

using Scene = void (*)();

// By main-menu choice: 0 daily live, 1 story lives, 2 my room, 3 gacha shop,
// 4 replay theater, 5 gallery.
Scene sceneOfChoice(int choice) {
  switch (choice) {
    case 0: return runDailyLive;
    case 1: return runStoryLives;
    case 2: return runMyRoom;
    case 3: return runGachaShop;
    case 4: return runReplayTheater;
    case 5: return runGallery;
    default: return nullptr;
  }
}

}  // namespace

void mainFlow() {
  loadSparkleImages();
  loadBallImages();
  logoScene();
  logoEnd();
  attentionScene();
  titleScene();
  for (;;) {
    Scene scene = sceneOfChoice(runMainMenu());
    if (scene) scene();
  }
}
