// The layout check over the generated pictures: every screen whose positions
// the game fixes is composed as the game draws it and must show no element
// out of its frame, no value off its field and no label touching another.
// Small fixtures show that the check sees each kind of fault, and that no
// picture carries its entry name (the generator refuses such a picture too).
#ifdef SORABENI_CONTENT_MAKERS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/asset_list.h"
#include "content/content.h"
#include "content/layout.h"
#include "content/text.h"
#include "support/content_fixture.h"

namespace {

TEST(ContentLayout, EveryFixedScreenIsCleanAsTheGameComposesIt) {
  ASSERT_FALSE(assetList().empty());
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font: the pictures have no labels to check";
  for (const content::Screen& s : content::layoutScreens()) {
    content::ScreenResult r = content::checkScreen(s, assetList());
    EXPECT_EQ(r.image.w, 1280) << s.name;
    EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
  }
}

// One screen with a fault of each kind: a frame smaller than its background,
// a value drawn beside its field, a label laid over another, a text on a button.
TEST(ContentLayout, TheCheckFindsSpillsStrayValuesAndTouchingLabels) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font";
  using content::CheckKind;
  content::Screen bad{"bad",
                      {{"myt_waku", 320, 20}, {"myt_bg0", 300, 10}, {"myt_base", 320, 20}, {"retbtn", 1000, 650}},
                      {{"points", "8888888888", 320 + 300, 298, 32, 10, content::rgb(163, 0, 53)},
                       {"over", "ポイント", 320 + 110, 298, 22, 8, content::rgb(0, 0, 0)},
                       {"on button", "もどる", 1040, 660, 32, 6, content::rgb(255, 255, 255)}},
                      {{CheckKind::Inside, "myt_bg0", "myt_waku", ""},
                       {CheckKind::Centred, "points", "myt_base", "points"},
                       {CheckKind::Apart, "on button", "retbtn", ""}}};
  std::string faults = joined(content::checkScreen(bad, assetList()).faults);
  EXPECT_NE(faults.find("myt_bg0 spills out of myt_waku"), std::string::npos) << faults;
  EXPECT_NE(faults.find("points ("), std::string::npos) << faults;
  EXPECT_NE(faults.find("off the centre"), std::string::npos) << faults;
  EXPECT_NE(faults.find("label \"ポイント\" of myt_base"), std::string::npos) << faults;
  EXPECT_NE(faults.find("on button touches retbtn"), std::string::npos) << faults;
}

// The pictures once seen tagged with their names (the title, the notice, the
// menu, the ticket backgrounds) carry no entry name; a tag drawn on purpose is found.
TEST(ContentLayout, NoPictureDrawsAnEntryName) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font";
  const auto names = content::entryNameSet(assetList());
  for (const content::AssetInfo& a : assetList()) {
    if (a.name != "stage0" && a.name != "attention" && a.name != "stage1" && a.name != "myt_bg4" && a.name != "myt_bg5")
      continue;
    content::Canvas c(a.width, a.height);
    content::PictureLog log;
    content::setPictureLog(&log, &c);
    content::makePicture(a, c);
    content::setPictureLog(nullptr, nullptr);
    EXPECT_TRUE(content::entryNamesDrawn(log, names).empty()) << a.name;
  }
  content::Canvas tagged(200, 100);
  content::PictureLog log;
  content::setPictureLog(&log, &tagged);
  content::drawText(tagged, "myt_bg4", 100, 50, content::textStyle(11, content::rgb(90, 70, 100)));
  content::setPictureLog(nullptr, nullptr);
  EXPECT_EQ(content::entryNamesDrawn(log, names), std::vector<std::string>{"myt_bg4"});
}

}  // namespace

#endif  // SORABENI_CONTENT_MAKERS
