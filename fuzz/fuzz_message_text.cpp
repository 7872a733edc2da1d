// Fuzz target: the message-window markup over arbitrary bytes (lead bytes at
// the end, colour letters, line breaks, flashes and shakes), drawn onto a
// surface at assorted positions and sizes without typing.
#include <string>

#include "fuzz_support.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "ui/message_window.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("text");
  for (int slot = 0; slot < 4; ++slot) initScreen(slot, SCREEN_W, SCREEN_H);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  int x = static_cast<int8_t>(data[0]) * 12;
  int y = static_cast<int8_t>(data[1]) * 6;
  int sizes[] = {16, 20, 24, 32, 40};
  int textSize = sizes[data[2] % 5];
  std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  drawMessageText(1, text.c_str(), x, y, textSize, 0, 0xFFFFFF);
  return 0;
}
