// The layout check: screens whose positions the game fixes, composed from the
// generated pictures the way the game draws them (plus the texts the game
// draws itself), then searched for elements spilling out of their frames,
// values off their fields and labels touching each other.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "content/asset_list.h"
#include "content/canvas.h"
#include "content/picture_log.h"

namespace content {

struct ScreenLayer {
  std::string picture;  // entry name without extension
  int x, y;
  int w = 0, h = 0;     // drawn size when the game stretches it (0: its own size)
  std::string id = "";  // the name checks use (empty: the picture's name)
};

// A text the game draws itself: left edge x, cell top y, size px, the cell
// being (x, y) - (x + bytes x size / 2, y + size) as the game lays it out.
struct ScreenText {
  std::string id, utf8;
  int x, y, size, bytes;
  Col colour;
};

enum class CheckKind {
  Inside,   // a's ink lies within the silhouette of layer b
  InZone,   // a's ink lies within zone `zone` that layer b noted
  Centred,  // as InZone, and a text's cell (a value's place) is centred on the zone
  Apart,    // a's ink box, grown by the gap, holds no ink of layer b
  Clear,    // a's ink box, grown by the gap, does not meet zone `zone` that layer b noted
};

struct ScreenCheck {
  CheckKind kind;
  std::string a, b, zone;  // a and b: a layer's id or a text's id; a check applies to every element so named
};

struct Screen {
  std::string name;
  std::vector<ScreenLayer> layers;  // in drawing order
  std::vector<ScreenText> texts;    // drawn after the layers
  std::vector<ScreenCheck> checks;
};

// Every screen the check knows.
const std::vector<Screen>& layoutScreens();

struct ScreenResult {
  Canvas image;                     // the composed screen
  std::vector<std::string> faults;  // empty when the screen is clean
};

// Every archive entry's name as the game asks for it and as stored
// ("ball256", "ball256.png"): a picture that draws one carries a debug tag.
std::unordered_set<std::string> entryNameSet(const std::vector<AssetInfo>& list);
// The texts in log that are entry names; empty for a finished picture.
std::vector<std::string> entryNamesDrawn(const PictureLog& log, const std::unordered_set<std::string>& names);

// Makes the pictures of the screen (sizes from the list), composes and checks it.
// Besides the screen's own checks, no label of a picture may touch another
// label or a text the game draws (the game's own texts among themselves are
// the game's layout, not the pictures'), and every picture keeps the rules
// of layout_rules.h (names, frames, hover twins, opaque parts).
ScreenResult checkScreen(const Screen& s, const std::vector<AssetInfo>& list);

}  // namespace content
