// The Help menu's pages: made into the content folder by the build, every
// picture and page they name beside them; the facts they share with the
// README are the game's own; the addresses the menu hands the opener; the box
// when no opener can be started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_proc.h"
#include "game_data/idol_rank.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "live/live_outcome.h"
#include "platform/common/web_address.h"
#include "shell/app_globals.h"
#include "resources/about_settings.h"
#include "resources/menu109.h"
#include "app/help_pages.h"
#include "app/shutdown.h"
#include "platform/common/files.h"
#include "support/headless_run.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every src="..." and href="..." of a page that is not a web address.
std::vector<std::string> localReferences(const std::string& html) {
  std::vector<std::string> out;
  static const std::regex ref("(?:src|href)=\"([^\"]+)\"");
  for (std::sregex_iterator it(html.begin(), html.end(), ref), end; it != end; ++it) {
    std::string target = (*it)[1];
    if (target.rfind("https://", 0) != 0 && target.rfind("http://", 0) != 0) out.push_back(target);
  }
  return out;
}

// docs/help/facts.txt as NAME -> value.
std::map<std::string, std::string> sharedFacts() {
  std::map<std::string, std::string> facts;
  std::istringstream in(readText(fs::path(SORABENI_SOURCE_DIR) / "docs/help/facts.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t space = line.find(' ');
    if (space != std::string::npos) facts[line.substr(0, space)] = line.substr(space + 1);
  }
  return facts;
}

// The save file's path with XDG_DATA_HOME and HOME as given (nullptr: unset).
std::string savePathWith(const char* xdgDataHome, const char* home) {
  std::string savedFolder = dataFolder;
  const char* oldXdg = getenv("XDG_DATA_HOME");
  const char* oldHome = getenv("HOME");
  std::string keptXdg = oldXdg ? oldXdg : "", keptHome = oldHome ? oldHome : "";
  auto put = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  put("XDG_DATA_HOME", xdgDataHome);
  put("HOME", home);
  setUpDataFolder();
  std::string path = saveFilePath();
  put("XDG_DATA_HOME", oldXdg ? keptXdg.c_str() : nullptr);
  put("HOME", oldHome ? keptHome.c_str() : nullptr);
  dataFolder = savedFolder;
  return path;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
  size_t at = text.find(what);
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

}  // namespace

// The pages and the README state these facts from one file; here the file
// meets the code, so a change of the game that the texts miss shows.
TEST(HelpPages, TheSharedFactsAreTheGamesOwn) {
  std::map<std::string, std::string> facts = sharedFacts();
  auto number = [&](const char* name) {
    EXPECT_EQ(facts.count(name), 1u) << name;
    return std::atoi(facts[name].c_str());
  };
  EXPECT_EQ(number("RECORDINGS"), RECORDING_COUNT);
  EXPECT_EQ(number("RANKS"), RANK_COUNT - 1);
  EXPECT_EQ(volumeItemId(number("VOLUME_TOP")), CMD_VOLUME_7);
  EXPECT_EQ(volumeItemId(number("VOLUME_TOP") + 1), 0);
  const int per = number("COINS_SCORE"), less = number("COINS_LESS"), least = number("COINS_AT_LEAST");
  ASSERT_GT(per, 0);
  for (int32_t score : {0, 1, 9999, 14999, 15000, 19999, 20000, 27000, 100000, 999999})
    EXPECT_EQ(liveCoinsFor(score), std::max(score / per - less, least)) << "score " << score;

  std::string dir = (fs::temp_directory_path() / "help-facts").string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  EXPECT_EQ(savePathWith((dir + "/xdg").c_str(), dir.c_str()),
            replaced(facts["SAVE_PATH"], "$XDG_DATA_HOME", dir + "/xdg"));
  EXPECT_EQ(savePathWith(nullptr, dir.c_str()), replaced(facts["SAVE_PATH_DEFAULT"], "~", dir));
  fs::remove_all(dir);
}

// The locks and exit codes, which the manual page states too.
TEST(HelpPages, TheLockAndExitFactsAreTheGamesOwn) {
  std::map<std::string, std::string> facts = sharedFacts();
  for (const char* name : {"LOCK_FILE", "RUNTIME_LOCK", "RUNTIME_LOCK_DEFAULT", "OTHER_COPY_LINE",
                           "EXIT_NORMAL", "EXIT_OTHER_COPY", "EXIT_SAVE_FAILED"})
    ASSERT_EQ(facts.count(name), 1u) << name;
  EXPECT_EQ(std::atoi(facts["EXIT_SAVE_FAILED"].c_str()), EXIT_SAVE_NOT_WRITTEN);

  const char* old = getenv("XDG_RUNTIME_DIR");
  std::string kept = old ? old : "";
  plat::setInstanceLockPath("");
  setenv("XDG_RUNTIME_DIR", "/run/user/77", 1);
  EXPECT_EQ(plat::instanceLockPath("sorabeni"), replaced(facts["RUNTIME_LOCK"], "$XDG_RUNTIME_DIR", "/run/user/77"));
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(plat::instanceLockPath("sorabeni"),
            replaced(facts["RUNTIME_LOCK_DEFAULT"], "UID", std::to_string(getuid())));
  if (old) setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
  EXPECT_EQ(fs::path(facts["RUNTIME_LOCK"]).filename(), facts["LOCK_FILE"]);

  HeadlessRun first;
  first.options = {"--until", "0"};
  HeadlessResult ended = runHeadless(first);
  EXPECT_EQ(ended.exitCode, std::atoi(facts["EXIT_NORMAL"].c_str())) << ended.errors;
  // The lock beside the save, held: the second copy's exit and its line.
  std::string beside = ended.homeDir + "/sorabeni/" + facts["LOCK_FILE"];
  int fd = open(beside.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  HeadlessRun second;
  second.homeDir = ended.homeDir;
  HeadlessResult r = runHeadless(second);
  close(fd);
  EXPECT_EQ(r.exitCode, std::atoi(facts["EXIT_OTHER_COPY"].c_str()));
  EXPECT_EQ(r.errors, facts["OTHER_COPY_LINE"] + "\n");
}

TEST(HelpPages, BothPagesAndEverythingTheyNameArePresent) {
  REQUIRE_CONTENT();
  fs::path help = fs::path(SORABENI_CONTENT_DIR);
  for (const char* page : {HOW_TO_PLAY_PAGE, HOME_PAGE}) {
    fs::path file = help / page;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    std::string html = readText(file);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
    EXPECT_EQ(html.find(".md\""), std::string::npos) << page << ": a link still names the Markdown";
    std::vector<std::string> refs = localReferences(html);
    EXPECT_GE(refs.size(), 2u) << page << ": a picture and the other page";
    for (const std::string& ref : refs)
      EXPECT_TRUE(fs::is_regular_file(file.parent_path() / ref)) << page << " names " << ref;
  }
  EXPECT_NE(readText(help / HOW_TO_PLAY_PAGE).find("リプレイシアター"), std::string::npos);
  // The home page carries the build's version, the one the about box shows.
  std::string version = std::string(ABOUT_VERSION).substr(8);
  EXPECT_NE(readText(help / HOME_PAGE).find("バージョン: " + version), std::string::npos);
}

TEST(HelpPages, AddressesAreOnePlainArgument) {
  EXPECT_EQ(fileAddress("/opt/game/help/index.html"), "file:///opt/game/help/index.html");
  EXPECT_EQ(fileAddress("/home/a b/ゲーム/x;$(y).html"),
            "file:///home/a%20b/%E3%82%B2%E3%83%BC%E3%83%A0/x%3B%24%28y%29.html");
  struct Case { const char* url; bool taken; };
  const Case cases[] = {
      {"https://example.com/", true},          {"http://example.com/a?b=1", true},
      {"file:///opt/game/help/index.html", true}, {"file:///a%20b", true},
      {"file://host/share/x.html", false},     {"file:///a b", false},
      {"/opt/game/help/index.html", false},    {"https://", false},
      {"https://x/\"; rm -rf ~", false},       {"ftp://example.com/", false},
      {"javascript:alert(1)", false},          {"https://x/\xE3\x82\xB2", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::isOpenableAddress(c.url), c.taken) << c.url;
  EXPECT_FALSE(plat::isOpenableAddress(nullptr));
}

// An opener that cannot start gives the box at once; one that starts and
// then finds no browser gives it at the next tick; a working one none.
TEST(HelpPages, AnOpenerThatFailsGivesTheBoxThatNamesThePage) {
  REQUIRE_CONTENT();
  const std::string page = std::string(SORABENI_CONTENT_DIR) + "/help/how_to_play.html";
  const std::string box = "box \"そら☆べに\" \"ブラウザを開けませんでした。\\n" + page + "\" -> ok";
  struct Case { const char* opener; const char* urlTail; bool box; };
  for (const Case& c : {Case{"missing", " -> no opener", true}, Case{"fails", " -> opener failed", true},
                        Case{"works", "", false}}) {
    ScenarioResult r = Scenario().option("--opener", c.opener).menu(3000, CMD_HOW_TO_PLAY).run(4000);
    ASSERT_EQ(r.exitCode, 0) << c.opener;
    EXPECT_EQ(r.lines("url"), std::vector<std::string>{"url \"" + fileAddress(page) + "\"" + c.urlTail}) << c.opener;
    std::vector<std::string> boxes = r.lines("box", 3000);
    EXPECT_EQ(boxes, c.box ? std::vector<std::string>{box} : std::vector<std::string>{})
        << c.opener << "\n" << r.dump();
    if (c.box) {
      EXPECT_LE(r.timeOf("box", 3000), 3100) << c.opener;
    }
  }
}

// A page that is not there is never handed to an opener: the box names the
// missing file instead, for each page, and the other page still opens.
TEST(HelpPages, AMissingPageIsNamedInItsOwnBoxAndNoOpenerIsStarted) {
  REQUIRE_CONTENT();
  const fs::path content = SORABENI_CONTENT_DIR;
  const fs::path folder = fs::temp_directory_path() / "help-missing";
  fs::remove_all(folder);
  fs::create_directories(folder / "help");
  for (const fs::directory_entry& file : fs::directory_iterator(content))
    if (file.path().extension() == ".bin") fs::create_symlink(file.path(), folder / file.path().filename());
  fs::create_directory_symlink(content / "data", folder / "data");
  fs::copy_file(content / HOME_PAGE, folder / HOME_PAGE);  // the home page alone is there
  ScenarioResult r = Scenario().dataDir(folder.string()).menu(3000, CMD_HOW_TO_PLAY)
                         .menu(3500, CMD_MAKER_PAGE).run(4000);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string missing = (folder / HOW_TO_PLAY_PAGE).string();
  EXPECT_EQ(r.lines("box", 3000),
            std::vector<std::string>{"box \"そら☆べに\" \"ヘルプのページが見つかりませんでした。\\n" + missing + "\" -> ok"})
      << r.dump();
  EXPECT_EQ(r.lines("url"), std::vector<std::string>{"url \"" + fileAddress((folder / HOME_PAGE).string()) + "\""});
  fs::remove_all(folder);
}
