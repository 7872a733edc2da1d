// The rooms of the game's own texts for the layout check: the message
// window (with the faces), the main menu's hint band and the gacha shop's,
// each a screen of many lines whose checks name each line.
#include "content/layout_texts.h"

#include <cstdio>
#include <algorithm>
#include <set>
#include <string>

#include "content/layout_parts.h"

namespace content {
namespace {

ScreenText lineText(const GameTextLine& l, Col colour) {
  return {l.id, l.utf8, l.x, l.y, l.size, l.bytes, colour};
}

std::string faceName(int face) {
  char name[16];
  std::snprintf(name, sizeof name, "face%02d", face);
  return name;
}

}  // namespace

Screen messageWindowTexts(const std::vector<GameTextLine>& lines) {
  // The click-wait star is drawn as a text too: "★" at (1170, 638), 32 px.
  Screen s{"message window texts", {{"meswin", 40, 456}}, {text("click-wait star", "★", 1170, 638, 32, kHintColour)},
           {}};
  std::set<int> faces;
  for (const GameTextLine& l : lines)
    if (l.face >= 0 && faces.insert(l.face).second) s.layers.push_back({faceName(l.face), 40, 456});
  for (const GameTextLine& l : lines) {
    s.texts.push_back(lineText(l, kWhiteText));
    s.checks.push_back({CheckKind::InZone, l.id, "meswin", "text"});
    s.checks.push_back({CheckKind::Apart, l.id, "click-wait star", ""});
    if (l.face >= 0) s.checks.push_back({CheckKind::Apart, l.id, faceName(l.face), ""});
  }
  return s;
}

Screen menuHintTexts(const std::vector<GameTextLine>& lines) {
  Screen s{"main menu hints", {{"myt_waku", 320, 20}}, {}, {}};
  // Button i at (max(0, 320 i - 640), min(20 + 232 i, 484)), as the menu places them.
  for (int i = 0; i < 6; ++i)
    s.layers.push_back(
        {"mmbtn" + std::to_string(i), std::max(0, 320 * i - 640), std::min(20 + 232 * i, 484)});
  for (const GameTextLine& l : lines) {
    s.texts.push_back(lineText(l, kHintColour));
    s.checks.push_back({CheckKind::Apart, l.id, "myt_waku", ""});
    for (int i = 0; i < 6; ++i) s.checks.push_back({CheckKind::Apart, l.id, "mmbtn" + std::to_string(i), ""});
  }
  return s;
}

Screen gachaHintTexts(const std::vector<GameTextLine>& lines) {
  Screen s{"gacha shop hints", {{"gacha", 440, 160}}, {}, {}};
  for (const GameTextLine& l : lines) {
    s.texts.push_back(lineText(l, kHintColour));
    s.checks.push_back({CheckKind::Apart, l.id, "gacha", ""});
  }
  return s;
}

}  // namespace content
