// Menu commands: one function per command of menu 109, found through a
// table by id. Commands run inside whatever wait is current and change only
// options, check marks and flags that the scenes read at their next step.
#include "shell/menu_commands.h"

#include <iterator>

#include "game_data/save_record.h"
#include "platform/platform.h"
#include "resources/menu109.h"
#include "shell/display_modes.h"

namespace {

void aboutCommand() { plat::aboutBox(); }
void exitCommand() { plat::destroyMainWindow(); }
void fullScreenCommand() { enterFullScreen(); }
void windowCommand() {
  if (saveRecord.fullScreen) leaveFullScreen();
}

struct CommandEntry {
  int id;
  void (*run)();
};

constexpr CommandEntry commandTable[] = {
    {CMD_ABOUT, aboutCommand},
    {CMD_QUIT, exitCommand},
    {CMD_FULL_SCREEN, fullScreenCommand},
    {CMD_WINDOW, windowCommand},
};

}  // namespace

bool onCommand(int id) {
  for (const CommandEntry& c : commandTable) {
    if (c.id != id) continue;
    c.run();
    return true;
  }
  return false;
}
