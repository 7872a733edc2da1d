// Figures of the benchmark report measured in-process on the generated
// content: decoding the game's own pictures with our reader against libpng's
// simplified reader (each allocating its output per picture, as a fresh draw
// does) and the Adler-32 our reader skips, the redraw of a kept picture, a
// kept glyph against the bare glyph renderer, a full-screen copy as the
// machine's yardstick.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "assets/archive.h"
#include "assets/png_image.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screen/surfaces.h"
#include "screen/text.h"
#include "shell/app_globals.h"
#include "shell/sjis_text.h"

namespace {

// Full-screen opaque, full-screen with alpha (stage, frame), a character,
// and small pieces of the HUD and the effects.
const char* const GAME_PICTURES[] = {"stage7", "fbg0",  "sord1_08",   "sorpn3",  "sora1_08",
                                     "ball256", "score", "heart_waku", "mkdrama", "bonus"};

bool openContent(const std::string& home) {
  plat::HeadlessOptions o;
  o.dataDir = SORABENI_CONTENT_DIR;
  o.homeDir = home;
  o.logToMemory = true;
  std::string error;
  if (!plat::headlessStart(o, error) || !plat::headlessEnterFolders(o, error) || !openArchive()) return false;
  plat::createMainWindow("bench", nullptr, 0);
  plat::setWindowProc([](const plat::Msg&) {});
  for (int slot : {0, 1, 2, 3}) initScreen(slot, SCREEN_W, SCREEN_H);
  return true;
}

const std::vector<ImageBlock>& gamePictures() {
  static const std::vector<ImageBlock> blocks = [] {
    std::vector<ImageBlock> out;
    if (!openContent("/tmp/sorabeni-bench-pictures")) return out;
    for (const char* name : GAME_PICTURES) out.push_back(loadPngEntry(name));
    return out;
  }();
  return blocks;
}

bool havePictures(benchmark::State& state) {
  if (gamePictures().size() == std::size(GAME_PICTURES) && gamePictures().back()) return true;
  state.SkipWithError("no generated content");
  return false;
}

void BM_DecodeGamePictures(benchmark::State& state) {
  if (!havePictures(state)) return;
  for (auto _ : state)
    for (const ImageBlock& b : gamePictures()) {
      plat::Image img;
      benchmark::DoNotOptimize(plat::decodePng(b.bytes.data(), b.bytes.size(), img));
    }
}
BENCHMARK(BM_DecodeGamePictures)->Unit(benchmark::kMillisecond);

void BM_LibpngSimplifiedGamePictures(benchmark::State& state) {
  if (!havePictures(state)) return;
  for (auto _ : state)
    for (const ImageBlock& b : gamePictures()) {
      png_image image = {};
      image.version = PNG_IMAGE_VERSION;
      png_image_begin_read_from_memory(&image, b.bytes.data(), b.bytes.size());
      image.format = PNG_FORMAT_RGBA;
      std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
      png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr);
      benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_LibpngSimplifiedGamePictures)->Unit(benchmark::kMillisecond);

// What our reader leaves out: zlib's Adler-32 over the inflated bytes of
// every picture (a filter byte and width x 4 bytes per row for RGBA).
void BM_Adler32GamePictures(benchmark::State& state) {
  if (!havePictures(state)) return;
  std::vector<size_t> sizes;
  size_t largest = 0;
  for (const ImageBlock& b : gamePictures()) {
    int w = 0, h = 0;
    plat::pngSize(b.bytes.data(), b.bytes.size(), w, h);  // the header: nothing decoded or kept
    sizes.push_back(static_cast<size_t>(h) * (1 + static_cast<size_t>(w) * 4));
    largest = std::max(largest, sizes.back());
  }
  std::vector<uint8_t> inflated(largest, 0x5A);
  for (auto _ : state)
    for (size_t n : sizes) benchmark::DoNotOptimize(adler32(1, inflated.data(), static_cast<uInt>(n)));
}
BENCHMARK(BM_Adler32GamePictures)->Unit(benchmark::kMillisecond);

// A full-screen picture with alpha drawn from its kept pixels, and drawn
// fresh (decoded for the draw).
void BM_RedrawKeptPicture(benchmark::State& state) {
  if (!havePictures(state)) return;
  const ImageBlock& stage = gamePictures()[2];
  for (int k = 0; k < 2; ++k) drawPngBlock(0, stage, {0, 0, 0, 0});
  for (auto _ : state) drawPngBlock(0, stage, {0, 0, 0, 0});
}
BENCHMARK(BM_RedrawKeptPicture)->Unit(benchmark::kMillisecond);

void BM_DecodeOnePicture(benchmark::State& state) {
  if (!havePictures(state)) return;
  const ImageBlock& stage = gamePictures()[2];
  for (auto _ : state) {
    plat::Image img;
    benchmark::DoNotOptimize(plat::decodePng(stage.bytes.data(), stage.bytes.size(), img));
  }
}
BENCHMARK(BM_DecodeOnePicture)->Unit(benchmark::kMillisecond);

// The machine's yardstick: one full-screen surface copy (the source counted
// as written each time, so that no part of the copy is left out).
void BM_FullScreenCopy(benchmark::State& state) {
  if (!havePictures(state)) return;
  for (auto _ : state) {
    { SurfaceWriter whole(1); }
    copyMaskRectMain(1, 0, screenRect, 0, 0, 0);
  }
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);

// A kept glyph through the smoothing mask, and the same glyph through the
// bare glyph renderer at the mask's doubled size.
void BM_KeptGlyph(benchmark::State& state) {
  if (!havePictures(state)) return;
  const char* glyph = sjisText("あ");
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) drawSmoothText(0, glyph, 100, 100, size, 0xFFFFFF);
}
BENCHMARK(BM_KeptGlyph)->Arg(24)->Arg(32)->Arg(48)->Arg(71)->Unit(benchmark::kMicrosecond);

void BM_BareGlyph(benchmark::State& state) {
  if (!havePictures(state)) return;
  const char* glyph = sjisText("あ");
  const int size = static_cast<int>(state.range(0));
  plat::Surface canvas;
  plat::allocSurface(canvas, 4 * size, 4 * size);
  for (auto _ : state) plat::drawTextSjis(canvas, 0, 0, glyph, 2 * size, 0xFFFFFF);
}
BENCHMARK(BM_BareGlyph)->Arg(24)->Arg(32)->Arg(48)->Arg(71)->Unit(benchmark::kMicrosecond);

}  // namespace
