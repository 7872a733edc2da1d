// The rooms the game draws its texts in, and the lists through which each
// scene tells which texts it draws where: the bytes as drawn (Shift-JIS,
// formats filled with their widest values), for the check that every text
// fits its room. Drawing itself never reads these lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

enum class TextRoom {
  MessageWindow,  // showMessage (and the gacha coin panel): lines from (320, 516) at 32 px
  Caption,        // showCaption: one 48-px line centred in the message window
  MenuHint,       // the main menu's blinking hint line
  GachaHint,      // the gacha shop's blinking hint line, centred over the machine
};

struct RoomText {
  TextRoom room;
  int face;           // the message window's "face%02d"; -1 for none
  std::string sjis;   // the bytes as drawn
  std::string where;  // who draws it, for the check's report
};
using TextList = std::vector<RoomText>;

// Adds UTF-8 texts (as Shift-JIS) to the list.
void addTexts(TextList& list, TextRoom room, int face, const std::string& where,
              std::initializer_list<const char*> utf8);
