// The map of the surface table: every slot the game uses, by name, with the
// code that owns it and how long it lives. A slot that serves several scenes
// has a name for each use (aliases of one number); slots 15..96 are unused.
// Lifetimes:
//   run     made at start-up (createStandingSurfaces), kept until shutdown;
//           scenes draw into it and may resize it;
//   scene   made by a scene, which deletes it before it returns;
//   title   made by the title, deleted by the first tick after it stops;
//   caller  made and deleted by whoever calls the function that uses it;
//   call    made and deleted within one call.
// checkSceneSlotsFreed reports a scene that returns holding a slot whose
// lifetime is a scene or a call, or an unused one.
#pragma once

// ---- run: the standing slots, 1280 x 720 at start ---------------------------
// What the window shows.
constexpr int BACK_BUFFER = 0;
// copyMaskRectMain's mask argument for a plain copy (slot 0 is never a mask).
constexpr int NO_MASK = 0;
// The second picture: the incoming picture of a cross-fade, the buttons'
// highlighted look, the empty message window and the click-wait star.
constexpr int SECOND_SURFACE = 1;
constexpr int REST_SURFACE = SECOND_SURFACE;  // live: the stage at rest, and part 2's bonus picture
// The picture before a fade or a message window, taken from slot 0.
constexpr int SNAPSHOT_SURFACE = 2;
// The fixed source of copyStretchRect.
constexpr int STRETCH_SURFACE = 3;
constexpr int TICKET_SURFACE = STRETCH_SURFACE;  // unlock notices: the character ticket composed there
constexpr int BOX_SURFACE = STRETCH_SURFACE;     // my room: each box's picture

// ---- scene: made by a scene, deleted before it returns -----------------------
// A scene's work picture (copyBlendMain's source).
constexpr int SCENE_SURFACE = 4;
constexpr int LOGO_CANVAS_SURFACE = SCENE_SURFACE;  // boot: the logo's 680 x 480 canvas (logo scene)
constexpr int PORTRAIT_SURFACE = SCENE_SURFACE;     // outfit select, story scenes: the portrait's frame
constexpr int STAGE_SURFACE = SCENE_SURFACE;        // live, replay: the current section's stage picture
constexpr int RESULTS_SURFACE = SCENE_SURFACE;      // live, replay: the results picture
// The live's and the replay's stage section: its seven frames, 5..11 (5 is
// also rhythm section 1's other picture).
constexpr int FIRST_FRAME_SURFACE = 5;
constexpr int LAST_FRAME_SURFACE = 11;
constexpr int STAGE_FRAME_COUNT = LAST_FRAME_SURFACE - FIRST_FRAME_SURFACE + 1;
// The selects' cards: card i in slot 5 + i (5..14 for ten outfits).
constexpr int CARD_SURFACE_BASE = 5;
constexpr int LAST_CARD_SURFACE = 14;
constexpr int LOGO_BACKDROP_SURFACE = 5;     // boot: the logo's scrolling backdrop (logo scene)
constexpr int PRIZE_SURFACE = 5;             // gacha shop: the prize picture
constexpr int GACHA_BACKGROUND_SURFACE = 6;  // gacha shop: "changebg", repeating every 1440 rows
constexpr int CURTAIN_SURFACE = 6;           // pre-live: the scrolling curtain ("changebg")

// ---- title, caller, call ---------------------------------------------------
// The title background with its logo composed (boot); title.
constexpr int TITLE_PICTURE_SLOT = 97;
// draw_text's white text (screen/text); caller: the game itself makes none.
constexpr int TEXT_SLOT = 98;
// whiteFlash's white picture (screen/transitions); call.
constexpr int FLASH_SLOT = 99;

enum class SlotLifetime { Unused, Run, Scene, Title, Caller, Call };

constexpr SlotLifetime slotLifetime(int slot) {
  if (slot >= BACK_BUFFER && slot <= STRETCH_SURFACE) return SlotLifetime::Run;
  if (slot >= SCENE_SURFACE && slot <= LAST_CARD_SURFACE) return SlotLifetime::Scene;
  if (slot == TITLE_PICTURE_SLOT) return SlotLifetime::Title;
  if (slot == TEXT_SLOT) return SlotLifetime::Caller;
  if (slot == FLASH_SLOT) return SlotLifetime::Call;
  return SlotLifetime::Unused;
}

// After a scene of the main flow returns: reports each slot still held whose
// lifetime is a scene or a call, or that is unused ("slot N held after
// SCENE", on standard error and in the twin's log), and gives how many. Built
// into debug and test builds (SORABENI_SLOT_CHECK); a release build checks
// nothing and gives 0.
int checkSceneSlotsFreed(const char* scene);
