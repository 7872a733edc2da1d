// Every text the game draws fits the room it is drawn in. The scenes list
// their texts (ui/text_rooms.h); each is laid out line by line by the game's
// own markup walk from the place the game draws it, and the lines are put
// into the layout check's screen of their room (the generated pictures, the
// real font): the message window's text zone (four lines at most), apart
// from the speaker's face and the click-wait star; the hint bands (the crowd
// shouts' slot has its own test). A fixture of texts that run out shows that
// the check sees each way of running out. The glyph renderer's labels in
// rooms of fixed size (box buttons, the menu bar) are measured against them.
#ifdef SORABENI_CONTENT_MAKERS

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/asset_list.h"
#include "content/layout.h"
#include "content/layout_parts.h"
#include "content/layout_texts.h"
#include "content/text.h"
#include "game_data/idol_rank.h"
#include "platform/common/box_view.h"
#include "platform/common/glyphs.h"
#include "platform/common/menu_view.h"
#include "platform/platform.h"
#include "resources/menu109.h"
#include "scenes/character_select.h"
#include "scenes/ending.h"
#include "scenes/gacha_shop.h"
#include "scenes/hints_portrait.h"
#include "scenes/main_menu.h"
#include "scenes/replay_theater.h"
#include "scenes/song_select.h"
#include "scenes/story_lives.h"
#include "scenes/ticket_stories.h"
#include "scenes/unlock_notices.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"
#include "ui/text_markup.h"
#include "ui/text_rooms.h"

namespace {

using content::GameTextLine;

const std::vector<content::AssetInfo>& assetList() {
  static const std::vector<content::AssetInfo> list =
      content::readAssetList(std::string(SORABENI_SOURCE_DIR) + "/tools/content/asset_list.txt");
  return list;
}

TextList gameTexts() {
  TextList all;
  listMainMenuTexts(all);
  listCharacterSelectTexts(all);
  listSongSelectTexts(all);
  listStoryLiveTexts(all);
  listTicketStoryTexts(all);
  listUnlockNoticeTexts(all);
  listGachaShopTexts(all);
  listReplayTheaterTexts(all);
  listEndingTexts(all);
  return all;
}

struct Origin {
  int x, y, size;
};

// Where the game starts drawing the text: its first cell's top-left and size.
Origin originOf(const RoomText& t) {
  switch (t.room) {
    case TextRoom::MessageWindow: return {MESSAGE_TEXT_X, MESSAGE_TEXT_Y, MESSAGE_TEXT_SIZE};
    case TextRoom::Caption: return {captionX(t.sjis.c_str()), MESSAGE_TEXT_Y, CAPTION_SIZE};
    case TextRoom::MenuHint:
      return {hintLineX(HINT_MAIN_MENU, t.sjis.c_str()), hintLineY(HINT_MAIN_MENU), HINT_SIZE};
    case TextRoom::GachaHint:
      return {hintLineX(HINT_GACHA, t.sjis.c_str()), hintLineY(HINT_GACHA), HINT_SIZE};
  }
  return {0, 0, 0};
}

// The text's lines as the game draws them: the glyphs between line breaks,
// each line from its first glyph's cell, its bytes as its width.
std::vector<GameTextLine> layOut(const RoomText& t, const std::string& id) {
  const Origin o = originOf(t);
  std::vector<GameTextLine> lines;
  GameTextLine line{};
  std::string glyphs;
  int lineNumber = 1;
  auto endLine = [&] {
    if (!glyphs.empty()) {
      line.utf8 = plat::sjisToUtf8(glyphs.c_str());
      line.id = id + " line " + std::to_string(lineNumber) + " \"" + line.utf8 + "\"";
      line.size = o.size;
      line.face = t.room == TextRoom::MessageWindow ? t.face : -1;
      lines.push_back(line);
    }
    glyphs.clear();
    line.bytes = 0;
  };
  TextCursor c = startText(t.sjis.c_str(), o.x, o.y, o.size, 0xFFFFFF);
  TextStep step;
  while (nextTextStep(c, step)) {
    if (step.kind == TextStepKind::LineBreak) {
      endLine();
      ++lineNumber;
    }
    if (step.kind != TextStepKind::Glyph) continue;
    if (glyphs.empty()) line.x = step.x, line.y = step.y;
    glyphs += step.glyph;
    line.bytes += static_cast<int>(std::strlen(step.glyph));
  }
  endLine();
  return lines;
}

// What runs out of its room, one line each; empty when every text fits.
std::vector<std::string> fitFaults(const TextList& texts) {
  std::vector<std::string> faults;
  std::vector<GameTextLine> window, menuHints, gachaHints;
  for (size_t i = 0; i < texts.size(); ++i) {
    const RoomText& t = texts[i];
    const std::string id = t.where + " #" + std::to_string(i);
    for (const GameTextLine& l : layOut(t, id)) {
      if (t.room == TextRoom::MessageWindow || t.room == TextRoom::Caption) window.push_back(l);
      if (t.room == TextRoom::MenuHint) menuHints.push_back(l);
      if (t.room == TextRoom::GachaHint) gachaHints.push_back(l);
      // A hint stands on its own line of the screen.
      if ((t.room == TextRoom::MenuHint || t.room == TextRoom::GachaHint) &&
          (l.x < 0 || l.x + l.bytes * l.size / 2 > 1280 || l.y != originOf(t).y))
        faults.push_back(l.id + " leaves its line of the screen");
    }
  }
  for (const content::Screen& s : {content::messageWindowTexts(window), content::menuHintTexts(menuHints),
                                   content::gachaHintTexts(gachaHints)}) {
    if (s.texts.empty()) continue;
    for (const std::string& f : content::checkScreen(s, assetList()).faults) faults.push_back(f);
  }
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Whether a fault names the line (its id up to the line number) and says what.
bool mentions(const std::vector<std::string>& faults, const std::string& line, const std::string& what) {
  for (const std::string& f : faults)
    if (f.find(line + " \"") != std::string::npos && f.find(what) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(TextFit, EveryTextOfTheGameFitsItsRoom) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font: the check has no ink to place";
  std::vector<std::string> faults = fitFaults(gameTexts());
  // The layout check places the longest rank title on the cards; it must be
  // the longest the game has.
  const int longest = static_cast<int>(std::strlen(sjisText(content::kLongestRank)));
  for (int rank = 0; rank < RANK_COUNT; ++rank)
    if (static_cast<int>(std::strlen(rankTitleSjis(rank))) > longest)
      faults.push_back(std::string("rank title \"") + rankTitles[rank] + "\" is longer than the layout check's");
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Texts that run out, one way each: a line past the window's right frame, a
// fifth line under it, a fourth line into the click-wait star, a caption
// wider than the window, a hint off the screen, a hint on a menu button.
TEST(TextFit, TheCheckSeesEachWayOfRunningOut) {
  if (!content::fontAvailable()) GTEST_SKIP() << "no Japanese font";
  TextList bad;
  addTexts(bad, TextRoom::MessageWindow, 6, "wide", {"ダイジェストで上映します（録画は最大１０件まで保存されます）"});
  addTexts(bad, TextRoom::MessageWindow, 6, "tall", {"いち*に*さん*よん*ご"});
  addTexts(bad, TextRoom::MessageWindow, 6, "star", {"あ*い*う*あいうえおかきくけこさしすせそたちつてとなにぬねのはひ"});
  addTexts(bad, TextRoom::Caption, -1, "caption", {"きょうはだれとだれとだれであそぶのかな？"});
  addTexts(bad, TextRoom::MenuHint, -1, "off screen", {"ボタンをおしてね！ボタンをおしてね！ボタン"});
  addTexts(bad, TextRoom::MenuHint, -1, "two lines", {"ボタンを*おしてね"});
  const std::vector<std::string> faults = fitFaults(bad);
  const std::string outOfWindow = "is not inside meswin's text";
  EXPECT_TRUE(mentions(faults, "wide #0 line 1", outOfWindow)) << joined(faults);
  EXPECT_TRUE(mentions(faults, "tall #1 line 5", outOfWindow)) << joined(faults);
  EXPECT_FALSE(mentions(faults, "tall #1 line 4", "")) << joined(faults);
  EXPECT_TRUE(mentions(faults, "star #2 line 4", "touches click-wait star")) << joined(faults);
  EXPECT_FALSE(mentions(faults, "star #2 line 4", outOfWindow)) << joined(faults);
  EXPECT_TRUE(mentions(faults, "caption #3 line 1", outOfWindow)) << joined(faults);
  EXPECT_TRUE(mentions(faults, "off screen #4 line 1", "leaves its line of the screen")) << joined(faults);
  EXPECT_TRUE(mentions(faults, "two lines #5 line 2", "touches mmbtn")) << joined(faults);
}

// The glyph renderer's labels in rooms of a fixed size: the box buttons'
// labels within their buttons, the menu bar's titles within the windowed bar
// and every drop-down (and its items' labels) within the window.
TEST(TextFit, LabelsFitTheirButtonsBarAndDropDowns) {
  if (plat::glyphFontFile().empty()) GTEST_SKIP() << "no font for the glyph renderer";
  for (plat::BoxKind kind : {plat::BoxKind::Ok, plat::BoxKind::OkInfo, plat::BoxKind::YesNoWarn}) {
    plat::BoxView box;
    plat::openBox(box, kind, sjisText("テキスト"), "Caption", 1280, 720);
    for (const plat::BoxButton& b : box.buttons)
      EXPECT_LE(plat::measureTextSjis(b.text.c_str(), plat::MENU_TEXT_CELL) + 8, b.rect.right - b.rect.left)
          << plat::sjisToUtf8(b.text.c_str());
  }
  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  plat::Menu menu;
  plat::buildMenu(menu, items, count);
  plat::layoutMenu(menu, plat::MENU_BAR_WIDTH, plat::MENU_BAR_WIDTH, plat::MENU_BAR_HEIGHT + 720);
  for (size_t i = 1; i < menu.nodes.size(); ++i) {
    const plat::MenuNode& n = menu.nodes[i];
    const std::string label = plat::sjisToUtf8(n.text.c_str());
    EXPECT_LE(n.rect.right, plat::MENU_BAR_WIDTH) << label;
    if (n.id != -1) {
      EXPECT_LE(plat::measureTextSjis(n.text.c_str(), plat::MENU_TEXT_CELL), n.rect.right - n.rect.left)
          << label;
    }
    if (!n.children.empty()) {
      EXPECT_GE(n.popup.left, 0) << label;
      EXPECT_LE(n.popup.right, plat::MENU_BAR_WIDTH) << label;
      EXPECT_LE(n.popup.bottom, plat::MENU_BAR_HEIGHT + 720) << label;
    }
  }
}

#endif  // SORABENI_CONTENT_MAKERS
