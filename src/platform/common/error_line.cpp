// Lines the game writes on standard error for the player or whoever started
// it: one line each, named after the game, written at once.
#include <cstdio>

#include "platform/platform.h"

namespace plat {

void printErrorLine(const std::string& textUtf8) {
  std::fprintf(stderr, "sorabeni: %s\n", textUtf8.c_str());
  std::fflush(stderr);
}

}  // namespace plat
