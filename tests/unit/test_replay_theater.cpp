// The replay theater in-process: the list on a small archive of one-colour
// pictures (grid, badge, lock, help pages, the Shift-click lock), and the
// playback of recordings on the generated content, damaged ones included.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "live/live_state.h"
#include "platform/headless/headless.h"
#include "scenes/replay_theater.h"
#include "screen/surfaces.h"
#include "support/game_harness.h"
#include "support/save_summary.h"
#include "support/scenario.h"
#include "ui/buttons.h"

using fixtures::GameHarness;
using fixtures::HarnessOptions;

namespace {

constexpr uint32_t SEATS = 0x202020, CARD = 0x008000;
constexpr uint32_t BADGE = 0x0000FF, PADLOCK = 0xFF0000;

uint32_t pixel(int slot, int x, int y) {
  const plat::Surface* s = surfaceAt(slot);
  if (!s) return 0xFFFFFFFF;
  const uint8_t* p = s->at(x, y);
  return p[0] << 16 | p[1] << 8 | p[2];  // 0x00BBGGRR
}

std::vector<int> corners(const plat::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

LiveRecording recording(int minute, int status = 1) {
  LiveRecording r{};
  r.status = status;
  r.recordedAt = {2026, 12, 1, 21, 10, static_cast<uint16_t>(minute), 0, 0};
  r.song = 1;
  r.score = 12345;
  r.markCount = 0;
  for (int& j : r.rowJudgements) j = 100;
  return r;
}

SaveRecord withRecordings(const std::vector<LiveRecording>& slots, int helpShown = 1) {
  SaveRecord s = fixtures::firstStartRecord();
  for (size_t i = 0; i < slots.size(); ++i) s.recordings[i] = slots[i];
  s.replayHelpShown = helpShown;
  return s;
}

class TheaterList : public ::testing::Test {
 protected:
  // Runs the theater on one-colour pictures with the save and the script.
  void run(const SaveRecord& save, const std::string& script) {
    game.archive.picture("rpseater", 1280, 720, SEATS)
        .picture("rpseat", 420, 100, SEATS)
        .picture("rpbtn0", 320, 220, CARD)
        .picture("rpbtn0x", 320, 220, CARD)
        .picture("retbtn", 200, 60, CARD)
        .picture("retbtnx", 200, 60, 0x00FF00)
        .picture("new", 40, 20, BADGE)
        .picture("lock", 64, 56, PADLOCK)
        .picture("meswin", 1200, 240, 0x400040)
        .picture("face05", 200, 240, 0x404000)
        .picture("face06", 200, 240, 0x004040);
    for (const char* s : {"se_click", "se_drop", "se_reg", "se_kansei2", "t34", "t23", "t12", "t14",
                          "t22", "t46", "t27", "t28"})
      game.archive.sound(s);
    game.startingSave(save);
    HarnessOptions o;
    o.script = script;
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    clickMark = game.mark();
    reveals = 0;
    setPresentObserver([](int slot, plat::Rect r, int, int) {
      const bool centred = r.left + r.right == 1280 && r.top + r.bottom == 720;
      if (slot == 0 && centred && r.left == 608) ++reveals;  // a reveal's first step
    });
    EXPECT_EQ(game.runScene(runReplayTheater), -1) << "the scene returned";
    setPresentObserver(nullptr);
  }
  std::vector<std::string> sounds(size_t from = 0) const {
    std::vector<std::string> out;
    for (const std::string& l : game.linesSince(from))
      if (l.rfind("sound play \"", 0) == 0) out.push_back(l.substr(12, l.find('"', 12) - 12));
    return out;
  }
  GameHarness game;
  size_t clickMark = 0;
  static inline int reveals = 0;
};

TEST_F(TheaterList, NoRecordingShowsTheMessageAndLeaves) {
  run(withRecordings({}, 0), "2000 click 600 600\n3000 click 600 600\n");
  EXPECT_EQ(sounds().back(), "t34");
  EXPECT_EQ(saveRecord.replayHelpShown, 0);
  EXPECT_FALSE(game.logged("sound play \"t23\" once"));
}

// One recording: its card at (0, 12), the badge stretched into (210, 4)-(310, 54)
// on both surfaces; the first visit shows the two help pages, then the list again.
TEST_F(TheaterList, OneRecordingWithBadgeAndFirstVisitHelp) {
  run(withRecordings({recording(5)}, 0), "2000 click 600 600\n3000 click 600 600\n4000 click 600 600\n5000 click 600 600\n"
      "8000 rclick 5 5\n");
  EXPECT_EQ(corners(ButtonTable[0].rect), (std::vector<int>{0, 12, 320, 232}));
  EXPECT_EQ(corners(ButtonTable[10].rect), (std::vector<int>{1000, 650, 1200, 710}));
  EXPECT_EQ(cancelButton, 10);
  for (int s : {0, 1}) {
    EXPECT_EQ(pixel(s, 213, 7), BADGE);  // inside the edges the stretch blends
    EXPECT_EQ(pixel(s, 306, 50), BADGE);
    EXPECT_EQ(pixel(s, 312, 56), CARD);
    EXPECT_EQ(pixel(s, 200, 30), CARD);
  }
  // Under the pointer only the date changes colour (the card's hover
  // picture is the same here): the surfaces differ in the date's box alone.
  auto differing = [](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(0, x, y) != pixel(1, x, y);
    return n;
  };
  EXPECT_GT(differing(80, 44, 240, 66), 100);
  EXPECT_EQ(differing(0, 66, 320, 232), 0);
  EXPECT_EQ(saveRecord.replayHelpShown, 1);
  EXPECT_TRUE(game.logged("sound play \"t23\" once"));
  EXPECT_EQ(sounds().back(), "se_drop");
}

// Ten recordings fill three rows (8 and 9 in the first two columns); two
// equal newest dates put the badge on the lower slot; empty slots leave gaps.
TEST_F(TheaterList, GridNewestAndGaps) {
  std::vector<LiveRecording> slots;
  for (int s = 0; s < 10; ++s) slots.push_back(recording(s == 3 || s == 7 ? 59 : s));
  run(withRecordings(slots), "2000 rclick 5 5\n");
  EXPECT_EQ(corners(ButtonTable[5].rect), (std::vector<int>{320, 252, 640, 472}));
  EXPECT_EQ(corners(ButtonTable[8].rect), (std::vector<int>{0, 492, 320, 712}));
  EXPECT_EQ(corners(ButtonTable[9].rect), (std::vector<int>{320, 492, 640, 712}));
  EXPECT_FALSE(ButtonTable[11].used);
  EXPECT_EQ(pixel(0, 3 * 320 + 250, 20), BADGE);
  EXPECT_NE(pixel(0, 3 * 320 + 250, 240 + 20), BADGE);  // slot 7
  EXPECT_NE(pixel(0, 250, 20), BADGE);
}

// Shift-click locks a kept slot ("se_reg") and unlocks a locked one
// ("se_drop"), redrawing the list at once without the reveal; an empty slot
// leaves a gap and its button unused.
TEST_F(TheaterList, ShiftClickTogglesTheLockWithoutATransition) {
  LiveRecording empty{};
  run(withRecordings({recording(1), empty, recording(2, 2)}),
      "2000 shift down\n2100 click 100 100\n3000 click 700 100\n3500 shift up\n4000 rclick 5 5\n");
  EXPECT_FALSE(ButtonTable[1].used);
  EXPECT_EQ(saveRecord.recordings[0].status, 2);
  EXPECT_EQ(saveRecord.recordings[2].status, 1);
  EXPECT_EQ(pixel(0, 232 + 10, 12 + 156 + 10), PADLOCK);   // slot 0 now locked
  EXPECT_NE(pixel(0, 872 + 10, 12 + 156 + 10), PADLOCK);   // slot 2 no more
  std::vector<std::string> after = sounds(clickMark);
  after.erase(after.begin());  // the entry voice
  EXPECT_EQ(after, (std::vector<std::string>{"se_click", "se_reg", "se_click", "se_drop", "se_drop"}));
  EXPECT_EQ(reveals, 1) << "only the first display is revealed";
}

// The Shift that counts is the one held at the click itself: let go 10 ms
// after it, during the button's blink, the slot still locks; pressed 10 ms
// after a plain click, the slot plays (the playback's first sound) and stays kept.
TEST_F(TheaterList, TheShiftOfTheClickItselfCounts) {
  run(withRecordings({recording(1), recording(2)}),
      "2000 shift down\n2100 click 100 100\n2110 shift up\n"
      "3000 click 420 100\n3010 shift down\n3500 shift up\n5000 click 600 600\n8000 rclick 5 5\n");
  EXPECT_EQ(saveRecord.recordings[0].status, 2);
  EXPECT_EQ(saveRecord.recordings[1].status, 1);
  std::vector<std::string> after = sounds(clickMark);
  after.erase(after.begin());  // the entry voice
  ASSERT_GE(after.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 4),
            (std::vector<std::string>{"se_click", "se_reg", "se_click", "se_kansei2"}));
}

// A recording as a live leaves it: hits on every beat, marks of every kind
// spread over the stage, a filled bar.
LiveRecording playedLive() {
  LiveRecording r = recording(30);
  r.character = 1;
  r.outfit = 2;
  r.song = 2;
  for (int& j : r.rowJudgements) j = 0;
  r.markCount = 21;  // 20 spawns: the hit beats that mark, every second press; one pair
  for (int i = 0; i < r.markCount; ++i) r.marks[i] = {1 + i % 3, i % 12, -200 + 20 * i, -300 + 40 * i};
  r.marks[6].kind = 4;
  r.marks[7].kind = 0;
  r.overlayFlag = 1;
  r.pressCount = 20;
  r.pressBonus = 1;
  return r;
}

class TheaterPlayback : public ::testing::Test {
 protected:
  // Plays slot 0 with a click at 2 s; the script goes on with `then`.
  void play(const LiveRecording& r, const std::string& then, std::vector<plat::HeadlessShot> shots = {}) {
    REQUIRE_CONTENT();
    game.startingSave(withRecordings({r}));
    HarnessOptions o;
    o.contentDir = SORABENI_CONTENT_DIR;
    o.script = "2000 click 100 100\n" + then;
    o.shots = std::move(shots);
    ASSERT_NO_FATAL_FAILURE(game.start(o));
    EXPECT_EQ(game.runScene(runReplayTheater), -1) << "the scene returned";
  }
  // Virtual ms of the first log line at or after `from` that ends with tail; 0 if none.
  uint32_t timeOf(const std::string& tail, uint32_t from = 0) const {
    for (const std::string& line : game.log()) {
      const uint32_t t = static_cast<uint32_t>(std::stoul(line.substr(0, line.find(' '))));
      if (t >= from && line.size() >= tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        return t;
    }
    return 0;
  }
  GameHarness game;
};

// The whole digest: the song's track, every recorded mark spawned, the
// results after the last section, a click, then the list with its own music.
TEST_F(TheaterPlayback, PlaysTheDigestToTheResultsAndBack) {
  play(playedLive(), "60000 click 700 600\n62000 rclick 5 5\n");
  EXPECT_TRUE(game.logged("music open \"data\\\\08\" ok"));
  EXPECT_EQ(liveMarkCount, 21) << "every recorded mark came back";
  const uint32_t finish = timeOf("sound play \"se_kansei2\" once", 3000);
  EXPECT_GT(finish, 2000u + 7000 + 12000 + 6000 + 7000);  // the sections' fixed shape
  EXPECT_LT(finish, 59000u);
  EXPECT_GT(timeOf("sound play \"se_drop\" once", finish), 0u);
  EXPECT_GT(timeOf("music open \"data\\\\20\" ok", finish), 0u);
  EXPECT_FALSE(surfaceAt(5)) << "the stage frames are released";
}

// A recording's song that is none of the game's makes no track: the replay
// plays without music and says so as for a track that cannot be opened,
// never playing the track of another scene nor forming one that overflows.
struct OddSong {
  int32_t song;
  const char* track;  // as the box names it
};

void PrintTo(const OddSong& c, std::ostream* os) { *os << "song " << c.song; }

class TheaterOddSong : public TheaterPlayback, public ::testing::WithParamInterface<OddSong> {};

TEST_P(TheaterOddSong, FailsAsAMissingTrack) {
  LiveRecording r = playedLive();
  r.song = GetParam().song;
  play(r, "5000 click 700 600\n8000 rclick 5 5\n");
  std::vector<std::string> opened, boxes;
  for (const std::string& line : game.log()) {
    if (line.find(" music open ") != std::string::npos) opened.push_back(line.substr(line.find("music")));
    if (line.find(" box ") != std::string::npos) boxes.push_back(line.substr(line.find("box")));
  }
  const std::string theater = "music open \"data\\\\20\" ok";  // the list's, before and after
  EXPECT_EQ(opened, (std::vector<std::string>{theater, theater}));
  EXPECT_EQ(boxes, std::vector<std::string>{"box \"MP3 Error\" \"data\\\\" + std::string(GetParam().track) +
                                            " error!\" -> ok"});
}

INSTANTIATE_TEST_SUITE_P(Songs, TheaterOddSong,
                         ::testing::Values(OddSong{8, "14"}, OddSong{12, "18"}, OddSong{-1, "05"},
                                           OddSong{2147483647, "2147483653"},
                                           OddSong{-2147483647 - 1, "-2147483642"}));

// A click stops the playback in any phase: the list comes back with track
// 20 and the finish is never reached.
class TheaterStop : public TheaterPlayback, public ::testing::WithParamInterface<int> {};

TEST_P(TheaterStop, AClickStopsThePlayback) {
  const int at = GetParam();
  play(playedLive(), std::to_string(at) + " click 700 600\n" + std::to_string(at + 3000) + " rclick 5 5\n");
  EXPECT_EQ(timeOf("sound play \"se_kansei2\" once", 3000), 0u) << "no finish";
  const uint32_t drop = timeOf("sound play \"se_drop\" once", at);
  EXPECT_GE(drop, static_cast<uint32_t>(at));
  EXPECT_LT(drop, static_cast<uint32_t>(at) + 400);
  EXPECT_GT(timeOf("music open \"data\\\\20\" ok", at), 0u);
  EXPECT_FALSE(surfaceAt(5)) << "the stage frames are released";
}

// In rhythm section 1, the stage loops, the glow-stick bar and rhythm section 2.
INSTANTIATE_TEST_SUITE_P(Phases, TheaterStop, ::testing::Values(5000, 15000, 26000, 33000));

// Damaged recordings (a field at an extreme each) play to their end inside
// the tables: the playback reaches its finish within a bounded time.
struct Damage {
  const char* name;
  void (*apply)(LiveRecording&);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class TheaterDamaged : public TheaterPlayback, public ::testing::WithParamInterface<Damage> {};

TEST_P(TheaterDamaged, PlaysToTheEndInsideTheTables) {
  LiveRecording r = playedLive();
  GetParam().apply(r);
  play(r, "70000 click 700 600\n72000 rclick 5 5\n");
  const uint32_t finish = timeOf("sound play \"se_kansei2\" once", 3000);
  EXPECT_GT(finish, 0u);
  EXPECT_LT(finish, 69000u);
  EXPECT_LE(liveMarkCount, 100);
  if (HasFailure()) for (const std::string& l : game.log()) std::fprintf(stderr, "%s\n", l.c_str());
}

const Damage DAMAGES[] = {
    {"PressCountHuge", [](LiveRecording& r) { r.pressCount = 0x7FFFFFFF; }},
    {"PressCountNegative", [](LiveRecording& r) { r.pressCount = -0x7FFFFFFF - 1; }},
    {"PressCountZero", [](LiveRecording& r) { r.pressCount = 0; r.pressBonus = 0; }},
    {"MarkCountPastTheList", [](LiveRecording& r) { r.markCount = 150; }},
    {"MarkCountNegative", [](LiveRecording& r) { r.markCount = -5; }},
    {"KindsWithoutScript", [](LiveRecording& r) { for (Mark& m : r.marks) m.kind = 9; }},
    {"ShapesAndPlacesOutside", [](LiveRecording& r) {
       for (Mark& m : r.marks) m = {1, 20, 0x7FFFFFFF, -0x7FFFFFFF - 1};
     }},
    {"SongCharacterOutfitOutside", [](LiveRecording& r) {
       r.song = 12;
       r.outfit = 0x7FFFFFFF;
       r.hypeItem = 0x7FFFFFFF;
     }},
    {"JudgementsExtreme", [](LiveRecording& r) { for (int& j : r.rowJudgements) j = -0x7FFFFFFF - 1; }},
};

INSTANTIATE_TEST_SUITE_P(Fields, TheaterDamaged, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
