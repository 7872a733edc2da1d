// The destroy sequence of the main window and the process exit. Every way
// the game can be asked to end (close box, the exit command, a signal or the
// session ending, which the platform turns into a close) comes through here
// once, so the save record is always written before the process goes.
#include "app/shutdown.h"

#include "assets/archive.h"
#include "assets/music.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "live/live_outcome.h"
#include "live/results.h"
#include "scenes/gacha_shop.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/waits.h"

namespace {
bool destroyDone = false;
}  // namespace

void runDestroySequence() {
  if (destroyDone) return;
  destroyDone = true;
  waitState = WAIT_NONE;
  quitting = 1;
  plat::killTimer(START_TIMER);
  plat::killTimer(TICK_TIMER);
  soundShutdown();
  completeGachaDraw();        // a duplicate's points, before its count began
  completeRankUpCount();      // never a half-counted rankPoints in the file
  completeLiveOutcome();      // a live past its last judgement keeps all it earned
  storeSaveRecordReported();  // told while the window is still there
  shutdownScreen();
  closeArchive();
  plat::postQuit(0);
}

bool destroySequenceDone() { return destroyDone; }

void finishGame() {
  if (!destroyDone && plat::mainWindowExists()) plat::destroyMainWindow();
  runDestroySequence();  // when the window was never there or did not call in
}

void endProcess(int code) {
  finishGame();
  plat::exitProcess(code == 0 && lastSaveFailed() ? EXIT_SAVE_NOT_WRITTEN : code);
}

void rearmDestroySequence() { destroyDone = false; }
