// The surface table's operations (its storage is screen/surface_store.cpp):
// creation, deletion, the writer that reports what it writes,
// fills, plain and mask-weighted copies, the stretch of slot 3 into slot 0,
// the two tone operations and presentation at the letterbox offset. Every
// pixel loop is clipped to the real sizes of all surfaces it touches, so a
// picture of an unexpected size never makes it read or write outside one.
// Every write tells the write tracking what it may have changed, and a copy
// of a whole slot into one of its size goes through it.
#include "screen/surfaces.h"
#include "screen/test_hooks.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "screen/surface_slots.h"
#include "screen/surface_store.h"
#include "screen/write_tracking.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"
#include "shell/waits.h"

namespace {

PresentObserver presentObserver = nullptr;

void scrError(const char* text) { showErrorBox("SCR Error", text); }

void scrErrorSlot(const char* format, int slot) {
  char text[64];
  std::snprintf(text, sizeof text, format, slot);
  scrError(text);
}

bool clipToSurface(const plat::Surface& s, plat::Rect& r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, s.width);
  r.bottom = std::min(r.bottom, s.height);
  return r.left < r.right && r.top < r.bottom;
}

// (source x A + destination x (256 - A)) / 256 per channel, A the mask's red
// byte at the source position. The caller has clipped rect to source and
// mask, and (x, y) with the rectangle's size to the destination.
void blendThroughMask(const plat::Surface& src, const plat::Surface& mask, plat::Rect r,
                      plat::Surface& dst, int x, int y) {
  int w = r.right - r.left;
  for (int j = 0; j < r.bottom - r.top; ++j) {
    const uint8_t* s = src.at(r.left, r.top + j);
    const uint8_t* m = mask.at(r.left, r.top + j);
    uint8_t* d = dst.at(x, y + j);
    for (int i = 0; i < w; ++i, s += 3, m += 3, d += 3) {
      int a = m[2];
      d[0] = static_cast<uint8_t>((s[0] * a + d[0] * (256 - a)) >> 8);
      d[1] = static_cast<uint8_t>((s[1] * a + d[1] * (256 - a)) >> 8);
      d[2] = static_cast<uint8_t>((s[2] * a + d[2] * (256 - a)) >> 8);
    }
  }
}

// A copy of the rectangle of s as a surface of its own, at the same
// coordinates (so the caller's rectangle stays valid).
plat::Surface snapshotOf(const plat::Surface& s, plat::Rect r) {
  plat::Surface copy;
  copy.width = s.width;
  copy.height = s.height;
  copy.pitch = s.pitch;
  copy.pixels.assign(s.pixels.size(), 0);
  plat::blitRect(copy, r.left, r.top, s, r);
  return copy;
}

}  // namespace

bool surfaceExists(int slot) { return storedSlot(slot) != nullptr; }

const plat::Surface* surfaceAt(int slot) { return readySlot(slot); }

SurfaceWriter::SurfaceWriter(int slot, plat::Rect area)
    : slot_(slot), whole_(false), area_(area), surface_(readySlot(slot)) {}

SurfaceWriter::SurfaceWriter(int slot) : slot_(slot), whole_(true), area_{}, surface_(readySlot(slot)) {}

SurfaceWriter::~SurfaceWriter() {
  if (!surface_) return;
  if (whole_)
    noteSurfaceRewritten(slot_);
  else
    noteSurfaceWrite(slot_, area_);
}

void initScreen(int slot, int w, int h) {
  if (slot < 0 || slot >= SURFACE_SLOTS) return;
  const plat::Surface* s = storedSlot(slot);
  if (s && s->width == w && s->height == h) return;
  // A size below one pixel can never be created; refusing it here keeps a
  // bad picture size from ending the program through the creation failure.
  if (w < 1 || h < 1) {
    scrError("initScreen");
    return;
  }
  deleteScreen(slot);
  createSlotPixels(slot, w, h);
}

void reserveScreen(int slot, int w, int h) {
  if (slot < 0 || slot >= SURFACE_SLOTS) return;
  const plat::Surface* s = storedSlot(slot);
  if (s && s->width == w && s->height == h) return;
  if (!plat::surfaceSizeFits(w, h)) return initScreen(slot, w, h);  // which reports it
  deleteScreen(slot);
  reserveSlot(slot, w, h);  // the pixels come with the first use
}

void deleteScreen(int slot) {
  if (!storedSlot(slot)) return;
  forgetSurfaceMirrors(slot);
  releaseSlot(slot);
}

void shutdownScreen() {
  for (int slot = 0; slot < SURFACE_SLOTS; ++slot) deleteScreen(slot);
}

void paintScreen(int slot, uint32_t colour, plat::Rect rect) {
  if (drawingStopped()) return;
  SurfaceWriter s(slot, rect);
  if (!s) {
    scrError("paintScreen");
    return;
  }
  plat::fillRect(*s, rect, colour);
}

void copyMaskRectMain(int source, int mask, plat::Rect r, int dest, int x, int y) {
  if (drawingStopped()) return;
  const plat::Surface* src = surfaceAt(source);
  if (!src) return scrErrorSlot("copyMaskRectMain(source=%d)", source);
  const plat::Surface* dst = surfaceAt(dest);  // written below, once clipped
  if (!dst) return scrErrorSlot("copyMaskRectMain(dest=%d)", dest);
  const plat::Surface* msk = nullptr;
  if (mask != 0) {
    msk = surfaceAt(mask);
    if (!msk) return scrErrorSlot("copyMaskRectMain(mask=%d)", mask);
  }
  // Clip to the source (and to the mask, which is read at source positions).
  if (r.left < 0) {
    x -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    y -= r.top;
    r.top = 0;
  }
  r.right = std::min(r.right, src->width);
  r.bottom = std::min(r.bottom, src->height);
  if (msk) {
    r.right = std::min(r.right, msk->width);
    r.bottom = std::min(r.bottom, msk->height);
  }
  if (r.left >= r.right || r.top >= r.bottom) return;
  // Clip to the destination.
  if (x < 0) {
    r.left -= x;
    x = 0;
  }
  if (y < 0) {
    r.top -= y;
    y = 0;
  }
  if (x + (r.right - r.left) > dst->width) r.right = r.left + (dst->width - x);
  if (y + (r.bottom - r.top) > dst->height) r.bottom = r.top + (dst->height - y);
  if (r.left >= r.right || r.top >= r.bottom) return;
  if (!msk && src != dst && x == 0 && y == 0 && r.left == 0 && r.top == 0 && r.right == dst->width &&
      r.bottom == dst->height && src->width == dst->width && src->height == dst->height) {
    copyWholeSurface(source, dest);
    return;
  }
  SurfaceWriter out(dest, plat::Rect{x, y, x + (r.right - r.left), y + (r.bottom - r.top)});
  if (!msk) {
    plat::blitRect(*out, x, y, *src, r);
    return;
  }
  // Blending into the surface it reads from behaves as if through a temporary.
  plat::Surface srcCopy, maskCopy;
  if (src == dst) {
    srcCopy = snapshotOf(*src, r);
    src = &srcCopy;
  }
  if (msk == dst) {
    maskCopy = snapshotOf(*msk, r);
    msk = &maskCopy;
  }
  blendThroughMask(*src, *msk, r, *out, x, y);
}

void copyStretchRect(plat::Rect src, plat::Rect dst) {
  if (drawingStopped()) return;
  const plat::Surface* from = surfaceAt(STRETCH_SURFACE);
  if (!from) return scrErrorSlot("copyStretchRect(source=%d)", 3);
  SurfaceWriter to(BACK_BUFFER, dst);
  if (!to) return scrErrorSlot("copyStretchRect(dest=%d)", 0);
  if (!clipToSurface(*from, src)) return;
  plat::stretchRectNearest(*to, dst, *from, src);
}

void darkenRect(int slot, plat::Rect rect, int percent) {
  if (drawingStopped()) return;
  SurfaceWriter s(slot, rect);
  if (!s) return;  // a missing slot has no pixels to darken: nothing happens
  if (!clipToSurface(*s, rect)) return;
  int f = percent * 256 / 100;
  for (int y = rect.top; y < rect.bottom; ++y) {
    uint8_t* p = s->at(rect.left, y);
    for (int i = 0; i < (rect.right - rect.left) * 3; ++i) p[i] = static_cast<uint8_t>(p[i] * f / 256);
  }
}

void tintRectBlue(plat::Rect rect) {
  if (drawingStopped()) return;
  SurfaceWriter s(SECOND_SURFACE, rect);
  if (!s || !clipToSurface(*s, rect)) return;
  for (int y = rect.top; y < rect.bottom; ++y) {
    uint8_t* p = s->at(rect.left, y);
    for (int x = rect.left; x < rect.right; ++x, p += 3) {
      p[0] = static_cast<uint8_t>((p[0] + 255) / 2);
      p[1] = static_cast<uint8_t>(p[1] / 2);
      p[2] = static_cast<uint8_t>(p[2] / 2);
    }
  }
}

bool clipPresent(plat::Rect dst, int slotW, int slotH, plat::Rect src, plat::Rect& srcOut, int& dstX,
                 int& dstY) {
  // Clip the source to the slot; the destination follows.
  if (src.left < 0) {
    dst.left -= src.left;
    src.left = 0;
  }
  if (src.top < 0) {
    dst.top -= src.top;
    src.top = 0;
  }
  if (src.right > slotW) {
    dst.right -= src.right - slotW;
    src.right = slotW;
  }
  if (src.bottom > slotH) {
    dst.bottom -= src.bottom - slotH;
    src.bottom = slotH;
  }
  if (src.left >= src.right || src.top >= src.bottom) return false;
  if (dst.left >= dst.right || dst.top >= dst.bottom) return false;
  // Clip the destination to the screen; the source follows.
  if (dst.left < 0) {
    src.left -= dst.left;
    dst.left = 0;
  }
  if (dst.top < 0) {
    src.top -= dst.top;
    dst.top = 0;
  }
  int w = std::min(dst.right, SCREEN_W) - dst.left;
  int h = std::min(dst.bottom, SCREEN_H) - dst.top;
  // The copy reads w x h from the slot at the source corner: keep it inside.
  w = std::min(w, slotW - src.left);
  h = std::min(h, slotH - src.top);
  if (w <= 0 || h <= 0) return false;
  srcOut = {src.left, src.top, src.left + w, src.top + h};
  dstX = dst.left;
  dstY = dst.top;
  return true;
}

// A present of a whole slot names what changed in it since its last whole
// present, so that the backend compares only that.
static void present(int slot, const plat::Surface& s, plat::Rect dst, plat::Rect src) {
  plat::Rect from;
  int x = 0, y = 0;
  if (!clipPresent(dst, s.width, s.height, src, from, x, y)) return;
  static std::vector<plat::Rect> changed;
  bool whole = from.left == 0 && from.top == 0 && from.right == s.width && from.bottom == s.height;
  if (whole && takeChangesSincePresent(slot, changed))
    plat::presentChangesToWindow(s, from, x + screenOffsetX, y + screenOffsetY, changed.data(),
                                 static_cast<int>(changed.size()));
  else
    plat::presentToWindow(s, from, x + screenOffsetX, y + screenOffsetY);
  if (presentObserver) presentObserver(slot, from, x, y);
}

void updateScreenRect(plat::Rect dst, int slot, plat::Rect src) {
  if (drawingStopped()) return;
  const plat::Surface* s = surfaceAt(slot);
  if (!s) return scrError("updateScreenRect");
  present(slot, *s, dst, src);
}

void updateScreen(int slot, plat::Rect rect) {
  if (drawingStopped()) return;
  if (!surfaceAt(slot)) return scrError("updateScreen");
  updateScreenRect(rect, slot, rect);
}

void paintWindow() {
  if (drawingStopped()) return;
  const plat::Surface* s = surfaceAt(BACK_BUFFER);
  if (!s) return;
  present(0, *s, screenRect, screenRect);
}

void setPresentObserver(PresentObserver observer) { presentObserver = observer; }

const plat::Surface& storedSurface(int slot) {
  static const plat::Surface none;
  const plat::Surface* s = storedSlot(slot);
  return s ? *s : none;
}

plat::Surface& untrackedSurface(int slot) { return *storedSlot(slot); }
