// Settings of the Help menu: the two pages it opens, and the texts of the
// about box. The pages are the game's own, beside its content: paths from the
// working directory (the folder holding data.bin), fixed here and nowhere
// else; the shell turns them into file:/// addresses.
#pragma once

#include <string_view>

constexpr const char* HOW_TO_PLAY_PAGE = "help/how_to_play.html";  // "遊び方(&C)"
constexpr const char* HOME_PAGE = "help/index.html";               // the home page

constexpr bool isPagePath(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
         path.ends_with(".html");
}
static_assert(isPagePath(HOW_TO_PLAY_PAGE));
static_assert(isPagePath(HOME_PAGE));

// About box (UTF-8; the platform draws the box).
constexpr const char* ABOUT_CAPTION = "バージョン情報";
constexpr const char* ABOUT_TITLE = "そら☆べに";
constexpr const char* ABOUT_VERSION = "Version " SORABENI_VERSION;  // from the build
