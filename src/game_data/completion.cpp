// The completion count: ticket and hype-item counts as numbers, then one per
// unlocked song, owned outfit and owned item.
#include "game_data/completion.h"

#include "game_data/save_record.h"

namespace {

template <int N>
int nonZero(const int32_t (&flags)[N]) {
  int n = 0;
  for (int32_t v : flags) n += v != 0;
  return n;
}

}  // namespace

int completionRate() {
  const SaveRecord& r = saveRecord;
  int count = r.ticketCount + r.hypeItemCount + nonZero(r.songUnlocked) + nonZero(r.outfitOwned) +
              nonZero(r.itemOwned);
  return count * 1000 / COMPLETION_TOTAL;
}
