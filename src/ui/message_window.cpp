// Message window (first version: placeholder definitions, behaviour follows).
#include "ui/message_window.h"

int drawMessageText(int, const char*, int, int y, int, int, uint32_t) { return y; }
void showMessage(int, const char*, const char*, int) {}
void showCaption(const char*) {}
