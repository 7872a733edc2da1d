// FreeType text for the content tool. Each thread keeps its own library and
// face (FreeType objects are not shared between threads); the font file is
// looked up once through fontconfig. Outlines are a dilation of the glyph mask.
#include "content/text.h"

#include "content/picture_log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace content {

// Renders UTF-8 text into float coverage masks and blends them onto a Canvas as shadow, outline
// and fill. A string is decoded to code points, rasterised glyph by glyph into a Mask, widened for
// the outline, then painted; the measuring and fitting functions load glyphs the same way, so a
// layout agrees with what is drawn. The font path is found once per process, while the face
// belongs to a thread and keeps the last pixel size set on it, so code that measures or renders
// sets the size first. Drawing also reports ink boxes to a per-thread picture log when one is set.
static std::string g_fontPath;
static std::once_flag g_fontOnce;

// Runs under call_once, so g_fontPath is complete before a FontHandle reads it. Fontconfig answers
// with its closest match, so the fixed paths are tried only when it yields no file name.
static void findFont() {
  const char* fallbacks[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                             "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};
  if (FcInit()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcChar8* file = nullptr;
    // The string belongs to the matched pattern, so it is copied before the pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      g_fontPath = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
  }
  if (g_fontPath.empty())
    for (const char* f : fallbacks)
      if (FILE* fp = std::fopen(f, "rb")) {
        std::fclose(fp);
        g_fontPath = f;
        break;
      }
}

struct FontHandle {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  FontHandle() {
    std::call_once(g_fontOnce, findFont);
    if (FT_Init_FreeType(&lib) != 0) return;
    // On failure face stays null while lib may be live; the destructor tests the two separately.
    if (g_fontPath.empty() || FT_New_Face(lib, g_fontPath.c_str(), 0, &face) != 0) face = nullptr;
  }
  // The face goes first, because FT_Done_FreeType also releases the faces still open on the
  // library.
  ~FontHandle() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

// The handle is built at a thread's first call and lives until the thread ends. A null result is
// kept too: the thread does not try again.
static FT_Face face() {
  thread_local FontHandle h;
  return h.face;
}

bool fontAvailable() { return face() != nullptr; }

// The lead byte alone picks the length, and a sequence cut off by the end of the string yields the
// bits gathered so far. Example: E3 81 AE has n = 3 and starts as 0x3, becomes 0xC1 with the
// second byte and 0x306E with the third.
static std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = uint8_t(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Coverage mask of a line of text plus the metrics needed to place it.
struct Mask {
  // Width 0 means that no face was available; drawText tests for it. The coverage in a is stored
  // row by row, w x h values from 0 to 1.
  int w = 0, h = 0;
  float baseline = 0, lineHeight = 0, advance = 0;
  std::vector<float> a;
};

static bool loadGlyph(FT_Face f, uint32_t cp, bool bold) {
  if (FT_Load_Char(f, cp, FT_LOAD_NO_BITMAP) != 0) return false;
  // Emboldening works on outlines, hence FT_LOAD_NO_BITMAP above. The strength is in 1/64 pixel,
  // so y_ppem * 4 is a sixteenth of the em: 128 units, or 2 pixels, at 32 ppem. The advance is
  // left alone, so bold text measures as wide as plain text.
  if (bold && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&f->glyph->outline, f->size->metrics.y_ppem * 4);
  return FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

// Goes over the glyphs twice: first to add up the advances that size the buffer, then to copy the
// bitmaps. The face has a single glyph slot, which the next load overwrites, so the glyphs are
// loaded again.
static Mask renderMask(const std::string& utf8, float px, bool bold, int pad) {
  Mask m;
  FT_Face f = face();
  if (!f) return m;
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(std::max(4.0f, px)));
  std::vector<uint32_t> cps = decodeUtf8(utf8);
  // Metrics are in 1/64 pixel and depend on the size set above. The descender is negative below
  // the baseline, so asc - desc is the full line height.
  float asc = f->size->metrics.ascender / 64.0f, desc = f->size->metrics.descender / 64.0f;
  float adv = 0;
  for (uint32_t cp : cps)
    if (loadGlyph(f, cp, bold)) adv += f->glyph->advance.x / 64.0f;
  m.advance = adv;
  m.lineHeight = asc - desc;
  // Both sides get pad plus 2 pixels: an advance of 100.3 with pad 5 gives 101 + 10 + 4 = 115.
  m.w = int(std::ceil(adv)) + 2 * pad + 4;
  m.h = int(std::ceil(m.lineHeight)) + 2 * pad + 4;
  m.baseline = pad + 2 + asc;
  m.a.assign(size_t(m.w) * m.h, 0);
  float pen = pad + 2;
  for (uint32_t cp : cps) {
    if (!loadGlyph(f, cp, bold)) continue;
    const FT_Bitmap& bm = f->glyph->bitmap;
    int gx = int(std::lround(pen)) + f->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while rows count downwards, hence the
    // subtraction.
    int gy = int(std::lround(m.baseline)) - f->glyph->bitmap_top;
    for (unsigned r = 0; r < bm.rows; ++r)
      for (unsigned q = 0; q < bm.width; ++q) {
        int x = gx + int(q), y = gy + int(r);
        if (x < 0 || y < 0 || x >= m.w || y >= m.h) continue;
        float v = bm.buffer[r * bm.pitch + q] / 255.0f;
        float& d = m.a[size_t(y) * m.w + x];
        // The maximum, not the sum, keeps overlapping neighbours from exceeding full coverage.
        d = std::max(d, v);
      }
    pen += f->glyph->advance.x / 64.0f;
  }
  return m;
}

// Spreads each covered pixel over a disc of radius r and keeps the strongest value per target. The
// disc's rim is soft: with r = 2 an offset at distance 2 weighs 0.5, one at 2.24 about 0.26, and
// one at 2.83 is left out.
static std::vector<float> dilate(const Mask& m, float r) {
  std::vector<float> out(m.a.size(), 0);
  int ir = int(std::ceil(r));
  std::vector<std::pair<int, int>> offs;
  std::vector<float> wts;
  for (int dy = -ir; dy <= ir; ++dy)
    for (int dx = -ir; dx <= ir; ++dx) {
      float d = hyp(float(dx), float(dy));
      if (d <= r + 0.5f) {
        offs.push_back({dx, dy});
        wts.push_back(std::clamp(r + 0.5f - d, 0.0f, 1.0f));
      }
    }
  // Offsets as steps in the buffer, for the pixels whose whole disc is inside it.
  std::vector<ptrdiff_t> steps;
  for (const auto& [dx, dy] : offs) steps.push_back(ptrdiff_t(dy) * m.w + dx);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float v = m.a[size_t(y) * m.w + x];
      if (v <= 0) continue;
      // Nearer to a side, a step could land in a neighbouring row or outside the vector, so those
      // pixels take the checked loop below.
      if (x >= ir && y >= ir && x + ir < m.w && y + ir < m.h) {
        float* at = out.data() + size_t(y) * m.w + x;
        for (size_t k = 0; k < steps.size(); ++k) at[steps[k]] = std::max(at[steps[k]], v * wts[k]);
        continue;
      }
      for (size_t k = 0; k < offs.size(); ++k) {
        int xx = x + offs[k].first, yy = y + offs[k].second;
        if (xx < 0 || yy < 0 || xx >= m.w || yy >= m.h) continue;
        float& o = out[size_t(yy) * m.w + xx];
        o = std::max(o, v * wts[k]);
      }
    }
  return out;
}

// Paints back to front: shadow, outline, fill. Without a face it draws nothing and returns 0. The
// returned advance leaves out outline and shadow, so callers must reserve room for them.
float drawText(Canvas& c, const std::string& utf8, float x, float y, const TextStyle& st,
               Align align) {
  int pad = int(std::ceil(st.outlineWidth)) + 3;
  Mask m = renderMask(utf8, st.px, st.bold, pad);
  if (m.w == 0) return 0;
  float left = align == Align::Left ? x : align == Align::Centre ? x - m.advance / 2 : x - m.advance;
  // Takes off the mask's own margin so that the pen starts exactly at left. Centred at x = 100
  // with advance 60 and pad 7, left is 70, ox is 61, and the pen at mask column 9 lands on 70.
  int ox = int(std::lround(left)) - pad - 2;
  int oy = int(std::lround(y - m.lineHeight / 2)) - pad - 2;
  float glyphTop = pad + 2 + m.lineHeight * 0.12f, glyphBottom = pad + 2 + m.lineHeight * 0.92f;
  // Ink box of what lands on the canvas: coverage of a quarter or more counts.
  Box ink{c.w, c.h, 0, 0};
  // The value is coverage times layer alpha, so a shadow of alpha 0.3 counts only where its
  // coverage reaches about 0.83. The box starts inverted and stays so if nothing visible lands on
  // the canvas.
  auto note = [&](int x, int y, float a) {
    if (a < 0.25f || x < 0 || y < 0 || x >= c.w || y >= c.h) return;
    ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1), std::max(ink.y1, y + 1)};
  };
  // The outline's mask, which the shadow also takes when there is an outline.
  std::vector<float> widened;
  if (st.outlineWidth > 0 && (st.shadow.a > 0 || st.outline.a > 0)) widened = dilate(m, st.outlineWidth);
  if (st.shadow.a > 0) {
    const std::vector<float>& sh = st.outlineWidth > 0 ? widened : m.a;
    int off = std::max(2, int(st.px / 16));
    for (int yy = 0; yy < m.h; ++yy)
      for (int xx = 0; xx < m.w; ++xx) {
        float a = sh[size_t(yy) * m.w + xx];
        c.blend(ox + xx + off, oy + yy + off, st.shadow, a);
        note(ox + xx + off, oy + yy + off, a * st.shadow.a);
      }
  }
  if (st.outline.a > 0 && st.outlineWidth > 0) {
    const std::vector<float>& ol = widened;
    for (int yy = 0; yy < m.h; ++yy)
      for (int xx = 0; xx < m.w; ++xx) {
        float a = ol[size_t(yy) * m.w + xx];
        c.blend(ox + xx, oy + yy, st.outline, a);
        note(ox + xx, oy + yy, a * st.outline.a);
      }
  }
  for (int yy = 0; yy < m.h; ++yy) {
    // The gradient spans 12% to 92% of the line height, nearer to the glyphs than the whole line;
    // rows outside it take the end colours.
    float t = std::clamp((yy - glyphTop) / (glyphBottom - glyphTop), 0.0f, 1.0f);
    Col col = mix(st.top, st.bottom, t);
    for (int xx = 0; xx < m.w; ++xx) {
      float a = m.a[size_t(yy) * m.w + xx];
      c.blend(ox + xx, oy + yy, col, a);
      note(ox + xx, oy + yy, a * col.a);
    }
  }
  if (ink.x1 > ink.x0) noteLabel(c, ink, utf8);
  return m.advance;
}

// Skips the same failed glyphs as renderMask, so it equals the advance drawText returns at that
// size. It renders the glyphs too, so it is not a cheap lookup.
float textWidth(const std::string& utf8, float px, bool bold) {
  FT_Face f = face();
  if (!f) return 0;
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(std::max(4.0f, px)));
  float adv = 0;
  for (uint32_t cp : decodeUtf8(utf8))
    if (loadGlyph(f, cp, bold)) adv += f->glyph->advance.x / 64.0f;
  return adv;
}

// Scales once in proportion instead of searching: 40 px measuring 300 for a width of 200 gives
// floor(26.67) = 26. The result does not go below 6 when shrinking, even if the text is then still
// too wide. Empty text keeps px.
float fitText(const std::string& utf8, float px, float maxWidth, bool bold) {
  float w = textWidth(utf8, px, bold);
  if (w <= maxWidth || w <= 0) return px;
  return std::max(6.0f, std::floor(px * maxWidth / w));
}

namespace {

enum class Script { Hiragana, Katakana, Kanji, Other };

Script scriptOf(uint32_t cp) {
  if (cp >= 0x3041 && cp <= 0x309F) return Script::Hiragana;
  // "ー" and "・" included; full-width letters join katakana words ("Ｔシャツ").
  if ((cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0xFF21 && cp <= 0xFF5A)) return Script::Katakana;
  // 0x3005 is the repetition mark "々", which stands for a kanji.
  if ((cp >= 0x4E00 && cp <= 0x9FFF) || cp == 0x3005) return Script::Kanji;
  return Script::Other;
}

// Characters a line may not start with: small kana, the long vowel mark, closing marks.
bool cannotStartLine(uint32_t cp) {
  static const uint32_t no[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E,
                                0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE,
                                0x30FC, 0x30FB, 0x3001, 0x3002, 0xFF01, 0xFF1F, 0x300D, 0xFF09, 0x301C, 0xFF5E};
  for (uint32_t n : no)
    if (cp == n) return true;
  return false;
}

// A break before cps[i] that a reader expects: after "の" or "・", after a
// doubled word ("キラキラ", "アゲアゲ"), or where the writing changes (but not
// from a kanji to the kana that ends its word).
bool naturalBreak(const std::vector<uint32_t>& cps, size_t i) {
  // Needs 1 <= i < cps.size(), which the loop in fitName keeps.
  uint32_t a = cps[i - 1], b = cps[i];
  if (a == 0x306E || a == 0x30FB) return true;
  if (b == 0x306E) return false;  // "の" stays with the word before it
  // For "キラキラスター" at i = 4 both pairs match, so the break is accepted although the writing stays
  // katakana.
  if (i >= 4 && cps[i - 1] == cps[i - 3] && cps[i - 2] == cps[i - 4]) return true;
  Script sa = scriptOf(a), sb = scriptOf(b);
  if (sa == sb) return false;
  return !(sa == Script::Kanji && sb == Script::Hiragana);
}

std::string encodeUtf8(const std::vector<uint32_t>& cps, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    uint32_t cp = cps[i];
    if (cp < 0x80) s += char(cp);
    else if (cp < 0x800) { s += char(0xC0 | cp >> 6); s += char(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) { s += char(0xE0 | cp >> 12); s += char(0x80 | (cp >> 6 & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
    else { s += char(0xF0 | cp >> 18); s += char(0x80 | (cp >> 12 & 0x3F)); s += char(0x80 | (cp >> 6 & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
  }
  return s;
}

}  // namespace

NameLayout fitName(const std::string& utf8, float px, float maxWidth, float maxHeight, bool bold, float lead,
                   float pitch) {
  NameLayout one{{utf8}, std::min(fitText(utf8, px, maxWidth, bold), maxHeight)};
  std::vector<uint32_t> cps = decodeUtf8(utf8);
  // Solves size + size x pitch + lead = maxHeight for the size: height 100, lead 10 and pitch 0.98
  // give 90 / 1.98 = 45.4.
  float twoMax = std::min(px, (maxHeight - lead) / (1 + pitch));
  NameLayout best;
  float bestScore = 0, bestWidth = 0;
  for (size_t i = 1; i < cps.size(); ++i) {
    if (cannotStartLine(cps[i])) continue;
    std::string a = encodeUtf8(cps, 0, i), b = encodeUtf8(cps, i, cps.size());
    // Both lines share the smaller size. twoMax is listed again because fitText may return its
    // floor of 6 above it.
    float size = std::min({fitText(a, twoMax, maxWidth, bold), fitText(b, twoMax, maxWidth, bold), twoMax});
    // An unnatural break must be a quarter larger to draw level: size 30 scores 24 and loses to a
    // natural break at 25.
    float score = size * (naturalBreak(cps, i) ? 1.0f : 0.8f);
    // Of two breaks as good, the one with the more even lines.
    float width = std::max(textWidth(a, px, bold), textWidth(b, px, bold));
    if (score > bestScore + 0.01f || (score > bestScore - 0.01f && width < bestWidth)) {
      // Keeping the larger score stops a run of near ties from lowering the bar.
      bestScore = std::max(score, bestScore);
      bestWidth = width;
      best = {{a, b}, size};
    }
  }
  // Against one line at 30 px, two lines need a score above 33, which means a size above 41.25 at
  // an unnatural break. Names of fewer than two characters have no break to try and stay on one
  // line.
  return bestScore > one.px * 1.1f ? best : one;
}

static thread_local PictureLog* pictureLog = nullptr;  // set by the layout check only
static thread_local const Canvas* logTarget = nullptr;
static thread_local int logShiftX = 0, logShiftY = 0;

// Both pointers are borrowed, so the log and the picture must outlive the logging. Call it outside
// any PictureLogShift, whose destructor would put the earlier target back.
void setPictureLog(PictureLog* log, const Canvas* picture) {
  pictureLog = log;
  logTarget = log ? picture : nullptr;
}

static Box shifted(Box b) { return {b.x0 + logShiftX, b.y0 + logShiftY, b.x1 + logShiftX, b.y1 + logShiftY}; }

void noteLabel(const Canvas& on, Box ink, const std::string& text) {
  // Canvases are compared by address, so drawing on some other canvas leaves no entry.
  if (pictureLog && &on == logTarget) pictureLog->labels.push_back({shifted(ink), text});
}

void noteZone(const Canvas& on, Box box, const std::string& name) {
  if (pictureLog && &on == logTarget) pictureLog->zones.push_back({shifted(box), name});
}

// While it lives, notes on the scratch canvas count as notes on the picture, moved by the offset.
// Offsets add up when nested: (100, 50) and then (10, 5) log a box at the origin at (110, 55).
PictureLogShift::PictureLogShift(const Canvas& scratch, int dx, int dy) : previous_(logTarget), dx_(dx), dy_(dy) {
  if (logTarget) logTarget = &scratch;
  logShiftX += dx;
  logShiftY += dy;
}

// Restores the target saved at construction, so nested shifts must end in reverse order and on the
// thread that made them.
PictureLogShift::~PictureLogShift() {
  logTarget = previous_;
  logShiftX -= dx_;
  logShiftY -= dy_;
}


}  // namespace content
