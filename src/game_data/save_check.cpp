// The start-up load and its one-time check of the loaded record: every
// top-level value that the scenes use as an index, a count or in a picture
// name is brought back into its range, by one table of rules applied in order
// (later rules read fields that earlier rules have already fixed). The file
// format is unchanged; the corrected values reach the file at the next save.
#include "game_data/save_check.h"

#include "game_data/data_reset.h"
#include "game_data/idol_rank.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"

namespace {

using FieldRef = int32_t& (*)(SaveRecord&);
using Fix = int32_t (*)(const SaveRecord&, int32_t);

struct CheckRule {
  FieldRef field;
  Fix fix;
};

int32_t flag(const SaveRecord&, int32_t v) { return v != 0 ? 1 : 0; }
int32_t volumeMod8(const SaveRecord&, int32_t v) { return ((v % 8) + 8) % 8; }
int32_t messageSpeed(const SaveRecord&, int32_t v) { return v >= 0 && v <= 3 ? v : 2; }
int32_t notNegative(const SaveRecord&, int32_t v) { return v < 0 ? 0 : v; }
int32_t rankOfPoints(const SaveRecord& r, int32_t) { return rankForPoints(r.rankPoints); }
int32_t tierOfRank(const SaveRecord& r, int32_t) { return tierForRank(r.idolRank); }
int32_t tickets(const SaveRecord&, int32_t v) { return v < 1 ? 1 : v > 5 ? 5 : v; }
int32_t hypeItems(const SaveRecord&, int32_t v) { return v < 0 ? 0 : v > 3 ? 3 : v; }
int32_t alwaysOne(const SaveRecord&, int32_t) { return 1; }
int32_t character(const SaveRecord& r, int32_t v) { return v >= 0 && v < r.ticketCount ? v : 0; }
int32_t outfit(const SaveRecord& r, int32_t v) {
  return v >= 0 && v < OUTFIT_COUNT && r.outfitOwned[v] ? v : 0;
}
int32_t song(const SaveRecord& r, int32_t v) {
  return v >= 0 && v < SONG_COUNT && r.songUnlocked[v] ? v : 0;
}
int32_t hypeItem(const SaveRecord& r, int32_t v) { return v >= 0 && v <= r.hypeItemCount ? v : 0; }
int32_t ticketBackground(const SaveRecord&, int32_t v) { return v < 0 ? 0 : v > 6 ? 6 : v; }
int32_t ticketPicture(const SaveRecord&, int32_t v) { return v < 0 ? 0 : v > 2 ? 2 : v; }
int32_t poolPos(const SaveRecord&, int32_t v) { return v >= 0 && v < 50 ? v : 0; }

#define FIELD(expr) [](SaveRecord& r) -> int32_t& { return r.expr; }

const CheckRule checkRules[] = {
    {FIELD(soundEffectsOff), flag},
    {FIELD(musicOff), flag},
    {FIELD(volumeLevel), volumeMod8},
    {FIELD(fullScreen), flag},
    {FIELD(messageSpeed), messageSpeed},
    {FIELD(noClickWait), flag},
    {FIELD(subtitlesOff), flag},
    {FIELD(rankPoints), notNegative},
    {FIELD(idolRank), rankOfPoints},
    {FIELD(rankTier), tierOfRank},
    {FIELD(ticketCount), tickets},
    {FIELD(hypeItemCount), hypeItems},
    {FIELD(outfitOwned[0]), alwaysOne},
    {FIELD(outfitOwned[1]), alwaysOne},
    {FIELD(songUnlocked[0]), alwaysOne},
    {FIELD(selectedCharacter), character},
    {FIELD(selectedOutfit), outfit},
    {FIELD(selectedSong), song},
    {FIELD(selectedHypeItem), hypeItem},
    {FIELD(gachaPoolPos), poolPos},
    {FIELD(gachaCoins), notNegative},
    {FIELD(myTicketBackground), ticketBackground},
    {FIELD(myTicketPortrait), ticketPicture},
    {FIELD(ticketBackground[0]), ticketBackground},
    {FIELD(ticketBackground[1]), ticketBackground},
    {FIELD(ticketBackground[2]), ticketBackground},
    {FIELD(ticketBackground[3]), ticketBackground},
    {FIELD(ticketBackground[4]), ticketBackground},
    {FIELD(ticketVariant[0]), ticketPicture},
    {FIELD(ticketVariant[1]), ticketPicture},
    {FIELD(ticketVariant[2]), ticketPicture},
    {FIELD(ticketVariant[3]), ticketPicture},
    {FIELD(ticketVariant[4]), ticketPicture},
};

#undef FIELD

bool poolValid(const SaveRecord& r) {
  for (int32_t v : r.gachaPool)
    if (v < 2 || v > 29) return false;
  return true;
}

}  // namespace

void checkSaveRecord(SaveRecord& r) {
  for (const CheckRule& rule : checkRules) {
    int32_t& v = rule.field(r);
    v = rule.fix(r, v);
  }
  // Only the future draw order changes; nothing the player owns is touched.
  if (!poolValid(r)) rebuildGachaPool(r);
}

bool initSaveRecord() {
  if (!loadOrBuildSaveRecord()) return true;  // a first start
  checkSaveRecord(saveRecord);
  return false;
}
