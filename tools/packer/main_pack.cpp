// sorabeni-pack OUTDIR FILES-OR-FOLDERS...: packs the files (a folder adds
// every regular file in it, by name) into the archive chain in OUTDIR, each
// entry named after its file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "packer/archive_writer.h"

namespace fs = std::filesystem;

// Appends one entry, so call order becomes archive order. Only the last path component is kept:
// a/ball.png and b/ball.png both become ball.png, which the chain builder refuses as a collision.
static bool addFile(const fs::path& path, std::vector<packer::PackEntry>& entries) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "sorabeni-pack: cannot read %s\n", path.c_str());
    return false;
  }
  packer::PackEntry e;
  e.name = path.filename().string();
  // Stream buffer iterators copy raw bytes; formatted extraction would skip whitespace.
  e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  entries.push_back(std::move(e));
  return true;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: sorabeni-pack OUTDIR FILE-OR-FOLDER...\n");
    return 2;
  }
  std::vector<packer::PackEntry> entries;
  for (int i = 2; i < argc; ++i) {
    fs::path arg = argv[i];
    std::error_code ec;
    // With ec, a missing path yields false instead of throwing, so it reaches addFile, which
    // reports it.
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> files;
      for (const auto& d : fs::directory_iterator(arg, ec))
        if (d.is_regular_file()) files.push_back(d.path());
      // Directory iteration order is unspecified; sorting keeps the entry layout repeatable.
      std::sort(files.begin(), files.end());
      for (const auto& f : files)
        if (!addFile(f, entries)) return 1;
    } else if (!addFile(arg, entries)) {
      return 1;
    }
  }
  std::string error;
  // Writing starts after every input was read, so an unreadable file leaves OUTDIR untouched.
  if (!packer::writeArchiveChain(argv[1], entries, error)) {
    std::fprintf(stderr, "sorabeni-pack: %s\n", error.c_str());
    return 1;
  }
  std::printf("sorabeni-pack: %zu entries into %s\n", entries.size(), argv[1]);
  return 0;
}
