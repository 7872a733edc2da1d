// Backend side of the event log: the function that receives each line.
#pragma once

#include <string>

namespace plat {

using EventLogSink = void (*)(const std::string& line);
void setEventLogSink(EventLogSink sink);

}  // namespace plat
