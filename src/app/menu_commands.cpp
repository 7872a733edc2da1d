// Menu commands: one function per command of menu 109, found through a
// table by id. Commands run inside whatever wait is current and change only
// options, check marks and flags that the scenes read at their next step.
// Options take effect at once and reach the disk at exit; a confirmed data
// reset writes the record at once and sets dataResetPending, which unwinds
// every wait back to a freshly built main menu.
#include "app/menu_commands.h"

#include "app/display_modes.h"
#include "app/help_pages.h"
#include "assets/music.h"
#include "assets/sound.h"
#include "game_data/data_reset.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "resources/about_box.h"
#include "resources/about_settings.h"
#include "resources/menu109.h"
#include "shell/app_globals.h"
#include "shell/menu_state.h"
#include "shell/sjis_text.h"

namespace {

constexpr int VOLUME_LEVELS = 8;
constexpr int MESSAGE_SPEEDS = 4;

// Flips a 0/1 option and returns its new value.
int flip(int32_t& option) {
  option = option ? 0 : 1;
  return option;
}

void aboutCommand() { showAboutBox(); }
void exitCommand() { plat::destroyMainWindow(); }
void fullScreenCommand() { enterFullScreen(); }
void windowCommand() {
  if (saveRecord.fullScreen) leaveFullScreen();
}

void musicCommand() {
  plat::checkMenuItem(CMD_MUSIC, flip(saveRecord.musicOff) == 0);
  setMusicEnabled(saveRecord.musicOff == 0);
}

void soundCommand() {
  plat::checkMenuItem(CMD_SOUND, flip(saveRecord.soundEffectsOff) == 0);
  setSoundEnabled(saveRecord.soundEffectsOff == 0);
}

// The item already checked changes nothing.
void chooseVolume(int level) {
  int old = saveRecord.volumeLevel;
  if (level == old) return;
  if (int id = volumeItemId(old)) plat::checkMenuItem(id, false);
  plat::checkMenuItem(volumeItemId(level), true);
  saveRecord.volumeLevel = level;
  applyVolumeLevel(level);
}

void chooseMessageSpeed(int speed) {
  saveRecord.messageSpeed = speed;
  for (int s = 0; s < MESSAGE_SPEEDS; s++) plat::checkMenuItem(messageSpeedItemId(s), s == speed);
}

void noClickWaitCommand() { plat::checkMenuItem(CMD_NO_CLICK_WAIT, flip(saveRecord.noClickWait)); }
void subtitlesCommand() { plat::checkMenuItem(CMD_SUBTITLES_OFF, flip(saveRecord.subtitlesOff)); }

void howToPlayCommand() { openHelpPage(HOW_TO_PLAY_PAGE); }
void makerPageCommand() { openHelpPage(HOME_PAGE); }

void dataResetCommand() {
  if (!dataResetAvailable) return;
  const char* caption = sjisText("データのリセット");
  plat::BoxAnswer answer = plat::messageBox(sjisText("ゲームデータを初期化します。よろしいですか？"),
                                            caption, plat::BoxStyle::YesNoWarnDefaultNo);
  if (answer != plat::BoxAnswer::Yes) return;
  resetGameData();
  // A failed write is told, and then the reset is not announced: the file
  // still holds the old data, which the next start would bring back.
  if (storeSaveRecordReported())
    plat::messageBox(sjisText("ゲームデータを初期化しました。"), caption, plat::BoxStyle::OkInfo);
  dataResetPending = 1;
}

template <int Level>
void volumeCommand() {
  chooseVolume(Level);
}
template <int Speed>
void speedCommand() {
  chooseMessageSpeed(Speed);
}

struct CommandEntry {
  int id;
  void (*run)();
};

constexpr CommandEntry commandTable[] = {
    {CMD_ABOUT, aboutCommand},
    {CMD_QUIT, exitCommand},
    {CMD_MUSIC, musicCommand},
    {CMD_SOUND, soundCommand},
    {CMD_VOLUME_7, volumeCommand<7>},
    {CMD_VOLUME_7 + 1, volumeCommand<6>},
    {CMD_VOLUME_7 + 2, volumeCommand<5>},
    {CMD_VOLUME_7 + 3, volumeCommand<4>},
    {CMD_VOLUME_7 + 4, volumeCommand<3>},
    {CMD_VOLUME_7 + 5, volumeCommand<2>},
    {CMD_VOLUME_1, volumeCommand<1>},
    {CMD_VOLUME_MUTE, volumeCommand<0>},
    {CMD_SPEED_SLOW, speedCommand<3>},
    {CMD_SPEED_NORMAL, speedCommand<2>},
    {CMD_SPEED_FAST, speedCommand<1>},
    {CMD_SPEED_NONE, speedCommand<0>},
    {CMD_NO_CLICK_WAIT, noClickWaitCommand},
    {CMD_SUBTITLES_OFF, subtitlesCommand},
    {CMD_FULL_SCREEN, fullScreenCommand},
    {CMD_WINDOW, windowCommand},
    {CMD_HOW_TO_PLAY, howToPlayCommand},
    {CMD_MAKER_PAGE, makerPageCommand},
    {CMD_DATA_RESET, dataResetCommand},
};
static_assert(VOLUME_LEVELS == 8 && CMD_VOLUME_7 + 6 == CMD_VOLUME_1);

}  // namespace

bool onCommand(int id) {
  for (const CommandEntry& c : commandTable) {
    if (c.id != id) continue;
    c.run();
    return true;
  }
  return false;
}
