// The press latches: a small table beside plat::HIT_KEYS, one atomic flag per
// hit key (the SDL backend sets them from SDL's event watch, which may run on
// another thread than the game's).
#include "platform/common/key_latch.h"

#include <atomic>
#include <iterator>

namespace plat {

namespace {

std::atomic<bool> latched[std::size(HIT_KEYS)];

std::atomic<bool>* latchOf(Key k) {
  for (size_t i = 0; i < std::size(HIT_KEYS); ++i)
    if (HIT_KEYS[i] == k) return &latched[i];
  return nullptr;
}

}  // namespace

void latchKeyDown(Key k) {
  if (std::atomic<bool>* l = latchOf(k)) l->store(true);
}

bool takeLatchedPress(Key k) {
  std::atomic<bool>* l = latchOf(k);
  return l && l->exchange(false);
}

void clearKeyLatches() {
  for (std::atomic<bool>& l : latched) l.store(false);
}

}  // namespace plat
