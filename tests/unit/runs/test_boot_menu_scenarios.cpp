// Whole-game scenarios of the boot scenes, the main menu and the window
// menu's commands, run through the headless twin in virtual time: each run
// is its own process with a fresh home folder; we read its log and the save
// file it leaves behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/help_pages.h"
#include "game_data/save_record.h"
#include "platform/media/pixels.h"
#include "resources/menu109.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::bootTimes;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

constexpr size_t MENU_INTRO_SHOWN = offsetof(SaveRecord, menuIntroShown);
constexpr size_t MENU_GUIDE_SHOWN = offsetof(SaveRecord, menuGuideShown);
constexpr size_t VOLUME_LEVEL = offsetof(SaveRecord, volumeLevel);
constexpr size_t MUSIC_OFF = offsetof(SaveRecord, musicOff);
constexpr size_t MESSAGE_SPEED = offsetof(SaveRecord, messageSpeed);
constexpr size_t NO_CLICK_WAIT = offsetof(SaveRecord, noClickWait);
constexpr size_t SUBTITLES_OFF = offsetof(SaveRecord, subtitlesOff);

const char* const TITLE_MUSIC = "music open \"data\\\\07\"";
const char* const LOGO_MUSIC = "music open \"data\\\\01\"";
const char* const MENU_MUSIC = "music open \"data\\\\02\"";

// Sound calls keep 50 ms apart, so an effect started right after another
// one is stopped logs its start up to 50 ms after the moment it was asked for.
constexpr int SOUND_GAP = 50;
::testing::AssertionResult soonAfter(int actual, int expected) {
  if (actual >= expected && actual <= expected + SOUND_GAP) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << SOUND_GAP << " ms after "
                                       << expected;
}

}  // namespace

TEST(BootScenes, TimelineWithoutInput) {
  REQUIRE_CONTENT();
  ScenarioResult r = Scenario().run(45000);
  ASSERT_EQ(r.exitCode, 0) << r.dump();
  int logo = r.timeOf(LOGO_MUSIC);
  int attention = r.timeOf("sound play \"t42\"");
  int title = r.timeOf(TITLE_MUSIC);
  ASSERT_GT(logo, 0) << r.dump();
  ASSERT_GT(attention, logo) << r.dump();
  ASSERT_GT(title, attention) << r.dump();
  // The logo's sounds, in order, while its animation runs.
  int change = r.timeOf("sound play \"se_change\"", logo);
  int change2 = r.timeOf("sound play \"se_change2\"", logo);
  int maker = r.timeOf("sound play \"nagyo\"", logo);
  EXPECT_GT(change, logo);
  EXPECT_EQ(change2 - change, 3000);
  EXPECT_EQ(maker - change2, 1000);
  // The logo wait ends 10 s after the logo's clock (its cross-fade counts),
  // then a fade to white and the attention cross-fade (at most 2.4 s).
  EXPECT_GE(attention - logo, 10000 + 2200) << r.dump();
  EXPECT_LE(attention - logo, 10000 + 2450) << r.dump();
  // Attention: 5 s from its cross-fade, then fade, title cross-fade, logo fade-in.
  EXPECT_GE(title - attention, 5000 + 2900) << r.dump();
  EXPECT_LE(title - attention, 5000 + 3250) << r.dump();
  // The title's voices 1..5 s after its clock, then nothing more.
  const char* voices[] = {"t05", "t04", "t06", "t04", "t00b"};
  for (int i = 0; i < 5; i++) {
    std::string line = std::string("sound play \"") + voices[i] + "\" once";
    EXPECT_TRUE(soonAfter(r.timeOf(line, title + 1000 * (i + 1)), title + 1000 * (i + 1)))
        << voices[i];
  }
  EXPECT_EQ(r.count("sound play", title), 5) << r.dump();
  EXPECT_EQ(r.count("sound play", title + 5000 + SOUND_GAP + 1), 0);
  EXPECT_EQ(r.count(MENU_MUSIC), 0);
}

TEST(BootScenes, ClickDuringLogoCrossFadeSkipsTheAnimation) {
  REQUIRE_CONTENT();
  int logo = bootTimes().logoClock;
  ASSERT_GT(logo, 0);
  ScenarioResult r = Scenario().at(logo + 150, "click 640 360").run(20000);
  ASSERT_EQ(r.exitCode, 0);
  int click = r.timeOf("sound play \"se_click\"", logo);
  ASSERT_GT(click, logo) << r.dump();
  EXPECT_LT(click - logo, 1000) << "the skip sound follows the cross-fade";
  EXPECT_EQ(r.count("sound play \"se_change", logo), 0) << r.dump();
  EXPECT_EQ(r.count("sound play \"nagyo\""), 0);
  // The logo then fades out and the attention screen follows.
  int attention = r.timeOf("sound play \"t42\"");
  EXPECT_GT(attention, click);
  EXPECT_LT(attention - click, 2500);
}

TEST(BootScenes, ClickInsideTheTitleEndsItWithNoFurtherVoice) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  ASSERT_GT(title, 0);
  ScenarioResult r = Scenario().at(title + 2500, "click 700 300").run(title + 6000);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(soonAfter(r.timeOf("sound play \"t05\"", title), title + 1000));
  EXPECT_TRUE(soonAfter(r.timeOf("sound play \"t04\"", title), title + 2000));
  EXPECT_TRUE(soonAfter(r.timeOf("sound play \"se_click2\"", title), title + 2500)) << r.dump();
  EXPECT_EQ(r.count("sound play \"t06\"", title), 0);
  EXPECT_EQ(r.count("sound play \"t00b\"", title), 0);
  EXPECT_GE(r.timeOf(MENU_MUSIC, title), title + 2500);
}

// The start button's corner of the title picture in pictures taken every
// 100 ms: the button shows and hides in turns of 800 ms, so in 16 steps the
// picture there changes a lot exactly twice, eight steps apart (the floating
// balls change it only a little).
TEST(BootScenes, StartButtonBlinksEvery800Ms) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  ASSERT_GT(title, 0);
  Scenario s;
  for (int k = 0; k <= 16; k++) s.shot(static_cast<uint32_t>(title + 1050 + 100 * k));
  ScenarioResult h = s.run(title + 3000);
  ASSERT_EQ(h.exitCode, 0) << h.errors;
  std::vector<plat::Image> shots;
  for (const std::string& path : h.shotPaths) {
    std::string png = readWholeFile(path);
    plat::Image img;
    ASSERT_TRUE(plat::decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), img));
    shots.push_back(std::move(img));
  }
  std::vector<long> change;
  for (size_t k = 1; k < shots.size(); k++) {
    long d = 0;
    for (int y = 568; y < 640; y++)
      for (int x = 342; x < 880; x++)
        for (int c = 0; c < 3; c++) {
          size_t i = (static_cast<size_t>(y) * 1280 + x) * 4 + c;
          d += std::abs(shots[k].rgba[i] - shots[k - 1].rgba[i]);
        }
    change.push_back(d);
  }
  long biggest = 0;
  for (long d : change) biggest = std::max(biggest, d);
  std::vector<int> toggles;
  for (size_t k = 0; k < change.size(); k++)
    if (change[k] * 4 > biggest) toggles.push_back(static_cast<int>(k));
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[1] - toggles[0], 8);
}

TEST(MainMenu, FirstRunShowsIntroductionAndGuideOnceAndSavesTheFlags) {
  REQUIRE_CONTENT();
  Scenario s;
  int waiting = s.reachMainMenu();
  // A right-click on a button does nothing: the menu has no cancel button.
  s.at(waiting + 500, "rclick 100 100");
  ScenarioResult r = s.run(waiting + 3000);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.count("sound play", waiting), 0) << r.dump();
  int menu = r.timeOf(MENU_MUSIC);
  ASSERT_GT(menu, 0) << r.dump();
  EXPECT_EQ(r.count("sound play \"t34\"", menu), 1) << r.dump();
  // No greeting on the pass of the introduction.
  for (const char* v : {"t04", "t23", "t28"})
    EXPECT_EQ(r.count(std::string("sound play \"") + v + "\"", menu), 0) << v;
  // After the guide: one hint voice, then the button wait.
  int hints = 0;
  for (const char* v : {"t2009", "t2010", "t2004", "t2006"})
    hints += r.count(std::string("sound play \"") + v + "\"", menu);
  EXPECT_EQ(hints, 1) << r.dump();
  EXPECT_EQ(r.saveField(MENU_INTRO_SHOWN), 1);
  EXPECT_EQ(r.saveField(MENU_GUIDE_SHOWN), 1);
}

TEST(MainMenu, LaterRunGreetsOnceAndSkipsTheIntroduction) {
  REQUIRE_CONTENT();
  Scenario first;
  int waiting = first.reachMainMenu();
  ScenarioResult firstRun = first.run(waiting + 1000);
  ASSERT_EQ(firstRun.exitCode, 0);
  int title = bootTimes().titleClock;
  ScenarioResult r = Scenario()
                         .home(firstRun.home)
                         .at(title + 500, "click 700 300")
                         .clicksBetween(title + 1500, title + 4000)
                         .run(title + 8000);
  ASSERT_EQ(r.exitCode, 0);
  int menu = r.timeOf(MENU_MUSIC);
  ASSERT_GT(menu, 0) << r.dump();
  EXPECT_EQ(r.count("sound play \"t34\""), 0);
  int greetings = 0;
  for (const char* v : {"t04", "t23", "t28"})
    greetings += r.count(std::string("sound play \"") + v + "\"", menu);
  EXPECT_EQ(greetings, 1) << r.dump();
}

TEST(DataReset, FromTheTitle) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  // No: the title goes on with its voices.
  ScenarioResult no =
      Scenario().at(title + 400, "answer no").menu(title + 500, CMD_DATA_RESET).run(title + 6000);
  ASSERT_EQ(no.exitCode, 0);
  EXPECT_EQ(no.count("box \"データのリセット\" \"ゲームデータを初期化します。よろしいですか？\" -> no"), 1)
      << no.dump();
  EXPECT_EQ(no.count("box", title), 1);
  EXPECT_TRUE(soonAfter(no.timeOf("sound play \"t00b\"", title), title + 5000));
  EXPECT_EQ(no.count(MENU_MUSIC), 0);
  // Yes: both boxes, then the title runs to its end and the menu starts at once.
  ScenarioResult yes =
      Scenario().at(title + 400, "answer yes").menu(title + 500, CMD_DATA_RESET).run(title + 6000);
  ASSERT_EQ(yes.exitCode, 0);
  EXPECT_EQ(yes.count("box \"データのリセット\" \"ゲームデータを初期化しました。\" -> ok"), 1) << yes.dump();
  // Every wait left in the title returns at once: the menu starts at the
  // moment of the reset.
  EXPECT_EQ(yes.timeOf(MENU_MUSIC), title + 500) << yes.dump();
  EXPECT_EQ(yes.count("sound play \"t05\"", title), 0);
}

// A reset whose save cannot be written says so, and does not report success:
// the data folder is a plain file here, so every write fails, the one at
// quit too, which ends the run with code 4.
TEST(DataReset, AFailedWriteIsToldInsteadOfTheSuccessBox) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  fs::path home = fixtures::freshTempFolder("sorabeni-unwritable");
  std::ofstream(home / "sorabeni") << "not a folder";
  ScenarioResult r = Scenario()
                         .home(home.string())
                         .at(title + 400, "answer yes")
                         .menu(title + 500, CMD_DATA_RESET)
                         .run(title + 2000);
  EXPECT_EQ(r.exitCode, 4) << r.dump();
  std::vector<std::string> boxes = r.lines("box", title);
  ASSERT_EQ(boxes.size(), 3u) << r.dump();
  EXPECT_EQ(boxes[1], "box \"File Error\" \"SORABENI_PREF write error!\" -> ok");
  EXPECT_EQ(boxes[2], boxes[1]) << "the save at quit";
  fs::remove_all(home);
}

TEST(DataReset, FromTheMenuRebuildsItAndTheGuideRunsAgain) {
  REQUIRE_CONTENT();
  Scenario toMenu;
  int waiting = toMenu.reachMainMenu();
  Scenario noScript = toMenu;
  noScript.at(waiting, "answer no").menu(waiting + 100, CMD_DATA_RESET);
  ScenarioResult no = noScript.run(waiting + 3000);
  ASSERT_EQ(no.exitCode, 0);
  EXPECT_EQ(no.count("box", waiting), 1) << no.dump();
  EXPECT_EQ(no.count("sound play", waiting), 0) << "the menu keeps waiting";
  EXPECT_EQ(no.saveField(MENU_GUIDE_SHOWN), 1);

  // Yes, and no clicks: the rebuilt menu stops in the guide's first message.
  Scenario yesScript = toMenu;
  yesScript.at(waiting, "answer yes").menu(waiting + 100, CMD_DATA_RESET);
  ScenarioResult waitingInGuide = yesScript.run(waiting + 3000);
  ASSERT_EQ(waitingInGuide.exitCode, 0);
  EXPECT_EQ(waitingInGuide.count("box", waiting), 2) << waitingInGuide.dump();
  EXPECT_EQ(waitingInGuide.count("sound play \"t2", waiting), 0) << "no hint before the guide";
  EXPECT_EQ(waitingInGuide.saveField(MENU_GUIDE_SHOWN), 0);
  EXPECT_EQ(waitingInGuide.saveField(MENU_INTRO_SHOWN), 0);

  // Clicking through the guide: it is marked shown again; the introduction
  // waits for the next start of the program.
  ScenarioResult through =
      Scenario(yesScript).clicksBetween(waiting + 600, waiting + 6000).run(waiting + 8000);
  ASSERT_EQ(through.exitCode, 0);
  EXPECT_EQ(through.count("sound play \"t34\"", waiting), 0);
  EXPECT_EQ(through.saveField(MENU_GUIDE_SHOWN), 1);
  EXPECT_EQ(through.saveField(MENU_INTRO_SHOWN), 0);
}

TEST(DataReset, DuringTheIntroductionLeavesBothFlagsForTheRebuiltMenu) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  // Into the menu; the reset lands while the introduction waits for its click.
  Scenario s;
  s.at(title + 500, "click 700 300").at(title + 3500, "answer yes").menu(title + 3600, CMD_DATA_RESET);
  ScenarioResult r = s.run(title + 8000);
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.count("box"), 2) << r.dump();
  EXPECT_EQ(r.saveField(MENU_INTRO_SHOWN), 0);
  EXPECT_EQ(r.saveField(MENU_GUIDE_SHOWN), 0);
  // The guide is then shown on the rebuilt menu: clicking through it sets its flag.
  ScenarioResult through = Scenario(s).clicksBetween(title + 4200, title + 12000).run(title + 14000);
  EXPECT_EQ(through.saveField(MENU_GUIDE_SHOWN), 1) << through.dump();
  EXPECT_EQ(through.saveField(MENU_INTRO_SHOWN), 0);
}

TEST(MenuCommands, VolumeItems) {
  REQUIRE_CONTENT();
  // Level 4 is the first-start level: choosing it changes nothing.
  ScenarioResult r = Scenario().menu(3000, CMD_VOLUME_7 + 3).menu(3500, CMD_VOLUME_7).run(5000);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.count("menu check", 3000, 3500), 0) << r.dump();
  EXPECT_EQ(r.count("volume", 3000, 3500), 0);
  EXPECT_EQ(r.lines("menu check", 3500, 3600),
            (std::vector<std::string>{"menu check 32777 off", "menu check 32774 on"}));
  EXPECT_EQ(r.lines("volume", 3500, 3600), std::vector<std::string>{"volume 100"});
  EXPECT_EQ(r.saveField(VOLUME_LEVEL), 7);
}

TEST(MenuCommands, MessageSpeedAndTogglesKeepTheirMarksInStep) {
  REQUIRE_CONTENT();
  // "普通" while it is checked, then "遅い"; "字幕オフ" twice; "クリック待ちしない" once.
  ScenarioResult r = Scenario()
                         .menu(3000, CMD_SPEED_NORMAL)
                         .menu(3100, CMD_SPEED_SLOW)
                         .menu(3200, CMD_SUBTITLES_OFF)
                         .menu(3300, CMD_SUBTITLES_OFF)
                         .menu(3400, CMD_NO_CLICK_WAIT)
                         .run(5000);
  ASSERT_EQ(r.exitCode, 0);
  const std::pair<int, const char*> marks[] = {{32782, "on"},  {32783, "off"}, {32784, "off"},
                                               {32785, "off"}, {32799, "off"}, {32786, "on"}};
  for (int id = 32782; id <= 32785; id++)
    EXPECT_EQ(r.checkOf(id, 3100), id == 32783 ? "on" : "off") << "after 普通: " << id;
  for (auto [id, state] : marks) EXPECT_EQ(r.checkOf(id), state) << id << "\n" << r.dump();
  EXPECT_EQ(r.saveField(MESSAGE_SPEED), 3);
  EXPECT_EQ(r.saveField(SUBTITLES_OFF), 0);
  EXPECT_EQ(r.saveField(NO_CLICK_WAIT), 1);
}

TEST(MenuCommands, HelpPagesOpenTheirLocalAddressesAndTheGreyResetDoesNothing) {
  REQUIRE_CONTENT();
  ScenarioResult r = Scenario()
                         .menu(3000, CMD_HOW_TO_PLAY)
                         .menu(3100, CMD_MAKER_PAGE)
                         .at(3200, "answer yes")
                         .menu(3300, CMD_DATA_RESET)
                         .run(5000);
  ASSERT_EQ(r.exitCode, 0);
  // Percent-encoded as a path of the checkout may need (a space, say).
  const std::string help = std::string(SORABENI_CONTENT_DIR) + "/help/";
  EXPECT_EQ(r.lines("url"), (std::vector<std::string>{"url \"" + fileAddress(help + "how_to_play.html") + "\"",
                                                      "url \"" + fileAddress(help + "index.html") + "\""}))
      << r.dump();
  // The logo is on screen: the reset item is grey, so no question is asked.
  EXPECT_EQ(r.count("box"), 0) << r.dump();
  EXPECT_EQ(r.saveField(MENU_INTRO_SHOWN), 0);
}

TEST(MenuCommands, MusicOffAndOnDuringTheTitleRestartsItsTrack) {
  REQUIRE_CONTENT();
  int title = bootTimes().titleClock;
  ScenarioResult r =
      Scenario().menu(title + 1500, CMD_MUSIC).menu(title + 2500, CMD_MUSIC).run(title + 4000);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines("menu check 32772", title), (std::vector<std::string>{
                                                    "menu check 32772 off", "menu check 32772 on"}));
  EXPECT_EQ(r.timeOf("music stop", title + 1500), title + 1500) << r.dump();
  EXPECT_EQ(r.timeOf(TITLE_MUSIC, title + 1), title + 2500) << r.dump();
  EXPECT_EQ(r.timeOf("music play", title + 2500), title + 2500);
  EXPECT_EQ(r.saveField(MUSIC_OFF), 0);
}

TEST(MenuCommands, AboutBoxFromEveryScreen) {
  REQUIRE_CONTENT();
  const fixtures::BootTimes& t = bootTimes();
  Scenario s;
  std::vector<int> moments = {t.logoClock + 2000, t.attention + 1000, t.titleClock + 500};
  for (int ms : moments) s.at(ms, "key alt+/");
  s.at(t.titleClock + 1500, "click 700 300");  // into the menu's introduction
  moments.push_back(t.titleClock + 5000);
  s.at(moments.back(), "key alt+?");
  ScenarioResult r = s.run(t.titleClock + 7000);
  ASSERT_EQ(r.exitCode, 0);
  for (int ms : moments) EXPECT_EQ(r.timeOf("about", ms), ms) << r.dump();
}

// The reset item: grey from the start, enabled by the title, enabled each
// time the menu starts over and grey again the moment it hands on a choice.
TEST(MenuCommands, DataResetItemGreyExceptOnTheTitleAndTheMenu) {
  REQUIRE_CONTENT();
  Scenario s;
  int waiting = s.reachMainMenu();
  int title = bootTimes().titleClock;
  s.at(waiting + 200, "click 1100 600");   // the gallery's button
  s.at(waiting + 2500, "rclick 700 300");  // leaves the gallery
  ScenarioResult r = s.run(waiting + 4000);
  ASSERT_EQ(r.exitCode, 0);
  const std::string grey = "menu grey 32792 on", enabled = "menu grey 32792 off";
  EXPECT_EQ(r.lines("menu grey 32792", 0, title), std::vector<std::string>{grey}) << r.dump();
  EXPECT_EQ(r.timeOf(enabled), title);
  EXPECT_EQ(r.count(grey, title, waiting + 200), 0) << r.dump();
  // The choice greys it; back from the gallery, the menu enables it again.
  int chosen = r.timeOf(grey, waiting + 200);
  ASSERT_GT(chosen, waiting + 200) << r.dump();
  EXPECT_EQ(r.lines("menu grey 32792", chosen), (std::vector<std::string>{grey, enabled})) << r.dump();
}
