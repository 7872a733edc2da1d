// The media code's switches for tests only; no file of the game or of a
// backend includes this header but those that define them
// (tests/layer_order.sh checks it).
#pragma once

namespace plat {

// Image drawing and rowToXrgb use SSSE3's byte shuffles where the processor
// has them (the same pixels as without); tests turn them off and on. Returns
// whether they are in use now.
bool useSsse3Kernels(bool wanted);

}  // namespace plat
