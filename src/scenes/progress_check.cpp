// The progress check: compares the idol rank with the reward schedule in a
// fixed order (ticket stories, songs, stories, at most one hype item), shows
// the collection ending before the top-rank ending, and saves once at the end
// so that every reward and ending is shown once and survives a restart.
#include "scenes/progress_check.h"

#include "assets/music.h"
#include "game_data/completion.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "scenes/ending.h"
#include "scenes/ticket_stories.h"
#include "scenes/unlock_notices.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"

namespace {

// Idol rank at which each entry unlocks; song 0 is owned from the start.
constexpr int SONG_UNLOCK_RANK[SONG_COUNT] = {0, 5, 3, 11, 9, 17, 15, 21};
constexpr int STORY_UNLOCK_RANK[STORY_COUNT] = {2, 8, 4, 12, 10, 18, 16, 20, 22, 24};
constexpr int HYPE_ITEM_COUNT = 3;
constexpr int HYPE_ITEM_UNLOCK_RANK[HYPE_ITEM_COUNT] = {6, 14, 23};
constexpr int TOP_RANK = 30;
constexpr int CELEBRATION_MUSIC = 15;
constexpr int GUIDE_FACE = 5;

void playDueTicketStories() {
  for (int k = 1; k <= TICKET_STORY_COUNT; ++k) {
    if (saveRecord.idolRank >= ticketStoryRank(k) && saveRecord.ticketCount < k + 1) {
      playTicketStory(k);
      showTicketNotice(k);
    }
  }
}

void unlockDueSongs() {
  for (int i = 1; i < SONG_COUNT; ++i)
    if (saveRecord.idolRank >= SONG_UNLOCK_RANK[i] && saveRecord.songUnlocked[i] == 0) showSongNotice(i);
}

void unlockDueStories() {
  for (int i = 0; i < STORY_COUNT; ++i)
    if (saveRecord.idolRank >= STORY_UNLOCK_RANK[i] && saveRecord.storyState[i] == 0) showStoryNotice(i);
}

// One item a check: a rank past two thresholds gives the second next time.
void grantDueHypeItem() {
  int next = saveRecord.hypeItemCount;
  if (next >= 0 && next < HYPE_ITEM_COUNT && saveRecord.idolRank >= HYPE_ITEM_UNLOCK_RANK[next])
    showHypeItemNotice();
}

void celebrate(const char* text) {
  playMusic(CELEBRATION_MUSIC, 0);
  showMessage(GUIDE_FACE, "t34", sjisText(text), 1);
  runEnding();
}

}  // namespace

void runProgressCheck() {
  playDueTicketStories();
  unlockDueSongs();
  unlockDueStories();
  grantDueHypeItem();
  if (saveRecord.collectionNoticeShown == 0 && completionRate() >= 1000) {
    celebrate("アイテムコンプしました");
    saveRecord.collectionNoticeShown = 1;
  }
  if (saveRecord.rankMaxNoticeShown == 0 && saveRecord.idolRank >= TOP_RANK) {
    celebrate("アイドルランクがカンストしました");
    saveRecord.rankMaxNoticeShown = 1;
  }
  storeSaveRecordReported();
}
