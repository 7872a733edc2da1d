// Process entry: one copy per user, start-up, then the outer message loop.
// In practice the process ends inside a nested wait once the window is gone.
#include "platform/platform.h"

#include "app/shutdown.h"
#include "app/window_proc.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

namespace {

// An exclusive lock beside the save, taken in one step: a second copy exits
// at once, shows nothing and says one line. A lock that cannot be taken for
// another reason keeps the game from starting beside a copy it cannot see,
// unless no copy could write that save anyway, or the save is in the working
// directory (the last resort of a system without a per-user folder): then
// the game starts and says so.
void takeInstanceLock(bool perUserFolder) {
  switch (plat::acquireInstanceLock("sorabeni", dataFolder)) {
    case plat::InstanceLock::OtherCopy:
      plat::printErrorLine("another copy is already running");
      plat::exitProcess(1);
    case plat::InstanceLock::SaveUnguarded:
      if (perUserFolder) {
        plat::printErrorLine("cannot take the lock " + plat::instanceLockProblem() +
                             ": not starting, as another copy could be using the same save");
        plat::exitProcess(1);
      }
      plat::printErrorLine("cannot take the lock " + plat::instanceLockProblem() +
                           ": starting without it, as the save is in the working directory");
      break;
    case plat::InstanceLock::Unavailable:
      plat::printErrorLine("cannot take the lock " + plat::instanceLockProblem() +
                           ": starting without it, as no copy can write the save there");
      break;
    case plat::InstanceLock::Held: break;
  }
}

}  // namespace

int gameMain() {
  startDirectory = plat::currentDirectory();
  takeInstanceLock(setUpDataFolder());
  if (!initInstance()) plat::exitProcess(0);
  plat::Msg m;
  while (plat::getMessage(m)) dispatchGameMessage(m);
  endProcess(m.a);
}
