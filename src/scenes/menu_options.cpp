// Option commands of the window menu. Options live in the save record and
// take effect at once; the record reaches the disk at exit and right after a
// confirmed data reset. The data reset sets dataResetPending, which unwinds
// every wait back to a freshly built main menu.
#include "scenes/menu_options.h"

#include "assets/music.h"
#include "assets/sound.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "resources/about_settings.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"

// Each command changes its field in the save record and then brings the menu mark into line, and
// volume, music and sound also go straight to the audio side. applyOptionChecks does the marks
// alone, for the whole record at once. Volume and speed commands are numbered downwards from level
// 0, so the same subtraction turns a level into an id and back.
int dataResetAvailable = 0;

namespace {

constexpr int VOLUME_LEVELS = 8;
constexpr int MESSAGE_SPEEDS = 4;

// Any non-zero value counts as on and becomes 0. The new value is returned, so callers set the
// mark from it.
int flipped(int32_t& option) {
  option = option ? 0 : 1;
  return option;
}

void chooseVolume(int level) {
  int old = saveRecord.volumeLevel;
  if (level == old) return;
  // A stored level outside 0 to 7 has no menu item to unmark.
  if (old >= 0 && old < VOLUME_LEVELS) plat::checkMenuItem(volumeCommand(old), false);
  plat::checkMenuItem(volumeCommand(level), true);
  saveRecord.volumeLevel = level;
  applyVolumeLevel(level);
}

void chooseMessageSpeed(int speed) {
  saveRecord.messageSpeed = speed;
  // Rewrites the whole group, so the previous speed need not be known or valid.
  for (int s = 0; s < MESSAGE_SPEEDS; s++) plat::checkMenuItem(messageSpeedCommand(s), s == speed);
}

void askDataReset() {
  // Used again for the second box, after further sjisText calls, so those results must stay valid
  // side by side.
  const char* caption = sjisText("データのリセット");
  plat::BoxAnswer answer = plat::messageBox(sjisText("ゲームデータを初期化します。よろしいですか？"),
                                            caption, plat::BoxStyle::YesNoWarnDefaultNo);
  if (answer != plat::BoxAnswer::Yes) return;
  resetGameData();
  // Written at once, so a run that ends badly cannot bring the old data back.
  storeSaveRecord(saveRecord);
  plat::messageBox(sjisText("ゲームデータを初期化しました。"), caption, plat::BoxStyle::OkInfo);
  // Set last: the waits unwind only when the record is already fresh and the player has been told.
  dataResetPending = 1;
}

}  // namespace

// Level 0 is CMD_VOLUME_MUTE and level 7 lies seven below it, so the eight ids must stay
// consecutive.
int volumeCommand(int level) { return CMD_VOLUME_MUTE - level; }
int messageSpeedCommand(int speed) { return CMD_SPEED_NONE - speed; }

bool runOptionCommand(int id) {
  SaveRecord& r = saveRecord;
  if (id >= CMD_VOLUME_7 && id <= CMD_VOLUME_MUTE) {
    chooseVolume(CMD_VOLUME_MUTE - id);
    return true;
  }
  if (id >= CMD_SPEED_SLOW && id <= CMD_SPEED_NONE) {
    chooseMessageSpeed(CMD_SPEED_NONE - id);
    return true;
  }
  switch (id) {
    case CMD_MUSIC:
      // The field says "off" but the mark means "on": going from 0 to 1 clears the mark and stops
      // the music.
      plat::checkMenuItem(CMD_MUSIC, flipped(r.musicOff) == 0);
      setMusicEnabled(r.musicOff == 0);
      return true;
    case CMD_SOUND:
      plat::checkMenuItem(CMD_SOUND, flipped(r.soundEffectsOff) == 0);
      setSoundEnabled(r.soundEffectsOff == 0);
      return true;
    case CMD_NO_CLICK_WAIT:
      plat::checkMenuItem(CMD_NO_CLICK_WAIT, flipped(r.noClickWait) != 0);
      return true;
    case CMD_SUBTITLES_OFF:
      plat::checkMenuItem(CMD_SUBTITLES_OFF, flipped(r.subtitlesOff) != 0);
      return true;
    case CMD_HOW_TO_PLAY:
      plat::openUrl(PRODUCT_PAGE_URL);
      return true;
    case CMD_MAKER_PAGE:
      plat::openUrl(MAKER_HOME_URL);
      return true;
    case CMD_DATA_RESET:
      if (dataResetAvailable) askDataReset();
      // Counts as handled even while the reset is unavailable and nothing was asked.
      return true;
    default:
      return false;
  }
}

void applyOptionChecks() {
  const SaveRecord& r = saveRecord;
  for (int level = 0; level < VOLUME_LEVELS; level++) {
    plat::checkMenuItem(volumeCommand(level), r.volumeLevel == level);
  }
  plat::checkMenuItem(CMD_SOUND, r.soundEffectsOff == 0);
  plat::checkMenuItem(CMD_MUSIC, r.musicOff == 0);
  plat::checkMenuItem(CMD_NO_CLICK_WAIT, r.noClickWait != 0);
  plat::checkMenuItem(CMD_SUBTITLES_OFF, r.subtitlesOff != 0);
  for (int s = 0; s < MESSAGE_SPEEDS; s++) {
    plat::checkMenuItem(messageSpeedCommand(s), r.messageSpeed == s);
  }
}

void setDataResetAvailable(bool available) {
  dataResetAvailable = available ? 1 : 0;
  plat::enableMenuItem(CMD_DATA_RESET, available);
}
