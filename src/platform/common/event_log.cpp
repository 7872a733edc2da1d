// Event log plumbing shared by both backends. The sink is installed by the
// headless backend; without one, logging does nothing.
#include "platform/common/event_log.h"

#include "platform/common/event_log_sink.h"

namespace plat {

static EventLogSink logSink = nullptr;  // installed by the headless backend

void setEventLogSink(EventLogSink sink) { logSink = sink; }
bool eventLogEnabled() { return logSink != nullptr; }
void logEvent(const std::string& line) {
  if (logSink) logSink(line);
}

std::string quoted(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }  // one event stays one line
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace plat
