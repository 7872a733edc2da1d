// The data-reset item's availability and its grey state in menu 109.
#include "shell/menu_state.h"

#include "platform/platform.h"
#include "resources/menu109.h"

int dataResetAvailable = 0;

void setDataResetAvailable(bool available) {
  dataResetAvailable = available ? 1 : 0;
  plat::enableMenuItem(CMD_DATA_RESET, available);
}

void resetMenuState() { dataResetAvailable = 0; }
