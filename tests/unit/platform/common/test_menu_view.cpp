// The menu bar view: the model built from the item list, pointer and
// keyboard use as a state machine (what gets chosen, what is swallowed), and
// what the bar and its drop-downs put on the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/menu_view.h"
#include "platform/platform.h"
#include "resources/menu109.h"

namespace {

struct Item { int id; const char* text; int depth; };
const Item kItems[] = {
    {0, "ファイル(&F)", 0}, {32792, "データのリセット(&R)", 1}, {-1, "", 1}, {105, "終了(&X)", 1},
    {0, "オプション(&O)", 0}, {32772, "BGM", 1}, {0, "音量", 1}, {32774, "７（最大）", 2},
    {32775, "６", 2}, {-1, "", 2}, {32781, "消音", 2}, {-1, "", 1}, {32786, "クリック待ちしない", 1},
    {0, "ヘルプ(&H)", 0}, {32789, "遊び方(&C)", 1}, {-1, "", 1}, {104, "バージョン情報(&A)...", 1},
};

class MenuView : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Item& i : kItems) texts.push_back(plat::utf8ToSjis(i.text));
    std::vector<plat::MenuItemSpec> specs;
    for (size_t i = 0; i < texts.size(); ++i)
      specs.push_back({kItems[i].id, texts[i].c_str(), kItems[i].depth});
    plat::buildMenu(menu, specs.data(), static_cast<int>(specs.size()));
    plat::setMenuItemEnabled(menu, 32792, false);
  }
  int node(const char* utf8) const {
    std::string t = plat::utf8ToSjis(utf8);
    for (size_t i = 0; i < menu.nodes.size(); ++i)
      if (menu.nodes[i].text == t) return static_cast<int>(i);
    ADD_FAILURE() << "no node " << utf8;
    return 0;
  }
  int nodeOf(int id) const { return static_cast<int>(plat::findMenuItem(menu, id) - menu.nodes.data()); }
  plat::MenuOutcome pointer(plat::MenuInput in, int n) {
    const plat::Rect& r = menu.nodes[n].rect;
    return plat::menuHandle(menu, state, {in, (r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  plat::MenuOutcome click(int n) {
    pointer(plat::MenuInput::Move, n);
    pointer(plat::MenuInput::Press, n);
    return pointer(plat::MenuInput::Release, n);
  }
  plat::MenuOutcome key(plat::MenuKey k, char ch = 0) {
    return plat::menuHandle(menu, state, {plat::MenuInput::Key, 0, 0, k, ch});
  }
  std::vector<std::string> texts;
  plat::Menu menu;
  plat::MenuState state;
};

}  // namespace

TEST_F(MenuView, MnemonicsAreParsedAndTheTreeFollowsTheDepths) {
  const plat::MenuNode& file = menu.nodes[node("ファイル(F)")];
  EXPECT_EQ(file.mnemonic, 'F');
  EXPECT_EQ(file.mnemonicAt, static_cast<int>(plat::utf8ToSjis("ファイル(").size()));
  EXPECT_EQ(file.children.size(), 3u);
  EXPECT_EQ(menu.nodes[0].children.size(), 3u);
  const plat::MenuNode& volume = menu.nodes[node("音量")];
  ASSERT_EQ(volume.children.size(), 4u);
  EXPECT_EQ(menu.nodes[volume.children[2]].id, -1);
  EXPECT_EQ(menu.nodes[node("バージョン情報(A)...")].mnemonic, 'A');

  std::string shown;
  int at = 0;
  char m = 0;
  plat::parseMnemonic("Save && &Quit", shown, at, m);
  EXPECT_EQ(shown, "Save & Quit");
  EXPECT_EQ(at, 7);
  EXPECT_EQ(m, 'Q');
}

TEST_F(MenuView, ClicksOpenChooseAndAreSwallowed) {
  int options = node("オプション(O)");
  // Press and release on a title leaves its drop-down open.
  EXPECT_TRUE(click(options).taken);
  EXPECT_TRUE(state.active);
  EXPECT_TRUE(state.open);
  // A click on an item chooses it and closes the menu.
  plat::MenuOutcome chosen = click(nodeOf(32772));
  EXPECT_EQ(chosen.command, 32772);
  EXPECT_TRUE(chosen.taken);
  EXPECT_FALSE(state.active);

  // Hovering a sub-menu opens it; a release in it chooses.
  click(options);
  pointer(plat::MenuInput::Move, node("音量"));
  EXPECT_EQ(state.sub, node("音量"));
  EXPECT_EQ(click(nodeOf(32775)).command, 32775);

  // A grey item cannot be chosen; the menu stays open.
  click(node("ファイル(F)"));
  plat::MenuOutcome grey = click(nodeOf(32792));
  EXPECT_EQ(grey.command, 0);
  EXPECT_TRUE(state.active);
  // A click outside closes the menu, chooses nothing, and is still taken.
  plat::MenuOutcome outside = plat::menuHandle(menu, state, {plat::MenuInput::Press, 900, 500});
  EXPECT_TRUE(outside.taken);
  EXPECT_EQ(outside.command, 0);
  EXPECT_FALSE(state.active);
  plat::menuHandle(menu, state, {plat::MenuInput::Release, 900, 500});

  // Press on a title, drag onto an item, release: chosen.
  pointer(plat::MenuInput::Press, node("ヘルプ(H)"));
  pointer(plat::MenuInput::Move, nodeOf(104));
  EXPECT_EQ(pointer(plat::MenuInput::Release, nodeOf(104)).command, 104);
  // Clicking the open title again closes it.
  click(options);
  click(options);
  EXPECT_FALSE(state.active);
}

TEST_F(MenuView, InactiveBarTakesOnlyItsOwnInput) {
  // Below the bar the game gets the pointer; on the bar a title lights up.
  EXPECT_FALSE(plat::menuHandle(menu, state, {plat::MenuInput::Move, 300, 200}).taken);
  EXPECT_FALSE(plat::menuHandle(menu, state, {plat::MenuInput::Press, 300, 200}).taken);
  plat::MenuOutcome hover = pointer(plat::MenuInput::Move, node("ヘルプ(H)"));
  EXPECT_TRUE(hover.taken);
  EXPECT_TRUE(hover.redraw);
  EXPECT_EQ(state.hover, node("ヘルプ(H)"));
  EXPECT_FALSE(state.active);
  // Empty bar area is the bar's, but opens nothing.
  EXPECT_TRUE(plat::menuHandle(menu, state, {plat::MenuInput::Press, 1200, 5}).taken);
  EXPECT_FALSE(state.active);
  // Alt + a key that is no title's mnemonic goes to the game (accelerators).
  EXPECT_FALSE(key(plat::MenuKey::Char, '/').taken);
  EXPECT_FALSE(key(plat::MenuKey::Char, '?').taken);
  EXPECT_FALSE(key(plat::MenuKey::Escape).taken);
  EXPECT_FALSE(state.active);
}

TEST_F(MenuView, KeyboardUse) {
  struct Step { plat::MenuKey k; char ch; int command; bool activeAfter; };
  const Step cases[][6] = {
      // Alt, Down opens File at its first item (grey: Enter does nothing), Down, Enter.
      {{plat::MenuKey::Alt, 0, 0, true}, {plat::MenuKey::Down, 0, 0, true},
       {plat::MenuKey::Enter, 0, 0, true}, {plat::MenuKey::Down, 0, 0, true},
       {plat::MenuKey::Enter, 0, 105, false}, {plat::MenuKey::None, 0, 0, false}},
      // Alt+H opens Help; its mnemonic A chooses the about box.
      {{plat::MenuKey::Char, 'h', 0, true}, {plat::MenuKey::Char, 'a', 104, false},
       {plat::MenuKey::None, 0, 0, false}},
      // Alt+O, down to the sub-menu, Right opens it, Enter chooses its first item.
      {{plat::MenuKey::Char, 'O', 0, true}, {plat::MenuKey::Down, 0, 0, true},
       {plat::MenuKey::Right, 0, 0, true}, {plat::MenuKey::Enter, 0, 32774, false},
       {plat::MenuKey::None, 0, 0, false}},
      // Escape backs out a level at a time: sub-menu, drop-down, bar.
      {{plat::MenuKey::Char, 'o', 0, true}, {plat::MenuKey::Down, 0, 0, true},
       {plat::MenuKey::Right, 0, 0, true}, {plat::MenuKey::Escape, 0, 0, true},
       {plat::MenuKey::Escape, 0, 0, true}, {plat::MenuKey::Escape, 0, 0, false}},
      // Left from File wraps to Help; Up opens it at its last item.
      {{plat::MenuKey::Alt, 0, 0, true}, {plat::MenuKey::Left, 0, 0, true},
       {plat::MenuKey::Up, 0, 0, true}, {plat::MenuKey::Enter, 0, 104, false},
       {plat::MenuKey::None, 0, 0, false}},
      // A second Alt leaves the bar.
      {{plat::MenuKey::Alt, 0, 0, true}, {plat::MenuKey::Alt, 0, 0, false},
       {plat::MenuKey::None, 0, 0, false}},
  };
  int row = 0;
  for (const auto& steps : cases) {
    plat::closeMenu(state);
    for (const Step& s : steps) {
      if (s.k == plat::MenuKey::None) break;
      plat::MenuOutcome out = key(s.k, s.ch);
      EXPECT_TRUE(out.taken) << "row " << row;
      EXPECT_EQ(out.command, s.command) << "row " << row;
      EXPECT_EQ(state.active, s.activeAfter) << "row " << row;
    }
    ++row;
  }
}

// However the menu was left standing (the bar lit after Escape closed its
// drop-down, a drop-down open, a sub-menu), Alt + a key that names nothing
// there closes it and is the game's: the accelerators always arrive. Without
// Alt, or naming a mnemonic, the key stays the menu's.
TEST_F(MenuView, AltWithAKeyThatNamesNothingClosesTheMenuAndGoesToTheGame) {
  auto altKey = [&](char ch) {
    return plat::menuHandle(menu, state, {plat::MenuInput::Key, 0, 0, plat::MenuKey::Char, ch, true});
  };
  struct Way { const char* how; std::vector<plat::MenuKey> keys; bool byClick; };
  const Way ways[] = {
      {"Alt, Down, Escape", {plat::MenuKey::Alt, plat::MenuKey::Down, plat::MenuKey::Escape}, false},
      {"Alt", {plat::MenuKey::Alt}, false},
      {"Alt, Down (drop-down open)", {plat::MenuKey::Alt, plat::MenuKey::Down}, false},
      {"a click on Help, Escape", {plat::MenuKey::Escape}, true},
      {"a click on Options, Down to the sub-menu, Right",
       {plat::MenuKey::Down, plat::MenuKey::Down, plat::MenuKey::Right}, true},
  };
  for (const Way& w : ways) {
    for (char ch : {'/', '?'}) {
      plat::closeMenu(state);
      if (w.byClick) click(node(w.keys.size() == 1 ? "ヘルプ(H)" : "オプション(O)"));
      for (plat::MenuKey k : w.keys) key(k);
      ASSERT_TRUE(state.active) << w.how;
      plat::MenuOutcome out = altKey(ch);
      EXPECT_FALSE(out.taken) << w.how << " then Alt + " << ch;
      EXPECT_EQ(out.command, 0) << w.how;
      EXPECT_FALSE(state.active) << w.how;
      EXPECT_TRUE(out.redraw) << w.how;
    }
  }
  // The same key without Alt is the menu's; Alt + a mnemonic still works.
  plat::closeMenu(state);
  key(plat::MenuKey::Alt);
  EXPECT_TRUE(key(plat::MenuKey::Char, '/').taken);
  EXPECT_TRUE(state.active);
  EXPECT_TRUE(altKey('h').taken);
  EXPECT_EQ(altKey('a').command, 104);
}

TEST_F(MenuView, FocusLossClosesAndStateChangesReport) {
  click(node("ヘルプ(H)"));
  plat::MenuOutcome out = plat::menuHandle(menu, state, {plat::MenuInput::FocusLost});
  EXPECT_TRUE(out.redraw);
  EXPECT_FALSE(state.active);
  EXPECT_TRUE(plat::setMenuItemChecked(menu, 32772, true));
  EXPECT_FALSE(plat::setMenuItemChecked(menu, 32772, true));
  EXPECT_TRUE(plat::findMenuItem(menu, 32772)->checked);
  EXPECT_TRUE(plat::setMenuItemEnabled(menu, 32792, true));
  EXPECT_EQ(plat::findMenuItem(menu, 4242), nullptr);
}

TEST_F(MenuView, DropDownsStayInsideTheArea) {
  plat::layoutMenu(menu, plat::MENU_STRIP_WIDTH, 300, 80);  // a tiny area
  for (const plat::MenuNode& n : menu.nodes) {
    if (n.children.empty() || &n == &menu.nodes[0]) continue;
    EXPECT_GE(n.popup.left, 0);
    EXPECT_LE(n.popup.right, 300);
    EXPECT_GE(n.popup.top, 0);
  }
}

TEST_F(MenuView, TheBarIsLightWithDarkTextAndTheDropDownCoversThePicture) {
  plat::Surface s;
  ASSERT_TRUE(plat::allocSurface(s, 1280, 740));
  plat::drawMenuBar(s, menu, state);
  int light = 0, dark = 0;
  for (int y = 0; y < plat::MENU_BAR_HEIGHT; ++y)
    for (int x = 0; x < 1280; ++x) {
      const uint8_t* p = s.at(x, y);
      int v = p[0] + p[1] + p[2];
      if (v > 3 * 180) ++light;
      if (v < 3 * 60) ++dark;
    }
  EXPECT_GT(light, 1280 * 20 * 9 / 10);
  EXPECT_GT(dark, 50);  // the titles' text
  EXPECT_EQ(s.at(640, 30)[0], 0);  // the picture below is untouched
  click(node("オプション(O)"));
  plat::drawMenuPopups(s, menu, state);
  const plat::Rect& pop = menu.nodes[node("オプション(O)")].popup;
  EXPECT_GE(pop.top, plat::MENU_BAR_HEIGHT - 1);
  const uint8_t* inside = s.at(pop.right - 5, pop.bottom - 5);
  EXPECT_GT(inside[0] + inside[1] + inside[2], 3 * 180);
}

// The game's own menu as the bar shows it: every title, item, id, separator
// and sub-menu in order, texts with their mnemonics as shown.
TEST(MenuViewOfTheGame, ShowsMenu109AsTheGameDefinesIt) {
  int count = 0;
  const plat::MenuItemSpec* items = menu109Items(count);
  plat::Menu menu;
  plat::buildMenu(menu, items, count);
  std::string outline;
  auto add = [&](auto&& self, int n, int depth) -> void {
    const plat::MenuNode& node = menu.nodes[n];
    outline += std::string(2 * depth, ' ');
    outline += node.id == -1 ? "-" : plat::sjisToUtf8(node.text.c_str());
    if (node.id > 0) outline += " " + std::to_string(node.id);
    outline += "\n";
    for (int c : node.children) self(self, c, depth + 1);
  };
  for (int t : menu.nodes[0].children) add(add, t, 0);
  EXPECT_EQ(outline,
            "ファイル(F)\n"
            "  データのリセット(R) 32792\n"
            "  -\n"
            "  終了(X) 105\n"
            "オプション(O)\n"
            "  BGM 32772\n"
            "  効果音 32773\n"
            "  音量\n"
            "    ７（最大） 32774\n"
            "    ６ 32775\n"
            "    ５ 32776\n"
            "    ４ 32777\n"
            "    ３ 32778\n"
            "    ２ 32779\n"
            "    １（最小） 32780\n"
            "    -\n"
            "    消音 32781\n"
            "  -\n"
            "  メッセージ速度\n"
            "    遅い 32782\n"
            "    普通 32783\n"
            "    速い 32784\n"
            "    -\n"
            "    ウエイト無し 32785\n"
            "  クリック待ちしない 32786\n"
            "  -\n"
            "  字幕オフ 32799\n"
            "  -\n"
            "  画面サイズ\n"
            "    フルスクリーン 32787\n"
            "    ウインドウ 32788\n"
            "ヘルプ(H)\n"
            "  遊び方(C) 32789\n"
            "  -\n"
            "  アトリエなぎよるホームページ 32791\n"
            "  -\n"
            "  バージョン情報(A)... 104\n");
  // The mnemonics the keyboard reaches the titles and items by.
  const char* const withMnemonic[][2] = {{"ファイル(F)", "F"}, {"オプション(O)", "O"}, {"ヘルプ(H)", "H"},
                                         {"データのリセット(R)", "R"}, {"終了(X)", "X"},
                                         {"遊び方(C)", "C"}, {"バージョン情報(A)...", "A"}};
  for (const auto& [text, letter] : withMnemonic) {
    bool found = false;
    for (const plat::MenuNode& n : menu.nodes)
      if (n.text == plat::utf8ToSjis(text)) {
        found = true;
        EXPECT_EQ(n.mnemonic, letter[0]) << text;
      }
    EXPECT_TRUE(found) << text;
  }
  // At 1280 wide the bar's titles sit in one row, well inside it.
  EXPECT_LT(menu.nodes[menu.nodes[0].children.back()].rect.right, 400);
}
