// The per-picture rules of the layout check. The names come from the game's
// own table (game_data/display_names.h), so a cover, card or button that
// shows anything else than what the game's texts call the thing is found.
#include "content/layout_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "content/content.h"
#include "game_data/display_names.h"

namespace content {
namespace {

constexpr uint8_t kInk = 128;  // alpha from which a pixel is a picture's ink
constexpr int kRoomGap = 2;    // a label this close to its room's edge touches the frame

std::string str(Box b) {
  char s[64];
  std::snprintf(s, sizeof s, "(%d,%d)-(%d,%d)", b.x0, b.y0, b.x1, b.y1);
  return s;
}

bool meets(Box a, Box b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
bool holds(Box outer, Box inner) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// The number that follows prefix and makes up the rest of name but for an
// optional trailing "x" (a hover twin); -1 when name is not so made.
int numberAfter(const std::string& name, const std::string& prefix, size_t digits, bool hoverTwin = false) {
  if (name.compare(0, prefix.size(), prefix) != 0) return -1;
  std::string rest = name.substr(prefix.size());
  if (hoverTwin && !rest.empty() && rest.back() == 'x') rest.pop_back();
  if (rest.size() != digits) return -1;
  for (char ch : rest)
    if (ch < '0' || ch > '9') return -1;
  return std::atoi(rest.c_str());
}

template <size_t N>
std::optional<std::string> entry(const char* const (&table)[N], int i) {
  if (i < 0 || size_t(i) >= N) return std::nullopt;
  return std::string(table[i]);
}

double brightness(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

}  // namespace

std::optional<std::string> expectedName(const std::string& p) {
  if (p == "levelup") return std::string();  // every notice and prize reveal stands on it
  int n;
  if ((n = numberAfter(p, "mmbtn", 1, true)) >= 0) return entry(menuChoiceNames, n);
  if ((n = numberAfter(p, "cd_", 2)) >= 0 || (n = numberAfter(p, "cdt_", 2)) >= 0) return entry(songNames, n);
  if ((n = numberAfter(p, "tt_", 2)) >= 0) return entry(characterNames, n / 10);
  if (numberAfter(p, "ecd00_", 1) >= 0) return entry(outfitNames, 0);  // each character's own first outfit
  if ((n = numberAfter(p, "ecd", 2)) >= 0) return entry(outfitNames, n);
  if ((n = numberAfter(p, "item", 2)) >= 0) return entry(itemNames, n);
  if ((n = numberAfter(p, "ageage", 1)) >= 0) return entry(hypeItemNames, n - 1);
  if ((n = numberAfter(p, "stbtn", 1, true)) >= 0 || (n = numberAfter(p, "cgbtn", 1, true)) >= 0)
    return entry(storyNames, n);
  if ((n = numberAfter(p, "myt_iclass", 1)) >= 0) return entry(rankTierNames, n);
  // The pre-live title card "catch%d_%02d": her name, then the outfit's.
  if (p.size() == 9 && p[6] == '_' && (n = numberAfter(p.substr(7), "", 2)) >= 0) {
    int who = numberAfter(p.substr(0, 6), "catch", 1);
    std::optional<std::string> name = entry(characterNames, who), outfit = entry(outfitNames, n);
    if (name && outfit) return *name + *outfit;
  }
  return std::nullopt;
}

std::vector<PictureLog::Label> distinctLabels(const PictureLog& log) {
  std::vector<PictureLog::Label> out;
  for (const PictureLog::Label& l : log.labels) {
    bool seen = false;
    for (PictureLog::Label& o : out)
      if (o.text == l.text && meets(o.box, l.box)) {
        o.box = {std::min(o.box.x0, l.box.x0), std::min(o.box.y0, l.box.y0), std::max(o.box.x1, l.box.x1),
                 std::max(o.box.y1, l.box.y1)};
        seen = true;
        break;
      }
    if (!seen) out.push_back(l);
  }
  return out;
}

void checkName(const std::string& id, const std::string& picture, const PictureLog& log, std::vector<std::string>& faults) {
  std::optional<std::string> want = expectedName(picture);
  if (!want) return;
  std::string shown;
  for (const PictureLog::Label& l : distinctLabels(log)) shown += (shown.empty() ? "" : " / ") + l.text;
  if (want->empty()) {
    if (!shown.empty()) faults.push_back(id + " carries words (\"" + shown + "\") on a picture shared by several uses");
    return;
  }
  // The lines of a name broken in two follow each other.
  std::string flat;
  for (const PictureLog::Label& l : distinctLabels(log)) flat += l.text;
  bool found = flat.find(*want) != std::string::npos;
  if (!found) faults.push_back(id + " shows \"" + shown + "\", not the game's name \"" + *want + "\"");
}

void checkRooms(const std::string& id, const PictureLog& log, std::vector<std::string>& faults) {
  std::vector<Box> rooms;
  for (const PictureLog::Zone& z : log.zones)
    if (z.name == "room") rooms.push_back({z.box.x0 + kRoomGap, z.box.y0 + kRoomGap, z.box.x1 - kRoomGap, z.box.y1 - kRoomGap});
  if (rooms.empty()) return;
  for (const PictureLog::Label& l : distinctLabels(log)) {
    bool inside = std::any_of(rooms.begin(), rooms.end(), [&](Box r) { return holds(r, l.box); });
    if (!inside) faults.push_back("label \"" + l.text + "\" of " + id + " " + str(l.box) + " touches its frame");
  }
}

void checkOpaque(const std::string& id, const Canvas& pic, const PictureLog& log, std::vector<std::string>& faults) {
  for (const PictureLog::Zone& z : log.zones) {
    if (z.name != "opaque") continue;
    int seeThrough = 0;
    for (int y = std::max(0, z.box.y0); y < std::min(pic.h, z.box.y1); ++y)
      for (int x = std::max(0, z.box.x0); x < std::min(pic.w, z.box.x1); ++x)
        if (pic.at(x, y)[3] < 255) ++seeThrough;
    if (seeThrough > 0)
      faults.push_back(id + " is see-through in " + std::to_string(seeThrough) + " pixels of its opaque part " + str(z.box));
  }
}

void checkHover(const std::string& id, const Canvas& base, const Canvas& hover, std::vector<std::string>& faults) {
  if (base.w != hover.w || base.h != hover.h) {
    faults.push_back(id + "'s hover twin differs in size");
    return;
  }
  double sumBase = 0, sumHover = 0;
  long n = 0;
  for (int y = 0; y < base.h; ++y)
    for (int x = 0; x < base.w; ++x) {
      const uint8_t *b = base.at(x, y), *h = hover.at(x, y);
      if (b[3] < kInk || h[3] < kInk) continue;
      sumBase += brightness(b);
      sumHover += brightness(h);
      ++n;
    }
  if (n > 0 && sumHover < sumBase) {
    char s[96];
    std::snprintf(s, sizeof s, " (mean brightness %.1f under %.1f)", sumHover / double(n), sumBase / double(n));
    faults.push_back(id + "'s hover twin is darker than it" + s);
  }
}

void checkPictureRules(const std::string& id, const std::string& picture, const Canvas& pic, const PictureLog& log,
                       const std::vector<AssetInfo>& list, std::vector<std::string>& faults) {
  checkName(id, picture, log, faults);
  checkRooms(id, log, faults);
  checkOpaque(id, pic, log, faults);
  for (const AssetInfo& a : list) {
    if (a.kind != AssetKind::Png || a.name != picture + "x") continue;
    if (a.width != pic.w || a.height != pic.h) return;  // stretched on this screen: looked at where it is not
    Canvas twin(a.width, a.height);
    PictureLog twinLog;
    setPictureLog(&twinLog, &twin);
    makePicture(a, twin);
    setPictureLog(nullptr, nullptr);
    checkName(id + " (hover)", a.name, twinLog, faults);
    checkRooms(id + " (hover)", twinLog, faults);
    checkHover(id, pic, twin, faults);
    return;
  }
}

}  // namespace content
