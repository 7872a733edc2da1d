// The error box: an OK box through the platform, the same for every caller.
#include "shell/error_box.h"

#include "platform/platform.h"

void showErrorBox(const char* caption, const char* text) {
  plat::messageBox(text, caption, plat::BoxStyle::Ok);
}
