// Builds the game's resource archive chain (data.bin, data2.bin, ...) from
// named byte strings: names are cut to 15 characters and ASCII upper-cased,
// two names that collide after that are refused, each file holds at most
// 1023 entries in the 1024-slot layout the game reads.
#pragma once

#include <string>
#include <vector>

namespace packer {

struct PackEntry {
  std::string name;   // file name as the game asks for it, e.g. "ball256.png"
  std::string bytes;  // whole content
};

struct PackedFile {
  std::string fileName;  // "data.bin", "data2.bin", ...
  std::string bytes;
};

// The slot name an entry is stored and found under.
std::string archiveSlotName(const std::string& name);
// File name of the k-th file of the chain (0: "data.bin", 1: "data2.bin").
std::string archiveFileName(int k);

// Lays the entries out in order. False, with a message in error, on an empty
// name, a collision after cutting, or an archive file beyond 4 GiB.
bool buildArchiveChain(const std::vector<PackEntry>& entries,
                       std::vector<PackedFile>& out, std::string& error);
// Builds the chain and writes it into outDir, removing stale continuation
// files left by an earlier, longer chain.
bool writeArchiveChain(const std::string& outDir, const std::vector<PackEntry>& entries,
                       std::string& error);

}  // namespace packer
