// PNG reading and writing with libpng (first version: stubs).
#include "platform/common/pixels.h"

namespace plat {

bool decodePng(const uint8_t*, size_t, Image&) { return false; }
bool pngSize(const uint8_t*, size_t, int&, int&) { return false; }
bool savePng(const Surface&, const char*) { return false; }

}  // namespace plat
