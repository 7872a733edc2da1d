// A whole live started in-process on the generated content: the game's own
// start-up (window, sound, archive, a first-start save in a private home),
// the sparkle pictures, then runLive on the song and selections the test
// sets, with scripted input. What the player saw and heard is read back
// from the log, the working recording and the save record.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/sound.h"
#include "game_data/save_record.h"
#include "live/live_state.h"
#include "live/song_tables.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/test_hooks.h"
#include "shell/app_globals.h"
#include "shell/waits.h"
#include "support/require_content.h"
#include "app/window_proc.h"
#include "ui/sparkles.h"

namespace liverun {

// Appends script lines now (times in virtual ms, none in the past).
inline void addScript(const std::string& text) {
  std::string error;
  EXPECT_TRUE(plat::headlessAppendScript(text, error)) << error;
}
// The space bar held from `down` to `up` (virtual ms).
inline std::string pressBetween(uint32_t down, uint32_t up) {
  return std::to_string(down) + " space down\n" + std::to_string(up) + " space up\n";
}

struct LiveChoice {
  int character = 0, outfit = 0, hypeItem = 0, song = 0;
};

class WholeLiveTest : public ::testing::Test {
 protected:
  // Starts the game up to the moment before the live; the script's times are
  // virtual ms from the start of the run. False without the content.
  bool startGame(const std::string& script = "", bool withAudio = false,
                 const std::vector<plat::HeadlessShot>& shots = {}) {
    if (!fixtures::contentPresent()) return false;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("sorabeni_live_") + info->test_suite_name() + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "home");
    previousDir = std::filesystem::current_path();
    plat::HeadlessOptions o;
    o.dataDir = SORABENI_CONTENT_DIR;
    o.homeDir = (folder / "home").string();
    o.scriptText = script;
    o.logToMemory = true;
    o.hasUntil = true;
    o.untilMs = plat::kMaxVirtualMs;
    o.shots = shots;
    if (withAudio) o.audioPath = (folder / "audio.wav").string();
    std::string error;
    EXPECT_TRUE(plat::headlessStart(o, error)) << error;
    EXPECT_TRUE(plat::headlessEnterFolders(o, error)) << error;
    EXPECT_TRUE(initInstance());
    waitState = WAIT_NONE;  // the start timer finds the flow already running
    speedFactor = 32;       // what the calibration measures on the virtual clock
    loadSparkleImages();
    loadBallImages();
    return true;
  }
  // Once the rank-up display counts (its loop sound runs) the player clicks
  // every 500 ms: the first click after its 31 frames ends it, the next one
  // the coin message.
  static void clickThroughTheEnd(int, plat::Rect, int, int) {
    if (onPresent) onPresent();
    if (endClicksAdded || currentSound != "se_score") return;
    endClicksAdded = true;
    std::string clicks;
    for (int k = 1; k <= 20; ++k)
      clicks += std::to_string(plat::headlessNow() + 500 * k) + " click 640 360\n";
    addScript(clicks);
  }
  static inline bool endClicksAdded = false;
  // A test's player: called after every presentation of the live.
  static inline std::function<void()> onPresent;

  void runLiveWith(const LiveChoice& c) {
    endClicksAdded = false;
    setPresentObserver(clickThroughTheEnd);
    saveRecord.selectedCharacter = c.character;
    saveRecord.selectedOutfit = c.outfit;
    saveRecord.selectedHypeItem = c.hypeItem;
    liveRecording.song = c.song;
    liveStartedAt = plat::headlessNow();
    runLive();
    liveEndedAt = plat::headlessNow();
    setPresentObserver(nullptr);
  }
  void TearDown() override {
    onPresent = nullptr;
    if (!previousDir.empty()) std::filesystem::current_path(previousDir);
    std::filesystem::remove_all(folder);
  }
  // Log lines whose text (after the time) starts with prefix, with their times.
  struct Line {
    uint32_t at;
    std::string text;
  };
  std::vector<Line> logged(const std::string& prefix) const {
    std::vector<Line> out;
    for (const std::string& l : plat::headlessLogLines()) {
      size_t sp = l.find(' ');
      std::string text = l.substr(sp + 1);
      if (text.rfind(prefix, 0) == 0) out.push_back({static_cast<uint32_t>(std::stoul(l)), text});
    }
    return out;
  }
  // Virtual time of the first effect of that name started at or after `from`.
  int playedAt(const std::string& name, uint32_t from = 0) const {
    for (const Line& l : logged("sound play \"" + name + "\""))
      if (l.at >= from) return static_cast<int>(l.at);
    return -1;
  }
  std::filesystem::path folder, previousDir;
  uint32_t liveStartedAt = 0, liveEndedAt = 0;
};

// A player who follows the charts: each timed heart is tapped while the
// frame at which its ring meets the frame is on screen, each rhythm beat held for
// the 100 ms around its time on the music clock (the music's logged start,
// the section's start and the song's chart), and the glow-stick bar is
// pressed 16 times, and 10 times more once its fill has faded in. The times come from the log as the live goes on.
class PerfectPlayer {
 public:
  explicit PerfectPlayer(int song) : song_(song) {}
  void operator()() {
    const auto& all = plat::headlessLogLines();
    for (; seen_ < all.size(); ++seen_) {
      const std::string& l = all[seen_];
      uint32_t at = static_cast<uint32_t>(std::stoul(l));
      std::string text = l.substr(l.find(' ') + 1);
      if (text == "sound stop") lastStop_ = at;
      if (text == "music play" && musicStart_ < 0) musicStart_ = at;
      if (text.rfind("sound play ", 0) == 0) voice(text.substr(11), at);
    }
  }

 private:
  void heart(uint32_t sectionStart, int targetFrame) {
    uint32_t t = sectionStart + 100 * targetFrame;  // that frame is shown from t to t + 100
    addScript(pressBetween(t + 20, t + 80));
  }
  void rhythmSection(int section) {
    int times[RHYTHM_BEATS];
    computeRhythmSchedule(song_, section, static_cast<int32_t>(lastStop_) - musicStart_, times);
    std::string script;
    for (int t : times) {
      uint32_t at = static_cast<uint32_t>(musicStart_ + t);
      script += pressBetween(at - 50, at + 50);
    }
    addScript(script);
  }
  // n presses from `from`, one each 200 ms: down for a frame, up for a frame.
  void pressBar(uint32_t from, int n) {
    std::string script;
    for (int k = 0; k < n; ++k) script += pressBetween(from + 200 * k, from + 100 + 200 * k);
    addScript(script);
  }
  void voice(const std::string& name, uint32_t at) {
    if (name == "\"t2021\" once") {  // member appeal, frame 0; the appeal follows at frame 40
      heart(lastStop_, 30);
      heart(lastStop_ + 4000, 20);
      heart(lastStop_ + 4000, 40);
    } else if (name == "\"t02\" once") {  // the stage: a 10-frame hold, then parts 1 and 2
      uint32_t part1 = lastStop_ + 1000;
      for (uint32_t start : {part1, part1 + 5000}) {
        heart(start, 20);
        heart(start, 40);
      }
    } else if (name == "\"t2019\" once") {
      rhythmSection(0);
    } else if (name == "\"t2023\" once") {
      rhythmSection(1);
    } else if (name == "\"se_change\" once") {  // the bar's reveal; its frames follow
      pressBar(at + 1000, 16);
    } else if (name == "\"se_shakin\" once") {  // the bar is full: on once its fades are over
      pressBar(at + 3000, 10);
    }
  }
  int song_;
  size_t seen_ = 0;
  uint32_t lastStop_ = 0;
  int musicStart_ = -1;
};

}  // namespace liverun

// startGame, or without the content the end of the test as REQUIRE_CONTENT()
// has it (a failure inside make test).
#define START_GAME(...) \
  REQUIRE_CONTENT_THAT(startGame(__VA_ARGS__), "no generated content in " SORABENI_CONTENT_DIR)
