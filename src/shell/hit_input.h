// The live's hit input (the mouse buttons and Space), sampled once per
// paced frame.
#pragma once

// True when a hit key is held at this frame's sample, or went down since the
// last sample (a tap that was already released counts, once). The first look
// in a frame takes the sample; every later look in that frame gets the same.
bool isHitInputDown();
// The frame ends (waitFrame, before it waits): the next look starts a new
// sample. A frame that never looked takes its sample here, so a press made
// long before a look never counts at it.
void endHitInputFrame();
// Start-up state: no sample taken.
void resetHitInput();
