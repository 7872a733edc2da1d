// The layout check's rules for single pictures: a picture that names a thing
// shows the name the game's own table gives it, a picture shared by several
// uses shows no words, labels keep inside the rooms of their frames, hover
// twins are not darker and opaque parts are opaque; and the title's start
// button keeps clear of the heroine. Small fixtures show each fault found;
// every named picture of the list is then checked as made.
#ifdef SORABENI_CONTENT_MAKERS

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/asset_list.h"
#include "content/content.h"
#include "content/layout.h"
#include "content/layout_rules.h"
#include "content/text.h"
#include "support/content_fixture.h"
#include "game_data/display_names.h"

namespace {

content::PictureLog labels(std::initializer_list<const char*> texts) {
  content::PictureLog log;
  int y = 10;
  for (const char* t : texts) {
    log.labels.push_back({{10, y, 200, y + 30}, t});
    y += 40;
  }
  return log;
}

content::Canvas flat(int grey, int alpha = 255) {
  content::Canvas c(40, 20, content::rgb(grey, grey, grey, alpha / 255.0f));
  return c;
}

// Which picture names which thing, the hover twins and the shared
// celebration included; frames and other pictures have no such rule.
TEST(ContentRules, EachNamedPictureTakesItsNameFromTheGamesTable) {
  const struct {
    const char* picture;
    std::optional<std::string> name;
  } cases[] = {
      {"cd_03", songNames[3]},        {"cdt_07", songNames[7]},        {"tt_21", characterNames[2]},
      {"ecd00_4", outfitNames[0]},    {"ecd07", outfitNames[7]},       {"item19", itemNames[19]},
      {"ageage1", hypeItemNames[0]},  {"stbtn9x", storyNames[9]},      {"cgbtn0", storyNames[0]},
      {"myt_iclass4", rankTierNames[4]}, {"mmbtn1x", menuChoiceNames[1]}, {"levelup", std::string()},
      {"ecd_waku", std::nullopt},     {"ageage_waku", std::nullopt},   {"cd_waku", std::nullopt},
      {"retbtn", std::nullopt},       {"item20", std::nullopt},        {"stbtn0xx", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(content::expectedName(c.picture), c.name) << c.picture;
}

TEST(ContentRules, TheCheckFindsWrongNamesWordsOnSharedPicturesFramesHoversAndSeeThroughParts) {
  std::vector<std::string> faults;
  content::checkName("cover", "cd_00", labels({"SONG 1"}), faults);
  EXPECT_NE(joined(faults).find("cover shows \"SONG 1\", not the game's name"), std::string::npos) << joined(faults);
  faults.clear();
  // A name broken in two lines, each line drawn twice (a rim under its fill).
  content::PictureLog twoLines;
  for (int pass = 0; pass < 2; ++pass) {
    twoLines.labels.push_back({{20, 10, 200, 40}, "ときめき"});
    twoLines.labels.push_back({{10, 44, 210, 74}, "スタートライン"});
  }
  content::checkName("cover", "cd_00", twoLines, faults);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  content::checkName("notice", "levelup", labels({"LEVEL UP!"}), faults);
  EXPECT_NE(joined(faults).find("notice carries words"), std::string::npos) << joined(faults);

  faults.clear();
  content::PictureLog framed;
  framed.zones.push_back({{10, 10, 100, 50}, "room"});
  framed.labels.push_back({{14, 14, 90, 46}, "inside"});
  framed.labels.push_back({{9, 20, 60, 40}, "on the rim"});
  content::checkRooms("card", framed, faults);
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_NE(faults[0].find("label \"on the rim\" of card"), std::string::npos) << faults[0];

  faults.clear();
  content::checkHover("button", flat(100), flat(120), faults);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  content::checkHover("button", flat(100), flat(90), faults);
  EXPECT_NE(joined(faults).find("button's hover twin is darker"), std::string::npos) << joined(faults);

  faults.clear();
  content::PictureLog panel;
  panel.zones.push_back({{0, 0, 40, 20}, "opaque"});
  content::checkOpaque("window", flat(60), panel, faults);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  content::checkOpaque("window", flat(60, 245), panel, faults);
  EXPECT_NE(joined(faults).find("window is see-through in 800 pixels"), std::string::npos) << joined(faults);
}

// A name too long for one line breaks where a reader expects it: after "の"
// (never before it), after a doubled word, between kana and katakana or
// kanji, not inside a katakana word nor between a kanji and its kana.
TEST(ContentRules, LongNamesBreakWhereAReaderExpects) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font";
  const struct {
    const char* name;
    float width;  // room for about four characters a line of 40 px, or (300) seven
    std::vector<std::string> lines;
  } cases[] = {
      {"ミントのマリンドレス", 170, {"ミントの", "マリンドレス"}}, {"ミントのマリンドレス", 300, {"ミントの", "マリンドレス"}},
      {"アゲアゲボード", 170, {"アゲアゲ", "ボード"}},           {"記念Ｔシャツ", 170, {"記念", "Ｔシャツ"}},
      {"手作りクッキー", 170, {"手作り", "クッキー"}},           {"夕やけオレンジ", 170, {"夕やけ", "オレンジ"}},
      {"クローバー・ハミング", 170, {"クローバー・", "ハミング"}},
  };
  for (const auto& c : cases) {
    // Two lines of at most 40 px fit the height.
    content::NameLayout lay = content::fitName(c.name, 40, c.width, 90, true, 8);
    EXPECT_EQ(lay.lines, c.lines) << c.name << " in " << c.width;
  }
  // What fits on one line stays on one line.
  EXPECT_EQ(content::fitName("ミントのマリンドレス", 40, 600, 120, true, 8).lines.size(), 1u);
}

// The start button laid over the heroine of the title background is found.
TEST(ContentRules, TheTitlesStartButtonOverTheHeroineIsFound) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font";
  using content::CheckKind;
  content::Screen bad{"title", {{"stage0", 0, 0}, {"startbtn", 700, 400}}, {}, {{CheckKind::Clear, "startbtn", "stage0", "figure"}}};
  std::string faults = joined(content::checkScreen(bad, assetList()).faults);
  EXPECT_NE(faults.find("startbtn ("), std::string::npos) << faults;
  EXPECT_NE(faults.find("touches stage0's figure"), std::string::npos) << faults;
}

// Every picture of the list that names a thing, as the generator makes it.
TEST(ContentRules, EveryNamedPictureShowsItsNameInsideItsFrame) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font: the pictures have no labels to check";
  int named = 0;
  for (const content::AssetInfo& a : assetList()) {
    if (a.kind != content::AssetKind::Png || !content::expectedName(a.name)) continue;
    ++named;
    content::Canvas c(a.width, a.height);
    content::PictureLog log;
    content::setPictureLog(&log, &c);
    content::makePicture(a, c);
    content::setPictureLog(nullptr, nullptr);
    std::vector<std::string> faults;
    content::checkName(a.name, a.name, log, faults);
    content::checkRooms(a.name, log, faults);
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
  EXPECT_GT(named, 0);
}

}  // namespace

#endif  // SORABENI_CONTENT_MAKERS
