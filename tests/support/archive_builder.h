// Small archives for tests: entries named as the game asks for them (a
// name without an extension is a picture, ".png" is added), packed into a
// folder as the archive chain the game opens; and a fresh temporary working
// directory to pack one into.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "assets/archive.h"
#include "packer/archive_writer.h"
#include "support/media.h"

namespace fixtures {

class ArchiveBuilder {
 public:
  // A picture entry: `name` + ".png" holding the bytes.
  ArchiveBuilder& picture(const std::string& name, std::string png) {
    return entry(name + ".png", std::move(png));
  }
  // A one-colour picture of w x h (colour 0x00BBGGRR).
  ArchiveBuilder& picture(const std::string& name, int w, int h, uint32_t colour) {
    return picture(name, solidPng(w, h, colour));
  }
  // A sound entry: `name` + ".wav" (a short silence unless bytes are given).
  ArchiveBuilder& sound(const std::string& name, std::string wav = tinyWav()) {
    return entry(name + ".wav", std::move(wav));
  }
  // Any entry under its full name.
  ArchiveBuilder& entry(const std::string& fileName, std::string bytes) {
    entries_.push_back({fileName, std::move(bytes)});
    return *this;
  }
  bool empty() const { return entries_.empty(); }
  const std::vector<packer::PackEntry>& entries() const { return entries_; }
  // Writes the chain (data.bin and what follows) into the folder.
  bool writeTo(const std::string& folder, std::string& error) const {
    std::vector<packer::PackEntry> all = entries_;
    if (all.empty()) all.push_back({"unused.png", solidPng(1, 1, 0)});
    return packer::writeArchiveChain(folder, all, error);
  }

 private:
  std::vector<packer::PackEntry> entries_;
};

// A fresh temporary working directory, left again (and removed) at the end.
class TempWorkDir {
 public:
  TempWorkDir() {
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("sorabeni-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~TempWorkDir() {
    closeArchive();
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }

 private:
  static int& counter() {
    static int c = 0;
    return c;
  }
  std::filesystem::path old_, dir_;
};

// Packs the entries into the working directory and opens the archive.
inline bool packAndOpen(const std::vector<packer::PackEntry>& entries) {
  std::string error;
  if (!packer::writeArchiveChain(".", entries, error)) return false;
  return openArchive();
}

}  // namespace fixtures
