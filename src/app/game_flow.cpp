// The main flow: the boot scenes once, then the main menu and the scene of
// its choice (through the scene table), forever. Each is a visit of its own
// for the error boxes (the boot's began with the game), and each is checked
// to return holding no surface slot of its own (screen/surface_slots.h).
#include "app/window_proc.h"
#include "scenes/boot.h"
#include "scenes/main_menu.h"
#include "scenes/scene_table.h"
#include "screen/surface_slots.h"
#include "shell/error_box.h"
#include "ui/sparkles.h"

void mainFlow() {
  loadSparkleImages();
  loadBallImages();
  logoScene();
  logoEnd();
  checkSceneSlotsFreed("the logo");
  attentionScene();
  checkSceneSlotsFreed("the attention screen");
  titleScene();
  checkSceneSlotsFreed("the title");
  for (;;) {
    beginSceneVisit();
    const int choice = runMainMenu();
    checkSceneSlotsFreed("the main menu");
    runSceneOfChoice(choice);
  }
}
