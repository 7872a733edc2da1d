// Checks the generated content against the asset list the tool was made
// from: every entry present under its stored (cut, upper-cased) name, picture
// sizes and alpha rules, hover twins, sound sizes and the seamless loop, the
// placement masks' layout and fit odds, the tracks' lengths and the songs'
// beat grid as heard through the decoder the game uses.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/asset_list.h"
#include "live/song_timing.h"
#include "platform/media/mixer.h"
#include "platform/media/pixels.h"
#include "support/require_content.h"

namespace fs = std::filesystem;
using content::AssetKind;
using content::AssetInfo;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  std::string s(size_t(std::max<std::streamoff>(0, f.tellg())), '\0');
  f.seekg(0);
  f.read(s.data(), std::streamsize(s.size()));
  return s;
}

uint32_t u32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
         uint32_t(uint8_t(s[at + 3])) << 24;
}

std::string slotName(const std::string& entry) {
  std::string s = entry.substr(0, 15);
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  return s;
}

// The chain data.bin, data2.bin, ... read once; entries are found by slot
// name, the first match winning, and copied out only when asked for.
struct Chain {
  std::vector<std::string> files;
  struct Where {
    size_t file, offset, size;
  };
  std::map<std::string, Where> slots;
};

Chain readChain(const fs::path& dir) {
  Chain c;
  for (int k = 0;; ++k) {
    fs::path p = dir / (k == 0 ? std::string("data.bin") : "data" + std::to_string(k + 1) + ".bin");
    if (!fs::exists(p)) break;
    c.files.push_back(readAll(p));
    const std::string& f = c.files.back();
    if (f.size() < 20480) break;
    for (int i = 0; i < 1023; ++i) {
      std::string name(f.data() + 16 * i, strnlen(f.data() + 16 * i, 16));
      uint32_t a = u32(f, 16384 + 4 * i), b = u32(f, 16384 + 4 * (i + 1));
      if (name.empty() || b < a || b > f.size()) continue;
      c.slots.emplace(name, Chain::Where{c.files.size() - 1, a, b - a});
    }
  }
  return c;
}

struct Content {
  std::vector<AssetInfo> list;
  Chain chain;
  fs::path dir;
};

const Content& content() {
  static Content c = [] {
    Content r;
    r.dir = SORABENI_CONTENT_DIR;
    r.list = content::readAssetList(std::string(SORABENI_SOURCE_DIR) + "/tools/content/asset_list.txt");
    r.chain = readChain(r.dir);
    return r;
  }();
  return c;
}

#define REQUIRE_CONTENT_CHAIN() REQUIRE_CONTENT_THAT(!content().chain.slots.empty(), "no generated content found")

bool hasSlot(const std::string& slot) { return content().chain.slots.count(slot) > 0; }

// The entry's bytes (empty optional-like: nullptr when missing); kept per thread.
const std::string* entryOf(const AssetInfo& s) {
  auto it = content().chain.slots.find(slotName(s.entryName()));
  if (it == content().chain.slots.end()) return nullptr;
  thread_local std::map<std::string, std::string> copies;
  std::string& bytes = copies[it->first];
  if (bytes.empty()) bytes = content().chain.files[it->second.file].substr(it->second.offset, it->second.size);
  return &bytes;
}

TEST(Content, EveryListedEntryIsInTheArchiveUnderItsStoredName) {
  REQUIRE_CONTENT_CHAIN();
  ASSERT_GT(content().list.size(), 1400u);
  int missing = 0;
  for (const AssetInfo& s : content().list) {
    if (s.kind == AssetKind::Track) continue;
    if (!hasSlot(slotName(s.entryName()))) {
      ADD_FAILURE() << "missing " << s.entryName() << " (slot " << slotName(s.entryName()) << ")";
      ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
  // Long names are stored cut: the game finds "heart_waku00.png" as "HEART_WAKU00.PN".
  EXPECT_TRUE(hasSlot("HEART_WAKU00.PN"));
  EXPECT_TRUE(hasSlot("MR_AGEAGE_WAKU."));
}

TEST(Content, PicturesKeepTheirSizeAndAlphaRules) {
  REQUIRE_CONTENT_CHAIN();
  std::map<std::string, std::pair<int, int>> sizes;
  for (const AssetInfo& s : content().list) {
    if (s.kind != AssetKind::Png) continue;
    const std::string* e = entryOf(s);
    if (!e) continue;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(e->data());
    int w = 0, h = 0;
    ASSERT_TRUE(plat::pngSize(bytes, e->size(), w, h)) << s.name;
    sizes[s.name] = {w, h};
    if (s.rule == "req" || s.rule == "der") {
      EXPECT_EQ(w, s.width) << s.name;
      EXPECT_EQ(h, s.height) << s.name;
    }
    if (s.maxWidth > 0) {
      EXPECT_LE(w, s.maxWidth) << s.name;
      EXPECT_LE(h, s.maxHeight) << s.name;
    }
    // Colour type 0 or 2 (grey or RGB, no alpha channel) is opaque by construction.
    int colourType = e->size() > 25 ? uint8_t((*e)[25]) : -1;
    bool noAlphaChannel = colourType == 0 || colourType == 2;
    if (s.alpha == 'O' && noAlphaChannel) continue;
    if (s.alpha != 'O' && s.alpha != 'A') continue;
    plat::Image img;
    ASSERT_TRUE(plat::decodePng(bytes, e->size(), img)) << s.name;
    bool anyClear = false, allOpaque = true;
    for (size_t i = 3; i < img.rgba.size() && (allOpaque || !anyClear); i += 4) {
      if (img.rgba[i] != 255) allOpaque = false;
      if (img.rgba[i] < 128) anyClear = true;
    }
    if (s.alpha == 'O') {
      EXPECT_TRUE(allOpaque) << s.name << " must be opaque";
    } else {
      EXPECT_TRUE(anyClear) << s.name << " must have transparent parts";
    }
  }
  // Hover pictures have exactly the size of their base picture.
  int pairs = 0;
  for (const auto& [name, wh] : sizes) {
    if (name.size() < 2 || name.back() != 'x') continue;
    auto base = sizes.find(name.substr(0, name.size() - 1));
    if (base == sizes.end()) continue;
    ++pairs;
    EXPECT_EQ(wh, base->second) << name;
  }
  EXPECT_EQ(pairs, 6 + 1 + 5 + 10 + 1 + 10 + 1 + 1);
}

const std::string* entryNamed(const std::string& name) {
  AssetInfo s;
  s.kind = AssetKind::Png;
  s.name = name;
  return entryOf(s);
}

plat::Image picture(const std::string& name) {
  plat::Image img;
  const std::string* e = entryNamed(name);
  if (e) plat::decodePng(reinterpret_cast<const uint8_t*>(e->data()), e->size(), img);
  return img;
}

// Share of the portrait's pixels that match background + layer (at layer offset
// lx, ly) under the portrait's place (px, py) within a few levels.
double portraitMatch(const plat::Image& bg, const plat::Image& layer, int lx, int ly, const plat::Image& portrait, int px,
                     int py) {
  long same = 0, total = 0;
  for (int y = 0; y < portrait.height; ++y)
    for (int x = 0; x < portrait.width; ++x) {
      int sx = px + x, sy = py + y, qx = sx - lx, qy = sy - ly;
      const uint8_t* b = &bg.rgba[(size_t(sy) * bg.width + sx) * 4];
      const uint8_t* l = &layer.rgba[(size_t(qy) * layer.width + qx) * 4];
      const uint8_t* p = &portrait.rgba[(size_t(y) * portrait.width + x) * 4];
      bool ok = true;
      for (int k = 0; k < 3; ++k) {
        double v = b[k] + (l[k] - b[k]) * (l[3] / 255.0);
        if (std::fabs(v - p[k]) > 12) ok = false;
      }
      same += ok;
      ++total;
    }
  return total ? double(same) / total : 0;
}

// The animated portraits are copied over the scene picture: the neutral frame
// must be the scene itself there, in every outfit of the select screen.
TEST(Content, NeutralPortraitsMatchTheScenesTheyAreShownOver) {
  REQUIRE_CONTENT_CHAIN();
  plat::Image stage2 = picture("stage2");
  ASSERT_EQ(stage2.width, 1280);
  for (int c = 0; c < 5; ++c) {
    plat::Image portrait = picture("csel" + std::to_string(c) + "e4");
    ASSERT_GT(portrait.width, 0);
    for (int o = 0; o < 10; ++o) {
      char name[32];
      std::snprintf(name, sizeof name, "csel%d_%02d", c, o);
      plat::Image layer = picture(name);
      ASSERT_EQ(layer.width, 600);
      EXPECT_GE(portraitMatch(stage2, layer, 680, 0, portrait, 900, 136), 0.99) << name;
    }
  }
  const char* backgrounds[5] = {"bg_studio", "bg_locker", "bg_locker", "bg_park", "bg_park"};
  for (int k = 0; k < 5; ++k) {
    plat::Image bg = picture(backgrounds[k]), portrait = picture("tchar" + std::to_string(k) + "e4");
    plat::Image layer = picture("tchar" + std::to_string(k) + (k == 0 ? "_1" : "_0"));
    ASSERT_EQ(layer.width, 1280);
    EXPECT_GE(portraitMatch(bg, layer, 0, 0, portrait, 512, 214), 0.99) << "tchar" << k;
  }
}

// The scrolled backdrops wrap without a seam: the logo backdrop repeats every
// 1360 columns, the change curtain every 1440 rows.
TEST(Content, ScrolledBackdropsRepeatSeamlessly) {
  REQUIRE_CONTENT_CHAIN();
  auto differs = [](const plat::Image& img, int ax, int ay, int bx, int by) {
    const uint8_t* a = &img.rgba[(size_t(ay) * img.width + ax) * 4];
    const uint8_t* b = &img.rgba[(size_t(by) * img.width + bx) * 4];
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
  };
  plat::Image ipl = picture("ipl_bg");
  ASSERT_EQ(ipl.width, 1904);
  long bad = 0;
  for (int y = 0; y < ipl.height; ++y)
    for (int x = 1360; x < ipl.width; ++x) bad += differs(ipl, x, y, x - 1360, y);
  EXPECT_LT(bad, 100) << "ipl_bg columns 1360.. must repeat 0..";
  plat::Image curtain = picture("changebg");
  ASSERT_EQ(curtain.height, 2040);
  bad = 0;
  for (int y = 1440; y < curtain.height; ++y)
    for (int x = 0; x < curtain.width; ++x) bad += differs(curtain, x, y, x, y - 1440);
  EXPECT_LT(bad, 100) << "changebg rows 1440.. must repeat 0..";
}

struct Wave {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

bool parseWave(const std::string& b, Wave& w) {
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id = b.substr(pos, 4);
    uint32_t len = u32(b, pos + 4);
    if (id == "fmt ") {
      if (uint8_t(b[pos + 8]) != 1) return false;  // PCM
      w.channels = uint8_t(b[pos + 10]);
      w.rate = int(u32(b, pos + 12));
      w.bits = uint8_t(b[pos + 22]);
    } else if (id == "data") {
      for (size_t i = 0; i + 1 < len && pos + 9 + i < b.size(); i += 2)
        w.samples.push_back(int16_t(uint8_t(b[pos + 8 + i]) | uint8_t(b[pos + 9 + i]) << 8));
      return w.bits == 16;
    }
    pos += 8 + len + (len & 1);
  }
  return false;
}

TEST(Content, SoundsArePcmWavesWellUnderTheEffectBuffer) {
  REQUIRE_CONTENT_CHAIN();
  for (const AssetInfo& s : content().list) {
    if (s.kind != AssetKind::Wav) continue;
    const std::string* e = entryOf(s);
    if (!e) continue;
    EXPECT_LE(e->size(), 524288u / 2) << s.name;
    Wave w;
    ASSERT_TRUE(parseWave(*e, w)) << s.name;
    EXPECT_GT(w.samples.size(), 500u) << s.name;
    // Title calls are cut after a second, the appeal call after 1.3 s.
    double secs = double(w.samples.size()) / (w.rate * w.channels);
    if (s.name == "t05" || s.name == "t04" || s.name == "t06" || s.name == "t00b") {
      EXPECT_LE(secs, 1.0) << s.name;
    }
    if (s.name == "t2021") {
      EXPECT_LE(secs, 1.2);
    }
  }
  // The counting loop wraps seamlessly: it ends as quietly as it starts, and
  // its ticks are evenly spaced across the seam.
  AssetInfo score;
  score.kind = AssetKind::Wav;
  score.name = "se_score";
  const std::string* e = entryOf(score);
  ASSERT_TRUE(e);
  Wave w;
  ASSERT_TRUE(parseWave(*e, w));
  EXPECT_LT(std::abs(w.samples.front()), 200);
  EXPECT_LT(std::abs(w.samples.back()), 200);
  size_t tail = w.samples.size() - w.samples.size() / 8;
  int tailPeak = 0;
  for (size_t i = tail; i < w.samples.size() - 50; ++i) tailPeak = std::max(tailPeak, std::abs(int(w.samples[i])));
  EXPECT_GT(tailPeak, 3000) << "the last tick sits one tick before the seam";
}

// Check points of the twelve mark shapes relative to the mark's mask position.
const int kShapes[12][8] = {
    {-52, -78, 50, -60, -23, 42, -9, -20}, {-36, -71, 9, -16, -25, 8, 31, 32},   {-17, -74, 17, -94, -48, 67, 47, 33},
    {-34, -68, 27, -28, -12, 8, 41, 56},   {-24, -69, 29, -49, -22, 29, 20, 38}, {-20, -76, 24, -80, -34, -5, 32, 41},
    {-11, -65, 16, -33, -18, 0, 12, 8},    {-7, -70, 20, -61, -24, -18, 23, 13}, {-44, -65, 41, -43, -26, 8, 40, 5},
    {-28, -39, 13, -69, -22, 16, 28, 25},  {-25, -84, 20, -21, -23, 14, 29, 32}, {-28, -76, 5, -33, -32, 14, 32, 43}};

bool bit(const std::string& m, int x, int y) {
  if (x < 0 || x >= 540 || y < 0 || y >= 900) return false;
  return (uint8_t(m[size_t(y) * 68 + x / 8]) >> (x % 8)) & 1;
}

bool fits(const std::string& m, int shape, int x, int y) {
  for (int k = 0; k < 4; ++k)
    if (!bit(m, x + kShapes[shape][2 * k], y + kShapes[shape][2 * k + 1])) return false;
  return true;
}

TEST(Content, PlacementMasksFitEveryShapeAndPairOften) {
  REQUIRE_CONTENT_CHAIN();
  for (int c = 0; c < 5; ++c) {
    AssetInfo s;
    s.kind = AssetKind::Bin;
    s.name = "zmap" + std::to_string(c) + ".bin";
    const std::string* m = entryOf(s);
    ASSERT_TRUE(m) << s.name;
    ASSERT_EQ(m->size(), 61200u);
    for (int y = 0; y < 900; ++y) EXPECT_EQ(uint8_t((*m)[size_t(y) * 68 + 67]) & 0xf0, 0) << "spare bits, row " << y;
    // Probability per try, over every position of the range (the game draws them uniformly).
    std::vector<uint8_t> ok(size_t(12) * 540 * 900, 0);  // shape fits at a position
    std::vector<int> count(size_t(540) * 900, 0);       // how many shapes fit there
    for (int sh = 0; sh < 12; ++sh)
      for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 540; ++x)
          if (fits(*m, sh, x, y)) {
            ok[(size_t(sh) * 900 + y) * 540 + x] = 1;
            ++count[size_t(y) * 540 + x];
          }
    for (int full = 0; full < 2; ++full) {
      int y0 = full ? 0 : 50, y1 = full ? 900 : 700;
      double positions = 540.0 * (y1 - y0);
      for (int sh = 0; sh < 12; ++sh) {
        long hits = 0;
        for (int y = y0; y < y1; ++y)
          for (int x = 0; x < 540; ++x) hits += ok[(size_t(sh) * 900 + y) * 540 + x];
        EXPECT_GE(hits / positions, 0.20) << "character " << c << " shape " << sh << (full ? " full" : " rhythm");
      }
      // Pairs: a second random shape at (x+31, y-79) (kind 4) or (x-72, y+130) (kind 5).
      const int offs[2][2] = {{31, -79}, {-72, 130}};
      for (const auto& o : offs) {
        double hits = 0;
        for (int y = y0; y < y1; ++y)
          for (int x = 0; x < 540; ++x) {
            int x2 = x + o[0], y2 = y + o[1];
            if (x2 >= 0 && x2 < 540 && y2 >= 0 && y2 < 900)
              hits += double(count[size_t(y) * 540 + x]) * count[size_t(y2) * 540 + x2];
          }
        EXPECT_GE(hits / (144 * positions), 0.20) << "character " << c << " pair offset " << o[0] << (full ? " full" : " rhythm");
      }
    }
  }
}

// Decodes a track the way the game does (gapless flag, stereo float).
bool decodeTrack(const fs::path& p, std::vector<float>& mono, long& rate) {
  mpg123_init();
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return false;
  mpg123_param(mh, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
  mpg123_format_none(mh);
  long rates[] = {44100, 48000, 32000, 22050};
  for (long r : rates) mpg123_format(mh, r, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(mh, p.c_str()) != MPG123_OK) {
    mpg123_delete(mh);
    return false;
  }
  std::vector<unsigned char> buf(1 << 16);
  for (;;) {
    size_t done = 0;
    int e = mpg123_read(mh, buf.data(), buf.size(), &done);
    const float* f = reinterpret_cast<const float*>(buf.data());
    for (size_t i = 0; i + 1 < done / sizeof(float); i += 2) mono.push_back(0.5f * (f[i] + f[i + 1]));
    if (e == MPG123_NEW_FORMAT) continue;
    if (e != MPG123_OK) break;
  }
  int ch = 0, enc = 0;
  mpg123_getformat(mh, &rate, &ch, &enc);
  mpg123_close(mh);
  mpg123_delete(mh);
  return !mono.empty();
}

TEST(Content, EveryTrackExistsAndLastsLongEnough) {
  REQUIRE_CONTENT_CHAIN();
  for (const AssetInfo& s : content().list) {
    if (s.kind != AssetKind::Track) continue;
    std::vector<float> pcm;
    long rate = 0;
    ASSERT_TRUE(decodeTrack(content().dir / "data" / s.name, pcm, rate)) << "track " << s.name;
    EXPECT_GE(double(pcm.size()) / rate, s.minSeconds) << "track " << s.name;
    EXPECT_EQ(rate, MIXER_RATE) << "track " << s.name << " would need rate conversion in play";
  }
}

// The pulse band: two one-pole low-passes at 250 Hz keep the kick's body and
// drop the encoder's high-frequency pre-echo that would smear the attack.
void lowBand(std::vector<float>& pcm, long rate) {
  float a = 1 - std::exp(-2 * 3.14159265f * 250 / float(rate)), y1 = 0, y2 = 0;
  for (float& v : pcm) {
    y1 += a * (v - y1);
    y2 += a * (y1 - y2);
    v = y2;
  }
}

// Onset of the pulse near an expected time: from the quietest moment shortly
// before it, the first time the level passes halfway to the peak that follows.
double onsetNear(const std::vector<float>& pcm, long rate, double ms) {
  auto env = [&](double t) {
    long c = long(t * rate / 1000.0), w = rate / 2000;  // 1 ms windows
    double acc = 0;
    for (long i = c - w; i < c + w; ++i)
      if (i >= 0 && i < long(pcm.size())) acc += std::fabs(pcm[size_t(i)]);
    return acc / double(2 * w);
  };
  double quiet = 1e9, quietAt = ms - 45, peak = 0;
  for (double t = ms - 45; t < ms - 5; t += 0.25)
    if (env(t) < quiet) quiet = env(t), quietAt = t;
  for (double t = quietAt; t < ms + 40; t += 0.5) peak = std::max(peak, env(t));
  double level = quiet + 0.5 * (peak - quiet);
  for (double t = quietAt; t < ms + 40; t += 0.25)
    if (env(t) >= level) return t;
  return ms + 1000;
}

TEST(Content, SongPulseSitsOnTheGridOfTheTimingTable) {
  REQUIRE_CONTENT_CHAIN();
  for (int song = 0; song < 8; ++song) {
    const int start = songTiming[song].phraseStartMs;
    double beat = songTiming[song].halfPhraseMs() / 8.0, bar = 4 * beat;
    std::vector<float> pcm;
    long rate = 0;
    char name[16];
    std::snprintf(name, sizeof name, "%02d", song + 6);
    ASSERT_TRUE(decodeTrack(content().dir / "data" / name, pcm, rate));
    lowBand(pcm, rate);
    double first = std::fmod(double(start), bar);
    double worst = 0, sum = 0;
    int checked = 0;
    // Every beat of the first 100 s, including the phrase start of the table.
    for (double t = first; t < 100000; t += beat) {
      double err = std::fabs(onsetNear(pcm, rate, t) - t);
      worst = std::max(worst, err);
      sum += err;
      ++checked;
    }
    EXPECT_LE(worst, 10.0) << "song " << song;
    EXPECT_GT(checked, 190);
    double atPhrase = onsetNear(pcm, rate, start) - start;
    EXPECT_LE(std::fabs(atPhrase), 10.0) << "song " << song << " at the phrase start";
    std::printf("song %d: %d beats, onset error mean %.2f ms, worst %.2f ms\n", song, checked, sum / checked, worst);
  }
}

}  // namespace
