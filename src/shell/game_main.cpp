// Process entry: one copy per user, start-up, then the outer message loop.
// In practice the process ends inside a nested wait once the window is gone.
#include "shell/game_main.h"

#include "shell/app_globals.h"
#include "shell/window_proc.h"
#include "shell/shutdown.h"
#include "shell/waits.h"

int gameMain() {
  // An exclusive lock, taken in one step: a second copy exits at once and
  // shows nothing.
  if (!plat::acquireInstanceLock("sorabeni")) plat::exitProcess(1);
  startDirectory = plat::currentDirectory();
  if (!initInstance()) plat::exitProcess(0);
  plat::Msg m;
  while (plat::getMessage(m)) dispatchGameMessage(m);
  endProcess(m.a);
}
