// Entry of the headless twin: reads its options and script, enters the data
// folder, then runs the game. Bad input stops here with exit code 2.
#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

// Prints the error and the option list to stderr, then gives back 2, so main can return the call's
// result directly as its exit code.
static int usage(const std::string& error) {
  fprintf(stderr, "sorabeni-headless: %s\n", error.c_str());
  // The adjacent literals join into the format string itself, so a percent sign added to this text
  // must be doubled.
  fprintf(stderr,
          "usage: sorabeni-headless --data DIR --home DIR [--clock \"YYYY-MM-DD hh:mm:ss\"]\n"
          "         [--desktop WxH] [--script FILE] [--until MS] [--shot MS=FILE.png]...\n"
          "         [--log FILE] [--audio FILE.wav] [--start-tick MS] [--opener works|missing|fails]\n"
          "         [--monkey SEED] [--monkey-menu ID,ID...] [--hang-after MS]\n"
          "         [--withhold NAME,NAME...] [--withhold-each DIR\n"
          "          [--withhold-each-skip FILE] [--withhold-each-jobs N]\n"
          "          [--withhold-each-sample all|families]]\n"
          "         [--close-each DIR --close-each-at FROM-TO/STEP]\n");
  return 2;
}

int main(int argc, char** argv) {
  plat::HeadlessOptions options;
  std::string error;
  // Only a failed parse prints the option list; the two steps after it print just their error,
  // though they too end with 2.
  if (!plat::parseHeadlessOptions(argc, argv, options, error)) return usage(error);
  if (!plat::headlessStart(options, error)) {
    fprintf(stderr, "sorabeni-headless: %s\n", error.c_str());
    return 2;
  }
  if (!plat::headlessEnterFolders(options, error)) {
    fprintf(stderr, "sorabeni-headless: %s\n", error.c_str());
    return 2;
  }
  plat::headlessCloseOnSignals();
  headlessAudioInit(options.audioPath.empty() ? nullptr : options.audioPath.c_str());
  // gameMain runs first, as the argument, and its result goes to exitProcess; if that call came
  // back, main would end with 0 whatever the game returned.
  plat::exitProcess(gameMain());
}
