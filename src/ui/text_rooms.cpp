// The text lists of the text rooms: UTF-8 texts taken in as the Shift-JIS
// bytes the game draws.
#include "ui/text_rooms.h"

#include "shell/sjis_text.h"

void addTexts(TextList& list, TextRoom room, int face, const std::string& where,
              std::initializer_list<const char*> utf8) {
  for (const char* text : utf8) list.push_back({room, face, sjisText(text), where});
}
