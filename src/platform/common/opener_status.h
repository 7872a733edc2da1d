// What became of the page openers started in the background: an opener that
// ended with a failure (it found no browser) is noted here from the thread
// that reaped it, and the game takes it on its own thread (takeFailedOpen).
#pragma once

#include <string>

namespace plat {

// Notes that the opener given URL ended without opening it. Any thread.
void noteFailedOpen(const std::string& url);

}  // namespace plat
