// What the content tool makes, one function per kind of entry: pictures by
// name (into a canvas of the listed size), sound effects and voice clips as
// RIFF WAVE bytes, placement masks, and music tracks as MP3 bytes.
#pragma once

#include <string>

#include "content/asset_list.h"
#include "content/canvas.h"

namespace content {

// Draws the picture info.name into out (already sized info.width x info.height).
void makePicture(const AssetInfo& info, Canvas& out);
std::string makeSound(const std::string& name);
std::string makeMask(int character);
std::string makeTrack(int number);

}  // namespace content
