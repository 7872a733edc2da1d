// The screens of the layout check, with the places the game draws at: the
// title, the player's card on the main menu and in the greeting, a message
// over the menu, and a character ticket in its notice. Texts are the longest
// the game shows there (the longest rank name, ten-digit values).
#include <cstdint>
#include <cstdio>

#include "content/layout.h"

namespace content {
namespace {

// Game colours are 0x00BBGGRR.
Col bgr(uint32_t v) { return rgb(int(v & 255), int(v >> 8 & 255), int(v >> 16 & 255)); }

const Col kPointsColour = bgr(0x3500A3), kRemainingColour = bgr(0x7F7F7F), kCoinColour = bgr(0x00FFFF);
const Col kTier0Colour = bgr(0xFF6A31), kWhiteText = bgr(0xFFFFFF), kHintColour = bgr(0xFF00FF);
const char* const kLongestRank = "ファンタジスタ地下アイドル";

// Shift-JIS bytes of a UTF-8 text: one per ASCII character, two for the rest.
int sjisBytes(const std::string& utf8) {
  int n = 0;
  for (unsigned char ch : utf8)
    if (ch < 0x80) n += 1;
    else if ((ch & 0xC0) != 0x80) n += 2;
  return n;
}

ScreenText text(const std::string& id, const std::string& utf8, int x, int y, int size, Col colour) {
  return {id, utf8, x, y, size, sjisBytes(utf8), colour};
}

// The rank name is centred on centreX, 6 pixels per byte at size 24.
ScreenText rankName(int centreX, int y) {
  return text("rank name", kLongestRank, centreX - 6 * sjisBytes(kLongestRank), y, 24, kTier0Colour);
}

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

// The live's head-up display: "score" with the ten-digit value, the mode mark.
void addHud(Screen& s) {
  s.layers.insert(s.layers.end(), {{"score", 12, 12}, {"mk_live", 1172, 16}});
  s.texts.push_back(text("score value", "8888888888", 72, 28, 32, kPointsColour));
  s.checks.push_back({CheckKind::Centred, "score value", "score", "value"});
}

// A timed heart at x with the ring d frames before its target (Part of every
// heart section: frame at (x - 100, 260), ring 20 - d at (x - c, 360 - c)).
void addHeart(Screen& s, int x, int d) {
  int c = 5 * d + 100;
  char ring[24];
  std::snprintf(ring, sizeof ring, "heart_waku%02d", 20 - d);
  s.layers.insert(s.layers.end(), {{"heart_waku", x - 100, 260}, {ring, x - c, 360 - c}});
}

void addLiveScreens(std::vector<Screen>& all) {
  // The member appeal: the character risen onto the stage, its banner and the first heart.
  Screen member{"live_member_appeal", {{"stage4", 0, -240}, {"start0_00", 312, 0}, {"memberap", 318, 480}}, {}, {}};
  addHeart(member, 200, 20);
  addHud(member);
  member.checks.push_back({CheckKind::Apart, "memberap", "heart_waku00", ""});
  all.push_back(member);

  // The appeal with both hearts on screen, one of them hit.
  Screen appeal{"live_appeal", {{"stage5", 0, 0}, {"app0_00", 0, 0}, {"heart_hit", 100, 260}}, {}, {}};
  addHeart(appeal, 1080, 10);
  addHud(appeal);
  all.push_back(appeal);

  // Rhythm section 1 before its first beat: the banner, the target and the ten
  // buttons waiting at the chart points of song 0.
  Screen rhythm{"live_rhythm", {{"stage6", 0, 0}, {"kira0_00", 0, 0}, {"mtarget0", 596, 496}}, {}, {}};
  static const int points[10][2] = {{1120, 420}, {1160, 480}, {1180, 540}, {1160, 600}, {1120, 660},
                                    {160, 660},  {120, 600},  {100, 540},  {120, 480},  {160, 420}};
  for (const auto& p : points) rhythm.layers.push_back({"heart_btn", p[0] - 40, p[1] - 40});
  rhythm.layers.push_back({"rythm", 296, 480});
  addHud(rhythm);
  rhythm.checks.push_back({CheckKind::Apart, "rythm", "heart_btn", ""});
  all.push_back(rhythm);

  // The end of a rhythm section with its bonus picture on the stage.
  Screen bonus{"live_rhythm_bonus", {{"stage9", 0, 0}, {"kirc0_10", 0, 0}, {"perfect", 24, 376}, {"heart_btn", 600, 500}}, {}, {}};
  addHud(bonus);
  all.push_back(bonus);

  // The stage section's first frames: the title over the stage and the first heart.
  Screen stage{"live_stage", {{"stage7", 0, 0}, {"sorc0_00", 0, 0}, {"sorpn0", 0, 0}, {"mkdrama", 165, 540}}, {}, {}};
  addHeart(stage, 200, 20);
  addHud(stage);
  stage.checks.push_back({CheckKind::Apart, "mkdrama", "heart_waku00", ""});
  all.push_back(stage);

  // The glow-stick bar half full, with its call to press.
  Screen bar{"live_glowstick_bar", {{"stage8", 0, 0}, {"cyr0_00", 0, 0}, {"cbar08", 0, 520}, {"cymes1", 379, 630}}, {}, {}};
  addHud(bar);
  bar.checks.push_back({CheckKind::Apart, "cymes1", "cbar08", ""});
  all.push_back(bar);

  // The results: three lines over the finished stage, the tally at the bottom right.
  Screen results{"live_results", {{"stage2", 0, 0}, {"res0_10", 300, 0}}, {}, {}};
  static const char* const plates[3] = {"pt_code", "pt_kirra", "pt_result"};
  static const int plateY[3] = {240, 360, 80};
  for (int i = 0; i < 3; ++i) {
    results.layers.push_back({plates[i], 140, plateY[i]});
    std::string id = std::string(plates[i]) + " value";
    results.texts.push_back(text(id, "8888888888", 204, plateY[i] + 54, 32, kPointsColour));
    results.checks.push_back({CheckKind::Centred, id, plates[i], "value"});
  }
  results.texts.push_back(text("tally", "マーク×12", 1080, 680, 24, bgr(0xFF00FF)));
  all.push_back(results);

  // The rank-up display over the results, the rank rising.
  Screen rank{"live_rank_up",
              {{"stage2", 0, 0}, {"res0_10", 300, 0}, {"pt_result", 140, 80}, {"status", 0, 0}, {"myt_iclass1", 64, 276},
               {"rankup", 412, 470}},
              {text("gain", "8888888888", 204, 134, 32, kPointsColour), rankName(292, 482),
               text("rank points", "8888888888", 204, 530, 32, kPointsColour),
               text("to next", "8888888888", 204, 600, 32, kRemainingColour)},
              {{CheckKind::Centred, "gain", "pt_result", "value"},
               {CheckKind::Centred, "rank points", "status", "points"},
               {CheckKind::Centred, "to next", "status", "next"},
               {CheckKind::Apart, "rank name", "rankup", ""},
               {CheckKind::Apart, "rank points", "rankup", ""}}};
  all.push_back(rank);
}

std::vector<Screen> makeScreens() {
  std::vector<Screen> all;

  Screen title{"title", {{"stage0", 0, 0}, {"logo1", 15, 161}, {"startbtn", 342, 568}}, {}, {}};
  title.checks.push_back({CheckKind::Apart, "startbtn", "logo1", ""});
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
  return all;
}

}  // namespace

const std::vector<Screen>& layoutScreens() {
  static const std::vector<Screen> screens = makeScreens();
  return screens;
}

}  // namespace content
