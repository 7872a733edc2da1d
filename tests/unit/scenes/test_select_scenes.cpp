// The select screens run in process on the generated content: which cards
// the carousels offer (tickets, unlocked songs, owned outfits, and records
// where nothing is available), the slides and their music and sounds, the
// item screen's layout and its step back, and where each screen starts.
#include <algorithm>
#include <string>
#include <vector>

#include "support/scene_fixture.h"
#include "scenes/character_select.h"
#include "scenes/hints_portrait.h"
#include "scenes/outfit_select.h"
#include "scenes/song_select.h"
#include "ui/buttons.h"

using scenetest::Click;
using scenetest::scriptOf;

namespace {

// Card centres and the return button, in window coordinates.
constexpr Click CHARACTER_CENTRE{0, 640, 224};
constexpr Click CHARACTER_RIGHT{0, 1200, 224};
constexpr Click SONG_CENTRE{0, 640, 224};
constexpr Click SONG_LEFT{0, 100, 224};
constexpr Click OUTFIT_CENTRE{0, 300, 360};
constexpr Click OUTFIT_BELOW{0, 300, 700};
constexpr Click RETURN_960{0, 1000, 650};

// The entry's slots once its reveal has ended (600 ms in), then one input
// every 3 s.
std::string inputs(std::vector<Click> clicks) {
  // Replaces the time each Click was built with, so the constants above can carry 0: the first
  // input comes at 1000 ms, the second at 4000 and the third at 7000. A click after a slide is
  // aimed at the row the slide leaves behind.
  for (size_t k = 0; k < clicks.size(); ++k) clicks[k].ms = 1000 + 3000 * static_cast<int>(k);
  return scriptOf(clicks);
}
Click rightClick() { return Click{0, 640, 600, true}; }

// Looks at the slots from 5 up. Callers pass 5 for characters, 8 for songs and 10 for outfits, the
// last meaning slots 5 to 14.
bool cardSurfacesGone(int count) {
  for (int s = 5; s < 5 + count; ++s)
    if (surfaceAt(s)) return false;
  return true;
}

// Copied into a vector so that EXPECT_EQ compares and prints whole rows; index 2 is the centre
// card.
std::vector<int> slots(const int (&s)[5]) { return std::vector<int>(s, s + 5); }

class Selects : public scenetest::SceneTest {
 protected:
  // The record is changed after startGame, and the tests add their own settings after this call
  // and before the scene runs. Marking the help as shown keeps it from taking the scripted clicks.
  void startWith(std::vector<Click> clicks) {
    startGame(inputs(std::move(clicks)));
    saveRecord.characterSelectHelpShown = 1;
  }
};

TEST_F(Selects, OneTicketShowsOnlyTheCentreCardAndNoArrows) {
  startWith({rightClick()});
  EXPECT_EQ(runCharacterSelect(), 0);
  EXPECT_TRUE(ButtonTable[2].used);
  for (int k : {0, 1, 3, 4}) EXPECT_FALSE(ButtonTable[k].used) << k;
  // The two-ticket test expects this same rectangle among the presents, so its absence here means
  // that the arrow was left out, not looked for in the wrong place.
  EXPECT_FALSE(wasPresented({180, 204, 220, 244})) << "left arrow";
  EXPECT_EQ(soundsPlayed().back(), "se_drop");
  EXPECT_TRUE(cardSurfacesGone(5));
}

TEST_F(Selects, TwoTicketsShowTheOtherCharacterOnBothSidesAndSlideToIt) {
  // The click at 1000 ms slides the right-hand neighbour into the centre and the one at 4000 ms
  // confirms it.
  startWith({CHARACTER_RIGHT, CHARACTER_CENTRE});
  saveRecord.ticketCount = 2;
  EXPECT_EQ(runCharacterSelect(), 1);
  EXPECT_EQ(saveRecord.selectedCharacter, 1);
  // After the slide the row is built around character 1.
  EXPECT_EQ(slots(characterSlots), (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_TRUE(wasPresented({180, 204, 220, 244}) && wasPresented({1060, 204, 1100, 244}));
  EXPECT_TRUE(wasPresented({0, 0, 1280, 440})) << "slide frames";
  std::vector<std::string> s = soundsPlayed();
  EXPECT_EQ(s.back(), "t07") << "character 1's confirmation voice";
  EXPECT_TRUE(cardSurfacesGone(5));
}

TEST_F(Selects, CharacterSelectStartsFromAHeldTicket) {
  struct Case {
    int ticketCount, selected, expected;
  };
  // A selection is kept while it lies below both the ticket count and the five characters: with 3
  // tickets 2 stays 2, with 2 tickets 3 becomes 0, and with 7 tickets 6 still becomes 0.
  for (Case c : {Case{2, 3, 0}, Case{2, -3, 0}, Case{3, 2, 2}, Case{7, 6, 0}}) {
    SCOPED_TRACE(testing::Message() << c.ticketCount << " tickets, selected " << c.selected);
    startWith({CHARACTER_CENTRE});
    saveRecord.ticketCount = c.ticketCount;
    saveRecord.selectedCharacter = c.selected;
    EXPECT_EQ(runCharacterSelect(), 1);
    EXPECT_EQ(saveRecord.selectedCharacter, c.expected);
    for (int k = 0; k < 5; ++k) EXPECT_LT(characterSlots[k], 5);
  }
}

TEST_F(Selects, FirstVisitHelpRunsOnceBeforeTheCaption) {
  // Bypasses startWith, which would mark the help as shown. The four clicks at (700, 600) go to
  // the help, and the one at 8000 ms confirms the centre card.
  startGame(scriptOf({{1500, 700, 600}, {2500, 700, 600}, {4000, 700, 600}, {5000, 700, 600},
                      {8000, 640, 224}}));
  ASSERT_EQ(saveRecord.characterSelectHelpShown, 0);
  EXPECT_EQ(runCharacterSelect(), 1);
  EXPECT_EQ(saveRecord.characterSelectHelpShown, 1);
  std::vector<std::string> s = soundsPlayed();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "t34");
  EXPECT_EQ(s[1], "t2003") << "the greeting voice after the help";
}

TEST_F(Selects, SongsZeroAndFiveAlternateAndTheSlidePlaysSongFive) {
  // Song 0 is available without being unlocked here, so unlocking 5 gives a row of two. The left
  // neighbour of 0 wraps past the locked songs to 5.
  startWith({SONG_LEFT, SONG_CENTRE});
  saveRecord.songUnlocked[5] = 1;
  EXPECT_EQ(runSongSelect(), 1);
  EXPECT_EQ(saveRecord.selectedSong, 5);
  EXPECT_EQ(slots(songSlots), (std::vector<int>{5, 0, 5, 0, 5}));
  std::vector<std::string> music = logged("music open");
  ASSERT_GE(music.size(), 2u);
  // In both checks the file number is the song number plus 6: 0 opens 06 and 5 opens 11.
  EXPECT_EQ(music[0], "music open \"data\\\\06\" ok") << "song 0's preview";
  EXPECT_EQ(music.back(), "music open \"data\\\\11\" ok") << "song 5's preview";
  EXPECT_TRUE(cardSurfacesGone(8));
}

TEST_F(Selects, SongRowBeforeTheSlideShowsFiveZeroFive) {
  // Leaving without a slide keeps the row as first built, with song 0 in the centre; the test
  // above ends with the same two songs swapped.
  startWith({rightClick()});
  saveRecord.songUnlocked[5] = 1;
  EXPECT_EQ(runSongSelect(), 0);
  EXPECT_EQ(slots(songSlots), (std::vector<int>{0, 5, 0, 5, 0}));
  EXPECT_EQ(soundsPlayed().back(), "se_drop");
  EXPECT_EQ(saveRecord.selectedSong, 0) << "only a confirmation sets it";
}

// A record with nothing available (a damaged file) must not hang the
// neighbour search, and a value outside what is offered is never used.
TEST_F(Selects, SongSelectWithNothingUnlockedOrALockedSongStartsAtSongZero) {
  struct Case {
    bool noneUnlocked;
    int selected;
  };
  // Song 3 is tried with nothing unlocked and then as a locked song, followed by 9 and -1. The
  // start falls back to 0 each time, and with no other song on offer the neighbour search comes
  // round to 0 for the whole row.
  for (Case c : {Case{true, 3}, Case{false, 3}, Case{false, 9}, Case{false, -1}}) {
    SCOPED_TRACE(testing::Message() << "none unlocked " << c.noneUnlocked << ", selected "
                                    << c.selected);
    startWith({SONG_CENTRE});
    if (c.noneUnlocked)
      for (int32_t& u : saveRecord.songUnlocked) u = 0;
    saveRecord.selectedSong = c.selected;
    EXPECT_EQ(runSongSelect(), 1);
    EXPECT_EQ(saveRecord.selectedSong, 0);
    EXPECT_EQ(slots(songSlots), (std::vector<int>{0, 0, 0, 0, 0}));
    // The row repeats song 0 beside the centre, but a lone song gets no neighbour button to slide
    // with.
    EXPECT_FALSE(ButtonTable[3].used);
  }
}

TEST_F(Selects, OutfitSelectWithNothingOwnedOrAnUnownedOutfitStartsAtAnOwnedOne) {
  struct Case {
    bool noneOwned;
    int selected, expected;
  };
  // The starting record owns outfits 0 and 1, so a selection of 1 is kept while 4, 12 and -6
  // become 0. With nothing owned 0 is still used, which leaves a card to confirm.
  for (Case c : {Case{true, 4, 0}, Case{false, 4, 0}, Case{false, 12, 0}, Case{false, -6, 0},
                 Case{false, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "none owned " << c.noneOwned << ", selected " << c.selected);
    startWith({OUTFIT_CENTRE});
    if (c.noneOwned)
      for (int32_t& o : saveRecord.outfitOwned) o = 0;
    saveRecord.selectedOutfit = c.selected;
    EXPECT_EQ(runOutfitSelect(), 1);
    EXPECT_EQ(saveRecord.selectedOutfit, c.expected);
  }
}

TEST_F(Selects, TwoOwnedOutfitsSlideWithTheChangeAndNoItemReturnsAtOnce) {
  startWith({OUTFIT_BELOW, OUTFIT_CENTRE});
  saveRecord.selectedHypeItem = 0;
  ASSERT_EQ(saveRecord.hypeItemCount, 0);
  EXPECT_EQ(runOutfitSelect(), 1);
  EXPECT_EQ(saveRecord.selectedOutfit, 1);
  EXPECT_EQ(slots(outfitSlots), (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_TRUE(wasPresented({312, 132, 368, 188})) << "up arrow";
  std::vector<std::string> s = soundsPlayed();
  EXPECT_NE(std::find(s.begin(), s.end(), "se_change2"), s.end());
  EXPECT_EQ(s.back(), "se_click2") << "no item screen, no t2045";
  EXPECT_EQ(saveRecord.selectedHypeItem, 0);
  EXPECT_TRUE(cardSurfacesGone(10));
  EXPECT_EQ(portraitAnimating, 0);
}

TEST_F(Selects, ItemScreenButtonsStandCentredOnTheScreen) {
  struct Case {
    int items;
    std::vector<int> tops;
  };
  // A button takes 224 pixels, 200 of height and a gap of 24, and the first top is (720 - 224 x
  // items) / 2: 248 for one, 136 for two, 24 for three.
  for (const Case& c : {Case{1, {248}}, Case{2, {136, 360}}, Case{3, {24, 248, 472}}}) {
    SCOPED_TRACE(c.items);
    // Item 1 is the button below the top; it is chosen with its own y.
    startWith({OUTFIT_CENTRE, Click{0, 240, c.tops[0] + 100}});
    saveRecord.hypeItemCount = c.items;
    EXPECT_EQ(runOutfitSelect(), 1);
    for (int k = 1; k <= c.items; ++k) {
      EXPECT_EQ(ButtonTable[k].rect.top, c.tops[k - 1]) << "item " << k;
      EXPECT_EQ(ButtonTable[k].rect.left, 40);
      EXPECT_EQ(ButtonTable[k].rect.bottom - ButtonTable[k].rect.top, 200);
    }
    EXPECT_EQ(saveRecord.selectedHypeItem, 1);
  }
}

TEST_F(Selects, RightClickOnTheItemScreenGoesBackToTheOutfits) {
  // The outfit is confirmed at 1000 ms, the right click at 4000 ms leaves the item screen, and the
  // one at 7000 ms leaves the carousel with result 0.
  startWith({OUTFIT_CENTRE, rightClick(), rightClick()});
  saveRecord.hypeItemCount = 3;
  saveRecord.selectedHypeItem = 2;
  EXPECT_EQ(runOutfitSelect(), 0);
  std::vector<std::string> s = soundsPlayed();
  // The outfit voice once: the way back has no reveal and no voice.
  EXPECT_EQ(std::count(s.begin(), s.end(), "t2017"), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), "t2045"), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), "se_drop"), 2);
  // With three items the item screen puts button 2 at 248, so 210 tells the two layouts apart.
  EXPECT_EQ(ButtonTable[2].rect.top, 210) << "the last screen was the outfit carousel";
  EXPECT_EQ(saveRecord.selectedHypeItem, 2) << "kept when no item was chosen";
  EXPECT_EQ(saveRecord.selectedOutfit, 0) << "the confirmed outfit stays";
}

TEST_F(Selects, NoItemButtonChoosesNone) {
  // Two item buttons end at y = 560, so this click lies below them. The record starts at item 2,
  // so the 0 has to come from this choice.
  startWith({OUTFIT_CENTRE, Click{0, 560, 570}});
  saveRecord.hypeItemCount = 2;
  saveRecord.selectedHypeItem = 2;
  EXPECT_EQ(runOutfitSelect(), 1);
  EXPECT_EQ(saveRecord.selectedHypeItem, 0);
}

}  // namespace
