// Process entry: one copy per user, start-up, then the outer message loop.
// In practice the process ends inside a nested wait once the window is gone.
#include "platform/platform.h"

#include "app/shutdown.h"
#include "app/window_proc.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

int gameMain() {
  startDirectory = plat::currentDirectory();
  setUpDataFolder();
  // An exclusive lock beside the save, taken in one step: a second copy
  // exits at once, shows nothing and says one line.
  switch (plat::acquireInstanceLock("sorabeni", dataFolder)) {
    case plat::InstanceLock::OtherCopy:
      plat::printErrorLine("another copy is already running");
      plat::exitProcess(1);
    case plat::InstanceLock::Unavailable:
      plat::printErrorLine("no lock file can be made in " + dataFolder +
                           ": starting without protection against a second copy");
      break;
    case plat::InstanceLock::Held: break;
  }
  if (!initInstance()) plat::exitProcess(0);
  plat::Msg m;
  while (plat::getMessage(m)) dispatchGameMessage(m);
  endProcess(m.a);
}
