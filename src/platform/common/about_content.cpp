// The about box's contents as the game handed them over; both backends' box
// views read them when they draw the about box.
#include "platform/platform.h"

namespace plat {

namespace {
AboutBoxContent current;
}

void setAboutBoxContent(const AboutBoxContent& content) { current = content; }
const AboutBoxContent& aboutBoxContent() { return current; }

}  // namespace plat
