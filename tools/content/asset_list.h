// Reader of tools/content/asset_list.txt: every archive entry and music
// track the game asks for, with the size and alpha rule of each picture.
// Header-only, so that the content tool and the content test read the same
// list the same way.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace content {

enum class AssetKind { Png, Wav, Bin, Track };

struct AssetInfo {
  AssetKind kind = AssetKind::Png;
  std::string name;       // as the game asks for it, without extension (masks: full name)
  int width = 0, height = 0;  // pictures: the size made; masks: byte size
  std::string rule;       // pictures: "req", "der" or "prop"; tracks: "once" or "loop"
  char alpha = '-';       // pictures: 'O' opaque, 'A' transparent, '-' either
  int maxWidth = 0, maxHeight = 0;  // pictures with an upper bound only (0: none)
  int trackNumber = 0, minSeconds = 0;

  // The entry's file name in the archive before cutting ("ball256.png").
  std::string entryName() const {
    if (kind == AssetKind::Png) return name + ".png";
    if (kind == AssetKind::Wav) return name + ".wav";
    return name;
  }
};

inline bool parseAssetLine(const std::string& line, AssetInfo& out) {
  std::istringstream in(line);
  std::string kind;
  if (!(in >> kind) || kind[0] == '#') return false;
  out = AssetInfo();
  if (kind == "png") {
    out.kind = AssetKind::Png;
    std::string alpha;
    if (!(in >> out.name >> out.width >> out.height >> out.rule >> alpha)) return false;
    out.alpha = alpha.empty() ? '-' : alpha[0];
    in >> out.maxWidth >> out.maxHeight;
    return true;
  }
  if (kind == "wav") {
    out.kind = AssetKind::Wav;
    return bool(in >> out.name);
  }
  if (kind == "bin") {
    out.kind = AssetKind::Bin;
    return bool(in >> out.name >> out.width);
  }
  if (kind == "track") {
    out.kind = AssetKind::Track;
    return bool(in >> out.name >> out.rule >> out.minSeconds) &&
           (out.trackNumber = std::stoi(out.name), true);
  }
  return false;
}

// Empty when the file cannot be read.
inline std::vector<AssetInfo> readAssetList(const std::string& path) {
  std::vector<AssetInfo> list;
  std::ifstream f(path);
  std::string line;
  while (std::getline(f, line)) {
    AssetInfo s;
    if (parseAssetLine(line, s)) list.push_back(s);
  }
  return list;
}

}  // namespace content
