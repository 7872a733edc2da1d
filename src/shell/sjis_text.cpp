// Conversion cache for the game's UTF-8 literals (see sjis_text.h).
#include "shell/sjis_text.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/platform.h"

const char* sjisText(const char* utf8) {
  // Keyed by the text itself, so equal texts from different literals share
  // one entry; node-based, so returned pointers stay valid.
  static std::unordered_map<std::string, std::unique_ptr<std::string>> converted;
  auto& slot = converted[utf8];
  if (!slot) slot = std::make_unique<std::string>(plat::utf8ToSjis(utf8));
  return slot->c_str();
}
