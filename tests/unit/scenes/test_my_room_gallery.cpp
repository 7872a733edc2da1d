// My room and the gallery run in-process (the game harness) on a tiny
// archive of one-colour pictures: the buttons each save makes, the completion text, the hover
// look, the detail views with their voices and music, the story picture's
// stripe wipe and the ending offered again.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_data/save_record.h"
#include "platform/headless/headless.h"
#include "scenes/gallery.h"
#include "scenes/my_room.h"
#include "shell/sjis_text.h"
#include "ui/buttons.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "support/game_harness.h"
#include "ui/message_window.h"

namespace {

constexpr uint32_t ROOM_COLOUR = 0x305070, TICKET_0 = 0x2080C0;

std::vector<int> corners(const plat::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

std::set<int> usedButtons() {
  std::set<int> used;
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (ButtonTable[i].used) used.insert(i);
  return used;
}

uint32_t pixel(int slot, int x, int y) {
  const uint8_t* p = surfaceAt(slot)->at(x, y);
  return static_cast<uint32_t>(p[2]) | p[1] << 8 | p[0] << 16;  // 0x00BBGGRR
}

// Every rectangle presented while a scene runs.
std::vector<plat::Rect> presented;
void recordPresent(int, plat::Rect src, int, int) { presented.push_back(src); }

// Log lines at or after `from` ms that contain `what`, in order, without their times.
std::vector<std::string> logged(const std::string& what, uint32_t from = 0) {
  std::vector<std::string> out;
  for (const std::string& line : plat::headlessLogLines()) {
    size_t space = line.find(' ');
    if (std::stoul(line.substr(0, space)) < from) continue;
    if (line.find(what) != std::string::npos) out.push_back(line.substr(space + 1));
  }
  return out;
}

// The pictures of my room's entries, each of its own colour.
std::vector<std::pair<std::string, uint32_t>> entryPictures() {
  std::vector<std::pair<std::string, uint32_t>> all;
  auto add = [&](const char* format, int n) {
    char name[16];
    std::snprintf(name, sizeof name, format, n);
    all.push_back({name, 0x101000u * static_cast<uint32_t>(all.size() + 1) + 0x40});
  };
  for (int n = 0; n < 8; ++n) add("cd_%02d", n);
  for (int n = 0; n < 5; ++n) add("ecd00_%d", n);
  for (int n = 1; n < 10; ++n) add("ecd%02d", n);
  for (int n = 0; n < 20; ++n) add("item%02d", n);
  for (int n = 1; n < 4; ++n) add("ageage%d", n);
  return all;
}

SaveRecord afterReset() {
  SaveRecord r{};
  r.initialized = 1;
  r.ticketCount = 1;
  r.outfitOwned[0] = r.outfitOwned[1] = 1;
  r.songUnlocked[0] = 1;
  return r;
}

SaveRecord everything() {
  SaveRecord r = afterReset();
  r.ticketCount = 5;
  r.hypeItemCount = 3;
  for (int& o : r.outfitOwned) o = 1;
  for (int& s : r.songUnlocked) s = 1;
  for (int& i : r.itemOwned) i = 1;
  return r;
}

class RoomAndGallery : public ::testing::Test {
 protected:
  // The scene on the tiny archive; the entries named in `without` are left out.
  void run(void (*scene)(), const SaveRecord& r, const std::string& script,
           const std::set<std::string>& without = {}) {
    for (const auto& [name, colour] : entryPictures())
      if (!without.count(name)) game.archive.picture(name, 40, 40, colour);
    if (!without.count("tt_00")) game.archive.picture("tt_00", 800, 400, TICKET_0);
    game.archive.picture("myroom", 1280, 720, ROOM_COLOUR)
        .picture("rpseater", 1280, 720, 0x202020)
        .picture("cgbtn3", 320, 220, 0x00C000)
        .picture("cgbtn3x", 320, 220, 0x00FF00)
        .picture("endbtn", 320, 220, 0xC00000)
        .picture("endbtnx", 320, 220, 0xFF0000)
        .picture("stcg3", 1280, 720, 0x0000C0);
    for (const char* voice : {"se_click", "se_drop", "t04", "t09", "t2005", "t2006", "t2035",
                              "t52b", "t2045", "t2007", "t2037"})
      game.archive.sound(voice);
    game.startingSave(r);
    fixtures::HarnessOptions o;
    o.script = script;
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    presented.clear();
    setPresentObserver(recordPresent);
    EXPECT_EQ(game.runScene(scene), -1);
    setPresentObserver(nullptr);
  }
  fixtures::GameHarness game;
};

}  // namespace

TEST_F(RoomAndGallery, RoomAfterResetFillsFourSlotsAndShowsTheRate) {
  ASSERT_NO_FATAL_FAILURE(run(runMyRoom, afterReset(), "2000 rclick 5 5\n"));
  // Ticket 0, song 0, outfit slot 0 (character 0's basic outfit), outfit slot 5 (outfit 1).
  EXPECT_EQ(usedButtons(), (std::set<int>{0, 10, 20, 25, 70}));
  EXPECT_EQ(cancelButton, 70);
  EXPECT_EQ(corners(ButtonTable[25].rect), (std::vector<int>{980, 230, 1100, 290}));
  // The rate text, drawn as the room draws it, on the room's own colour.
  initScreen(50, SCREEN_W, SCREEN_H);
  paintScreen(50, ROOM_COLOUR, screenRect);
  drawMessageText(50, sjisText("達成率：  8.6％"), 690, 660, 32, 0, 0xFF00FF);
  int differing = 0, drawn = 0;
  for (int y = 650; y < 712; ++y)
    for (int x = 680; x < 1000; ++x) {
      differing += pixel(0, x, y) != pixel(50, x, y);
      drawn += pixel(50, x, y) != ROOM_COLOUR;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 1000);
  // The hover look: the room in surface 1, tinted blue above y 640 and left
  // of x 640 down to 700, untouched elsewhere.
  auto tinted = [](uint32_t c) {
    uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return (r / 2) | (g / 2) << 8 | ((b + 255) / 2) << 16;
  };
  EXPECT_EQ(pixel(1, 330, 60), tinted(pixel(0, 330, 60)));    // in ticket 0's box
  EXPECT_EQ(pixel(1, 600, 690), tinted(pixel(0, 600, 690)));  // the hype-item band
  EXPECT_EQ(pixel(1, 660, 690), pixel(0, 660, 690));          // beside the rate text
}

TEST_F(RoomAndGallery, RoomWithEverythingFillsEverySlot) {
  ASSERT_NO_FATAL_FAILURE(run(runMyRoom, everything(), "2000 rclick 5 5\n"));
  std::set<int> want{70};
  for (int n = 0; n < 5; ++n) want.insert(n);
  for (int n = 0; n < 8; ++n) want.insert(10 + n);
  for (int n = 0; n < 14; ++n) want.insert(20 + n);
  for (int n = 0; n < 20; ++n) want.insert(40 + n);
  for (int n = 0; n < 3; ++n) want.insert(60 + n);
  EXPECT_EQ(usedButtons(), want);
  EXPECT_EQ(corners(ButtonTable[59].rect), (std::vector<int>{980, 555, 1100, 615}));  // item 19
  EXPECT_EQ(corners(ButtonTable[62].rect), (std::vector<int>{520, 640, 620, 690}));    // hype item 2
}

// A slot whose picture is missing stays an empty frame, not a button: the
// surface its picture is made in still holds the slot before's, which must
// not show there. Song 3 without "cd_03"; ticket 1 without "tt_10" is drawn
// without its character, not with ticket 0's.
TEST_F(RoomAndGallery, RoomLeavesTheSlotOfAMissingPictureEmpty) {
  SaveRecord r = afterReset();
  r.ticketCount = 2;
  for (int& s : r.songUnlocked) s = 1;
  ASSERT_NO_FATAL_FAILURE(run(runMyRoom, r, "2000 rclick 5 5\n", {"cd_03"}));
  EXPECT_FALSE(ButtonTable[13].used);
  EXPECT_TRUE(ButtonTable[12].used && ButtonTable[14].used);
  EXPECT_EQ(pixel(0, 280 + 3 * 120 + 40, 165), ROOM_COLOUR);
  EXPECT_EQ(pixel(0, 280 + 2 * 120 + 40, 165), entryPictures()[2].second);
  EXPECT_EQ(pixel(0, 280 + 80, 60), TICKET_0);
  EXPECT_TRUE(ButtonTable[1].used);
  EXPECT_NE(pixel(0, 480 + 80, 60), TICKET_0);
  EXPECT_EQ(logged("box \"File Error\" \"cd_03.png not found!\"").size(), 1u);
}

// Each detail view ends at the next click, left or right, with "se_drop";
// the room is then built again with its own music.
TEST_F(RoomAndGallery, RoomDetailsPlayTheirVoiceOrMusicUntilTheClick) {
  ASSERT_NO_FATAL_FAILURE(run(runMyRoom, everything(),
      "2000 click 680 165\n"    // song 3
      "4000 rclick 5 5\n"
      "6000 click 760 60\n"     // ticket 2
      "8000 click 5 5\n"
      "10000 click 620 340\n"   // outfit slot 9: outfit 5, tier 1
      "12000 click 5 5\n"
      "14000 click 1180 505\n"  // item 13
      "16000 click 5 5\n"
      "18000 click 300 665\n"   // hype item 0
      "20000 click 5 5\n"
      "22000 rclick 5 5\n"));
  EXPECT_EQ(logged("music open"),
            (std::vector<std::string>{"music open \"data\\\\20\" fail", "music open \"data\\\\09\" fail",
                                      "music open \"data\\\\20\" fail"}));
  std::vector<std::string> voices;
  for (const std::string& line : logged("sound play")) voices.push_back(line.substr(11));
  EXPECT_EQ(voices, (std::vector<std::string>{
                        "\"se_click\" once", "\"se_drop\" once",                       // song 3
                        "\"se_click\" once", "\"t09\" once", "\"se_drop\" once",       // ticket 2
                        "\"se_click\" once", "\"t2035\" once", "\"se_drop\" once",     // outfit 5
                        "\"se_click\" once", "\"t52b\" once", "\"se_drop\" once",      // item 13
                        "\"se_click\" once", "\"t2045\" once", "\"se_drop\" once",     // hype item
                        "\"se_drop\" once"}));
}

TEST_F(RoomAndGallery, GalleryWithNothingHasOnlyItsReturnButton) {
  ASSERT_NO_FATAL_FAILURE(run(runGallery, afterReset(), "2000 rclick 5 5\n"));
  EXPECT_EQ(usedButtons(), (std::set<int>{10}));
  EXPECT_EQ(cancelButton, 10);
  EXPECT_EQ(logged("music open"), (std::vector<std::string>{"music open \"data\\\\21\" fail"}));
}

// A right click does nothing while the picture shows; a left click ends it.
TEST_F(RoomAndGallery, GalleryShowsAClearedStoryWithTheStripeWipe) {
  SaveRecord r = afterReset();
  r.storyState[3] = 2;
  r.storyState[4] = 1;  // playable, not cleared: no button
  ASSERT_NO_FATAL_FAILURE(run(runGallery, r, "2000 click 1100 100\n7000 rclick 5 5\n7500 click 5 5\n9500 rclick 5 5\n"));
  EXPECT_EQ(usedButtons(), (std::set<int>{3, 10}));
  EXPECT_EQ(corners(ButtonTable[3].rect), (std::vector<int>{960, 12, 1280, 232}));
  int stripes = 0;
  for (const plat::Rect& p : presented) stripes += p.right - p.left == 1 && p.bottom - p.top == 720;
  EXPECT_EQ(stripes, 1280);  // every column once
  EXPECT_EQ(logged("\"se_drop\"", 7000).size(), 2u);  // the left click, then leaving
  EXPECT_GE(plat::headlessNow(), 9500u);
}

TEST_F(RoomAndGallery, GalleryOffersTheEndingOnceSeenAndPlaysItAgain) {
  SaveRecord r = afterReset();
  r.endingSeen = 1;
  std::string script = "2000 click 700 600\n";  // the ending button at (640, 492)
  // A character key through the ending: Enter would choose it again once back.
  for (int t = 3000; t < 30000; t += 500) script += std::to_string(t) + " key x\n";
  script += "31000 rclick 5 5\n";
  ASSERT_NO_FATAL_FAILURE(run(runGallery, r, script));
  EXPECT_EQ(usedButtons(), (std::set<int>{10, 11}));
  EXPECT_EQ(corners(ButtonTable[11].rect), (std::vector<int>{640, 492, 960, 712}));
  // The ending's track, then the gallery's again.
  EXPECT_EQ(logged("music open"), (std::vector<std::string>{"music open \"data\\\\21\" fail",
                                                            "music open \"data\\\\22\" fail",
                                                            "music open \"data\\\\21\" fail"}));
}
