// The live from start to end: the sections in their fixed order. Only the
// rhythm sections (on the music clock) and the glow-stick bar (which waits
// for its mark animations) vary in length.
#include "live/live_sequence.h"

#include "live/live_outcome.h"
#include "live/live_sections.h"
#include "screen/surface_slots.h"
#include "screen/surfaces.h"

void runLive() {
  beginLiveOutcome();
  runLiveSetup();
  runOpening();
  runMemberAppeal();
  runAppeal();
  runRhythmSection1();
  runStageSection();
  runGlowStickIntro();
  runGlowStickBar();
  runRhythmSection2();
  runLiveFinish();
  // The live's own surfaces go with it; scenes after it create their own.
  for (int s = FIRST_FRAME_SURFACE; s <= LAST_FRAME_SURFACE; ++s) deleteScreen(s);
}
