// The live's hit input: the held state and the press latches of the
// platform's hit keys, sampled once per paced frame. The samples are one per
// frame whether the scene looks or not, so a latched press belongs to the
// first sample after it went down and to no later one.
#include "shell/hit_input.h"

#include "platform/platform.h"

namespace {

bool sampled = false;  // this frame's sample is taken
bool sample = false;

bool takeSample() {
  bool down = false;
  for (plat::Key k : plat::HIT_KEYS) {
    // The state first: a down between the two reads is latched, and taken now.
    const bool held = plat::isKeyDown(k);
    const bool pressed = plat::takeKeyPress(k);  // every latch is taken, not only up to a key found down
    down = down || held || pressed;
  }
  return down;
}

}  // namespace

bool isHitInputDown() {
  if (!sampled) {
    sample = takeSample();
    sampled = true;
  }
  return sample;
}

void endHitInputFrame() {
  if (!sampled) takeSample();
  sampled = false;
}

void resetHitInput() {
  sampled = false;
  sample = false;
}
