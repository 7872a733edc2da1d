// The Help menu's pages: made into the content folder by the build, every
// picture and page they name beside them; the addresses the menu hands the
// opener; the box when no opener can be started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common/web_address.h"
#include "resources/about_settings.h"
#include "resources/menu109.h"
#include "app/help_pages.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

// A file that can't be opened gives an empty string, which the callers' searches for required text
// then report.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every src="..." and href="..." of a page that is not a web address.
std::vector<std::string> localReferences(const std::string& html) {
  std::vector<std::string> out;
  // Group 1 holds the target without its quotes, so href="index.html" yields index.html. Empty
  // targets don't match, nor do single-quoted ones.
  static const std::regex ref("(?:src|href)=\"([^\"]+)\"");
  for (std::sregex_iterator it(html.begin(), html.end(), ref), end; it != end; ++it) {
    std::string target = (*it)[1];
    // rfind with position 0 tests for a prefix only. Whatever else a page names is kept as a file,
    // so a bare "#top" link would fail the presence check.
    if (target.rfind("https://", 0) != 0 && target.rfind("http://", 0) != 0) out.push_back(target);
  }
  return out;
}

}  // namespace

TEST(HelpPages, BothPagesAndEverythingTheyNameArePresent) {
  REQUIRE_CONTENT();
  fs::path help = fs::path(SORABENI_CONTENT_DIR);
  for (const char* page : {HOW_TO_PLAY_PAGE, HOME_PAGE}) {
    fs::path file = help / page;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    std::string html = readText(file);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
    // The closing quote in the pattern limits this to link targets ending in .md; the page's prose
    // may still mention such a name.
    EXPECT_EQ(html.find(".md\""), std::string::npos) << page << ": a link still names the Markdown";
    std::vector<std::string> refs = localReferences(html);
    EXPECT_GE(refs.size(), 2u) << page << ": a picture and the other page";
    for (const std::string& ref : refs)
      EXPECT_TRUE(fs::is_regular_file(file.parent_path() / ref)) << page << " names " << ref;
  }
  EXPECT_NE(readText(help / HOW_TO_PLAY_PAGE).find("リプレイシアター"), std::string::npos);
  // The home page carries the build's version, the one the about box shows.
  std::string version = std::string(ABOUT_VERSION).substr(8);
  // The version is ABOUT_VERSION without its first eight characters, so changing the length of
  // that prefix breaks this match.
  EXPECT_NE(readText(help / HOME_PAGE).find("バージョン: " + version), std::string::npos);
}

TEST(HelpPages, AddressesAreOnePlainArgument) {
  EXPECT_EQ(fileAddress("/opt/game/help/index.html"), "file:///opt/game/help/index.html");
  // Bytes are escaped, not characters: ゲ is E3 82 B2 in UTF-8 and becomes %E3%82%B2. Slashes and
  // dots stay, while the space and the shell's ; $ ( ) are encoded.
  EXPECT_EQ(fileAddress("/home/a b/ゲーム/x;$(y).html"),
            "file:///home/a%20b/%E3%82%B2%E3%83%BC%E3%83%A0/x%3B%24%28y%29.html");
  struct Case { const char* url; bool taken; };
  // A file address passes only with an empty host, hence three slashes. A scheme with nothing
  // after it is refused, as are raw spaces, quotes and non-ASCII bytes, which must arrive
  // percent-encoded.
  const Case cases[] = {
      {"https://example.com/", true},          {"http://example.com/a?b=1", true},
      {"file:///opt/game/help/index.html", true}, {"file:///a%20b", true},
      {"file://host/share/x.html", false},     {"file:///a b", false},
      {"/opt/game/help/index.html", false},    {"https://", false},
      {"https://x/\"; rm -rf ~", false},       {"ftp://example.com/", false},
      {"javascript:alert(1)", false},          {"https://x/\xE3\x82\xB2", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::isOpenableAddress(c.url), c.taken) << c.url;
  // Null is a refusal, not a crash.
  EXPECT_FALSE(plat::isOpenableAddress(nullptr));
}

TEST(HelpPages, NoOpenerGivesTheBoxThatNamesThePage) {
  REQUIRE_CONTENT();
  ScenarioResult r = Scenario().option("--opener", "missing").menu(3000, CMD_HOW_TO_PLAY).run(4000);
  ASSERT_EQ(r.exitCode, 0);
  const std::string page = std::string(SORABENI_CONTENT_DIR) + "/help/how_to_play.html";
  // Comparing the whole list also rules out a second attempt. The path is joined in unescaped, so
  // this expects a content folder whose name needs no percent-encoding.
  EXPECT_EQ(r.lines("url"), std::vector<std::string>{"url \"file://" + page + "\" -> no opener"});
  EXPECT_EQ(r.lines("box", 3000),
            std::vector<std::string>{"box \"そら☆べに\" \"ブラウザを開けませんでした。\\n" + page + "\" -> ok"})
      << r.dump();
}
