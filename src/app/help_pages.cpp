// Opening the Help menu's local pages and the box when that fails.
#include "app/help_pages.h"

#include <cctype>

#include "platform/platform.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"

std::string fileAddress(const std::string& absolutePath) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : absolutePath) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void openHelpPage(const char* page) {
  std::string path = plat::joinPath(startDirectory, page);
  if (plat::openUrl(fileAddress(path).c_str())) return;
  std::string text = std::string(sjisText("ブラウザを開けませんでした。")) + "\n" + plat::utf8ToSjis(path.c_str());
  plat::messageBox(text.c_str(), sjisText("そら☆べに"), plat::BoxStyle::Ok);
}
