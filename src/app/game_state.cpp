// The start-up state of the whole game, in layer order: each subsystem owns
// its globals and their start values beside them (its reset function), and
// this names only the resets. A new global gets its start value in the reset
// of its own file (HACKING.md, "State and start-up").
#include "app/game_state.h"

#include "app/shutdown.h"
#include "assets/archive.h"
#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "live/crowd_texts.h"
#include "live/live_outcome.h"
#include "live/live_state.h"
#include "live/pre_live.h"
#include "live/results.h"
#include "live/stage_marks.h"
#include "scenes/boot.h"
#include "scenes/character_select.h"
#include "scenes/gacha_shop.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "scenes/outfit_select.h"
#include "scenes/song_select.h"
#include "screen/surfaces.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/hit_input.h"
#include "shell/menu_state.h"
#include "shell/waits.h"
#include "ui/button_focus.h"
#include "ui/buttons.h"
#include "ui/sparkles.h"

void resetGameState() {
  rearmDestroySequence();
  // shell
  resetAppGlobals();
  resetWaitState();
  resetHitInput();
  resetMenuState();
  beginSceneVisit();  // no fault shown yet
  // screen
  shutdownScreen();
  // assets
  resetArchive();
  resetColorMatrix();
  resetSoundState();
  resetMusicState();
  // game data
  resetSaveRecordState();
  resetSaveFileState();
  // ui
  initButtonTable();
  initButtonFocus();
  resetSparkles();
  // live
  resetLiveState();
  resetLiveOutcome();
  resetStageMarks();
  resetStageView();
  resetCrowdTexts();
  resetPreLive();
  resetRankUp();
  // scenes
  resetTitle();
  resetHintsPortrait();
  resetMainMenu();
  resetSongSelect();
  resetOutfitSelect();
  resetCharacterSelect();
  resetGachaShop();
}
