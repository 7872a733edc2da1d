// Opening the Help menu's local pages and the box when that fails, at once
// or when the opener ends without a browser.
#include "app/help_pages.h"

#include <cctype>

#include "platform/platform.h"
#include "resources/about_settings.h"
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

// The box that says the browser did not open, naming PLACE (UTF-8).
static void showCannotOpen(const std::string& place) {
  std::string text =
      std::string(sjisText("ブラウザを開けませんでした。")) + "\n" + plat::utf8ToSjis(place.c_str());
  plat::messageBox(text.c_str(), sjisText("そら☆べに"), plat::BoxStyle::Ok);
}

// The box that says the page is not there, naming the missing file (UTF-8).
static void showPageMissing(const std::string& path) {
  std::string text = std::string(sjisText("ヘルプのページが見つかりませんでした。")) + "\n" +
                     plat::utf8ToSjis(path.c_str());
  plat::messageBox(text.c_str(), sjisText("そら☆べに"), plat::BoxStyle::Ok);
}

void openHelpPage(const char* page) {
  std::string path = plat::joinPath(startDirectory, page);
  if (!plat::fileExists(path)) return showPageMissing(path);  // no browser is started for it
  if (!plat::openUrl(fileAddress(path).c_str())) showCannotOpen(path);
}

void reportFailedOpeners() {
  std::string url;
  while (plat::takeFailedOpen(url)) {
    std::string place = url;
    for (const char* page : {HOW_TO_PLAY_PAGE, HOME_PAGE}) {
      std::string path = plat::joinPath(startDirectory, page);
      if (fileAddress(path) == url) place = path;
    }
    showCannotOpen(place);
  }
}
