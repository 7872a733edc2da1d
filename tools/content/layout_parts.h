// Shared parts of the layout check's screen tables: the game's text colours,
// its text cells (Shift-JIS widths), the longest rank name, and the table
// builders of each group of screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/layout.h"

namespace content {

// Game colours are 0x00BBGGRR.
inline Col bgr(uint32_t v) { return rgb(int(v & 255), int(v >> 8 & 255), int(v >> 16 & 255)); }

inline const Col kPointsColour = bgr(0x3500A3), kRemainingColour = bgr(0x7F7F7F), kCoinColour = bgr(0x00FFFF);
inline const Col kTier0Colour = bgr(0xFF6A31), kWhiteText = bgr(0xFFFFFF), kHintColour = bgr(0xFF00FF);
inline const char* const kLongestRank = "ファンタジスタ地下アイドル";

// Shift-JIS bytes of a UTF-8 text: one per ASCII character, two for the rest.
inline int sjisBytes(const std::string& utf8) {
  int n = 0;
  for (unsigned char ch : utf8)
    if (ch < 0x80) n += 1;
    else if ((ch & 0xC0) != 0x80) n += 2;
  return n;
}

inline ScreenText text(const std::string& id, const std::string& utf8, int x, int y, int size, Col colour) {
  return {id, utf8, x, y, size, sjisBytes(utf8), colour};
}

// The rank name is centred on centreX, 6 pixels per byte at size 24.
inline ScreenText rankName(int centreX, int y) {
  return text("rank name", kLongestRank, centreX - 6 * sjisBytes(kLongestRank), y, 24, kTier0Colour);
}

void addLiveScreens(std::vector<Screen>& all);   // the live, its results and rank-up
void addSceneScreens(std::vector<Screen>& all);  // the selects and the scenes behind the menu
void addNoticeScreens(std::vector<Screen>& all); // the unlock notices and the live's opening

}  // namespace content
