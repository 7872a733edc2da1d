// The layout check's composition and searches. Each element (a picture at its
// place, or one of the game's own texts rendered into a small canvas) keeps
// its pixels and what its maker noted, so that every check reads the element
// itself, not the mixed screen.
#include "content/layout.h"

#include <algorithm>
#include <cstdio>

#include "content/content.h"
#include "content/layout_rules.h"
#include "content/picture_log.h"
#include "content/text.h"

namespace content {
namespace {

constexpr int kScreenW = 1280, kScreenH = 720;
constexpr uint8_t kInk = 128;         // alpha from which a pixel is the element's ink
constexpr uint8_t kSilhouette = 64;   // alpha from which a pixel belongs to a frame
constexpr int kLabelGap = 2;          // labels this close or closer touch
constexpr int kApartGap = 2;
constexpr int kCentreSlack = 3;       // a value's cell may sit this far off its field's centre

struct Element {
  std::string id, picture;  // picture: the entry name (empty for a text)
  Canvas pic;
  int x = 0, y = 0;  // where pic's (0,0) lies on the screen
  PictureLog log;    // in pic's pixels
  bool text = false;
  bool stretched = false;  // drawn at another size than its own: own and ownLog keep the picture as made
  Canvas own;
  PictureLog ownLog;
  Box cell{0, 0, 0, 0};  // a text's cell on the screen
};

Box moved(Box b, int dx, int dy) { return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}; }
Box grown(Box b, int d) { return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d}; }
bool meets(Box a, Box b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
bool holds(Box outer, Box inner) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}
std::string str(Box b) {
  char s[64];
  std::snprintf(s, sizeof s, "(%d,%d)-(%d,%d)", b.x0, b.y0, b.x1, b.y1);
  return s;
}

uint8_t alphaAt(const Element& e, int sx, int sy) {
  int x = sx - e.x, y = sy - e.y;
  if (x < 0 || y < 0 || x >= e.pic.w || y >= e.pic.h) return 0;
  return e.pic.at(x, y)[3];
}

// Bounding box of the element's ink on the screen (empty box when none shows).
Box inkBox(const Element& e) {
  Box b{kScreenW, kScreenH, 0, 0};
  for (int y = std::max(0, e.y); y < std::min(kScreenH, e.y + e.pic.h); ++y)
    for (int x = std::max(0, e.x); x < std::min(kScreenW, e.x + e.pic.w); ++x)
      if (alphaAt(e, x, y) >= kInk) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
  return b;
}

const AssetInfo* findPicture(const std::vector<AssetInfo>& list, const std::string& name) {
  for (const AssetInfo& a : list)
    if (a.kind == AssetKind::Png && a.name == name) return &a;
  return nullptr;
}

Element pictureElement(const ScreenLayer& l, const AssetInfo& info) {
  Element e;
  e.id = l.id.empty() ? l.picture : l.id;
  e.picture = l.picture;
  e.x = l.x;
  e.y = l.y;
  e.pic = Canvas(info.width, info.height);
  setPictureLog(&e.log, &e.pic);
  makePicture(info, e.pic);
  setPictureLog(nullptr, nullptr);
  if (l.w > 0 && l.h > 0 && (l.w != info.width || l.h != info.height)) {
    // Stretched by the game: the pixels and what the maker noted alike.
    e.stretched = true;
    e.own = e.pic;
    e.ownLog = e.log;
    Canvas stretched(l.w, l.h);
    drawScaled(stretched, e.pic, 0, 0, float(l.w), float(l.h));
    auto scale = [&](Box b) {
      return Box{b.x0 * l.w / info.width, b.y0 * l.h / info.height, (b.x1 * l.w + info.width - 1) / info.width,
                 (b.y1 * l.h + info.height - 1) / info.height};
    };
    for (PictureLog::Label& lab : e.log.labels) lab.box = scale(lab.box);
    for (PictureLog::Zone& z : e.log.zones) z.box = scale(z.box);
    e.pic = std::move(stretched);
  }
  return e;
}

// The game's text: white-on-black rendering with a black shadow 2 px down and
// right, as its message texts have; the face's em equals the size.
Element textElement(const ScreenText& t) {
  Element e;
  e.id = t.id;
  e.text = true;
  e.cell = {t.x, t.y, t.x + t.bytes * t.size / 2, t.y + t.size};
  constexpr int pad = 8;
  e.x = t.x - pad;
  e.y = t.y - pad;
  e.pic = Canvas(e.cell.x1 - e.cell.x0 + 2 * pad, t.size + 2 * pad);
  TextStyle st = textStyle(float(t.size), t.colour);
  st.shadow = rgb(0, 0, 0);
  setPictureLog(&e.log, &e.pic);
  drawText(e.pic, t.utf8, float(pad), pad + t.size / 2.0f, st, Align::Left);
  setPictureLog(nullptr, nullptr);
  return e;
}

std::vector<const Element*> byId(const std::vector<Element>& all, const std::string& id) {
  std::vector<const Element*> found;
  for (const Element& e : all)
    if (e.id == id) found.push_back(&e);
  return found;
}

void checkInside(const Element& a, const Element& b, std::vector<std::string>& faults) {
  int spill = 0;
  Box where{kScreenW, kScreenH, 0, 0};
  for (int y = std::max(0, a.y); y < std::min(kScreenH, a.y + a.pic.h); ++y)
    for (int x = std::max(0, a.x); x < std::min(kScreenW, a.x + a.pic.w); ++x)
      if (alphaAt(a, x, y) >= kInk && alphaAt(b, x, y) < kSilhouette) {
        ++spill;
        where = {std::min(where.x0, x), std::min(where.y0, y), std::max(where.x1, x + 1), std::max(where.y1, y + 1)};
      }
  if (spill > 0)
    faults.push_back(a.id + " spills out of " + b.id + ": " + std::to_string(spill) + " pixels in " + str(where));
}

void checkInZone(const Element& a, const Element& b, const std::string& zone, bool centred,
                 std::vector<std::string>& faults) {
  const PictureLog::Zone* z = nullptr;
  for (const PictureLog::Zone& candidate : b.log.zones)
    if (candidate.name == zone) z = &candidate;
  if (!z) {
    faults.push_back(b.id + " has no zone \"" + zone + "\" for " + a.id);
    return;
  }
  Box field = moved(z->box, b.x, b.y), ink = inkBox(a);
  if (!holds(field, ink)) faults.push_back(a.id + " " + str(ink) + " is not inside " + b.id + "'s " + zone + " " + str(field));
  if (!centred || !a.text) return;
  int dx = (a.cell.x0 + a.cell.x1) - (field.x0 + field.x1), dy = (a.cell.y0 + a.cell.y1) - (field.y0 + field.y1);
  if (std::abs(dx) > 2 * kCentreSlack || std::abs(dy) > 2 * kCentreSlack)
    faults.push_back(a.id + "'s cell " + str(a.cell) + " is off the centre of " + b.id + "'s " + zone + " " + str(field));
}

void checkClear(const Element& a, const Element& b, const std::string& zone, std::vector<std::string>& faults) {
  Box around = grown(inkBox(a), kApartGap);
  bool named = false;
  for (const PictureLog::Zone& z : b.log.zones) {
    if (z.name != zone) continue;
    named = true;
    Box place = moved(z.box, b.x, b.y);
    if (meets(around, place)) faults.push_back(a.id + " " + str(inkBox(a)) + " touches " + b.id + "'s " + zone + " " + str(place));
  }
  if (!named) faults.push_back(b.id + " has no zone \"" + zone + "\" for " + a.id);
}

void checkApart(const Element& a, const Element& b, std::vector<std::string>& faults) {
  Box around = grown(inkBox(a), kApartGap);
  for (int y = std::max(0, around.y0); y < std::min(kScreenH, around.y1); ++y)
    for (int x = std::max(0, around.x0); x < std::min(kScreenW, around.x1); ++x)
      if (alphaAt(b, x, y) >= kSilhouette) {
        faults.push_back(a.id + " touches " + b.id + " at (" + std::to_string(x) + "," + std::to_string(y) + ")");
        return;
      }
}

struct PlacedLabel {
  Box box;
  std::string owner, text;
  bool game;  // a text the game draws itself
  const Element* from;
};

// Labels on the screen; a maker that draws one line twice (a rim under the
// fill) gives one label.
std::vector<PlacedLabel> screenLabels(const std::vector<Element>& all) {
  std::vector<PlacedLabel> out;
  for (const Element& e : all) {
    size_t first = out.size();
    for (const PictureLog::Label& l : e.log.labels) {
      Box b = moved(l.box, e.x, e.y);
      bool merged = false;
      for (size_t i = first; i < out.size() && !merged; ++i)
        if (out[i].text == l.text && meets(out[i].box, b)) {
          Box& m = out[i].box;
          m = {std::min(m.x0, b.x0), std::min(m.y0, b.y0), std::max(m.x1, b.x1), std::max(m.y1, b.y1)};
          merged = true;
        }
      if (!merged) out.push_back({b, e.id, l.text, e.text, &e});
    }
  }
  return out;
}

void checkLabels(const std::vector<Element>& all, std::vector<std::string>& faults) {
  std::vector<PlacedLabel> labels = screenLabels(all);
  Box screen{0, 0, kScreenW, kScreenH};
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const PlacedLabel &a = labels[i], &b = labels[j];
      if ((a.game && b.game) || !meets(a.box, screen) || !meets(b.box, screen)) continue;
      if (a.from == b.from && a.from->stretched) continue;  // its own lines, shrunk: looked at at its own size
      if (meets(grown(a.box, kLabelGap / 2), grown(b.box, kLabelGap - kLabelGap / 2)))
        faults.push_back("label \"" + a.text + "\" of " + a.owner + " " + str(a.box) + " touches \"" + b.text + "\" of " +
                         b.owner + " " + str(b.box));
    }
}

}  // namespace

std::unordered_set<std::string> entryNameSet(const std::vector<AssetInfo>& list) {
  std::unordered_set<std::string> names;
  for (const AssetInfo& a : list) {
    if (a.kind == AssetKind::Track) continue;  // "07" is a file beside the archive, and a digit on a counter
    names.insert(a.name);
    names.insert(a.entryName());
  }
  return names;
}

std::vector<std::string> entryNamesDrawn(const PictureLog& log, const std::unordered_set<std::string>& names) {
  std::vector<std::string> found;
  for (const PictureLog::Label& l : log.labels)
    if (names.count(l.text)) found.push_back(l.text);
  return found;
}

ScreenResult checkScreen(const Screen& s, const std::vector<AssetInfo>& list) {
  ScreenResult r;
  std::vector<Element> all;
  for (const ScreenLayer& l : s.layers) {
    const AssetInfo* info = findPicture(list, l.picture);
    if (!info) {
      r.faults.push_back("no picture " + l.picture + " in the asset list");
      continue;
    }
    all.push_back(pictureElement(l, *info));
  }
  for (const ScreenText& t : s.texts) all.push_back(textElement(t));
  r.image = Canvas(kScreenW, kScreenH, rgb(0, 0, 0));
  for (const Element& e : all) drawCanvas(r.image, e.pic, e.x, e.y);
  for (const ScreenCheck& c : s.checks) {
    std::vector<const Element*> as = byId(all, c.a), bs = byId(all, c.b);
    if (as.empty() || bs.empty()) {
      r.faults.push_back("check names an element the screen lacks: " + c.a + " / " + c.b);
      continue;
    }
    for (const Element* a : as)
      for (const Element* b : bs) {
        if (a == b) continue;
        switch (c.kind) {
          case CheckKind::Inside: checkInside(*a, *b, r.faults); break;
          case CheckKind::InZone: checkInZone(*a, *b, c.zone, false, r.faults); break;
          case CheckKind::Centred: checkInZone(*a, *b, c.zone, true, r.faults); break;
          case CheckKind::Apart: checkApart(*a, *b, r.faults); break;
          case CheckKind::Clear: checkClear(*a, *b, c.zone, r.faults); break;
        }
      }
  }
  checkLabels(all, r.faults);
  for (const Element& e : all)
    if (!e.text) checkPictureRules(e.id, e.picture, e.stretched ? e.own : e.pic, e.stretched ? e.ownLog : e.log, list, r.faults);
  for (std::string& f : r.faults) f = s.name + ": " + f;
  return r;
}

}  // namespace content
