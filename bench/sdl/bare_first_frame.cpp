// The reference for the game's start-up figures: a bare SDL program that
// opens a window of the game's size, presents one black 1280 x 720 picture
// through a streaming texture and prints, as the game does with
// SORABENI_FIRST_FRAME=1, when that picture was presented, then its peak
// memory. Run under a display by bench/report.sh.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <vector>

static double monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static const double processStartMs = monotonicMs();

static long peakKilobytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &kb);
  std::fclose(f);
  return kb;
}

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 740, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, 1280, 720)
                                  : nullptr;
  if (!texture) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<uint32_t> black(1280 * 720, 0);
  SDL_UpdateTexture(texture, nullptr, black.data(), 1280 * 4);
  SDL_Rect below = {0, 20, 1280, 720};
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &below);
  SDL_RenderPresent(renderer);
  double now = monotonicMs();
  std::fprintf(stderr, "bare: first frame %.1f ms after start (monotonic %.3f s)\n", now - processStartMs,
               now / 1000.0);
  std::fprintf(stderr, "bare: peak memory %ld kB\n", peakKilobytes());
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
