// The pre-live change sequence: the chosen character comes in over a
// scrolling curtain, changes into the chosen outfit, catches a thrown
// microphone, and a title card of the pair stays for two seconds.
#pragma once

constexpr int PRE_LIVE_FRAMES = 77;  // paced frames, not counting the fades and the last wait

// Plays the sequence for selectedCharacter and selectedOutfit. Only the final
// two-second wait takes input: a click ends it.
void runPreLive();

// The curtain's scroll at its start and the pictures released.
void resetPreLive();
