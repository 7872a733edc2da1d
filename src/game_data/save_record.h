// The save record's layout: all persistent state of the game in one
// 18424-byte record, its fields' places (checked at compile time) and its
// little-endian image. The file is save_file.h, the outfit and item
// catalogue outfit_catalogue.h, the first-start record and the data reset
// data_reset.h.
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
  int32_t hypeItemCount;       // 0..3
  int32_t myTicketBackground;  // 0..6, "myt_bg%d"
  int32_t myTicketPortrait;    // 0..2, "myt_momel%d"
  int32_t gachaCoins;
  int32_t songUnlocked[SONG_COUNT];
  int32_t itemOwned[ITEM_COUNT];
  int32_t storyState[STORY_COUNT];              // 0 locked, 1 playable, 2 cleared
  int32_t selectedCharacter;                    // 0..ticketCount-1
  int32_t selectedOutfit;                       // 0..9
  int32_t selectedHypeItem;                     // 0 none, 1..hypeItemCount
  int32_t selectedSong;                         // 0..7
  int32_t ticketBackground[TICKET_CARD_COUNT];  // 0..6
  int32_t ticketVariant[TICKET_CARD_COUNT];     // 0..2, "tt_%d%d"
  int32_t gachaPool[GACHA_POOL_SIZE];           // 2..9 outfit v, 10..29 item v-10
  int32_t gachaPoolPos;                         // next draw, 0..49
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

// Whole-record image, little-endian, field by field.
void encodeSaveRecord(const SaveRecord& r, uint8_t* out);  // SAVE_RECORD_SIZE bytes
// Reads up to SAVE_RECORD_SIZE bytes; the fields past a short input are zero.
void decodeSaveRecord(const uint8_t* in, size_t size, SaveRecord& r);

// a + b, held at the int32 range instead of overflowing.
int32_t saturatingAdd(int32_t a, int32_t b);

// The record at its start-up value (before any load).
void resetSaveRecordState();
