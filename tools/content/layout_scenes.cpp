// The layout check's screens behind the main menu: the character, song,
// outfit and hype-item selects, the story list, the gallery, the replay
// theater, the gacha shop and my room, each with everything unlocked.
#include <string>

#include "content/layout_parts.h"

namespace content {
namespace {

// Builds each screen as plain data: pictures placed in drawing order, sample texts over them, and
// the relations that must hold between them. Nothing is drawn or judged here; checkScreen later
// takes each Screen together with the asset list. Small helpers append shared pieces (caption,
// ticket, return button) to a Screen the caller owns, one function builds each scene, and the last
// function appends the scenes to the caller's list. Checks refer to layers and texts by id string,
// a layer without an id of its own going by its picture name, so a renamed id or picture must be
// changed in its checks too.
std::string num(int v) { return std::to_string(v); }

// A one-line caption in the message window: 48 px, centred on x 640 at y 516.
void addCaption(Screen& s, const std::string& utf8) {
  // The window goes in under the name "meswin", which the check below uses, so a screen with a
  // caption needs no window layer of its own.
  s.layers.push_back({"meswin", 40, 456});
  // A byte takes half the text size, 24 px at 48 px, so half the line is 12 px per byte. Eleven
  // full-width characters are 22 bytes: x = 640 - 264 = 376, and the line ends at 904.
  s.texts.push_back(text("caption", utf8, 640 - 12 * sjisBytes(utf8), 516, 48, kWhiteText));
  s.checks.push_back({CheckKind::InZone, "caption", "meswin", "text"});
}

// A character ticket as drawn on its 800 x 400 surface, placed at (x, y), over its frame.
void addTicket(Screen& s, int c, int x, int y, const std::string& id) {
  // The order is the stacking: frame, background, figure, badge. The plain id goes to the figure
  // and the background gets its own suffix, because the checks on points and rank name each need a
  // different one of the two.
  s.layers.insert(s.layers.end(), {{"tt_waku", x, y},
                                   {"myt_bg" + num(c), x, y, 0, 0, id + " background"},
                                   {"tt_" + num(c) + "0", x, y, 0, 0, id},
                                   {"myt_iclass3", x + 96, y + 24}});
}

void addReturnButton(Screen& s, int x, int y) { s.layers.push_back({"retbtn", x, y}); }

Screen characterSelect() {
  // Tickets are 880 px apart and 800 wide, leaving 80 px gaps at x 160 to 240 and 1040 to 1120.
  // The 40 px arrows at 180 and 1060 sit in the middle of those gaps, so moving a ticket means
  // moving its arrow.
  Screen s{"character_select", {{"stage2", 0, 0}}, {}, {}};
  addTicket(s, 4, -640, 24, "left ticket");
  addTicket(s, 0, 240, 24, "ticket");
  addTicket(s, 1, 1120, 24, "right ticket");
  // The offsets (324, 300) and (236, 348) are measured from the ticket's corner at (240, 24), and
  // the ticket notice uses the same ones.
  s.texts.push_back(rankName(240 + 324, 24 + 300));
  s.texts.push_back(text("points", "8888888888", 240 + 236, 24 + 348, 32, kPointsColour));
  s.layers.insert(s.layers.end(), {{"dir3", 180, 204, 40, 40}, {"dir1", 1060, 204, 40, 40}});
  addCaption(s, "きょうはだれであそぶ？");
  addReturnButton(s, 960, 630);
  s.checks.insert(s.checks.end(), {{CheckKind::Centred, "points", "ticket", "points"},
                                   {CheckKind::Inside, "rank name", "ticket background", ""},
                                   {CheckKind::Apart, "caption", "retbtn", ""}});
  return s;
}

Screen songSelect() {
  // Covers repeat every 608 px, the outer two starting at -168 and 1048. The 80 px arrows have
  // their centres at 336 and 944, each 304 px, half a step, from x 640.
  Screen s{"song_select",
           {{"stage3", 0, 0},
            {"cd_waku", -168, 24},
            {"cd_07", -168, 24},
            {"cd_waku", 440, 24},
            {"cd_00", 440, 24},
            {"cd_waku", 1048, 24},
            {"cd_01", 1048, 24},
            {"dir3", 296, 184, 80, 80},
            {"dir1", 904, 184, 80, 80}},
           {},
           {{CheckKind::Apart, "dir3", "cd_00", ""}, {CheckKind::Apart, "dir1", "cd_00", ""}}};
  addCaption(s, "あそぶきょくをえらんでね");
  addReturnButton(s, 960, 630);
  // Twelve full-width characters at 48 px run from 352 to 928, which leaves 32 px before the
  // button at 960. One more character would widen the line by 24 px on each side and take up 24 of
  // them.
  s.checks.push_back({CheckKind::Apart, "caption", "retbtn", ""});
  return s;
}

Screen outfitSelect() {
  // The same idea as the song select, turned upright: cards step by 400 px, and the 56 px arrows
  // have their centres at y 160 and 560, half a step either side of 360. Only the middle card is
  // checked against the arrows.
  Screen s{"outfit_select",
           {{"stage2", 0, 0},
            {"csel0_02", 680, 0},
            {"csel0e4", 900, 136},
            {"ecd_waku", 40, -190},
            {"ecd09", 40, -190},
            {"ecd_waku", 40, 210},
            {"ecd00_0", 40, 210},
            {"ecd_waku", 40, 610},
            {"ecd01", 40, 610},
            {"dir0", 312, 132, 56, 56},
            {"dir2", 312, 532, 56, 56}},
           {},
           {{CheckKind::Apart, "dir0", "ecd00_0", ""}, {CheckKind::Apart, "dir2", "ecd00_0", ""}}};
  addReturnButton(s, 680, 630);
  // The lowest card starts at y 610, so it is the one level with the button at y 630.
  s.checks.push_back({CheckKind::Apart, "retbtn", "ecd01", ""});
  return s;
}

Screen hypeItemSelect() {
  Screen s{"hype_item_select", {{"stage2", 0, 0}}, {}, {}};
  for (int k = 1; k <= 3; ++k) {
    // Gives y 24, 248 and 472. The third item is the one that reaches down towards the button at y
    // 550, which is why the check below names "ageage3".
    int y = 24 + 224 * (k - 1);
    s.layers.insert(s.layers.end(), {{"ageage_waku", 40, y}, {"ageage" + num(k), 40, y}});
  }
  s.layers.push_back({"agenonebtn", 500, 550});
  addReturnButton(s, 680, 630);
  s.checks.insert(s.checks.end(), {{CheckKind::Apart, "agenonebtn", "retbtn", ""}, {CheckKind::Apart, "agenonebtn", "ageage3", ""}});
  return s;
}

// Story i's button at (320 (i mod 4), 240 (i div 4) + 12), its "clear" badge at +(210, -8).
Screen storyList() {
  Screen s{"story_list", {{"myroom", 0, 0}}, {}, {}};
  for (int i = 0; i < 10; ++i) {
    // Integer division picks the row and the remainder the column: story 9 lands at x = 320 * 1 =
    // 320, y = 240 * 2 + 12 = 492.
    int x = 320 * (i % 4), y = 240 * (i / 4) + 12;
    s.layers.push_back({"stbtn" + num(i), x, y});
    s.layers.push_back({"clear", x + 210, y - 8});
  }
  s.layers.push_back({"stlive", 751, 540});
  addReturnButton(s, 1000, 650);
  // The last row holds only stories 8 and 9, and the wide picture stands to the right of them, so
  // story 9 is the neighbour to check.
  s.checks.insert(s.checks.end(), {{CheckKind::Apart, "stlive", "retbtn", ""}, {CheckKind::Apart, "stlive", "stbtn9", ""}});
  return s;
}

Screen gallery() {
  Screen s{"gallery", {{"rpseater", 0, 0}}, {}, {}};
  for (int i = 0; i < 10; ++i) s.layers.push_back({"cgbtn" + num(i), 320 * (i % 4), 240 * (i / 4) + 12});
  // The end button takes the cell an eleventh picture would have: 10 mod 4 = 2 gives x 640, and
  // row 2 gives y 492. Adding a gallery button would put it on the same spot.
  s.layers.insert(s.layers.end(), {{"endbtn", 640, 492}, {"cgallery", 992, 540}});
  addReturnButton(s, 1000, 650);
  s.checks.insert(s.checks.end(), {{CheckKind::Apart, "cgallery", "retbtn", ""}, {CheckKind::Apart, "cgallery", "endbtn", ""}});
  return s;
}

// Recording slot s: its card by character, the date, score and tally the game
// writes on it, the lock, and "new" stretched into its box on the newest.
Screen replayTheater() {
  Screen s{"replay_theater", {{"rpseater", 0, 0}, {"rpseat", 814, 540}}, {}, {}};
  for (int slot = 0; slot < 10; ++slot) {
    int bx = 320 * (slot % 4), by = 240 * (slot / 4) + 12;
    // Ids carry the slot number since the five card pictures are each used twice; slots 0 and 5
    // share "rpbtn0" but are "card 0" and "card 5". The suffix starts with a space, giving ids
    // such as "date 0".
    std::string card = "card " + num(slot), n = " " + num(slot);
    s.layers.push_back({"rpbtn" + num(slot % 5), bx, by, 0, 0, card});
    s.layers.push_back({"lock", bx + 232, by + 156, 0, 0, "lock" + n});
    s.texts.insert(s.texts.end(), {text("date" + n, "2026/12/31 23:59", bx + 80, by + 32, 20, kWhiteText),
                                   text("tally label" + n, "マーク数", bx + 200, by + 56, 16, kCoinColour),
                                   text("tally" + n, "12", bx + 224, by + 72, 40, kCoinColour),
                                   text("score" + n, "99999", bx + 50, by + 56, 32, kHintColour),
                                   text("score label" + n, "ライブ点数", bx + 50, by + 88, 16, kHintColour)});
    // The last field names a zone noted by the card's picture. Score and its label share one zone,
    // as do the tally and its label, so both parts of a pair must fit the same room.
    s.checks.insert(s.checks.end(), {{CheckKind::InZone, "date" + n, card, "date"},
                                     {CheckKind::InZone, "score" + n, card, "score"},
                                     {CheckKind::InZone, "score label" + n, card, "score"},
                                     {CheckKind::InZone, "tally label" + n, card, "tally"},
                                     {CheckKind::InZone, "tally" + n, card, "tally"},
                                     {CheckKind::Inside, "lock" + n, card, ""}});
  }
  // Added after the loop so that it lies over slot 0's card, whose corner is (0, 12); hence the
  // check against "date 0" alone.
  s.layers.push_back({"new", 210, 4, 100, 50});
  s.checks.push_back({CheckKind::Apart, "date 0", "new", ""});
  addReturnButton(s, 1000, 650);
  s.checks.push_back({CheckKind::Apart, "rpseat", "retbtn", ""});
  return s;
}

// The shop waiting for a draw: the machine, its coin panel, the draw and
// return buttons, and its welcome line blinking over the machine.
Screen gachaShop() {
  const char* const kWelcome = "ガチャコイン１まいで１回ひけるよ！";
  Screen s{"gacha_shop", {{"bg_lobby", 0, 0}, {"gacha", 440, 160}, {"gacha0", 540, 278}, {"meswin", 40, 456}, {"face05", 40, 456},
                          {"gachabtn", 520, 630}},
           {text("coins", "ガチャコイン：99まい", 320, 516, 32, kWhiteText),
            text("hint", kWelcome, 640 - 10 * sjisBytes(kWelcome), 56, 40, kHintColour)},
           {{CheckKind::InZone, "coins", "meswin", "text"},
            {CheckKind::Apart, "gacha", "gachabtn", ""},
            {CheckKind::Apart, "hint", "gacha", ""}}};
  addReturnButton(s, 960, 630);
  s.checks.push_back({CheckKind::Apart, "gachabtn", "retbtn", ""});
  return s;
}

// The prize: the outfit card over its frame on the celebration background, "new" on its edge.
Screen gachaPrize() {
  return {"gacha_prize", {{"levelup", 0, 0}, {"ecd_waku", 340, 136}, {"ecd07", 340, 136}, {"new", 840, 86}}, {},
          {{CheckKind::Apart, "new", "ecd07", ""}}};
}

// My room with every slot filled: labels, frames and the boxes stretched into them.
Screen myRoom() {
  Screen s{"my_room",
           {{"myroom", 0, 0},
            {"mr_chara", 24, 20},
            {"mr_song", 56, 125},
            {"mr_ecode", 56, 230},
            {"mr_item", 48, 395},
            {"mr_ageage", 72, 640}},
           {text("completion", "達成率：100.0％", 690, 660, 32, kHintColour)},
           {}};
  // The frame keeps its own size (0, 0) while the picture is stretched to w x h at the same
  // corner. Slots of one row share an id, and the checks at the end name the frames by that shared
  // id.
  auto slot = [&](const std::string& frame, const std::string& picture, int x, int y, int w, int h, const std::string& id) {
    s.layers.push_back({frame, x, y, 0, 0, id + " frame"});
    s.layers.push_back({picture, x, y, w, h, id});
  };
  // A ticket is composed at 800 x 400 (background, figure, tier badge at (96, 24)), then shrunk to 160 x 80.
  for (int n = 0; n < 5; ++n) {
    int x = 280 + 200 * n;
    slot("mr_chara_waku", "myt_bg" + num(n), x, 20, 160, 80, "ticket");
    s.layers.push_back({"tt_" + num(n) + "0", x, 20, 160, 80, "ticket " + num(n)});
    // The badge offset shrinks with the ticket by 160/800: (96, 24) becomes (19.2, 4.8), rounded
    // to (19, 5).
    s.layers.push_back({"myt_iclass3", x + 19, 20 + 5, 91, 40});
  }
  for (int n = 0; n < 8; ++n) slot("mr_song_waku", "cd_0" + num(n), 280 + 120 * n, 125, 80, 80, "song");
  // Slots 0 to 4 are the variants "ecd00_0" to "ecd00_4"; from slot 5 the number drops by 4, so
  // slot 5 is "ecd01" and slot 13 is "ecd09". A larger count would need another name rule, since
  // the "ecd0" prefix allows one digit.
  for (int n = 0; n < 14; ++n)
    slot("mr_ecode_waku", n <= 4 ? "ecd00_" + num(n) : "ecd0" + num(n - 4), 280 + 140 * (n % 7), 230 + 80 * (n / 7), 120, 60,
         "outfit");
  // Seven to a row makes three rows, at y 395, 475 and 555. The last ends at 615, just above the
  // hype items at 640, so a fourth row would run into them.
  for (int n = 0; n < 20; ++n) {
    // Eight bytes hold "item", two digits and the terminator, with one to spare.
    char name[8];
    std::snprintf(name, sizeof name, "item%02d", n);
    slot("mr_ecode_waku", name, 280 + 140 * (n % 7), 395 + 80 * (n / 7), 120, 60, "item");
  }
  for (int n = 0; n < 3; ++n) slot("mr_ageage_waku", "ageage" + num(n + 1), 280 + 120 * n, 640, 100, 50, "hype item");
  addReturnButton(s, 1000, 650);
  s.checks.insert(s.checks.end(), {{CheckKind::Apart, "mr_chara", "ticket frame", ""},
                                   {CheckKind::Apart, "mr_song", "song frame", ""},
                                   {CheckKind::Apart, "mr_ecode", "outfit frame", ""},
                                   {CheckKind::Apart, "mr_item", "item frame", ""},
                                   {CheckKind::Apart, "mr_ageage", "hype item frame", ""},
                                   {CheckKind::Apart, "completion", "retbtn", ""},
                                   {CheckKind::Apart, "completion", "hype item frame", ""}});
  return s;
}

}  // namespace

// makeScreens calls this between the live and the notice screens, and the order here is the order
// of checking. Each screen's name also becomes its PNG file name, so a repeated name would
// overwrite an earlier picture.
void addSceneScreens(std::vector<Screen>& all) {
  all.push_back(characterSelect());
  all.push_back(songSelect());
  all.push_back(outfitSelect());
  all.push_back(hypeItemSelect());
  all.push_back(storyList());
  all.push_back(gallery());
  all.push_back(replayTheater());
  all.push_back(gachaShop());
  all.push_back(gachaPrize());
  all.push_back(myRoom());
}

}  // namespace content
