// The SDL window: created hidden at 1280 x 740 (our 20-pixel menu bar above
// the 1280 x 720 client; smaller on a desktop that cannot hold that),
// resizable, software renderer without vsync, the retained window picture
// with the changed parts of each band of rows (a few rectangles apart), and
// the flush that composes bar, picture, drop-downs and boxes into the frame
// and presents it. What the game presents is compared with the window
// picture first: only the changed spans of its rows are copied, composed,
// converted (at 1 x straight onto the window's surface, else into the
// texture the renderer scales) and pushed to the screen. A resized window shows
// the frame at the largest size that fits, centred between black bars: at a
// whole multiple when one fills most of that size, else smoothly scaled
// (a maximised window on a 1920 x 1080 desktop shows it at about 1.45 x,
// a 2600 x 1500 window at 2 x). Full screen is
// emulated: a desktop-sized window whose logical size is the mode.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/common/box_view.h"
#include "platform/common/menu_view.h"
#include "platform/media/pixel_kernels.h"
#include "platform/sdl/monotonic_ms.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/twin_calls.h"

namespace plat::sdl {

State st;

// The largest whole multiple of the frame that fits is used when it fills at
// least nine tenths of the largest size that fits (it is sharper, and its
// changed rectangles alone can be pushed); a smaller one would leave the
// player a small picture in a big window, so the frame is scaled smoothly.
bool isWholeMultipleFit(int w, int h, int fw, int fh) {
  double fit = std::min(static_cast<double>(w) / fw, static_cast<double>(h) / fh);
  int whole = static_cast<int>(fit);
  return whole >= 1 && whole >= 0.9 * fit;
}

// Whole multiples are exact copies of every frame pixel, so changed
// rectangles alone can go to the window; a smooth scale blends neighbours
// and full screen keeps its mode's stretch: those copy the whole frame.
void fitFrameToWindow() {
  if (!st.renderer || !st.texture) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(st.renderer, &w, &h) != 0) w = h = 0;
  int fw = 0, fh = 0;
  SDL_RenderGetLogicalSize(st.renderer, &fw, &fh);
  st.fittedW = w;
  st.fittedH = h;
  bool whole = !st.fullScreen && fw > 0 && fh > 0 && isWholeMultipleFit(w, h, fw, fh);
  SDL_RenderSetIntegerScale(st.renderer, whole ? SDL_TRUE : SDL_FALSE);
  SDL_SetTextureScaleMode(st.texture,
                          whole || st.fullScreen ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  st.wholeMultiple = whole;
  markAllDirty();
}

namespace {

Rect clipTo(Rect r, int w, int h) {
  return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h)};
}

int frameW() { return st.fullScreen ? st.modeW : CLIENT_W; }
int frameH() { return st.fullScreen ? st.modeH : CLIENT_H + MENU_BAR_HEIGHT; }

// Picture, frame and texture at the sizes of the current mode.
bool resizeSurfaces() {
  int cw = st.fullScreen ? st.modeW : CLIENT_W, ch = st.fullScreen ? st.modeH : CLIENT_H;
  windowPictureChanged(st.presentMirror);
  if (!allocSurface(st.picture, cw, ch) || !allocSurface(st.frame, frameW(), frameH())) return false;
  if (st.texture) SDL_DestroyTexture(st.texture);
  st.texture = SDL_CreateTexture(st.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 frameW(), frameH());
  SDL_RenderSetLogicalSize(st.renderer, frameW(), frameH());
  st.dirtyBands.assign(
      static_cast<size_t>((frameH() + DIRTY_BAND_ROWS - 1) / DIRTY_BAND_ROWS) * DIRTY_BAND_PARTS,
      Rect{0, 0, 0, 0});
  fitFrameToWindow();
  relayoutMenu();
  markAllDirty();
  return st.texture != nullptr;
}

// The size of a new window: 1280 x 740, or scaled down to the usable part of
// the desktop (without the panels) when that is smaller. The frame a window
// manager adds is not known before the window is shown.
void initialWindowSize(int& w, int& h) {
  w = CLIENT_W;
  h = CLIENT_H + MENU_BAR_HEIGHT;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  double room = std::min(double(usable.w) / w, double(usable.h) / h);
  if (room >= 1.0 || room <= 0.0) return;
  w = std::max(1, static_cast<int>(w * room));
  h = std::max(1, static_cast<int>(h * room));
}

// Where a flush writes the frame's changed rectangles: the texture, which
// the renderer then copies onto the window's surface; or, at 1 x with the
// software renderer and no whole redraw due, straight onto that surface, one
// copy fewer. The texture then misses those rectangles until the next whole
// redraw, which uploads the whole frame first (markAllDirty marks it all).
struct UploadTarget {
  SDL_Surface* surface = nullptr;  // nullptr: the texture
  int offX = 0, offY = 0;          // where the frame lies on the surface
};

bool softwareRenderer() {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(st.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

UploadTarget uploadTarget() {
  UploadTarget t;
  float scale = 0.0f;
  SDL_RenderGetScale(st.renderer, &scale, nullptr);
  if (st.redrawAll || !st.wholeMultiple || scale != 1.0f || !softwareRenderer()) return t;
  SDL_Surface* s = SDL_GetWindowSurface(st.window);
  if (!s || !s->format || s->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(s)) return t;
  const int offX = (st.fittedW - st.frame.width) / 2, offY = (st.fittedH - st.frame.height) / 2;
  if (offX < 0 || offY < 0 || offX + st.frame.width > s->w || offY + st.frame.height > s->h) return t;
  return UploadTarget{s, offX, offY};
}

// Frame rectangle r into the target. Below the bar's rows, while no
// drop-down or box is up, the frame shows the picture alone: those rows come
// from the picture itself, not composed into the frame first.
void upload(Rect r, bool overlay, const UploadTarget& target) {
  void* pixels = nullptr;
  int pitch = 0;
  if (target.surface) {
    pitch = target.surface->pitch;
    pixels = static_cast<uint8_t*>(target.surface->pixels) + (target.offY + r.top) * pitch +
             (target.offX + r.left) * 4;
  } else {
    SDL_Rect sr{r.left, r.top, r.right - r.left, r.bottom - r.top};
    if (SDL_LockTexture(st.texture, &sr, &pixels, &pitch) != 0) return;
  }
  const int top = clientTop();
  auto sourceRow = [&](int y) {
    bool composed = overlay || y < MENU_BAR_HEIGHT || y - top >= st.picture.height;
    return composed ? st.frame.at(r.left, y) : st.picture.at(r.left, y - top);
  };
  const size_t rowBytes = static_cast<size_t>(r.right - r.left);
  for (int y = r.top; y < r.bottom; ++y) {
    const uint8_t* src = sourceRow(y);
    if (y + PREFETCH_ROWS_AHEAD < r.bottom) {
      prefetchSpan(sourceRow(y + PREFETCH_ROWS_AHEAD), 3 * rowBytes);
      prefetchSpan(static_cast<uint8_t*>(pixels) + (y + PREFETCH_ROWS_AHEAD - r.top) * pitch,
                   4 * rowBytes);
    }
    rowToXrgb(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + (y - r.top) * pitch), src,
              r.right - r.left);
  }
  if (!target.surface) SDL_UnlockTexture(st.texture);
}

// Copies the picture's part of frame rectangle r into the frame.
void composePicture(Rect r) {
  int top = clientTop();
  Rect src =
      clipTo(Rect{r.left, r.top - top, r.right, r.bottom - top}, st.picture.width, st.picture.height);
  if (isEmptyRect(src)) return;
  blitRect(st.frame, src.left, src.top + top, st.picture, src);
}

bool stripShown() { return st.fullScreen && st.stripVisible; }

// The window icon, drawn here: a pink star, lit from the upper left.
void setWindowIcon() {
  constexpr int N = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, N, N, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  for (int y = 0; y < N; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < N; ++x) {
      int hits = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
          hits += pointInStar(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4, 16, 17, 16, 6.5f) ? 1 : 0;
      float d = std::hypot(x + 0.5f - 14.0f, y + 0.5f - 13.0f) / 14.0f;  // light from the upper left
      uint32_t r = 255, g = static_cast<uint32_t>(std::clamp(200 - 110 * d, 80.0f, 200.0f)),
               b = static_cast<uint32_t>(std::clamp(230 - 60 * d, 150.0f, 230.0f));
      row[x] = static_cast<uint32_t>(hits * 255 / 16) << 24 | r << 16 | g << 8 | b;
    }
  }
  SDL_SetWindowIcon(st.window, icon);
  SDL_FreeSurface(icon);
}

// The game's pointer, drawn here: a pink arrow with a dark rim, tip at (1, 1).
bool insideArrow(float x, float y) {
  static const float px[] = {1, 1, 5.5f, 9, 12, 8.5f, 14.5f};
  static const float py[] = {1, 20, 15.5f, 23, 21.5f, 14.5f, 14.5f};
  constexpr int n = 7;
  bool in = false;
  for (int i = 0, j = n - 1; i < n; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
      in = !in;
  return in;
}

void makeGameCursor() {
  constexpr int N = 24;
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, N, N, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!img) return;
  for (int y = 0; y < N; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(img->pixels) + y * img->pitch);
    for (int x = 0; x < N; ++x) {
      bool in = insideArrow(x + 0.5f, y + 0.5f);
      bool rim = !in && (insideArrow(x - 0.5f, y + 0.5f) || insideArrow(x + 1.5f, y + 0.5f) ||
                         insideArrow(x + 0.5f, y - 0.5f) || insideArrow(x + 0.5f, y + 1.5f));
      uint32_t shade = static_cast<uint32_t>(std::clamp(235 - 5 * (x + y), 150, 235));
      row[x] = in ? 0xFFFF0000u | shade / 2 << 8 | shade : rim ? 0xFF501E46u : 0;
    }
  }
  st.gameCursor = SDL_CreateColorCursor(img, 1, 1);
  SDL_FreeSurface(img);
}

}  // namespace

void usePointer(bool overPicture) {
  if (!st.sdlReady) return;
  SDL_Cursor* want = overPicture && st.gameCursor ? st.gameCursor : SDL_GetDefaultCursor();
  if (want && SDL_GetCursor() != want) SDL_SetCursor(want);
}

namespace {

// SDL's invisible drivers (offscreen, dummy) only when SDL_VIDEODRIVER names them.
bool videoDriverMayBeUsed(const char* driver) {
  if (!driver) return false;
  if (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0) return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && SDL_strstr(asked, driver) != nullptr;
}

}  // namespace

bool ensureSdl() {
  if (st.sdlReady) return true;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A window left on the title screen lets the display sleep, as any other
  // desktop window does (SDL would hold the screen saver off).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SIGINT, SIGTERM and SIGHUP close the window through the game's
  // shutdown, which saves.
  watchSignals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "sorabeni: cannot start SDL video: %s\n", SDL_GetError());
    return false;
  }
  // Without a display SDL falls back on its offscreen driver: the game would
  // run on unseen, holding its lock. Only a driver asked for by name is taken.
  if (!videoDriverMayBeUsed(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr,
                 "sorabeni: no display can be opened (DISPLAY is \"%s\"): start the game on a desktop\n",
                 SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "");
    SDL_Quit();
    return false;
  }
  SDL_StopTextInput();
  watchEvents();
  // On X11 the window surface under the software renderer is then X's own
  // shared-memory image; otherwise SDL puts an OpenGL renderer under it
  // (a software rasteriser under Xvfb), which costs CPU on every present.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  watchHitKeys();
  // This thread paces the frames and presents them: it asks to run ahead of
  // background work where the desktop allows it (a nice level, or through
  // RealtimeKit), and runs as it is where nothing does.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
  st.sdlReady = true;
  startPads();
  return true;
}

// The audio device opens once the window has shown its first picture: where
// the first driver fails, SDL can wait a long moment before the next, and
// nothing plays before the window is there.
void ensureAudio() {
  if (st.audioTried || !st.sdlReady) return;
  st.audioTried = true;
  st.audioOpen = sdlAudioOpen();
}

int clientTop() { return st.fullScreen ? 0 : MENU_BAR_HEIGHT; }

bool overlayUp() { return st.box != nullptr || (st.menuState.active && st.menuState.open); }

namespace {

// Rectangles of a band less than this apart are one: a gap this small costs
// less to copy than another rectangle does.
constexpr int MERGE_GAP = 32;

bool near(const Rect& a, const Rect& b) {
  return a.left <= b.right + MERGE_GAP && b.left <= a.right + MERGE_GAP;
}

// Adds r to the band's rectangles: united with those near it, else in a free
// place, else with the one whose union with it is narrowest.
void addToBand(Rect* parts, Rect r) {
  for (bool merged = true; merged;) {
    merged = false;
    for (int k = 0; k < DIRTY_BAND_PARTS; ++k)
      if (!isEmptyRect(parts[k]) && near(parts[k], r)) {
        r = uniteRects(r, parts[k]);
        parts[k] = Rect{0, 0, 0, 0};
        merged = true;
      }
  }
  int place = -1, narrowest = 0;
  for (int k = 0; k < DIRTY_BAND_PARTS; ++k) {
    if (isEmptyRect(parts[k])) {
      parts[k] = r;
      return;
    }
    Rect u = uniteRects(parts[k], r);
    if (place < 0 || u.right - u.left < narrowest) place = k, narrowest = u.right - u.left;
  }
  Rect u = uniteRects(parts[place], r);
  parts[place] = Rect{0, 0, 0, 0};
  addToBand(parts, u);
}

}  // namespace

void markDirty(Rect r) {
  r = clipTo(r, st.frame.width, st.frame.height);
  if (isEmptyRect(r)) return;
  int bands = static_cast<int>(st.dirtyBands.size()) / DIRTY_BAND_PARTS;
  int last = std::min((r.bottom - 1) / DIRTY_BAND_ROWS, bands - 1);
  for (int b = r.top / DIRTY_BAND_ROWS; b <= last; ++b) {
    int top = b * DIRTY_BAND_ROWS;
    Rect part{r.left, std::max(r.top, top), r.right, std::min(r.bottom, top + DIRTY_BAND_ROWS)};
    addToBand(&st.dirtyBands[static_cast<size_t>(b) * DIRTY_BAND_PARTS], part);
  }
}

void markAllDirty() {
  markDirty(Rect{0, 0, st.frame.width, st.frame.height});
  st.redrawAll = true;
  st.barDirty = true;
}

void relayoutMenu() {
  if (st.fullScreen)
    layoutMenu(st.menu, MENU_STRIP_WIDTH, st.modeW, st.modeH);
  else
    layoutMenu(st.menu, MENU_BAR_WIDTH, CLIENT_W, CLIENT_H + MENU_BAR_HEIGHT);
}

namespace {

// SORABENI_FIRST_FRAME=1 prints when the first picture reached the screen,
// for start-up timing from outside.
const double processStartMs = monotonicMs();

void reportFirstFrame() {
  const char* want = SDL_getenv("SORABENI_FIRST_FRAME");
  if (!want || SDL_strcmp(want, "1") != 0) return;
  const double now = monotonicMs();
  std::fprintf(stderr, "sorabeni: first frame %.1f ms after start (monotonic %.3f s)\n",
               now - processStartMs, now / 1000.0);
}

bool anyDirty() {
  for (const Rect& r : st.dirtyBands)
    if (!isEmptyRect(r)) return true;
  return false;
}

// The window's pixels of frame rectangle r at the current whole multiple,
// one frame pixel wider on every side (so rounding never leaves an edge
// out), clipped to the window.
SDL_Rect onWindow(Rect r) {
  float scale = 1.0f;
  SDL_RenderGetScale(st.renderer, &scale, nullptr);
  int k = std::max(1, static_cast<int>(scale + 0.5f));
  int offX = (st.fittedW - st.frame.width * k) / 2, offY = (st.fittedH - st.frame.height * k) / 2;
  int left = std::max(0, offX + (r.left - 1) * k), top = std::max(0, offY + (r.top - 1) * k);
  int right = std::min(st.fittedW, offX + (r.right + 1) * k);
  int bottom = std::min(st.fittedH, offY + (r.bottom + 1) * k);
  return SDL_Rect{left, top, right - left, bottom - top};
}

// The changed rectangles to the window's surface (unless the upload wrote
// them there itself) and from there to the screen: with the software
// renderer the surface is the window's own framebuffer, so only those
// rectangles need pushing.
void presentChanged(bool onSurfaceAlready) {
  std::vector<SDL_Rect>& out = st.presentRects;
  out.clear();
  for (const Rect& r : st.dirtyBands) {
    if (isEmptyRect(r)) continue;
    SDL_Rect sr{r.left, r.top, r.right - r.left, r.bottom - r.top};
    if (!onSurfaceAlready) SDL_RenderCopy(st.renderer, st.texture, &sr, &sr);
    out.push_back(onWindow(r));
  }
  if (!softwareRenderer() || (!onSurfaceAlready && SDL_RenderFlush(st.renderer) != 0) ||
      SDL_UpdateWindowSurfaceRects(st.window, out.data(), static_cast<int>(out.size())) != 0)
    SDL_RenderPresent(st.renderer);
}

}  // namespace

void flush(bool force) {
  if (!st.window || !st.shown || !st.texture || displayLost() || windowGone()) return;
  bool overlay = overlayUp();
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(st.renderer, &outW, &outH) == 0 &&
      (outW != st.fittedW || outH != st.fittedH))
    fitFrameToWindow();  // resized (in whichever loop the event came)
  if (!st.barDirty && !anyDirty()) return;
  uint32_t now = tickMs();
  if (!force && static_cast<uint32_t>(now - st.lastFlush) < FLUSH_INTERVAL_MS) return;
  st.lastFlush = now;
  Rect bar{0, 0, std::min(st.menu.barWidth, st.frame.width), MENU_BAR_HEIGHT};
  if (overlay) markDirty(Rect{0, 0, st.frame.width, st.frame.height});
  if (st.fullScreen && st.barDirty) markDirty(bar);  // the strip appeared or went
  bool barInDirty = false;
  for (const Rect& r : st.dirtyBands) {
    composePicture(overlay ? r : clipTo(r, st.frame.width, MENU_BAR_HEIGHT));  // see upload
    barInDirty = barInDirty || !isEmptyRect(clipTo(r, bar.right, bar.bottom));
  }
  if ((!st.fullScreen || stripShown()) && (st.barDirty || barInDirty)) {
    drawMenuBar(st.frame, st.menu, st.menuState);
    markDirty(bar);
  }
  if (overlay) {
    drawMenuPopups(st.frame, st.menu, st.menuState);
    if (st.box) drawBox(st.frame, *st.box);
  }
  st.barDirty = false;
  const UploadTarget target = uploadTarget();
  for (const Rect& r : st.dirtyBands)
    if (!isEmptyRect(r)) upload(r, overlay, target);
  // At a whole multiple the window's surface keeps what it showed: only the
  // changed part is copied. Otherwise the whole frame, between black bars.
  if (!st.wholeMultiple || st.redrawAll) {
    SDL_SetRenderDrawColor(st.renderer, 0, 0, 0, 255);
    SDL_RenderClear(st.renderer);
    SDL_RenderCopy(st.renderer, st.texture, nullptr, nullptr);
    SDL_RenderPresent(st.renderer);
  } else {
    presentChanged(target.surface != nullptr);
  }
  st.redrawAll = false;
  std::fill(st.dirtyBands.begin(), st.dirtyBands.end(), Rect{0, 0, 0, 0});
  if (!st.presented) reportFirstFrame();
  st.presented = true;
}

}  // namespace plat::sdl

namespace plat {

using sdl::st;

bool createMainWindow(const char* titleSjis, const MenuItemSpec* items, int count) {
  if (st.window) return true;
  if (!sdl::ensureSdl()) return false;
  std::string title = sjisToUtf8(titleSjis);
  int w = 0, h = 0;
  sdl::initialWindowSize(w, h);
  st.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!st.window) {
    std::fprintf(stderr, "sorabeni: cannot create the window: %s\n", SDL_GetError());
    return false;
  }
  st.renderer = SDL_CreateRenderer(st.window, -1, SDL_RENDERER_SOFTWARE);
  if (!st.renderer) {
    std::fprintf(stderr, "sorabeni: cannot create the renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(st.window);
    st.window = nullptr;
    return false;
  }
  sdl::watchDisplay(st.window);
  sdl::setWindowIcon();
  sdl::makeGameCursor();
  buildMenu(st.menu, items, count);
  if (!sdl::resizeSurfaces()) return false;
  st.windowExists = true;
  return true;
}

void showMainWindow() {
  if (!st.window || !st.windowExists) return;
  sdl::waitingForServer(SDL_ShowWindow, st.window);
  SDL_RaiseWindow(st.window);
  SDL_SetWindowInputFocus(st.window);  // without a window manager nobody else gives it
  st.shown = true;
  st.queue.invalidate();
  sdl::markAllDirty();
  sdl::flush(true);  // the window's first picture before the audio device
  sdl::ensureAudio();
}

void invalidateWindow() {
  if (st.windowExists) st.queue.invalidate();
}

void updateWindow() {
  if (!st.windowExists || !st.queue.paintPending()) return;
  st.queue.validate();
  dispatchMessage(Msg{MsgKind::Paint, 0, 0});
}

void destroyMainWindow() {
  if (!st.windowExists) return;
  dispatchMessage(Msg{MsgKind::Destroy, 0, 0});
  st.windowExists = false;
  st.queue.windowDestroyed();
  st.closeQueued = false;
  sdl::waitingForServer(SDL_HideWindow, st.window);
  st.shown = false;
}

bool mainWindowExists() { return st.windowExists; }

Size clientSize() {
  return st.fullScreen ? Size{st.modeW, st.modeH} : Size{sdl::CLIENT_W, sdl::CLIENT_H};
}

// Only the pixels that differ from what the window holds are copied and
// marked: a screen redrawn whole each frame costs what changed in it, and a
// present that names its changes looks only there.
namespace {

void copyChanges(const Surface& src, Rect srcRect, int dstX, int dstY) {
  auto changed = [](void*, int y, int x0, int x1) {
    int top = sdl::clientTop();
    sdl::markDirty(Rect{x0, y + top, x1, y + top + 1});
  };
  blitRectChanges(st.picture, dstX, dstY, src, srcRect, changed, nullptr);
}

}  // namespace

void presentToWindow(const Surface& src, Rect srcRect, int dstX, int dstY) {
  if (!st.windowExists || st.picture.pixels.empty()) return;
  presentMayCopyChangesOnly(st.presentMirror, src, srcRect, dstX, dstY, false);
  copyChanges(src, srcRect, dstX, dstY);
}

void presentChangesToWindow(const Surface& src, Rect srcRect, int dstX, int dstY, const Rect* changed,
                            int count) {
  if (!st.windowExists || st.picture.pixels.empty()) return;
  if (!presentMayCopyChangesOnly(st.presentMirror, src, srcRect, dstX, dstY, true)) {
    copyChanges(src, srcRect, dstX, dstY);
    return;
  }
  for (int k = 0; k < count; ++k)
    copyChanges(src, changed[k], dstX + changed[k].left - srcRect.left,
                dstY + changed[k].top - srcRect.top);
}

void fillWindowRect(Rect r, uint32_t colorRef) {
  if (!st.windowExists || st.picture.pixels.empty()) return;
  windowPictureChanged(st.presentMirror);
  fillRect(st.picture, r, colorRef);
  int top = sdl::clientTop();
  sdl::markDirty(Rect{r.left, r.top + top, r.right, r.bottom + top});
}

DisplayMode desktopMode() {
  SDL_DisplayMode dm{};
  if (!sdl::ensureSdl() || SDL_GetDesktopDisplayMode(0, &dm) != 0)
    return DisplayMode{1920, 1080, 24, 60};
  int bpp = static_cast<int>(SDL_BITSPERPIXEL(dm.format));
  return DisplayMode{dm.w, dm.h, bpp > 0 ? bpp : 24, dm.refresh_rate};
}

bool enterFullScreenMode(int w, int h) {
  if (!st.window || w <= 0 || h <= 0) return false;
  DisplayMode d = desktopMode();
  if (w > d.w || h > d.h) return false;  // the display must hold the whole mode
  if (!st.fullScreen) {
    SDL_GetWindowPosition(st.window, &st.savedX, &st.savedY);
    SDL_GetWindowSize(st.window, &st.savedW, &st.savedH);
    st.savedPosition = true;
  }
  // First a borderless window over the whole display: that is all there is
  // without a window manager (Xvfb), which ignores the full-screen request.
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) == 0) {
    SDL_SetWindowBordered(st.window, SDL_FALSE);
    SDL_SetWindowPosition(st.window, bounds.x, bounds.y);
    SDL_SetWindowSize(st.window, bounds.w, bounds.h);
  }
  if (SDL_SetWindowFullscreen(st.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_SetWindowBordered(st.window, SDL_TRUE);
    SDL_SetWindowSize(st.window, st.savedW, st.savedH);
    SDL_SetWindowPosition(st.window, st.savedX, st.savedY);
    return false;
  }
  st.fullScreen = true;
  st.modeW = w;
  st.modeH = h;
  st.stripVisible = false;
  closeMenu(st.menuState);
  sdl::resizeSurfaces();
  st.queue.invalidate();
  return true;
}

void leaveFullScreenMode() {
  if (!st.window || !st.fullScreen) return;
  SDL_SetWindowFullscreen(st.window, 0);
  SDL_SetWindowBordered(st.window, SDL_TRUE);
  st.fullScreen = false;
  st.stripVisible = false;
  closeMenu(st.menuState);
  // Back to the size the player had (the default when never windowed).
  if (st.savedW > 0 && st.savedH > 0)
    SDL_SetWindowSize(st.window, st.savedW, st.savedH);
  else
    SDL_SetWindowSize(st.window, sdl::CLIENT_W, sdl::CLIENT_H + MENU_BAR_HEIGHT);
  if (st.savedPosition) SDL_SetWindowPosition(st.window, st.savedX, st.savedY);
  sdl::resizeSurfaces();
  st.queue.invalidate();
}

void centreOnDesktop() {
  if (!st.window || st.fullScreen) return;
  SDL_Rect desk{};
  if (SDL_GetDisplayBounds(0, &desk) != 0) {
    SDL_SetWindowPosition(st.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  // Centred on the desktop, but never with the top or the left (the title
  // and the menu bar) off it: on a small desktop the window hangs off the
  // right and the bottom instead. Frame sizes are known only where a
  // window manager has framed the window already; else they count as 0.
  int w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowSize(st.window, &w, &h);
  if (SDL_GetWindowBordersSize(st.window, &top, &left, &bottom, &right) != 0) top = left = 0;
  int x = std::max(desk.x + (desk.w - w) / 2, desk.x + left);
  int y = std::max(desk.y + (desk.h - h) / 2, desk.y + top);
  SDL_SetWindowPosition(st.window, x, y);
}

int menuBarHeight() { return MENU_BAR_HEIGHT; }

void setMenuStripVisible(bool shown) {
  if (st.stripVisible == shown) return;
  st.stripVisible = shown;
  if (!shown) st.menuState.hover = -1;
  if (st.fullScreen) st.barDirty = true;
}

void checkMenuItem(int id, bool checked) {
  if (setMenuItemChecked(st.menu, id, checked)) st.barDirty = true;
}

void enableMenuItem(int id, bool enabled) {
  if (setMenuItemEnabled(st.menu, id, enabled)) st.barDirty = true;
}

void showCursor() {
  if (st.sdlReady && SDL_ShowCursor(SDL_QUERY) != SDL_ENABLE) SDL_ShowCursor(SDL_ENABLE);
}

void noteButtons(const Rect*, int, int) {}
void noteFocus(int) {}
bool withholdEntry(const char*) { return false; }
void noteWaitingForPlayer(bool) {}

}  // namespace plat
