// PNG encoding of the content tool's canvases (libpng, in memory): opaque
// pictures as 8-bit RGB, the others as 8-bit RGBA, non-interlaced.
#pragma once

#include <string>

#include "content/canvas.h"

namespace content {

// rgbOnly: drop the alpha channel (the picture must be opaque).
std::string encodePng(const Canvas& c, bool rgbOnly, int zlibLevel = 2);

}  // namespace content
