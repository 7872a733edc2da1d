// Menu 109: the menu bar of the main window and of the full-screen strip,
// as rows of the platform's menu model, and the command ids its items send.
// The texts are the game's own; the platform shows "&" as the mnemonic.
#pragma once

#include "platform/platform.h"

enum MenuCommand : int {
  CMD_ABOUT = 104,
  CMD_QUIT = 105,
  CMD_MUSIC = 32772,
  CMD_SOUND = 32773,
  CMD_VOLUME_7 = 32774,  // 32774..32780: levels 7 down to 1
  CMD_VOLUME_1 = 32780,
  CMD_VOLUME_MUTE = 32781,
  CMD_SPEED_SLOW = 32782,  // messageSpeed 3
  CMD_SPEED_NORMAL = 32783,
  CMD_SPEED_FAST = 32784,
  CMD_SPEED_NONE = 32785,  // messageSpeed 0
  CMD_NO_CLICK_WAIT = 32786,
  CMD_FULL_SCREEN = 32787,
  CMD_WINDOW = 32788,
  CMD_HOW_TO_PLAY = 32789,
  CMD_MAKER_PAGE = 32791,
  CMD_DATA_RESET = 32792,
  CMD_SUBTITLES_OFF = 32799,
};

// The item of a volume level (0..7), 0 for any other value.
inline int volumeItemId(int level) {
  if (level == 0) return CMD_VOLUME_MUTE;
  if (level >= 1 && level <= 7) return CMD_VOLUME_7 + (7 - level);
  return 0;
}
// The item of a message speed (0..3), 0 for any other value.
inline int messageSpeedItemId(int speed) {
  return speed >= 0 && speed <= 3 ? CMD_SPEED_NONE - speed : 0;
}

// The rows of menu 109 in order, texts in Shift-JIS (converted once).
const plat::MenuItemSpec* menu109Items(int& count);
