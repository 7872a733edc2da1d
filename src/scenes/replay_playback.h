// The playback of one recording as a fixed-length digest of the live's stage
// sequence: rhythm section 1, the stage section, the glow-stick bar, rhythm
// section 2 and the results, the marks coming back in their recorded order.
#pragma once

#include "game_data/live_recording.h"

// Plays the recording back; a click at any point stops it (the results are
// then not shown). Ends with "se_drop" and the live's pictures released; the
// music is stopped, the caller brings its own back.
void playRecording(const LiveRecording& recording);
