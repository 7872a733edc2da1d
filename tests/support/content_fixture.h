// For the content tool's tests: the asset list as the tree has it, and
// lines joined for a readable failure message.
#pragma once

#include <string>
#include <vector>

#include "content/asset_list.h"

inline const std::vector<content::AssetInfo>& assetList() {
  static const std::vector<content::AssetInfo> list =
      content::readAssetList(std::string(SORABENI_SOURCE_DIR) + "/tools/content/asset_list.txt");
  return list;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}
