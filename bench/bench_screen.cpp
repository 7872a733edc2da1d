// Costs of the screen's pixel work: decoding a full-screen picture (flat,
// with alpha, noisy) against libpng's simplified reader on the same bytes,
// drawing a block once and again (kept pixels), one full-screen fade step,
// one smoothed glyph.
#include <benchmark/benchmark.h>
#include <png.h>

#include <string>
#include <vector>

#include "assets/png_image.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/text.h"
#include "screen/transitions.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"
#include "shell/waits.h"

namespace {

// The values do three jobs: they pick the branch in picture(), index the array in pictureOf() and
// travel as the integer argument of a benchmark, so their order must match that array.
enum Kind { FLAT, ALPHA, NOISY };

// libpng calls this for each piece of output; the io pointer is the string handed to
// png_set_write_fn, and it grows in call order.
void appendTo(png_structp png, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), n);
}

// A 1280 x 720 RGBA picture: one colour; a soft-edged disc over transparency;
// or random pixels (the worst case for the decompressor).
std::string picture(Kind kind) {
  const int w = 1280, h = 720;
  std::vector<uint8_t> px(size_t(w) * h * 4);
  // A fixed seed gives the same noise, and so the same PNG input, on every run.
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      if (kind == FLAT) {
        p[0] = 40; p[1] = 120; p[2] = 200; p[3] = 255;
      } else if (kind == ALPHA) {
        int dx = x - 640, dy = y - 360, d2 = dx * dx + dy * dy;
        p[0] = static_cast<uint8_t>(x); p[1] = static_cast<uint8_t>(y); p[2] = 180;
        // Opaque up to radius 250 (62500 squared), then falling with the squared distance: just
        // inside radius 330, (108899 - 62500) / 183 = 253 leaves alpha 2, so the subtraction can't
        // go below zero before the outer 0 takes over.
        p[3] = d2 < 250 * 250 ? 255 : d2 < 330 * 330 ? static_cast<uint8_t>(255 - (d2 - 62500) / 183) : 0;
      } else {
        for (int c = 0; c < 4; ++c) {
          // Unsigned overflow wraps by design here; bits 16 to 23 are taken because the low bits
          // of such a generator repeat quickly.
          seed = seed * 214013 + 2531011;
          p[c] = static_cast<uint8_t>(seed >> 16);
        }
        // Keeps alpha at 128 or more, so no noise pixel is fully transparent.
        p[3] |= 0x80;
      }
    }
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendTo, nullptr);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, &px[size_t(y) * w * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

const std::string& pictureOf(Kind kind) {
  // The first call encodes all three pictures, whichever is asked for; the benchmarks call this
  // before their loop, which keeps the encoding out of the timing.
  static const std::string pictures[] = {picture(FLAT), picture(ALPHA), picture(NOISY)};
  return pictures[kind];
}

void headless() {
  // Benchmark functions are entered repeatedly while the iteration count is settled; the static
  // makes the setup run once per process, and the benchmarks share its surfaces.
  static bool started = [] {
    plat::HeadlessOptions o;
    o.logToMemory = true;
    std::string error;
    plat::headlessStart(o, error);
    plat::createMainWindow("bench", nullptr, 0);
    plat::setWindowProc([](const plat::Msg&) {});
    for (int slot : {0, 1, 2, 3}) initScreen(slot, SCREEN_W, SCREEN_H);
    return true;
  }();
  (void)started;
}

void BM_DecodePng(benchmark::State& state) {
  const std::string& bytes = pictureOf(static_cast<Kind>(state.range(0)));
  for (auto _ : state) {
    // Declared inside the loop so that no decode starts with an earlier one's output.
    plat::Image img;
    benchmark::DoNotOptimize(
        plat::decodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img));
  }
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
}

void BM_LibpngSimplified(benchmark::State& state) {
  const std::string& bytes = pictureOf(static_cast<Kind>(state.range(0)));
  // Kept across iterations: after the first, resize finds the size unchanged and allocates
  // nothing.
  std::vector<uint8_t> rgba;
  for (auto _ : state) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    // Must come after the header read, which sets the format to the file's own, and before
    // PNG_IMAGE_SIZE, which depends on it: 1280 x 720 x 4 = 3686400 bytes.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr);
    benchmark::DoNotOptimize(rgba.data());
  }
}

void BM_DrawFullScreenBlock(benchmark::State& state) {
  headless();
  // One block serves every iteration, so pixels kept by earlier draws can be reused;
  // BM_DrawFreshBlock builds a new one each time.
  ImageBlock block;
  const std::string& bytes = pictureOf(static_cast<Kind>(state.range(0)));
  block.bytes.assign(bytes.begin(), bytes.end());
  block.loaded = true;
  for (auto _ : state) drawPngBlock(0, block, {0, 0, 0, 0});
}

// A block drawn once: decoded for this draw alone.
void BM_DrawFreshBlock(benchmark::State& state) {
  headless();
  const std::string& bytes = pictureOf(static_cast<Kind>(state.range(0)));
  for (auto _ : state) {
    ImageBlock block;
    // This copy of the PNG bytes is inside the timed loop, so the figure includes it along with
    // the draw.
    block.bytes.assign(bytes.begin(), bytes.end());
    block.loaded = true;
    drawPngBlock(0, block, {0, 0, 0, 0});
  }
}

// Nothing refills the surfaces between iterations: each step works on what the previous one left.
void BM_CrossFadeStep(benchmark::State& state) {
  headless();
  for (auto _ : state) crossFade(1, screenRect, 0, 0, 1);
}

void BM_FadeToWhiteStep(benchmark::State& state) {
  headless();
  for (auto _ : state) fadeToWhite(1);
}

void BM_SmoothGlyph(benchmark::State& state) {
  headless();
  // Looked up once, outside the loop, so the text conversion isn't timed.
  const char* glyph = sjisText("あ");
  int size = static_cast<int>(state.range(0));
  for (auto _ : state) drawSmoothText(0, glyph, 100, 100, size, 0xFFFFFF);
}

}  // namespace

BENCHMARK(BM_DecodePng)->Arg(FLAT)->Arg(ALPHA)->Arg(NOISY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngSimplified)->Arg(FLAT)->Arg(ALPHA)->Arg(NOISY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFreshBlock)->Arg(FLAT)->Arg(ALPHA)->Arg(NOISY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFullScreenBlock)->Arg(FLAT)->Arg(ALPHA)->Arg(NOISY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossFadeStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeToWhiteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothGlyph)->Arg(32)->Arg(71)->Unit(benchmark::kMicrosecond);
