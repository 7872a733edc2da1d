// Archive writer (first version: declarations only, behaviour follows).
#include "packer/archive_writer.h"

namespace packer {

std::string archiveSlotName(const std::string& name) { return name; }
std::string archiveFileName(int k) { return k == 0 ? "data.bin" : "data" + std::to_string(k + 1) + ".bin"; }
bool buildArchiveChain(const std::vector<PackEntry>&, std::vector<PackedFile>&, std::string& error) {
  error = "not built yet";
  return false;
}
bool writeArchiveChain(const std::string&, const std::vector<PackEntry>&, std::string& error) {
  error = "not built yet";
  return false;
}

}  // namespace packer
