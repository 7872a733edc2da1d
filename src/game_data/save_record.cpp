// The save record's global and its little-endian image, field by field in
// file order.
#include "game_data/save_record.h"

#include <cstring>

#include "game_data/byte_codec.h"
#include "game_data/live_recording_codec.h"

SaveRecord saveRecord;

int32_t saturatingAdd(int32_t a, int32_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(s);
}

// Visits every field of the record in file order; the codec either writes
// the fields out or reads them in.
template <typename Codec, typename Record>
static void visitSaveRecord(Codec& c, Record& r) {
  c.i32(r.initialized);
  c.i32(r.soundEffectsOff);
  c.i32(r.musicOff);
  c.i32(r.volumeLevel);
  c.i32(r.fullScreen);
  c.i32(r.messageSpeed);
  c.i32(r.noClickWait);
  c.i32(r.subtitlesOff);
  c.i32(r.rankTier);
  c.i32(r.idolRank);
  c.i32(r.rankPoints);
  c.i32(r.ticketCount);
  c.i32s(r.outfitOwned, OUTFIT_COUNT);
  c.i32(r.hypeItemCount);
  c.i32(r.myTicketBackground);
  c.i32(r.myTicketPortrait);
  c.i32(r.gachaCoins);
  c.i32s(r.songUnlocked, SONG_COUNT);
  c.i32s(r.itemOwned, ITEM_COUNT);
  c.i32s(r.storyState, STORY_COUNT);
  c.i32(r.selectedCharacter);
  c.i32(r.selectedOutfit);
  c.i32(r.selectedHypeItem);
  c.i32(r.selectedSong);
  c.i32s(r.ticketBackground, TICKET_CARD_COUNT);
  c.i32s(r.ticketVariant, TICKET_CARD_COUNT);
  c.i32s(r.gachaPool, GACHA_POOL_SIZE);
  c.i32(r.gachaPoolPos);
  c.i32(r.rankMaxNoticeShown);
  c.i32(r.collectionNoticeShown);
  c.i32(r.menuIntroShown);
  c.i32(r.menuGuideShown);
  c.i32(r.characterSelectHelpShown);
  c.i32(r.replayHelpShown);
  for (auto& rec : r.recordings) visitLiveRecording(c, rec);
  c.i32(r.endingSeen);
}

void encodeSaveRecord(const SaveRecord& r, uint8_t* out) {
  ByteWriter w{out, SAVE_RECORD_SIZE};
  visitSaveRecord(w, r);
}

void decodeSaveRecord(const uint8_t* in, size_t size, SaveRecord& r) {
  // A short input reads as if the missing bytes were zero.
  uint8_t image[SAVE_RECORD_SIZE] = {};
  std::memcpy(image, in, size < SAVE_RECORD_SIZE ? size : SAVE_RECORD_SIZE);
  ByteReader rd{image, SAVE_RECORD_SIZE};
  visitSaveRecord(rd, r);
}

void resetSaveRecordState() { saveRecord = SaveRecord{}; }
