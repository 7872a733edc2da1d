// The live's hit input (the mouse buttons, Space and a pad's hit buttons),
// sampled once per paced frame.
#pragma once

#include <cstdint>

// This frame's sample. A press that went down since the last sample, the
// input not held at it, is fresh: the judgement may take the moment it went
// down, pressAgeMs before the sample. An input already held at the last
// sample, or pressed at the sample's own tick, is judged at the sample.
struct HitSample {
  bool down = false;        // held now, or pressed since the last sample (a released tap counts, once)
  bool held = false;        // a hit key is down at the sample itself
  bool fresh = false;       // down by a press since the last sample
  uint32_t pressAgeMs = 0;  // fresh: the sample's tick minus the press's
};

// The first look in a frame takes the sample; every later look in that frame
// gets the same.
const HitSample& sampleHitInput();
inline bool isHitInputDown() { return sampleHitInput().down; }
// The frame ends (waitFrame, before it waits): the next look starts a new
// sample. A frame that never looked takes its sample here, so a press made
// long before a look never counts at it.
void endHitInputFrame();
// Start-up state: no sample taken.
void resetHitInput();
