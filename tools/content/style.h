// The palette every generated picture draws from: pastel backgrounds, a rose
// accent, plum outlines, and the colours that tell the five characters and
// the ten outfits apart.
#pragma once

#include "content/canvas.h"

namespace content {

inline const Col kInk = rgb(92, 44, 86);          // outlines and dark text
inline const Col kRose = rgb(163, 0, 53);         // the game's value colour
inline const Col kPink = rgb(255, 105, 180);
inline const Col kCream = rgb(255, 248, 240);
inline const Col kBlush = rgb(255, 222, 236);
inline const Col kLilac = rgb(232, 222, 255);
inline const Col kGold = rgb(255, 200, 60);
inline const Col kWhite = rgb(255, 255, 255);
inline const Col kSkin = rgb(255, 226, 206);

// Character colours 0..4: pink, sky blue, yellow, green, purple.
Col charColour(int c);
// Hair colour of character c (a deeper shade of her colour).
Col hairColour(int c);
// Dress colour of outfit o (0: the character's own colour).
Col outfitColour(int c, int o);
Col outfitAccent(int c, int o);
int outfitRarity(int o);  // 0,0,0,0,1,1,2,2,3,3
// Per-song colour 0..7.
Col songColour(int s);
// Tier colours of the idol rank 0..4.
Col tierColour(int t);

}  // namespace content
