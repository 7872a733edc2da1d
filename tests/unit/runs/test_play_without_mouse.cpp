// The whole game without a pointer, seen from outside: runs of the headless
// twin on the generated content whose scripts hold no pointer event, once
// with the keyboard and once with a pad, from the title through a daily live
// and its results back to the main menu, the replay theater's lock (the
// Shift-choice) and a replay, a draw in the gacha shop, my room and the
// gallery; the save file is read back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game_data/save_record.h"
#include "support/scenario.h"

namespace {

// The verbs of one way of playing: a choice, the way back, a Shift-choice, a
// move to the right, and what goes through messages, results and the live
// without choosing (Backspace: at the main menu it does nothing).
struct Controls {
  const char* plugIn;  // before anything else; "" none
  const char* choose;
  const char* back;
  const char* shiftChoose;
  const char* right;
  const char* down;
};
const Controls KEYBOARD = {"", "key enter", "key backspace", "key shift+enter", "key right", "key down"};
const Controls PAD = {"pad plug", "pad press a", "pad press b", "pad press y", "pad press dpright",
                      "pad press dpdown"};

SaveRecord returningPlayer() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.characterSelectHelpShown = r.replayHelpShown = 1;
  r.storyState[3] = 2;  // a cleared story: the gallery has its picture
  return r;
}

fixtures::ScenarioResult playWithout(const Controls& c, int& menu) {
  fixtures::Scenario s;
  s.startingSave(returningPlayer());
  if (c.plugIn[0]) s.at(100, c.plugIn);
  const int title = fixtures::bootTimes().titleClock;
  s.at(title + 500, c.choose);  // the title ends at any input
  for (int t = title + 1500; t < title + 16000; t += 700) s.at(t, c.back);
  menu = title + 17000;
  // The daily live: the first focus is its button; the centre card of each
  // select (character, song, outfit); through the live, its results, the
  // coins and the check with the way back, which the main menu does not have.
  s.at(menu, c.choose);
  for (int t = menu + 3000; t <= menu + 15000; t += 3000) s.at(t, c.choose);
  for (int t = menu + 18000; t < menu + 150000; t += 500) s.at(t, c.back);
  // The replay theater: right twice from the daily live (story, then... the
  // bottom row's fourth), locked with the Shift-choice, then played.
  const int theater = menu + 152000;
  s.at(theater, c.down).at(theater + 300, c.down).at(theater + 600, c.right)
      .at(theater + 900, c.right).at(theater + 1200, c.choose);
  s.at(theater + 5000, c.shiftChoose).at(theater + 7000, c.choose);
  for (int t = theater + 9000; t < theater + 60000; t += 500) s.at(t, c.back);
  // The gacha shop (one draw), my room, the gallery: down to the bottom row
  // and right along it, the first focus of each scene chosen, then back.
  int t = theater + 62000;
  for (int right : {1, 0, 3}) {
    s.at(t, c.down).at(t + 300, c.down);
    for (int k = 0; k < right; ++k) s.at(t + 600 + 300 * k, c.right);
    s.at(t + 2000, c.choose).at(t + 5000, c.choose);
    for (int u = t + 8000; u < t + 30000; u += 500) s.at(u, c.back);
    t += 32000;
  }
  return s.run(t + 2000);
}

void checkRun(const fixtures::ScenarioResult& r, int menu) {
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.count("dropped"), 0) << r.dump();
  const int live = r.timeOf("music open \"data\\\\", menu + 3000);
  ASSERT_GT(live, 0) << r.dump();
  EXPECT_GT(r.timeOf("sound play \"se_hit", live), live) << "no coin message\n" << r.dump();
  const SaveRecord saved = r.savedRecord();
  EXPECT_EQ(saved.recordings[0].status, 2) << "locked by the Shift-choice\n" << r.dump();
  const int locked = r.timeOf("sound play \"se_reg\"", menu + 150000);
  EXPECT_GT(locked, 0) << r.dump();
  EXPECT_GT(r.timeOf("music open \"data\\\\06\"", locked), locked) << "no replay\n" << r.dump();
  EXPECT_EQ(saved.gachaPoolPos, 1) << "one draw with the live's coins\n" << r.dump();
  const int gallery = r.timeOf("music open \"data\\\\21\"", locked);
  ASSERT_GT(gallery, 0) << r.dump();
  EXPECT_GT(r.timeOf("sound play \"se_click\"", gallery), gallery) << "the cleared story's picture\n" << r.dump();
}

TEST(PlayWithoutMouse, TheKeyboardAlone) {
  REQUIRE_CONTENT();
  int menu = 0;
  fixtures::ScenarioResult r = playWithout(KEYBOARD, menu);
  checkRun(r, menu);
}

TEST(PlayWithoutMouse, APadAlone) {
  REQUIRE_CONTENT();
  int menu = 0;
  fixtures::ScenarioResult r = playWithout(PAD, menu);
  checkRun(r, menu);
}

}  // namespace
