// The direct path of PNG decoding: 8-bit RGB and RGBA pictures without
// interlacing or transparency chunk, which is every picture the game ships,
// inflated whole by libdeflate and unfiltered with the channels kept in
// registers. Anything else, or anything it doubts, is left to libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// True with the picture as straight RGBA rows, exactly as libpng reads it;
// false when the file is not one it takes (the caller then asks libpng).
bool decodePngDirect(const uint8_t* bytes, size_t size, int& width, int& height,
                     std::vector<uint8_t>& rgba);

}  // namespace plat
