// Fuzz target: RIFF WAVE parsing and conversion to stereo float, then
// playing the image on the effect voice and mixing a block of it.
#include <vector>

#include "fuzz_support.h"
#include "platform/media/mixer.h"
#include "platform/media/wav.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("wav");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WavFormat fmt;
  parseWav(data, size, fmt);
  std::vector<float> converted;
  int rate = 0;
  wavToStereo(data, size, converted, rate);
  if (plat::playSoundMemory(data, size, size % 2 == 1, "fuzz")) {
    static float block[2 * 512];
    mixerRender(block, 512);
    mixerRender(block, 512);
    plat::stopSoundMemory();
  }
  return 0;
}
