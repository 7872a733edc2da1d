// The choice of the kernel table: SSSE3's where the processor has it, else
// the baseline; tests switch between them (test_hooks.h) to compare the two.
#include "platform/media/pixel_kernels.h"
#include "platform/media/test_hooks.h"

namespace plat {

namespace {

bool processorHasSsse3() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();  // this may run before the other constructors
  return __builtin_cpu_supports("ssse3") != 0;
#else
  return false;
#endif
}

const PixelKernels* best() {
  const PixelKernels* ssse3 = ssse3KernelsIfBuilt();
  return ssse3 && processorHasSsse3() ? ssse3 : &baselineKernels;
}

const PixelKernels* inUse = nullptr;  // set at the first use

}  // namespace

const PixelKernels& pixelKernels() {
  if (!inUse) inUse = best();
  return *inUse;
}

bool useSsse3Kernels(bool wanted) {
  inUse = wanted ? best() : &baselineKernels;
  return inUse != &baselineKernels;
}

}  // namespace plat
