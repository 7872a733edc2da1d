// Palette tables of the generated pictures.
#include "content/style.h"

namespace content {

// Maps the numbers of characters, outfits, songs and tiers to fixed colours and rarities. The
// functions keep no state and accept any int: character, song and tier numbers wrap around, while
// outfit numbers outside their table get a fallback. Adding 5 before the second remainder handles
// negatives, as -1 % 5 is -1 in C++, so -1 picks entry 4 and 6 picks entry 1.
Col charColour(int c) {
  static const Col t[5] = {rgb(255, 105, 180), rgb(90, 170, 255), rgb(255, 205, 50),
                           rgb(80, 200, 120), rgb(170, 110, 230)};
  return t[((c % 5) + 5) % 5];
}

Col hairColour(int c) {
  static const Col t[5] = {rgb(240, 120, 170), rgb(70, 120, 210), rgb(250, 190, 70),
                           rgb(60, 150, 100), rgb(130, 80, 190)};
  return t[((c % 5) + 5) % 5];
}

// The gacha outfits by their names: practice wear, the first stage costume
// (red with hearts), the sunny one-piece, the mint marine dress, the
// strawberry lolita, the starry-sky gothic dress, the cherry-blossom
// furisode, the angel's wedding dress and the crimson queen's dress.
Col outfitColour(int c, int o) {
  static const Col t[10] = {rgb(0, 0, 0),       rgb(120, 180, 255), rgb(240, 70, 90),
                            rgb(255, 160, 80),  rgb(110, 220, 190), rgb(235, 70, 100),
                            rgb(50, 45, 100),   rgb(255, 175, 205), rgb(255, 250, 245),
                            rgb(185, 20, 50)};
  if (o <= 0 || o > 9) return lighten(charColour(c), 0.15f);
  return t[o];
}

Col outfitAccent(int c, int o) {
  static const Col t[10] = {rgb(255, 255, 255), rgb(30, 50, 120),   rgb(255, 220, 230),
                            rgb(255, 240, 170), rgb(40, 60, 140),   rgb(255, 245, 210),
                            rgb(255, 215, 90),  rgb(255, 255, 255), rgb(230, 180, 60),
                            rgb(240, 190, 70)};
  if (o <= 0 || o > 9) return kWhite;
  (void)c;
  return t[o];
}

// Accepts 0 to 10, one more than the outfit colour tables; others count as rarity 0.
int outfitRarity(int o) {
  static const int r[11] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3};
  return (o >= 0 && o <= 10) ? r[o] : 0;
}

// Wraps at eight, so 8 gives entry 0 and -1 gives entry 7.
Col songColour(int s) {
  static const Col t[8] = {rgb(255, 105, 160), rgb(255, 150, 60), rgb(80, 190, 255),
                           rgb(120, 210, 90),  rgb(180, 120, 255), rgb(255, 90, 90),
                           rgb(60, 200, 190),  rgb(250, 190, 40)};
  return t[((s % 8) + 8) % 8];
}

Col tierColour(int t) {
  static const Col c[5] = {rgb(49, 106, 255), rgb(250, 97, 99), rgb(188, 3, 255),
                           rgb(251, 133, 1), rgb(239, 19, 136)};
  return c[((t % 5) + 5) % 5];
}

}  // namespace content
