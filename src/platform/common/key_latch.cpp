// The press latches: a small table beside plat::HIT_KEYS, one atomic word per
// hit key holding "latched" and the press's tick together (the SDL backend
// sets them from SDL's event watch, which may run on another thread than the
// game's).
#include "platform/common/key_latch.h"

#include <atomic>
#include <iterator>

namespace plat {

namespace {

constexpr uint64_t LATCHED = uint64_t{1} << 32;  // above the tick; 0 = no press

std::atomic<uint64_t> latched[std::size(HIT_KEYS)];

std::atomic<uint64_t>* latchOf(Key k) {
  for (size_t i = 0; i < std::size(HIT_KEYS); ++i)
    if (HIT_KEYS[i] == k) return &latched[i];
  return nullptr;
}

}  // namespace

void latchKeyDown(Key k, uint32_t downTick) {
  std::atomic<uint64_t>* l = latchOf(k);
  if (!l) return;
  uint64_t none = 0;
  l->compare_exchange_strong(none, LATCHED | downTick);
}

bool takeLatchedPress(Key k, uint32_t* downTick) {
  std::atomic<uint64_t>* l = latchOf(k);
  const uint64_t press = l ? l->exchange(0) : 0;
  if (press && downTick) *downTick = static_cast<uint32_t>(press);
  return press != 0;
}

void clearKeyLatches() {
  for (std::atomic<uint64_t>& l : latched) l.store(0);
}

}  // namespace plat
