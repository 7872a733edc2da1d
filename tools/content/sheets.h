// Contact sheets: every family of pictures reduced onto one PNG, over a
// checkerboard so transparency shows, each tile captioned with its name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/canvas.h"

namespace content {

using Thumb = Canvas;

// A reduced copy of a picture (at most 192 x 144, aspect kept).
Thumb makeThumb(const Canvas& c);
// One PNG per family into dir ("kirb" for kirb0_00.., "mmbtn" for mmbtn0..5x).
void writeContactSheets(const std::string& dir, const std::vector<std::pair<std::string, Thumb>>& thumbs);

}  // namespace content
