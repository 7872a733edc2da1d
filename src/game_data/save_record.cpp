// Save record (first version: placeholder definitions, behaviour follows).
#include "game_data/save_record.h"

#include "shell/app_globals.h"
#include "platform/platform.h"

SaveRecord saveRecord;

const OutfitInfo outfitTable[OUTFIT_COUNT] = {};
const ItemInfo itemTable[ITEM_COUNT] = {};
const int copiesPerRarity[4] = {6, 4, 2, 1};

std::string saveFilePath() { return plat::joinPath(dataFolder, "SORABENI_PREF"); }
void encodeSaveRecord(const SaveRecord&, uint8_t*) {}
void decodeSaveRecord(const uint8_t*, size_t, SaveRecord&) {}
int loadSaveRecord(SaveRecord& r) { r = SaveRecord{}; return 0; }
int storeSaveRecord(const SaveRecord&) { return 0; }
bool initSaveRecord() { return true; }
void checkSaveRecord(SaveRecord&) {}
void resetGameData() {}
void buildGachaPool(SaveRecord&) {}
void shuffleGachaPool(SaveRecord&) {}
int32_t saturatingAdd(int32_t a, int32_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(s);
}
