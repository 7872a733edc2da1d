// The screens of the layout check, with the places the game draws at: the
// title, the player's card on the main menu and in the greeting, a message
// over the menu, and a character ticket in its notice (the live and the
// scenes behind the menu have their own files). Texts are the longest the
// game shows there (the longest rank name, ten-digit values).
#include "content/layout_parts.h"
#include "scenes/title_layout.h"

namespace content {
namespace {

// The player's card at (x0, 20): frame, background, portrait, overlay, badge,
// the three counters, rank name, points, points to the next rank, coins.
void addPlayerCard(Screen& s, int x0) {
  s.layers.insert(s.layers.end(), {{"myt_waku", x0, 20},
                                   {"myt_bg0", x0, 20},
                                   {"myt_momel1", x0, 20},
                                   {"myt_base", x0, 20},
                                   {"myt_iclass4", x0 + 96, 44},
                                   {"myt_n05", x0 + 824, 226},
                                   {"myt_n110", x0 + 800, 278},
                                   {"myt_n23", x0 + 824, 326}});
  s.texts.insert(s.texts.end(), {rankName(x0 + 324, 250),
                                 text("points", "8888888888", x0 + 236, 298, 32, kPointsColour),
                                 text("next", "8888888888", x0 + 236, 368, 32, kRemainingColour),
                                 text("gacha", "ガチャ", x0 + 800, 384, 16, kCoinColour),
                                 text("coin", "コイン", x0 + 800, 400, 16, kCoinColour),
                                 text("coins", "999", x0 + 848, 384, 32, kCoinColour)});
  s.checks.insert(s.checks.end(), {{CheckKind::Inside, "myt_bg0", "myt_waku", ""},
                                   {CheckKind::Inside, "myt_n05", "myt_waku", ""},
                                   {CheckKind::Inside, "myt_n110", "myt_waku", ""},
                                   {CheckKind::Inside, "myt_n23", "myt_waku", ""},
                                   {CheckKind::InZone, "myt_n05", "myt_waku", "tickets"},
                                   {CheckKind::InZone, "myt_n110", "myt_waku", "outfits"},
                                   {CheckKind::InZone, "myt_n23", "myt_waku", "hype items"},
                                   {CheckKind::InZone, "gacha", "myt_waku", "coins"},
                                   {CheckKind::InZone, "coin", "myt_waku", "coins"},
                                   {CheckKind::InZone, "coins", "myt_waku", "coins"},
                                   {CheckKind::Centred, "points", "myt_base", "points"},
                                   {CheckKind::Centred, "next", "myt_base", "next"},
                                   {CheckKind::Inside, "rank name", "myt_bg0", ""},
                                   {CheckKind::Apart, "myt_n05", "myt_n110", ""},
                                   {CheckKind::Apart, "myt_n110", "myt_n23", ""}});
}

void addMessage(Screen& s, const char* face, const char* const (&lines)[3]) {
  s.layers.insert(s.layers.end(), {{"meswin", 40, 456}, {face, 40, 456}});
  for (int i = 0; i < 3; ++i) {
    if (lines[i][0] == '\0') continue;
    std::string id = "line " + std::to_string(i + 1);
    s.texts.push_back(text(id, lines[i], 320, 516 + 42 * i, 32, kWhiteText));
    s.checks.push_back({CheckKind::InZone, id, "meswin", "text"});
    s.checks.push_back({CheckKind::Apart, id, face, ""});
  }
  s.checks.push_back({CheckKind::Inside, face, "meswin", ""});
}

std::vector<Screen> makeScreens() {
  std::vector<Screen> all;

  // The title's pictures where the game puts them, clear of each other and of the heroine.
  Screen title{"title", {{"stage0", 0, 0}, {"logo1", TITLE_LOGO_X, TITLE_LOGO_Y}, {"startbtn", START_BUTTON_X, START_BUTTON_Y}}, {}, {}};
  title.checks.push_back({CheckKind::Apart, "startbtn", "logo1", ""});
  title.checks.push_back({CheckKind::Clear, "startbtn", "stage0", "figure"});
  title.checks.push_back({CheckKind::Clear, "logo1", "stage0", "figure"});
  all.push_back(title);

  Screen menu{"main_menu", {{"stage1", 0, 0}}, {}, {}};
  addPlayerCard(menu, 320);
  static const int buttons[6][2] = {{0, 20}, {0, 252}, {0, 484}, {320, 484}, {640, 484}, {960, 484}};
  for (int i = 0; i < 6; ++i) menu.layers.push_back({"mmbtn" + std::to_string(i), buttons[i][0], buttons[i][1]});
  menu.texts.push_back(text("hint", "　ボタンをおしてね！　", 600, 432, 40, kHintColour));
  menu.checks.push_back({CheckKind::Apart, "hint", "myt_waku", ""});
  menu.checks.push_back({CheckKind::Apart, "hint", "mmbtn4", ""});
  menu.checks.push_back({CheckKind::Apart, "mmbtn0", "myt_waku", ""});
  all.push_back(menu);

  Screen guide{"menu_message", {{"stage1", 0, 0}}, {}, {}};
  addPlayerCard(guide, 320);
  static const char* const guideLines[3] = {"これがあなたのアイドルチケットだよ！", "まんなかが今のアイドルランク、その下が",
                                            "これまでのポイントと、次のランクまでのポイント！"};
  addMessage(guide, "face05", guideLines);
  all.push_back(guide);

  Screen greeting{"greeting", {{"stage1", 0, 0}}, {}, {}};
  addPlayerCard(greeting, 160);
  static const char* const hello[3] = {"おかえりなさい！", "今日もいっしょにがんばろうね！", "ライブのじゅんびはできてるよ！"};
  addMessage(greeting, "face00", hello);
  all.push_back(greeting);

  // The ticket notice: a character ticket (drawn on its own 800 x 400 surface,
  // then copied) over its frame, with "new" flush on its top edge.
  Screen notice{"ticket_notice",
                {{"levelup", 0, 0}, {"tt_waku", 240, 52}, {"myt_bg3", 240, 52}, {"tt_12", 240, 52}, {"myt_iclass2", 336, 76},
                 {"new", 940, 2}},
                {rankName(240 + 324, 52 + 300), text("points", "8888888888", 240 + 236, 52 + 348, 32, kPointsColour)},
                {{CheckKind::Apart, "new", "myt_iclass2", ""},
                 {CheckKind::Centred, "points", "tt_12", "points"},
                 {CheckKind::Inside, "rank name", "myt_bg3", ""}}};
  static const char* const ticketLines[3] = {"あたらしいキャラクターチケットをてにいれた！", "つぎのライブからつかえるよ！", ""};
  addMessage(notice, "face00", ticketLines);
  all.push_back(notice);
  addLiveScreens(all);
  addSceneScreens(all);
  addNoticeScreens(all);
  return all;
}

}  // namespace

const std::vector<Screen>& layoutScreens() {
  static const std::vector<Screen> screens = makeScreens();
  return screens;
}

}  // namespace content
