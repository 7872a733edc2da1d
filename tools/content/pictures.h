// Picture families of the content tool, split by where the game shows them.
// Each maker returns true when it knows the name; makePicture tries them in
// turn and falls back to a labelled plate, so no listed name is ever missing.
#pragma once

#include <string>

#include "content/asset_list.h"
#include "content/canvas.h"

namespace content {

bool makeUiPicture(const std::string& name, Canvas& c);      // shared UI, boot, menu, select
bool makeLivePicture(const std::string& name, Canvas& c);    // the live and its characters
bool makeMarkPicture(const std::string& name, Canvas& c);    // stage marks and their animation
bool makeScenePicture(const std::string& name, Canvas& c);   // story, replay, gacha, my room

// Backgrounds that other pictures embed (portrait crops, thumbnails).
void drawBackground(const std::string& name, Canvas& c);
void drawItemCard(Canvas& c, int item);

// Number parsing helpers: "kirb3_07" with prefix "kirb" gives a = 3, b = 7.
bool parse2(const std::string& name, const char* prefix, int& a, int& b);
bool parse1(const std::string& name, const char* prefix, int& a);

}  // namespace content
