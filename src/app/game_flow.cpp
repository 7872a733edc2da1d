// The main flow: the boot scenes once, then the main menu and the scene of
// its choice (through the scene table), forever.
#include "app/window_proc.h"
#include "scenes/boot.h"
#include "scenes/main_menu.h"
#include "scenes/scene_table.h"
#include "ui/sparkles.h"

void mainFlow() {
  loadSparkleImages();
  loadBallImages();
  logoScene();
  logoEnd();
  attentionScene();
  titleScene();
  for (;;) runSceneOfChoice(runMainMenu());
}
