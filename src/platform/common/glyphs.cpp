// Text output over FreeType and fontconfig. The face is the first of
// "ＭＳ ゴシック", "MS Gothic", "IPAGothic" and any Japanese face that really
// has the kana (fontconfig answers an unknown family with a face that may
// lack them). Em = cell height, baseline at round(cell * hhea ascender /
// upem), mono rendering (the game smooths its text itself). Glyphs are cached
// per cell height and Shift-JIS code. Without a font nothing is drawn and the
// advance is that of a half-/full-width cell.
#include "platform/common/glyphs.h"
#include "platform/common/test_hooks.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/common/sjis.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr char32_t kKanaProbe = 0x3042;  // HIRAGANA LETTER A
// The glyph cache holds at most this many bytes of ink: once full it stays
// about that size (one old glyph goes for each new one), so a long session
// reaches its working size early and then holds steady.
constexpr size_t kMaxCachedInkBytes = 2u << 20;
constexpr int kMaxDrawnCell = 512;  // larger cells only advance: a bitmap that big is a mistake

struct Glyph {
  int left = 0, top = 0;  // bitmap origin relative to pen and baseline
  int width = 0, rows = 0;
  int advance = 0;
  std::vector<uint8_t> ink;  // width * rows, 1 where the pixel is covered
};

FT_Library library = nullptr;
FT_Face face = nullptr;
bool lookedUp = false;
bool overridden = false;
std::string overrideFile;
std::string faceFile;
int sizedCell = 0;
std::unordered_map<uint32_t, Glyph> glyphCache;
size_t cachedInkBytes = 0;  // the ink held by glyphCache
std::unordered_map<int, int> baselineCache;

void dropFace() {
  if (face) FT_Done_Face(face);
  face = nullptr;
  faceFile.clear();
  sizedCell = 0;
  glyphCache.clear();
  cachedInkBytes = 0;
  baselineCache.clear();
}

// Opens file as the face when it is scalable and has the kana.
bool openFace(const std::string& file, int index) {
  if (!library && FT_Init_FreeType(&library) != 0) return false;
  FT_Face f = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &f) != 0) return false;
  if (!FT_IS_SCALABLE(f) || FT_Get_Char_Index(f, kKanaProbe) == 0) {
    FT_Done_Face(f);
    return false;
  }
  face = f;
  faceFile = file;
  return true;
}

// Tries fontconfig's matches for pattern (which it consumes) in order.
bool openMatch(FcPattern* pattern) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!set) return false;
  bool found = false;
  // Best match first; the first one that really has the kana wins.
  for (int i = 0; i < set->nfont && !found; ++i) {
    FcPattern* font = set->fonts[i];
    FcCharSet* chars = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
        !FcCharSetHasChar(chars, kKanaProbe))
      continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    found = openFace(reinterpret_cast<const char*>(file), index);
  }
  FcFontSetDestroy(set);
  return found;
}

bool openFamily(const char* family) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* font = FcFontMatch(nullptr, p, &result);
  FcPatternDestroy(p);
  if (!font) return false;
  FcCharSet* chars = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  bool ok = FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, kKanaProbe) &&
            FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    ok = openFace(reinterpret_cast<const char*>(file), index);
  }
  FcPatternDestroy(font);
  return ok;
}

bool openAnyJapanese() {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, kKanaProbe);
  FcPatternAddCharSet(p, FC_CHARSET, chars);
  FcCharSetDestroy(chars);
  return openMatch(p);
}

void lookUpFace() {
  if (lookedUp) return;
  lookedUp = true;
  if (overridden) {
    if (!overrideFile.empty()) openFace(overrideFile, 0);
    return;
  }
  if (!FcInit()) return;
  static const char* const families[] = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"};
  for (const char* family : families)
    if (openFamily(family)) return;
  openAnyJapanese();
}

int baselineFor(int cell) {
  auto it = baselineCache.find(cell);
  if (it != baselineCache.end()) return it->second;
  long ascender = face->ascender;
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  if (hhea && hhea->Ascender > 0) ascender = hhea->Ascender;
  long upem = face->units_per_EM > 0 ? face->units_per_EM : 1000;
  int baseline = static_cast<int>((cell * ascender + upem / 2) / upem);
  baselineCache[cell] = baseline;
  return baseline;
}

void copyInk(const FT_Bitmap& bm, Glyph& g) {
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.ink.assign(static_cast<size_t>(g.width) * g.rows, 0);
  for (int j = 0; j < g.rows; ++j) {
    const unsigned char* row = bm.buffer + j * bm.pitch;
    for (int i = 0; i < g.width; ++i) {
      bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[i >> 3] >> (7 - (i & 7))) & 1 : row[i] >= 128;
      g.ink[static_cast<size_t>(j) * g.width + i] = on ? 1 : 0;
    }
  }
}

// The glyph of one character; its advance is the half- or full-width cell
// when the face has nothing for it.
const Glyph& glyphFor(const unsigned char* bytes, int len, int cell) {
  uint32_t code = len == 2 ? (bytes[0] << 8 | bytes[1]) : bytes[0];
  uint32_t key = static_cast<uint32_t>(cell) << 16 | code;
  auto it = glyphCache.find(key);
  if (it != glyphCache.end()) return it->second;
  Glyph g;
  g.advance = len == 2 ? cell : cell / 2;
  char32_t cp = sjisCharToUnicode(bytes, len);
  FT_UInt index = cp ? FT_Get_Char_Index(face, cp) : 0;
  if (index != 0) {
    if (sizedCell != cell && FT_Set_Pixel_Sizes(face, 0, cell) == 0) sizedCell = cell;
    if (sizedCell == cell &&
        FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0) {
      g.left = face->glyph->bitmap_left;
      g.top = face->glyph->bitmap_top;
      g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
      copyInk(face->glyph->bitmap, g);
    }
  }
  while (cachedInkBytes + g.ink.size() > kMaxCachedInkBytes && !glyphCache.empty()) {
    cachedInkBytes -= glyphCache.begin()->second.ink.size();
    glyphCache.erase(glyphCache.begin());
  }
  cachedInkBytes += g.ink.size();
  return glyphCache.emplace(key, std::move(g)).first->second;
}

void paint(Surface& s, int x, int y, const Glyph& g, uint32_t colorRef) {
  const uint8_t b = (colorRef >> 16) & 0xFF, gr = (colorRef >> 8) & 0xFF, r = colorRef & 0xFF;
  for (int j = 0; j < g.rows; ++j) {
    int py = y + j;
    if (py < 0 || py >= s.height) continue;
    for (int i = 0; i < g.width; ++i) {
      int px = x + i;
      if (px < 0 || px >= s.width || !g.ink[static_cast<size_t>(j) * g.width + i]) continue;
      uint8_t* p = s.at(px, py);
      p[0] = b;
      p[1] = gr;
      p[2] = r;
    }
  }
}

// Half-width cells of the text: 1 per single byte, 2 per double-byte character.
long textCells(const char* sjis) {
  long n = 0;
  for (const auto* p = reinterpret_cast<const unsigned char*>(sjis); *p;) {
    int len = isSjisLeadByte(*p) && p[1] ? 2 : 1;
    n += len;
    p += len;
  }
  return n;
}

// Walks the text character by character; draws when target is given.
int walk(Surface* target, int x, int y, const char* sjis, int cell, uint32_t colorRef) {
  if (!sjis || cell <= 0) return 0;
  lookUpFace();
  if (cell > kMaxDrawnCell)
    return static_cast<int>(std::min<long>(textCells(sjis) * (cell / 2L), 1L << 30));
  bool canDraw = target && face && target->width > 0 && target->height > 0 &&
                 target->pixels.size() >= static_cast<size_t>(target->pitch) * target->height;
  int pen = 0;
  int baseline = face ? baselineFor(cell) : 0;
  const auto* p = reinterpret_cast<const unsigned char*>(sjis);
  while (*p) {
    int len = isSjisLeadByte(*p) && p[1] ? 2 : 1;
    if (!face) {
      pen += len == 2 ? cell : cell / 2;
    } else {
      const Glyph& g = glyphFor(p, len, cell);
      if (canDraw) paint(*target, x + pen + g.left, y + baseline - g.top, g, colorRef);
      pen += g.advance;
    }
    p += len;
  }
  return pen;
}

}  // namespace

int drawTextSjis(Surface& s, int x, int y, const char* sjis, int cellHeight, uint32_t colorRef) {
  return walk(&s, x, y, sjis, cellHeight, colorRef);
}

int measureTextSjis(const char* sjis, int cellHeight) {
  return walk(nullptr, 0, 0, sjis, cellHeight, 0);
}

std::string glyphFontFile() {
  lookUpFace();
  return faceFile;
}

void setGlyphFontFile(const char* pathOrNull) {
  dropFace();
  overridden = pathOrNull != nullptr;
  overrideFile = pathOrNull ? pathOrNull : "";
  lookedUp = false;
}

}  // namespace plat
