// The live's hit input: the held state and the press latches of the
// platform's hit keys, sampled once per paced frame. The samples are one per
// frame whether the scene looks or not, so a latched press belongs to the
// first sample after it went down and to no later one. A press is fresh when
// the input was not held at the sample before: the judgement then takes the
// moment it went down rather than the sample's, so a press counts alike
// wherever it falls between two samples.
#include "shell/hit_input.h"

#include "platform/platform.h"

namespace {

bool sampled = false;           // this frame's sample is taken
bool heldAtLastSample = false;  // a hit key was physically down at the last sample
HitSample sample;

HitSample takeSample() {
  HitSample s;
  bool held = false, pressed = false;
  uint32_t firstPress = 0;
  for (plat::Key k : plat::HIT_KEYS) {
    // The state first: a down between the two reads is latched, and taken now.
    held = plat::isKeyDown(k) || held;
    uint32_t at = 0;
    if (plat::takeKeyPress(k, &at)) {  // every latch is taken, not only up to a key found down
      if (!pressed || static_cast<int32_t>(at - firstPress) < 0) firstPress = at;
      pressed = true;
    }
  }
  s.held = held;
  s.down = held || pressed;
  // A press at the sample's own tick is as held at it.
  const int32_t age = static_cast<int32_t>(plat::tickMs() - firstPress);
  s.fresh = pressed && !heldAtLastSample && age > 0;
  if (s.fresh) s.pressAgeMs = static_cast<uint32_t>(age);
  heldAtLastSample = held;
  return s;
}

}  // namespace

const HitSample& sampleHitInput() {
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
  heldAtLastSample = false;
  sample = {};
}
