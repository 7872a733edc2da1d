// A capture of the platform's event log in-process: every line while it
// lives (the in-memory log of a headless start keeps them too, but this also
// sees what code logs with no headless run at all).
#pragma once

#include <string>
#include <vector>

#include "platform/common/event_log.h"
#include "platform/common/event_log_sink.h"

namespace fixtures {

class EventCapture {
 public:
  EventCapture() {
    lines().clear();
    plat::setEventLogSink([](const std::string& line) { lines().push_back(line); });
  }
  ~EventCapture() { plat::setEventLogSink(nullptr); }
  EventCapture(const EventCapture&) = delete;
  EventCapture& operator=(const EventCapture&) = delete;

  // Every line so far, and the lines of message boxes ("box ...").
  static std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
  }
  std::vector<std::string> boxes() const {
    std::vector<std::string> out;
    for (const auto& l : lines())
      if (l.rfind("box ", 0) == 0) out.push_back(l);
    return out;
  }
  // The error reports in order: the boxes shown and the repeats that a
  // scene visit writes instead of showing them again ("error again ...").
  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    for (const auto& l : lines())
      if (l.rfind("box ", 0) == 0 || l.rfind("error again ", 0) == 0) out.push_back(l);
    return out;
  }
  std::string joined() const {
    std::string s;
    for (const auto& l : lines()) s += l + "\n";
    return s;
  }
  // The line an OK box with this caption and text logs.
  static std::string box(const std::string& caption, const std::string& text) {
    return "box \"" + caption + "\" \"" + text + "\" -> ok";
  }
  // The line of the same box when this scene visit has shown it already.
  static std::string again(const std::string& caption, const std::string& text) {
    return "error again \"" + caption + "\" \"" + text + "\"";
  }
};

}  // namespace fixtures
