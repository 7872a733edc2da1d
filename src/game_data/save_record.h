// The save record: all persistent state of the game in one 18424-byte record,
// kept as the raw little-endian image of its fields in "SORABENI_PREF" in the
// data folder. Also the constant outfit and item tables that the data reset,
// the results, the gacha shop and my room share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game_data/live_recording.h"

constexpr int OUTFIT_COUNT = 10;
constexpr int ITEM_COUNT = 20;
constexpr int SONG_COUNT = 8;
constexpr int STORY_COUNT = 10;
constexpr int TICKET_CARD_COUNT = 5;
constexpr int GACHA_POOL_SIZE = 100;
constexpr int RECORDING_COUNT = 10;
constexpr size_t SAVE_RECORD_SIZE = 18424;

struct SaveRecord {
  int32_t initialized;      // 1 once set up; anything else: no valid data
  int32_t soundEffectsOff;  // "効果音" unchecked
  int32_t musicOff;         // "BGM" unchecked
  int32_t volumeLevel;      // 0..7, 0 = mute
  int32_t fullScreen;       // left in full screen
  int32_t messageSpeed;     // 0..3: typing delay x 40 ms
  int32_t noClickWait;      // messages advance by themselves
  int32_t subtitlesOff;     // no crowd texts in the live
  int32_t rankTier;         // 0..4, from idolRank
  int32_t idolRank;         // 0..30, from rankPoints
  int32_t rankPoints;       // total points, only ever increased
  int32_t ticketCount;      // 1..5 character tickets
  int32_t outfitOwned[OUTFIT_COUNT];
  int32_t hypeItemCount;    // 0..3
  int32_t myTicketBackground;  // 0..6, "myt_bg%d"
  int32_t myTicketPortrait;    // 0..2, "myt_momel%d"
  int32_t gachaCoins;
  int32_t songUnlocked[SONG_COUNT];
  int32_t itemOwned[ITEM_COUNT];
  int32_t storyState[STORY_COUNT];  // 0 locked, 1 playable, 2 cleared
  int32_t selectedCharacter;  // 0..ticketCount-1
  int32_t selectedOutfit;     // 0..9
  int32_t selectedHypeItem;   // 0 none, 1..hypeItemCount
  int32_t selectedSong;       // 0..7
  int32_t ticketBackground[TICKET_CARD_COUNT];  // 0..6
  int32_t ticketVariant[TICKET_CARD_COUNT];     // 0..2, "tt_%d%d"
  int32_t gachaPool[GACHA_POOL_SIZE];  // 2..9 outfit v, 10..29 item v-10
  int32_t gachaPoolPos;                // next draw, 0..49
  int32_t rankMaxNoticeShown;
  int32_t collectionNoticeShown;
  int32_t menuIntroShown;
  int32_t menuGuideShown;
  int32_t characterSelectHelpShown;
  int32_t replayHelpShown;
  LiveRecording recordings[RECORDING_COUNT];
  int32_t endingSeen;
};

static_assert(sizeof(SaveRecord) == SAVE_RECORD_SIZE);
static_assert(offsetof(SaveRecord, initialized) == 0);
static_assert(offsetof(SaveRecord, soundEffectsOff) == 4);
static_assert(offsetof(SaveRecord, musicOff) == 8);
static_assert(offsetof(SaveRecord, volumeLevel) == 12);
static_assert(offsetof(SaveRecord, fullScreen) == 16);
static_assert(offsetof(SaveRecord, messageSpeed) == 20);
static_assert(offsetof(SaveRecord, noClickWait) == 24);
static_assert(offsetof(SaveRecord, subtitlesOff) == 28);
static_assert(offsetof(SaveRecord, rankTier) == 32);
static_assert(offsetof(SaveRecord, idolRank) == 36);
static_assert(offsetof(SaveRecord, rankPoints) == 40);
static_assert(offsetof(SaveRecord, ticketCount) == 44);
static_assert(offsetof(SaveRecord, outfitOwned) == 48);
static_assert(offsetof(SaveRecord, hypeItemCount) == 88);
static_assert(offsetof(SaveRecord, myTicketBackground) == 92);
static_assert(offsetof(SaveRecord, myTicketPortrait) == 96);
static_assert(offsetof(SaveRecord, gachaCoins) == 100);
static_assert(offsetof(SaveRecord, songUnlocked) == 104);
static_assert(offsetof(SaveRecord, itemOwned) == 136);
static_assert(offsetof(SaveRecord, storyState) == 216);
static_assert(offsetof(SaveRecord, selectedCharacter) == 256);
static_assert(offsetof(SaveRecord, selectedOutfit) == 260);
static_assert(offsetof(SaveRecord, selectedHypeItem) == 264);
static_assert(offsetof(SaveRecord, selectedSong) == 268);
static_assert(offsetof(SaveRecord, ticketBackground) == 272);
static_assert(offsetof(SaveRecord, ticketVariant) == 292);
static_assert(offsetof(SaveRecord, gachaPool) == 312);
static_assert(offsetof(SaveRecord, gachaPoolPos) == 712);
static_assert(offsetof(SaveRecord, rankMaxNoticeShown) == 716);
static_assert(offsetof(SaveRecord, collectionNoticeShown) == 720);
static_assert(offsetof(SaveRecord, menuIntroShown) == 724);
static_assert(offsetof(SaveRecord, menuGuideShown) == 728);
static_assert(offsetof(SaveRecord, characterSelectHelpShown) == 732);
static_assert(offsetof(SaveRecord, replayHelpShown) == 736);
static_assert(offsetof(SaveRecord, recordings) == 740);
static_assert(offsetof(SaveRecord, endingSeen) == 18420);

extern SaveRecord saveRecord;  // the one record every scene reads and writes

// Constant game data. Names are UTF-8; draw them through sjisText().
struct OutfitInfo {
  int rarity;        // 0..3
  int bonusPoints;   // added to a live's result when worn
  const char* name;  // display name
};
struct ItemInfo {
  int rarity;         // 0..3
  int value;          // points value
  const char* voice;  // voice clip played when shown
  const char* name;   // display name
};
extern const OutfitInfo outfitTable[OUTFIT_COUNT];
extern const ItemInfo itemTable[ITEM_COUNT];
extern const int copiesPerRarity[4];  // draw-list copies: 6, 4, 2, 1
extern const char* const tierVoices[4];  // an outfit's voice by its rarity (gacha, my room)

// The voice of outfit o, by its tier; "" outside the table.
const char* outfitVoice(int outfit);

// Path of the save file: the data folder joined with "SORABENI_PREF".
std::string saveFilePath();

// Whole-record image, little-endian, field by field.
void encodeSaveRecord(const SaveRecord& r, uint8_t* out);  // SAVE_RECORD_SIZE bytes
// Reads up to SAVE_RECORD_SIZE bytes; the fields past a short input are zero.
void decodeSaveRecord(const uint8_t* in, size_t size, SaveRecord& r);

// Reads the save file into r: 1 when the file could be read, else r is all
// zero and 0 is returned.
int loadSaveRecord(SaveRecord& r);
// Writes r atomically (old file intact on failure): 1 on success, else 0 and
// nothing in memory changes. A file refused at start-up is first kept aside,
// once, under the first free name of "SORABENI_PREF.bad", ".bad.1", ...
int storeSaveRecord(const SaveRecord& r);
// True while the last write failed: the file holds older data than the game.
bool lastSaveFailed();
// Writes the global record as storeSaveRecord does; when the write fails the
// player is told ("SORABENI_PREF write error!" / "File Error", and a line on
// standard error), since the file on disk still holds the older data. Every
// save goes through here: a data reset, the progress check, the shutdown.
int storeSaveRecordReported();
// Start-up: loads the global record (true), or builds the first-start record
// when there is no valid file (false; a refused file is kept aside at the
// first save). The loaded values are not yet checked: see initSaveRecord.
bool loadOrBuildSaveRecord();
// The global record as a first start builds it: options at their defaults,
// the progress as a data reset leaves it (the draw list shuffled).
void buildFirstStartRecord();
// Clears and rebuilds the progress part of the global record.
void resetGameData();
// Builds the gacha draw list in table order and shuffles it.
void buildGachaPool(SaveRecord& r);
void shuffleGachaPool(SaveRecord& r);

// a + b, held at the int32 range instead of overflowing.
int32_t saturatingAdd(int32_t a, int32_t b);

// The record at its start-up value (before any load) and no failed write or
// refused file pending, as at start-up.
void resetSaveRecordState();
