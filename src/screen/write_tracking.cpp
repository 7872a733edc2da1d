// The mirrors of the surface table: which slot was last made a whole copy of
// which, and the cells written in either since. A write marks every mirror
// its slot is part of; a whole copy between the two slots of a mirror copies
// its marked cells and clears them. Marking more than was written is always
// safe; the cells of a slot are the same in all its mirrors, since both
// slots of a mirror have one size. It stands on the surface store alone, and
// the surface table's operations (screen/surfaces.cpp) stand on both.
#include "screen/write_tracking.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen/surface_store.h"

namespace {

constexpr int MAX_MIRRORS = 8;

// One band of rows: bit c (of the words in order) = cell column c may differ.
constexpr int BAND_WORDS = TRACKED_COLUMN_CELLS / 64;
struct BandMarks {
  uint64_t words[BAND_WORDS] = {};
  bool operator==(const BandMarks& o) const {
    for (int w = 0; w < BAND_WORDS; ++w)
      if (words[w] != o.words[w]) return false;
    return true;
  }
  BandMarks& operator|=(const BandMarks& o) {
    for (int w = 0; w < BAND_WORDS; ++w) words[w] |= o.words[w];
    return *this;
  }
};
constexpr BandMarks NO_MARKS{};
constexpr BandMarks ALL_MARKED = [] {
  BandMarks all;
  for (uint64_t& w : all.words) w = ~uint64_t(0);
  return all;
}();

struct Mirror {
  int dest = -1, source = -1;  // dest equals source outside the marked cells; -1: unused
  uint32_t lastUse = 0;        // for giving the least recently copied one up
  int width = 0, height = 0, cellW = 1;
  std::vector<BandMarks> bands;  // per band of rows
};

Mirror mirrors[MAX_MIRRORS];
int mirrorsInUse = 0;  // 0: every write returns at once
uint32_t useClock = 0;

bool involves(const Mirror& m, int slot) {
  return m.source >= 0 && (m.dest == slot || m.source == slot);
}

// Cell columns c0 .. c1 (0 <= c0 <= c1 < TRACKED_COLUMN_CELLS).
BandMarks columnBits(int c0, int c1) {
  BandMarks b;
  for (int w = 0; w < BAND_WORDS; ++w) {
    int lo = std::max(c0 - 64 * w, 0), hi = std::min(c1 - 64 * w, 63);
    if (lo > hi) continue;
    uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
    b.words[w] = upTo & ~((uint64_t(1) << lo) - 1);
  }
  return b;
}

// The first marked (or, with marked false, unmarked) column from c on;
// TRACKED_COLUMN_CELLS when there is none.
int nextColumn(const BandMarks& b, int c, bool marked) {
  for (int w = c / 64; w < BAND_WORDS; ++w) {
    uint64_t bits = marked ? b.words[w] : ~b.words[w];
    if (w == c / 64) bits &= ~uint64_t(0) << (c % 64);
    if (bits) return 64 * w + __builtin_ctzll(bits);
  }
  return TRACKED_COLUMN_CELLS;
}

void mark(Mirror& m, plat::Rect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, m.width);
  r.bottom = std::min(r.bottom, m.height);
  if (r.left >= r.right || r.top >= r.bottom) return;
  BandMarks bits = columnBits(r.left / m.cellW, (r.right - 1) / m.cellW);
  for (int b = r.top / TRACKED_BAND_ROWS; b <= (r.bottom - 1) / TRACKED_BAND_ROWS; ++b)
    m.bands[b] |= bits;
}

void release(Mirror& m) {
  if (m.source < 0) return;
  m.dest = m.source = -1;
  --mirrorsInUse;
}

Mirror* findMirror(int source, int dest) {
  for (Mirror& m : mirrors)
    if (m.source == source && m.dest == dest) return &m;
  return nullptr;
}

// A fresh mirror of dest on source, in a free place or the least recently used.
void begin(int source, int dest, const plat::Surface& s) {
  Mirror* place = &mirrors[0];
  for (Mirror& m : mirrors) {
    if (m.source < 0) {
      place = &m;
      break;
    }
    if (m.lastUse < place->lastUse) place = &m;
  }
  release(*place);
  place->source = source;
  place->dest = dest;
  place->width = s.width;
  place->height = s.height;
  place->cellW = (s.width + TRACKED_COLUMN_CELLS - 1) / TRACKED_COLUMN_CELLS;
  place->bands.assign(static_cast<size_t>((s.height + TRACKED_BAND_ROWS - 1) / TRACKED_BAND_ROWS),
                      NO_MARKS);
  place->lastUse = ++useClock;
  ++mirrorsInUse;
}

// Calls visit with the marked cells of m as rectangles: each run of marked
// cells in a band, taken down through the bands below that have the same
// marks.
template <typename Visit>
void forEachMarked(const Mirror& m, Visit visit) {
  const size_t bands = m.bands.size();
  for (size_t b = 0; b < bands;) {
    const BandMarks& marks = m.bands[b];
    size_t end = b + 1;
    while (end < bands && m.bands[end] == marks) ++end;
    int top = static_cast<int>(b) * TRACKED_BAND_ROWS;
    int bottom = std::min(static_cast<int>(end) * TRACKED_BAND_ROWS, m.height);
    for (int c0 = nextColumn(marks, 0, true); c0 < TRACKED_COLUMN_CELLS && c0 * m.cellW < m.width;) {
      int c1 = nextColumn(marks, c0, false);
      visit(plat::Rect{c0 * m.cellW, top, std::min(c1 * m.cellW, m.width), bottom});
      c0 = nextColumn(marks, c1, true);
    }
    b = end;
  }
}

// Copies the marked cells of m from source to dest.
void copyMarked(const Mirror& m, const plat::Surface& src, plat::Surface& dst) {
  forEachMarked(m, [&](plat::Rect r) { plat::blitRect(dst, r.left, r.top, src, r); });
}

}  // namespace

void noteSurfaceWrite(int slot, plat::Rect r) {
  if (mirrorsInUse == 0) return;
  for (Mirror& m : mirrors)
    if (involves(m, slot)) mark(m, r);
}

void noteSurfaceRewritten(int slot) {
  if (mirrorsInUse == 0) return;
  for (Mirror& m : mirrors)
    if (involves(m, slot)) std::fill(m.bands.begin(), m.bands.end(), ALL_MARKED);
}

void forgetSurfaceMirrors(int slot) {
  if (mirrorsInUse == 0) return;
  for (Mirror& m : mirrors)
    if (involves(m, slot)) release(m);
}

bool takeChangesSincePresent(int slot, std::vector<plat::Rect>& changed) {
  changed.clear();
  const plat::Surface* s = readySlot(slot);
  if (!s) return false;
  Mirror* m = findMirror(slot, WINDOW_PICTURE);
  if (m && (m->width != s->width || m->height != s->height)) {
    release(*m);
    m = nullptr;
  }
  if (!m) {
    begin(slot, WINDOW_PICTURE, *s);
    return false;
  }
  forEachMarked(*m, [&](plat::Rect r) { changed.push_back(r); });
  std::fill(m->bands.begin(), m->bands.end(), NO_MARKS);
  m->lastUse = ++useClock;
  return true;
}

void copyWholeSurface(int source, int dest) {
  const plat::Surface* src = readySlot(source);
  plat::Surface* dst = readySlot(dest);  // marked below
  if (!src || !dst || source == dest || src->width != dst->width || src->height != dst->height) return;
  Mirror* m = findMirror(source, dest);
  if (m && (m->width != src->width || m->height != src->height)) {
    release(*m);
    m = nullptr;
  }
  if (!m) {
    plat::blitRect(*dst, 0, 0, *src, plat::Rect{0, 0, src->width, src->height});
    noteSurfaceRewritten(dest);
    // dest was some other slot's copy: that ends with this copy.
    for (Mirror& other : mirrors)
      if (other.dest == dest && other.source >= 0) release(other);
    begin(source, dest, *src);
    return;
  }
  copyMarked(*m, *src, *dst);
  // What changed in dest changed in its other mirrors too (same cells).
  for (Mirror& other : mirrors) {
    if (&other == m || !involves(other, dest)) continue;
    for (size_t b = 0; b < other.bands.size(); ++b) other.bands[b] |= m->bands[b];
  }
  std::fill(m->bands.begin(), m->bands.end(), NO_MARKS);
  m->lastUse = ++useClock;
}
