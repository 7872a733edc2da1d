// The first-start record and the data reset: the progress part of the
// record cleared (the options, the recordings and the ending kept) and
// rebuilt, the gacha draw list built in catalogue order and shuffled.
#include "game_data/data_reset.h"

#include "game_data/idol_rank.h"
#include "game_data/outfit_catalogue.h"
#include "shell/random_below.h"

void buildFirstStartRecord() {
  saveRecord = SaveRecord{};
  saveRecord.initialized = 1;
  saveRecord.messageSpeed = 2;
  saveRecord.volumeLevel = 4;
  resetGameData();
}

void buildGachaPool(SaveRecord& r) {
  int n = 0;
  for (int outfit = 2; outfit < OUTFIT_COUNT; ++outfit)
    for (int k = 0; k < copiesPerRarity[outfitTable[outfit].rarity]; ++k) r.gachaPool[n++] = outfit;
  for (int item = 0; item < ITEM_COUNT; ++item)
    for (int k = 0; k < copiesPerRarity[itemTable[item].rarity]; ++k) r.gachaPool[n++] = 10 + item;
}

void shuffleGachaPool(SaveRecord& r) {
  for (int i = 0; i < GACHA_POOL_SIZE; ++i) {
    int j = randomBelow(GACHA_POOL_SIZE);
    int32_t t = r.gachaPool[i];
    r.gachaPool[i] = r.gachaPool[j];
    r.gachaPool[j] = t;
  }
}

void rebuildGachaPool(SaveRecord& r) {
  buildGachaPool(r);
  shuffleGachaPool(r);
  r.gachaPoolPos = 0;
}

// Zeroes everything from rankTier up to and including replayHelpShown; the
// options, the recordings and endingSeen stay.
static void clearProgress(SaveRecord& r) {
  SaveRecord fresh{};
  for (int i = 0; i < RECORDING_COUNT; ++i) fresh.recordings[i] = r.recordings[i];
  fresh.initialized = r.initialized;
  fresh.soundEffectsOff = r.soundEffectsOff;
  fresh.musicOff = r.musicOff;
  fresh.volumeLevel = r.volumeLevel;
  fresh.fullScreen = r.fullScreen;
  fresh.messageSpeed = r.messageSpeed;
  fresh.noClickWait = r.noClickWait;
  fresh.subtitlesOff = r.subtitlesOff;
  fresh.endingSeen = r.endingSeen;
  r = fresh;
}

void resetGameData() {
  SaveRecord& r = saveRecord;
  clearProgress(r);
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  rebuildGachaPool(r);
  updateIdolRank();
}
