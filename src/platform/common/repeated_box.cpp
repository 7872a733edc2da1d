// A box the game does not show again: said on standard error instead, and
// kept in the twin's event log beside the boxes that were shown.
#include "platform/common/event_log.h"
#include "platform/platform.h"

namespace plat {

void reportRepeatedBox(const char* textSjis, const char* captionSjis) {
  std::string caption = sjisToUtf8(captionSjis ? captionSjis : "");
  std::string text = sjisToUtf8(textSjis ? textSjis : "");
  logEvent("error again " + quoted(caption) + " " + quoted(text));
  printErrorLine(caption + ": " + text);
}

}  // namespace plat
