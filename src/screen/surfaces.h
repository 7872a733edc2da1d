// The surface table: 100 numbered off-screen pictures (24-bit, blue-green-red,
// rows bottom-up, rows padded to a multiple of 4 pixels), their creation and
// deletion, fills, rectangle copies (plain, mask-weighted, stretched), the two
// tone operations and presentation to the window. Slot 0 is what the window
// shows; 1 to 3 are standing helpers of the screen's size.
#pragma once

#include <cstdint>

#include "platform/media/pixels.h"

constexpr int SURFACE_SLOTS = 100;

// True while the slot holds a surface (reserved ones included).
bool surfaceExists(int slot);
// The slot's surface to read, or nullptr when the slot is out of range or empty.
const plat::Surface* surfaceAt(int slot);

// The one way to write a slot's pixels outside the functions below: the
// writer gives the slot's surface (false when the slot is out of range or
// empty) and, when it goes out of scope, counts `area` (which may reach
// outside the surface) as written, so that the write tracking
// (screen/write_tracking.h) knows what a whole copy or a present must take.
// Without an area the whole surface counts as written.
class SurfaceWriter {
 public:
  SurfaceWriter(int slot, plat::Rect area);
  explicit SurfaceWriter(int slot);
  ~SurfaceWriter();
  SurfaceWriter(const SurfaceWriter&) = delete;
  SurfaceWriter& operator=(const SurfaceWriter&) = delete;

  explicit operator bool() const { return surface_ != nullptr; }
  plat::Surface& operator*() const { return *surface_; }
  plat::Surface* operator->() const { return surface_; }

 private:
  int slot_;
  bool whole_;
  plat::Rect area_;
  plat::Surface* surface_;
};

void initScreen(int slot, int w, int h);  // same size: kept, pixels included; else replaced
// initScreen whose black pixels are made at the slot's first use (through
// surfaceAt or a SurfaceWriter): the standing slots cost nothing before the
// window's first picture.
void reserveScreen(int slot, int w, int h);
void deleteScreen(int slot);
void paintScreen(int slot, uint32_t colour, plat::Rect rect);  // colour 0x00BBGGRR
// Copies rect of source to (x, y) of dest; with mask != 0 each channel becomes
// (source x A + dest x (256 - A)) / 256, A the mask's red byte at the source position.
void copyMaskRectMain(int source, int mask, plat::Rect rect, int dest, int x, int y);
void copyStretchRect(plat::Rect src, plat::Rect dst);  // slot 3 into slot 0, nearest
void darkenRect(int slot, plat::Rect rect, int percent);
void tintRectBlue(plat::Rect rect);  // slot 1: red and green halved, blue halfway to 255
void updateScreenRect(plat::Rect dst, int slot, plat::Rect src);
void updateScreen(int slot, plat::Rect rect);
void paintWindow();     // the whole of slot 0 at the screen offset (window repaint)
void shutdownScreen();  // deletes every surface (window destruction)

// Where a present lands: the source rectangle of the slot and the window
// position (without the letterbox offset) after both clips. False when
// nothing is left to copy.
bool clipPresent(plat::Rect dst, int slotW, int slotH, plat::Rect src, plat::Rect& srcOut, int& dstX,
                 int& dstY);
