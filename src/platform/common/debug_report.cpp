// What the game's debug checks find: said on standard error, and kept in the
// twin's event log where the tests read it.
#include "platform/common/event_log.h"
#include "platform/platform.h"

namespace plat {

void reportDebugFinding(const std::string& textUtf8) {
  logEvent("debug " + textUtf8);
  printErrorLine("debug: " + textUtf8);
}

}  // namespace plat
