// The about box: its texts and its picture (drawn in code: a star stage on a
// pastel sky), handed to the platform before the box is shown.
#pragma once

#include "platform/media/pixels.h"

constexpr int ABOUT_PICTURE_W = 172;  // the picture's place in the box, pixels
constexpr int ABOUT_PICTURE_H = 208;

// Draws the about picture into s (allocated at the size above).
void drawAboutPicture(plat::Surface& s);
// Hands the texts and the picture to the platform (once) and shows the box.
void showAboutBox();
