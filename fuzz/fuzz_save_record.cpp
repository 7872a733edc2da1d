// Fuzz target: a save file of arbitrary bytes (any length) decoded, checked
// and written back. After the check every top-level value the scenes use as
// an index or a count is in its range, and the record survives a round trip.
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "game_data/save_check.h"
#include "game_data/save_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("save");
  return 0;
}

static void require(bool ok) {
  if (!ok) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SaveRecord r;
  decodeSaveRecord(data, size, r);
  checkSaveRecord(r);
  require(r.volumeLevel >= 0 && r.volumeLevel <= 7);
  require(r.messageSpeed >= 0 && r.messageSpeed <= 3);
  require(r.ticketCount >= 1 && r.ticketCount <= 5);
  require(r.hypeItemCount >= 0 && r.hypeItemCount <= 3);
  require(r.rankPoints >= 0 && r.idolRank >= 0 && r.idolRank <= 30);
  require(r.rankTier >= 0 && r.rankTier <= 4);
  require(r.selectedCharacter >= 0 && r.selectedCharacter < r.ticketCount);
  require(r.selectedOutfit >= 0 && r.selectedOutfit < OUTFIT_COUNT && r.outfitOwned[r.selectedOutfit]);
  require(r.selectedSong >= 0 && r.selectedSong < SONG_COUNT && r.songUnlocked[r.selectedSong]);
  require(r.selectedHypeItem >= 0 && r.selectedHypeItem <= r.hypeItemCount);
  require(r.gachaPoolPos >= 0 && r.gachaPoolPos < 50);
  for (int32_t v : r.gachaPool) require(v >= 2 && v <= 29);
  static std::vector<uint8_t> image(SAVE_RECORD_SIZE), again(SAVE_RECORD_SIZE);
  encodeSaveRecord(r, image.data());
  static SaveRecord back;
  decodeSaveRecord(image.data(), image.size(), back);
  encodeSaveRecord(back, again.data());
  require(image == again);
  return 0;
}
