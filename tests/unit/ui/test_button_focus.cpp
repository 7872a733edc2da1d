// Keyboard focus over the button table: the moves by the rectangles on
// layouts like the game's (a grid with a way back, a carousel row, the
// menu's six), Tab round the table and the first focus; in a button wait the
// keys through the twin (hover shown, Enter and Space as a click with its
// sound, Shift+Enter a Shift-choice, Backspace the way back, a held key
// choosing once, the mouse taking the hover back, the focus standing on a
// button as the next wait begins); and over the button tables of every
// screen the game shows: every button reachable by the arrows alone, and no
// move passing over a button that lies between.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "scenes/main_menu.h"
#include "scenes/scene_table.h"
#include "support/game_harness.h"
#include "support/scenario.h"
#include "ui/button_focus.h"
#include "ui/buttons.h"
#include "support/ui_fixture.h"

namespace {

using Table = std::vector<Button>;

Button at(int l, int t, int r, int b) {
  Button x{};
  x.used = 1;
  x.rect = {l, t, r, b};
  return x;
}

int move(const Table& t, int from, FocusMove m, int cancel = -1) {
  return focusTarget(t.data(), static_cast<int>(t.size()), cancel, from, m);
}

// The replay theater's grid: ten cards of 320 x 240 in four columns, the way
// back at the bottom right (index 10).
Table theaterGrid() {
  Table t;
  for (int s = 0; s < 10; ++s) t.push_back(at(320 * (s % 4), 12 + 240 * (s / 4), 320 * (s % 4) + 320, 232 + 240 * (s / 4)));
  t.push_back(at(1060, 650, 1260, 710));
  return t;
}

TEST(FocusTarget, MovesFollowThePicture) {
  const Table grid = theaterGrid();
  const Table menu = {at(0, 20, 310, 240),    at(0, 250, 310, 470),    at(0, 490, 310, 700),
                      at(320, 490, 630, 700), at(640, 490, 950, 700), at(960, 490, 1270, 700)};
  // A carousel: five cards (the outer two off the picture, the inner
  // neighbours half on it), the way back under the right half.
  const Table carousel = {at(-1520, 24, -720, 424), at(-640, 24, 160, 424), at(240, 24, 1040, 424),
                          at(1120, 24, 1920, 424),  at(2000, 24, 2800, 424), at(960, 630, 1200, 694)};
  struct Case { const char* what; const Table* t; int from; FocusMove m; int want; };
  const Case cases[] = {
      {"grid: right along the row", &grid, 0, FocusMove::Right, 1},
      {"grid: down a column", &grid, 1, FocusMove::Down, 5},
      {"grid: up a column", &grid, 9, FocusMove::Up, 5},
      {"grid: the row's end", &grid, 3, FocusMove::Right, -1},
      {"grid: past the last card to the way back", &grid, 7, FocusMove::Down, 10},
      {"grid: the way back up to the card above it", &grid, 10, FocusMove::Up, 7},
      {"grid: the way back left to the last card", &grid, 10, FocusMove::Left, 9},
      {"menu: down the column", &menu, 0, FocusMove::Down, 1},
      {"menu: right from the column's foot", &menu, 2, FocusMove::Right, 3},
      {"menu: up from the bottom row's second", &menu, 3, FocusMove::Up, 1},
      {"menu: nothing left of the column", &menu, 1, FocusMove::Left, -1},
      {"carousel: the right neighbour", &carousel, 2, FocusMove::Right, 3},
      {"carousel: the left neighbour", &carousel, 2, FocusMove::Left, 1},
      {"carousel: not off the picture", &carousel, 1, FocusMove::Left, -1},
      {"carousel: down to the way back", &carousel, 2, FocusMove::Down, 5},
      {"carousel: the way back up to the card nearest above", &carousel, 5, FocusMove::Up, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(move(*c.t, c.from, c.m), c.want) << c.what;
  // Level buttons of one row overlapping (a carousel's neighbours): still across.
  const Table overlapping = {at(0, 0, 300, 100), at(200, 0, 500, 100)};
  EXPECT_EQ(move(overlapping, 0, FocusMove::Right), 1);
  EXPECT_EQ(move(overlapping, 1, FocusMove::Left), 0);
}

TEST(FocusTarget, TabGoesRoundTheUsedButtonsAndTheFirstFocusIsNotTheWayBack) {
  Table t = {at(0, 0, 10, 10), at(20, 0, 30, 10), at(40, 0, 50, 10), at(60, 0, 70, 10)};
  t[2].used = 0;
  EXPECT_EQ(move(t, 1, FocusMove::Next), 3);
  EXPECT_EQ(move(t, 3, FocusMove::Next), 0);
  EXPECT_EQ(move(t, 0, FocusMove::Previous), 3);
  EXPECT_EQ(move(t, 1, FocusMove::Right), 3);  // an unused button is no target
  // From no focus: the largest button shown that is not the way back (cancel 0).
  EXPECT_EQ(move(t, -1, FocusMove::Down, 0), 1);
  Table carousel = {at(-1520, 100, -720, 500), at(-640, 100, 160, 500), at(240, 100, 1040, 500),
                    at(1120, 100, 1920, 500), at(2000, 100, 2800, 500)};
  EXPECT_EQ(move(carousel, -1, FocusMove::Next), 2);      // the centre card
  EXPECT_EQ(move(carousel, 1, FocusMove::Left), -1);      // the cards off the picture are no targets
  EXPECT_EQ(move(carousel, 3, FocusMove::Next), 1);
  EXPECT_EQ(move(t, -1, FocusMove::Previous, 0), 3);
  EXPECT_EQ(move(t, 2, FocusMove::Next, 0), 1);  // from an unused one likewise
  Table alone = {at(0, 0, 10, 10)};
  EXPECT_EQ(move(alone, -1, FocusMove::Next, 0), 0);  // only the way back: it
  EXPECT_EQ(move(alone, 0, FocusMove::Next), -1);
  EXPECT_EQ(move(Table{}, -1, FocusMove::Next), -1);
}

// ---- the keys in a button wait, through the twin ------------------------

class FocusKeys : public uitest::UiTest {
 protected:
  void start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(startRun({{"se_click.wav", fixtures::tinyWav()},
                                      {"se_drop.wav", fixtures::tinyWav()}}, script));
    initButtonTable();
    setButton(0, a);
    setButton(1, b);
    setButton(2, c);
    cancelButton = 2;
    paintScreen(1, 0x00FF00, screenRect);  // the hover look
  }
  std::vector<std::string> since(size_t mark, const char* prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : game->linesSince(mark))
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  const plat::Rect a{100, 100, 200, 150}, b{300, 100, 400, 150}, c{300, 300, 400, 350};
};

TEST_F(FocusKeys, ArrowsShowTheHoverAndEnterChoosesWithTheClickSound) {
  ASSERT_NO_FATAL_FAILURE(start("100 key right\n200 key right\n300 key down\n400 key left\n500 key enter\n"));
  const size_t mark = game->mark();
  EXPECT_EQ(waitButtons(), 0);
  EXPECT_EQ(since(mark, "focus"), (std::vector<std::string>{"focus 0", "focus 1", "focus 2", "focus 0"}));
  EXPECT_EQ(since(mark, "sound play"), std::vector<std::string>{"sound play \"se_click\" once"});
  EXPECT_EQ(chosenWithShift, 0);
  // The first key focused without moving on; each focus presented its hover.
  const std::vector<uitest::Present> hovers = {{1, a}, {0, a}, {1, b}, {0, b}, {1, c}, {0, c}, {1, a}};
  const std::vector<uitest::Present>& presents = uitest::presents;
  ASSERT_GE(presents.size(), hovers.size());
  EXPECT_EQ(std::vector<uitest::Present>(presents.begin(), presents.begin() + 7), hovers);
}

TEST_F(FocusKeys, ShiftEnterIsAShiftChoiceAndBackspaceTheWayBack) {
  ASSERT_NO_FATAL_FAILURE(start("100 key tab\n200 key shift+tab\n300 key shift+enter\n"
                                "600 key space\n1000 key backspace\n"));
  EXPECT_EQ(waitButtons(), 2);  // Shift+Tab went round from 0 to the last, 2
  EXPECT_EQ(chosenWithShift, 1);
  const size_t mark = game->mark();
  EXPECT_EQ(waitButtons(), 2);  // the same screen again: the focus stood on 2, Space chose it
  EXPECT_EQ(chosenWithShift, 0);
  EXPECT_EQ(since(mark, "focus"), std::vector<std::string>{"focus 2"});
  EXPECT_EQ(waitButtons(), 2);
  EXPECT_EQ(since(mark, "sound play"),
            (std::vector<std::string>{"sound play \"se_click\" once", "sound play \"se_drop\" once"}));
}

TEST_F(FocusKeys, TheMouseTakesTheHoverBackAndAHeldKeyChoosesOnce) {
  // Enter auto-repeating comes as repeats: only the first press chooses, and
  // its character does not end the message's click-wait after the choice.
  ASSERT_NO_FATAL_FAILURE(start("100 key down\n200 move 350 120\n300 key enter\n"
                                "400 key enter\n1000 click 5 5\n"));
  const size_t mark = game->mark();
  EXPECT_EQ(waitButtons(), 1);  // Enter made the hovered button the focus, the second chose it
  EXPECT_EQ(since(mark, "focus"), (std::vector<std::string>{"focus 0", "focus none", "focus 1"}));
  EXPECT_EQ(plat::headlessNow(), 520u);  // after the choice's blink
  waitClick();
  EXPECT_EQ(plat::headlessNow(), 1000u);  // Enter's character was the choice's
}

TEST_F(FocusKeys, EnterEndsATimedWaitAsAClickDoes) {
  ASSERT_NO_FATAL_FAILURE(start("300 key enter\n900 key a\n1500 click 5 5\n"));
  startWaitClock();
  EXPECT_EQ(waitTimed(0, "se_drop"), 1);
  EXPECT_EQ(plat::headlessNow(), 300u);
  waitClick();
  EXPECT_EQ(plat::headlessNow(), 900u);  // Enter's own character did not end it
}

// ---- every screen's table ----------------------------------------------

std::vector<Table> seenTables;

void captureTable() {
  Table t;
  for (const Button& b : ButtonTable)
    if (b.used) t.push_back(b);
  if (!t.empty() && std::none_of(seenTables.begin(), seenTables.end(), [&](const Table& s) {
        return s.size() == t.size() && std::equal(s.begin(), s.end(), t.begin(), [](const Button& x, const Button& y) {
                 return x.rect.left == y.rect.left && x.rect.top == y.rect.top && x.rect.right == y.rect.right &&
                        x.rect.bottom == y.rect.bottom;
               });
      }))
    seenTables.push_back(t);
  restoreButtonFocus();
}

LiveRecording kept(int minute, int character) {
  LiveRecording r{};
  r.status = 1;
  r.recordedAt = {2026, 12, 1, 21, 10, static_cast<uint16_t>(minute), 0, 0};
  r.character = character;
  r.song = 1;
  r.score = 12345;
  for (int& j : r.rowJudgements) j = 100;
  return r;
}

SaveRecord everythingOpen() {
  SaveRecord r = fixtures::returningPlayerSave();
  r.characterSelectHelpShown = r.replayHelpShown = 1;
  r.ticketCount = 5;
  for (int& o : r.outfitOwned) o = 1;
  for (int& s : r.songUnlocked) s = 1;
  for (int& i : r.itemOwned) i = 1;
  r.hypeItemCount = 4;
  r.gachaCoins = 3;
  for (int& s : r.storyState) s = 2;
  r.endingSeen = 1;
  for (int s = 0; s < RECORDING_COUNT; ++s) r.recordings[s] = kept(s, s % 5);
  return r;
}

// Pixels of a's centre to b's, along the move and across it.
struct Axis { int along, across; };
Axis centre(const plat::Rect& r, FocusMove m) {
  const int x = r.left + r.right, y = r.top + r.bottom;  // doubled
  switch (m) {
    case FocusMove::Right: return {x, y};
    case FocusMove::Left: return {-x, y};
    case FocusMove::Down: return {y, x};
    default: return {-y, x};
  }
}
int acrossLow(const plat::Rect& r, FocusMove m) { return m == FocusMove::Left || m == FocusMove::Right ? 2 * r.top : 2 * r.left; }
int acrossHigh(const plat::Rect& r, FocusMove m) { return m == FocusMove::Left || m == FocusMove::Right ? 2 * r.bottom : 2 * r.right; }
// The doubled far edge along the move.
int farEdge(const plat::Rect& r, FocusMove m) {
  switch (m) {
    case FocusMove::Right: return 2 * r.right;
    case FocusMove::Left: return -2 * r.left;
    case FocusMove::Down: return 2 * r.bottom;
    default: return -2 * r.top;
  }
}
bool shown(const Button& b) { return b.rect.right > 0 && b.rect.left < 1280 && b.rect.bottom > 0 && b.rect.top < 720; }

// Reachability by the arrows from the first focus (of the buttons the
// picture shows), and no move that passes a button lying between where it
// starts and where it lands: past the start's far edge, short of the
// target's centre, across the move within the span of the two centres.
void checkTable(const Table& t, int index) {
  SCOPED_TRACE("table " + std::to_string(index) + " of " + std::to_string(t.size()) + " buttons");
  const int n = static_cast<int>(t.size());
  const int onPicture = static_cast<int>(std::count_if(t.begin(), t.end(), shown));
  const FocusMove arrows[] = {FocusMove::Left, FocusMove::Up, FocusMove::Right, FocusMove::Down};
  std::set<int> reached = {move(t, -1, FocusMove::Next)};
  std::vector<int> todo(reached.begin(), reached.end());
  while (!todo.empty()) {
    const int from = todo.back();
    todo.pop_back();
    for (FocusMove m : arrows) {
      const int to = move(t, from, m);
      if (to < 0) continue;
      if (reached.insert(to).second) todo.push_back(to);
      const Axis f = centre(t[from].rect, m), g = centre(t[to].rect, m);
      const int lo = std::min(f.across, g.across), hi = std::max(f.across, g.across);
      for (int k = 0; k < n; ++k) {
        if (k == from || k == to) continue;
        const Axis c = centre(t[k].rect, m);
        const bool between = shown(t[k]) && c.along > farEdge(t[from].rect, m) && c.along < g.along &&
                             acrossLow(t[k].rect, m) <= hi &&
                             acrossHigh(t[k].rect, m) >= lo;
        EXPECT_FALSE(between) << "from " << from << " by " << static_cast<int>(m) << " to " << to << " past " << k;
      }
    }
  }
  EXPECT_EQ(static_cast<int>(reached.size()), onPicture) << "buttons the arrows never reach";
}

TEST(ScreenTables, EveryButtonIsReachedAndNoMovePassesOneBetween) {
  REQUIRE_CONTENT();
  seenTables.clear();
  // Each scene entered with Enter on its first focus and left with Backspace.
  std::string script;
  for (int t = 1500; t < 24000; t += 600) script += std::to_string(t) + " key enter\n";
  for (int t = 24000; t < 36000; t += 600) script += std::to_string(t) + " key backspace\n";
  script += "37000 close\n";  // a live started by then is cut short
  std::vector<SceneFunction> scenes = {[] { runMainMenu(); }};
  for (const SceneRow& row : sceneTable) scenes.push_back(row.run);
  for (SceneFunction scene : scenes) {
    fixtures::GameHarness game;
    game.startingSave(everythingOpen());
    fixtures::HarnessOptions o;
    o.contentDir = SORABENI_CONTENT_DIR;
    o.script = scene == scenes[0] ? "1500 key x\n2500 key x\n3500 key x\n4500 key tab\n6000 close\n" : script;
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    setButtonReport(captureTable);
    game.runScene(scene);
  }
  // The menu, the carousels and the theater's grid among them.
  EXPECT_GE(seenTables.size(), 8u);
  EXPECT_TRUE(std::any_of(seenTables.begin(), seenTables.end(), [](const Table& t) { return t.size() == 6; }));
  EXPECT_TRUE(std::any_of(seenTables.begin(), seenTables.end(), [](const Table& t) { return t.size() == 11; }));
  for (size_t i = 0; i < seenTables.size(); ++i) checkTable(seenTables[i], static_cast<int>(i));
}

}  // namespace
