// The save record and its file: the little-endian image of the record, the
// start-up load (the record's bytes only, or the first-start record), the
// atomic write that keeps a refused file aside under the first free
// "SORABENI_PREF.bad" name and tells a write that failed, and the data reset
// that rebuilds the progress and the gacha draw list.
#include "game_data/save_record.h"

#include <cstring>

#include "game_data/byte_codec.h"
#include "game_data/idol_rank.h"
#include "game_data/live_recording_codec.h"
#include "platform/platform.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/random_below.h"

SaveRecord saveRecord;

const OutfitInfo outfitTable[OUTFIT_COUNT] = {
    {0, 1000, "いつもの制服"},
    {0, 1000, "れんしゅう着"},
    {0, 1200, "はじまりのステージ衣装"},
    {0, 1400, "ひだまりワンピース"},
    {1, 1600, "ミントのマリンドレス"},
    {1, 1800, "いちごのロリータ"},
    {2, 2000, "星空のゴシックドレス"},
    {2, 2500, "桜吹雪の振袖"},
    {3, 3000, "天使のウエディング"},
    {3, 3000, "真紅のクイーンドレス"},
};

const ItemInfo itemTable[ITEM_COUNT] = {
    {0, 3000, "t08", "ペンライト"},
    {0, 700, "t05", "うちわ"},
    {0, 1300, "t17", "ハチマキ"},
    {1, 12900, "t06", "サイン色紙"},
    {2, 7700, "t37", "ファンレター"},
    {1, 2100, "t28", "缶バッジ"},
    {3, 18500, "t47", "金のマイク"},
    {2, 3200, "t16", "花束"},
    {1, 5000, "t43", "くまのぬいぐるみ"},
    {3, 16800, "t39", "ダイヤのティアラ"},
    {2, 4200, "t15", "リボンのカチューシャ"},
    {0, 1000, "t11", "のど飴"},
    {1, 17600, "t10", "記念Ｔシャツ"},
    {2, 3000, "t52b", "チェキ"},
    {0, 1100, "t14", "タオル"},
    {2, 16400, "t38", "ハートのネックレス"},
    {1, 12500, "t49", "ステージ写真集"},
    {1, 1200, "t2016", "おそろいストラップ"},
    {0, 1900, "t46", "メガホン"},
    {2, 800, "t48", "手作りクッキー"},
};

const int copiesPerRarity[4] = {6, 4, 2, 1};

const char* const tierVoices[4] = {"t2007", "t2035", "t2033", "t2037"};

const char* outfitVoice(int outfit) {
  if (outfit < 0 || outfit >= OUTFIT_COUNT) return "";
  return tierVoices[outfitTable[outfit].rarity];
}

int32_t saturatingAdd(int32_t a, int32_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(s);
}

std::string saveFilePath() { return plat::joinPath(dataFolder, "SORABENI_PREF"); }

// ---- the byte image ---------------------------------------------------------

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

// ---- the file -----------------------------------------------------------------

// A file found at start-up but not accepted; it is moved aside before the
// first write so that the fresh record never replaces it.
static bool refusedFilePending = false;

int loadSaveRecord(SaveRecord& r) {
  r = SaveRecord{};
  std::string bytes;
  // Only the record's own bytes are read: a longer file is accepted, and a
  // huge one costs no more than a normal one.
  if (!plat::readFile(saveFilePath(), bytes, SAVE_RECORD_SIZE, plat::TooLong::KeepHead)) return 0;
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
  return 1;
}

// A refused file is kept under the first free name of "SORABENI_PREF.bad",
// ".bad.1", ".bad.2", ...: keeping one never replaces an older one, and
// whatever holds a name (a folder too) never keeps the game from saving.
static bool moveRefusedFileAside() {
  if (!refusedFilePending) return true;
  std::string path = saveFilePath();
  if (!plat::fileExists(path)) {
    refusedFilePending = false;
    return true;
  }
  for (int n = 0; n < 1000; ++n) {
    std::string kept = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (plat::pathExists(kept)) continue;
    if (!plat::renameFile(path, kept)) return false;
    refusedFilePending = false;
    return true;
  }
  return false;
}

// The last write failed: the file on disk is older than the record.
static bool unsavedChanges = false;

int storeSaveRecord(const SaveRecord& r) {
  unsavedChanges = true;
  if (!moveRefusedFileAside()) return 0;  // never overwrite what could not be kept
  static uint8_t image[SAVE_RECORD_SIZE];
  encodeSaveRecord(r, image);
  if (!plat::writeFileAtomic(saveFilePath(), image, SAVE_RECORD_SIZE)) return 0;
  unsavedChanges = false;
  return 1;
}

bool lastSaveFailed() { return unsavedChanges; }

int storeSaveRecordReported() {
  if (storeSaveRecord(saveRecord)) return 1;
  plat::printErrorLine("SORABENI_PREF write error: the game data could not be written to " +
                       saveFilePath());
  showErrorBox("File Error", "SORABENI_PREF write error!");
  return 0;
}

bool loadOrBuildSaveRecord() {
  saveRecord = SaveRecord{};
  loadSaveRecord(saveRecord);
  if (saveRecord.initialized == 1) return true;
  refusedFilePending = plat::fileExists(saveFilePath());
  buildFirstStartRecord();
  return false;
}

void buildFirstStartRecord() {
  saveRecord = SaveRecord{};
  saveRecord.initialized = 1;
  saveRecord.messageSpeed = 2;
  saveRecord.volumeLevel = 4;
  resetGameData();
}

// ---- the data reset -------------------------------------------------------------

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
  buildGachaPool(r);
  shuffleGachaPool(r);
  r.gachaPoolPos = 0;
  updateIdolRank();
}

void resetSaveRecordState() {
  saveRecord = SaveRecord{};
  unsavedChanges = false;
  refusedFilePending = false;
}
