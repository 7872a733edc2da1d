// The log of observable events (boxes, sounds, music, menu state, beeps,
// display modes, exit). The headless backend writes it to its --log file, one
// line per event, prefixed with the virtual time; the real backend keeps no
// log. Texts passed here are UTF-8.
#pragma once

#include <string>

namespace plat {

bool eventLogEnabled();
// Appends "MS <line>" to the log, where MS is the current tick relative to
// the start of the run. The line is written as given.
void logEvent(const std::string& line);
// "text" -> "\"text\"" with '"' and '\' escaped by a backslash.
std::string quoted(const std::string& utf8);

}  // namespace plat
