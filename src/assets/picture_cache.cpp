// The cache of decoded archive pictures: a small table of entries with the
// bytes each costs and the moment it was last used. A lookup or a keep marks
// the entry used; keeping past the bound drops the least recently used ones
// (a picture larger than the whole bound is never kept). Pictures still held
// by a caller's block outlive their eviction with that block.
#include "assets/picture_cache.h"

#include <cstdint>
#include <vector>

namespace {

struct KeptPicture {
  EntryKey key;
  SharedPicture picture;
  size_t bytes = 0;
  uint64_t lastUse = 0;
};

std::vector<KeptPicture> kept;
size_t keptBytes = 0;
uint64_t useClock = 0;

size_t bytesOf(const plat::Image& img) {
  return sizeof img + img.rgba.capacity() +
         sizeof(int32_t) * (img.inkBegin.capacity() + img.inkEnd.capacity()) +
         sizeof(uint32_t) * img.rowRuns.capacity() + sizeof(plat::AlphaRun) * img.runs.capacity();
}

// Kept pictures are all of the archive's current opening; a key of an
// earlier one (from a block loaded before) matches none of them.
bool sameEntry(const EntryKey& a, const EntryKey& b) {
  return a.file == b.file && a.slot == b.slot && a.opening == b.opening;
}

void dropLeastRecentlyUsed() {
  size_t oldest = 0;
  for (size_t i = 1; i < kept.size(); ++i)
    if (kept[i].lastUse < kept[oldest].lastUse) oldest = i;
  keptBytes -= kept[oldest].bytes;
  kept[oldest] = std::move(kept.back());
  kept.pop_back();
}

}  // namespace

SharedPicture findKeptPicture(const EntryKey& key) {
  if (!key.valid()) return nullptr;
  for (KeptPicture& k : kept)
    if (sameEntry(k.key, key)) {
      k.lastUse = ++useClock;
      return k.picture;
    }
  return nullptr;
}

void keepPicture(const EntryKey& key, SharedPicture picture) {
  if (!picture || !key.valid()) return;
  if (findKeptPicture(key)) return;
  size_t bytes = bytesOf(*picture);
  if (bytes > PICTURE_CACHE_BYTES) return;
  while (!kept.empty() && keptBytes + bytes > PICTURE_CACHE_BYTES) dropLeastRecentlyUsed();
  kept.push_back(KeptPicture{key, std::move(picture), bytes, ++useClock});
  keptBytes += bytes;
}

void forgetKeptPictures() {
  kept.clear();
  keptBytes = 0;
}

size_t keptPictureBytes() { return keptBytes; }
