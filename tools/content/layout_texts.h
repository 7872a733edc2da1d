// The layout check of the game's own texts: each room the game writes its
// texts in, composed from its pictures, with every line the game draws there
// laid over it as the game lays it out (its cell from the Shift-JIS bytes),
// each checked to stay inside the room and off the pictures beside it.
#pragma once

#include <string>
#include <vector>

#include "content/layout.h"

namespace content {

// One line of a game text: its left edge, cell top, size and bytes as the
// game places it; face: the message window's "face%02d" beside it, or -1.
struct GameTextLine {
  std::string id, utf8;
  int x, y, size, bytes;
  int face = -1;
};

// The message window and the faces the lines name: every line within the
// window's text zone, apart from its face and from the click-wait star.
Screen messageWindowTexts(const std::vector<GameTextLine>& lines);
// The main menu's ticket card frame and its six buttons: every hint line
// apart from each of them.
Screen menuHintTexts(const std::vector<GameTextLine>& lines);
// The gacha machine: every hint line apart from it.
Screen gachaHintTexts(const std::vector<GameTextLine>& lines);

}  // namespace content
