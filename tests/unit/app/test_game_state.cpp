// The start-up state: after a game has run, resetGameState gives the next
// game the state the first one started with (every global that a header
// shows, byte for byte), so two games in one process start alike.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/game_state.h"
#include "assets/archive.h"
#include "assets/music.h"
#include "assets/png_image.h"
#include "assets/sound.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "live/crowd_texts.h"
#include "live/live_sequence.h"
#include "live/live_state.h"
#include "live/stage_marks.h"
#include "scenes/boot.h"
#include "scenes/character_select.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "shell/app_globals.h"
#include "shell/menu_state.h"
#include "shell/waits.h"
#include "support/live_run_fixture.h"
#include "ui/buttons.h"
#include "ui/sparkles.h"

namespace {

// Each global by name, as bytes (a picture as whether it is held).
using StateSnapshot = std::vector<std::pair<std::string, std::string>>;

// Checks that resetGameState undoes what a played game leaves in the globals. startState copies
// each listed global into a pair of name and bytes, with bytesOf choosing the form by type; the
// test takes one such snapshot after a reset, plays, resets again and compares the two pair by
// pair. For plain types the bytes are the whole object, padding included.
template <typename T>
std::string bytesOf(const T& v) {
  // The raw bytes of a type that owns memory would hold addresses, which may differ between equal
  // values. Such a type stops the build here until it has an overload of its own.
  static_assert(std::is_trivially_copyable_v<T>);
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
// For an exact match the compiler prefers these plain overloads to the template, so strings and
// byte vectors are compared by content.
std::string bytesOf(const std::string& v) { return v; }
std::string bytesOf(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }
// Only presence is compared: two different pictures both count as "held".
std::string bytesOf(const ImageBlock& b) { return b.bytes.empty() ? "none" : "held"; }
// Compares the text, not the pointer, and keeps a null pointer apart from an empty string.
std::string textOf(const char* s) { return s ? s : "(null)"; }

// Needs a local named out. It expands to an expression, so several can be joined by commas. A
// global without an entry in startState is not compared.
#define KEEP(global) out.emplace_back(#global, bytesOf(global))

StateSnapshot startState() {
  StateSnapshot out;
  // shell
  KEEP(screenRect), KEEP(messageWindowRect), KEEP(screenOffsetX), KEEP(screenOffsetY);
  KEEP(menuStripShown), KEEP(quitting), KEEP(dataResetPending), KEEP(dataResetAvailable);
  KEEP(waitState), KEEP(clicked), KEEP(mouseX), KEEP(mouseY), KEEP(prevMouseX), KEEP(prevMouseY);
  KEEP(speedFactor), KEEP(transitionActive), KEEP(blinkTick), KEEP(waitStart), KEEP(frameClock);
  KEEP(transitionClock), KEEP(chosenButton), KEEP(clickShift), KEEP(chosenWithShift);
  out.emplace_back("skipSound", textOf(skipSound));
  // assets
  KEEP(lastFoundEntry), KEEP(lastFoundArchive), KEEP(colorMatrix);
  KEEP(soundEnabled), KEEP(currentSound), KEEP(currentSoundLoops), KEEP(soundImage), KEEP(lastSoundCall);
  KEEP(musicEnabled), KEEP(currentTrack), KEEP(currentTrackLoops), KEEP(savedWaveVolume);
  // game data
  KEEP(saveRecord);
  // Read through its function and stored as a word, since there is no variable to pass to KEEP.
  out.emplace_back("lastSaveFailed", lastSaveFailed() ? "yes" : "no");
  // ui
  KEEP(ButtonTable), KEEP(cancelButton);
  KEEP(burstSize), KEEP(burstDx), KEEP(burstDy), KEEP(burstStarSize);
  KEEP(ballSpeed), KEEP(ballKind), KEEP(ballX), KEEP(ballY), KEEP(ballVy);
  // live
  KEEP(liveRecording), KEEP(liveScore), KEEP(liveMarkCount), KEEP(liveOverlayFlag), KEEP(liveBonusFlag);
  KEEP(hitThisFrame), KEEP(musicStartTick), KEEP(rhythmSchedule), KEEP(sectionVoicePlayed);
  KEEP(liveStagePicture), KEEP(liveBanner), KEEP(liveBonusPicture);
  KEEP(markAnimations), KEEP(stageViewX), KEEP(stageViewY), KEEP(stageZoom), KEEP(crowdTexts);
  // scenes
  KEEP(logoActive), KEEP(logoFrame), KEEP(logoRect), KEEP(titleAnimation);
  KEEP(hintMode), KEEP(portraitAnimating), KEEP(portraitPhase), KEEP(portraitCount);
  KEEP(portraitFrameShown), KEEP(songSlots), KEEP(outfitSlots), KEEP(characterSlots);
  KEEP(greetingPending);
  out.emplace_back("hintLine", textOf(hintLine));
  return out;
}

class GameState : public liverun::WholeLiveTest {};

TEST_F(GameState, ASecondGameStartsWithTheStateOfTheFirst) {
  // The reference is itself the result of a reset, so the test compares two resets, not a reset
  // with the values from static initialisation.
  resetGameState();
  const StateSnapshot first = startState();
  START_GAME();
  // The play between the snapshots must change the globals, or the second reset would have nothing
  // to undo.
  runLiveWith({1, 8, 3, 4});  // a whole live and its results, on the game's content
  startSparkleBurst(3);       // and the title's sparkles
  startFloatingBalls(2);
  resetGameState();
  const StateSnapshot second = startState();
  // Stops the test on unequal lengths, because the loop uses the first snapshot's size to index
  // the second.
  ASSERT_EQ(first.size(), second.size());
  // Both snapshots list the globals in the same order, so equal indexes mean the same global.
  // EXPECT_TRUE on the comparison reports the name without printing raw bytes.
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(first[i].second == second[i].second) << first[i].first << " differs at the second start";
}

}  // namespace
