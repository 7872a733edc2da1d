// The option commands of the window menu: music and sound switches, the
// volume, the message speed, click-waits, subtitles, the two web pages and
// the data reset. Each command changes the option in the save record and
// keeps its check mark in step with it.
#pragma once

// Command ids of menu 109.
enum MenuCommandId : int {
  CMD_ABOUT = 104,
  CMD_QUIT = 105,
  CMD_MUSIC = 32772,
  CMD_SOUND = 32773,
  CMD_VOLUME_7 = 32774,  // 32774..32780: levels 7 down to 1
  CMD_VOLUME_MUTE = 32781,
  CMD_SPEED_SLOW = 32782,  // 32782..32785: speeds 3 down to 0
  CMD_SPEED_NONE = 32785,
  CMD_NO_CLICK_WAIT = 32786,
  CMD_FULL_SCREEN = 32787,
  CMD_WINDOW = 32788,
  CMD_HOW_TO_PLAY = 32789,
  CMD_MAKER_PAGE = 32791,
  CMD_DATA_RESET = 32792,
  CMD_SUBTITLES_OFF = 32799,
};

// The menu item of a volume level (0..7) and of a message speed (0..3).
int volumeCommand(int level);
int messageSpeedCommand(int speed);

// Runs one option command; false when the id is not one of them (about,
// quit and the display modes are the shell's).
bool runOptionCommand(int id);
// Sets every option check mark from the save record.
void applyOptionChecks();
// The data reset is offered only on the title screen and while the main
// menu waits; elsewhere its item is grey and the command does nothing.
void setDataResetAvailable(bool available);
extern int dataResetAvailable;  // the reset item is enabled
