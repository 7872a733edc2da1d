// The close sweep: --close-each DIR --close-each-at FROM-TO/STEP forks the
// run (headless_forks.cpp) when its clock reaches FROM, FROM + STEP, ... up
// to TO; the fork closes the window at once, as the close box does, and so
// leaves in its home the save that a close at that moment leaves, while the
// parent plays on. One run thus yields the save of every moment without
// replaying the part before it. DIR/moments lists the forks ("NNNN MS"),
// DIR/NNNN/ holds each fork's log, stderr, home and end.
#include <cstdio>

#include "platform/common/files.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

// The forks are short (a close, the save, the exit): a few run at once.
static constexpr uint32_t kCloseForkJobs = 4;

static bool sweeping = false;
static uint32_t nextMoment = 0;  // virtual ms of the next fork
static int forks = 0;
static FILE* momentsList = nullptr;

static void closeList() {
  if (momentsList) fclose(momentsList);
  momentsList = nullptr;
}

bool closeEachPrepare(const HeadlessOptions& options, std::string& error) {
  sweeping = !options.closeEachDir.empty();
  forks = 0;
  nextMoment = options.closeEachFrom;
  if (!sweeping) return true;
  if (!makeDirectories(options.closeEachDir) ||
      !(momentsList = fopen((options.closeEachDir + "/moments").c_str(), "w"))) {
    error = "cannot write in '" + options.closeEachDir + "'";
    return false;
  }
  return forksPrepare(options, error);
}

bool nextCloseMoment(uint32_t& rel) {
  if (!sweeping || isForkedRun() || nextMoment > hs.opt.closeEachTo) return false;
  rel = nextMoment;
  return true;
}

// In the child: the window is asked to close now.
static void closeInFork() {
  sweeping = false;
  closeList();
  writeLogLine("close (fork)");
  hs.queue.post(Msg{MsgKind::Close, 0, 0});
}

void closeEachDue() {
  uint32_t at = 0;
  while (nextCloseMoment(at) && at <= relNow()) {
    nextMoment = at + hs.opt.closeEachStep;  // both within 2^31: no wrap
    if (!hs.windowExists) continue;          // no window to close yet, or any more
    char index[16];
    snprintf(index, sizeof index, "%04d", forks++);
    if (momentsList) {
      fprintf(momentsList, "%s %u\n", index, at);
      fflush(momentsList);
    }
    if (forkRunInto(hs.opt.closeEachDir + "/" + index, kCloseForkJobs)) {
      closeInFork();
      return;
    }
  }
}

void closeEachFinish() {
  forksFinish();
  closeList();
}

}  // namespace plat::headless
