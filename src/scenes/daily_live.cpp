// Main-menu choice 0: the entry voice, then character select, song select
// and outfit select, each going back one screen when the player backs out;
// the live of the chosen song follows, then the progress check.
#include "scenes/daily_live.h"

#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/pre_live.h"
#include "scenes/character_select.h"
#include "scenes/main_menu.h"
#include "scenes/outfit_select.h"
#include "scenes/progress_check.h"
#include "scenes/song_select.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"

// The live is linked in from its own part of the game; a build without it
// tells the player instead of playing the live.
__attribute__((weak)) void runLive();

bool playLiveOfSong(int song) {
  if (!runLive) {
    showMessage(5, nullptr, sjisText("ライブの準備がまだできていません*（このビルドにはライブがありません）"), 1);
    return false;
  }
  runPreLive();
  liveRecording.song = song;
  runLive();
  return true;
}

void runDailyLive() {
  playLiveEntryVoice();
  for (;;) {
    if (!runCharacterSelect()) return;  // back to the main menu
    for (;;) {
      if (!runSongSelect()) break;      // back to the character select
      if (!runOutfitSelect()) continue; // back to the song select
      if (playLiveOfSong(saveRecord.selectedSong)) runProgressCheck();
      return;
    }
  }
}
