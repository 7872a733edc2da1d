// The error box: an OK box through the platform, the same for every caller,
// and the faults this scene visit has shown, by caption and text.
#include "shell/error_box.h"

#include <set>
#include <string>

#include "platform/platform.h"

namespace {

std::set<std::string> shownThisVisit;  // caption, NUL, text of each box shown

}  // namespace

void showErrorBox(const char* caption, const char* text) {
  caption = caption ? caption : "";
  text = text ? text : "";
  if (!shownThisVisit.insert(std::string(caption) + '\0' + text).second) {
    plat::reportRepeatedBox(text, caption);
    return;
  }
  plat::messageBox(text, caption, plat::BoxStyle::Ok);
}

void beginSceneVisit() { shownThisVisit.clear(); }
