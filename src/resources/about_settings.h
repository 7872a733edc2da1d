// Settings of the Help menu: the two web pages it opens, and the texts of the
// about box. The addresses are fixed here and nowhere else; only absolute
// https addresses are accepted, checked when the program is built.
#pragma once

#include <string_view>

constexpr const char* PRODUCT_PAGE_URL = "https://example.com/sorabeni/";  // "遊び方(&C)"
constexpr const char* MAKER_HOME_URL = "https://example.com/";             // the maker's home page

constexpr bool isHttpsAddress(std::string_view url) {
  return url.starts_with("https://") && url.size() > 8 &&
         url.find_first_of(" \t\r\n\"'`$;&|<>\\") == std::string_view::npos;
}
static_assert(isHttpsAddress(PRODUCT_PAGE_URL));
static_assert(isHttpsAddress(MAKER_HOME_URL));

// About box (UTF-8; the platform draws the box).
constexpr const char* ABOUT_CAPTION = "バージョン情報";
constexpr const char* ABOUT_TITLE = "そら☆べに";
constexpr const char* ABOUT_VERSION = "Version 1.0";
