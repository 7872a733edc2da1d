// Fuzz target: a music file of arbitrary bytes opened by the MP3 component,
// played and mixed for a few blocks, then closed.
#include "fuzz_support.h"
#include "platform/media/mixer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("mp3");
  plat::mp3Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::writeWorkFile("data/01", data, size);
  if (plat::mp3Open("data\\01")) {
    plat::mp3Play();
    static float block[2 * 1024];
    for (int i = 0; i < 8 && plat::mp3PlayState(); ++i) mixerRender(block, 1024);
    plat::mp3Stop();
    plat::mp3Close();
  }
  return 0;
}
