// Main-menu choice 0: the entry voice, then character select, song select
// and outfit select, each going back one screen when the player backs out;
// the live of the chosen song follows, then the progress check.
#include "scenes/daily_live.h"

#include "game_data/save_record.h"
#include "live/live_outcome.h"
#include "live/live_sequence.h"
#include "live/live_state.h"
#include "live/pre_live.h"
#include "scenes/character_select.h"
#include "scenes/main_menu.h"
#include "scenes/outfit_select.h"
#include "scenes/progress_check.h"
#include "scenes/song_select.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"

void playLiveOfSong(int song, int story) {
  setLiveStory(story);
  runPreLive();
  liveRecording.song = song;
  runLive();
  deleteScreen(STAGE_SURFACE);  // its stage and results picture
}

void runDailyLive() {
  playLiveEntryVoice();
  for (;;) {
    if (!runCharacterSelect()) return;  // back to the main menu
    for (;;) {
      if (!runSongSelect()) break;       // back to the character select
      if (!runOutfitSelect()) continue;  // back to the song select
      playLiveOfSong(saveRecord.selectedSong, NO_STORY);
      runProgressCheck();
      return;
    }
  }
}
