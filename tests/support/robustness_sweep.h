// What the missing-content sweeps share: the entry each "not found" box of a
// run names, the generated archive opened for copying entries out of it, and
// game folders that hold an archive of chosen entries beside the music, or
// the whole archive beside the music without one track.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "packer/archive_writer.h"
#include "support/scenario.h"

namespace sweep {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;  // name -> bytes

// The entry each "not found" box names ("x.png not found!", "se.wav not
// found!"), in order; other boxes are returned as "?" + their line.
inline std::vector<std::string> missingNames(const fixtures::ScenarioResult& r) {
  std::vector<std::string> out;
  const std::string head = "box \"File Error\" \"", tail = " not found!\" -> ok";
  for (const std::string& line : r.lines("box ")) {
    if (line.size() > head.size() + tail.size() && line.rfind(head, 0) == 0 &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      out.push_back(line.substr(head.size(), line.size() - tail.size() - head.size()));
    else
      out.push_back("? " + line);
  }
  return out;
}

// A copy from a picture that never loaded reports its missing surface.
inline bool isScrError(const std::string& name) { return name.find("box \"SCR Error\" ") != std::string::npos; }

// The generated archive, opened in-process to copy entries out of it.
struct Source {
  Source() {
    fs::path back = fs::current_path();
    fs::current_path(SORABENI_CONTENT_DIR);
    opened = openArchive();
    fs::current_path(back);
  }
  ~Source() { closeArchive(); }
  bool take(const std::string& name, std::string& bytes) {
    std::vector<uint8_t> whole;
    if (findEntry(name.c_str()) < 0 || !readFoundEntry(whole)) return false;
    bytes.assign(whole.begin(), whole.end());
    return true;
  }
  bool opened = false;
};

// A fresh game folder (its name ends in `tag`) holding an archive of just
// these entries and the music folder.
inline std::string folderWith(const Entries& entries, const std::string& tag) {
  fs::path folder = fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-" + tag);
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<packer::PackEntry> list;
  for (const auto& [name, bytes] : entries) list.push_back({name, bytes});
  if (list.empty()) list.push_back({"placeholder.bin", "x"});
  std::string error;
  EXPECT_TRUE(packer::writeArchiveChain(folder.string(), list, error)) << error;
  fs::create_directory_symlink(fs::path(SORABENI_CONTENT_DIR) / "data", folder / "data");
  return folder.string();
}

// A fresh game folder with the generated archive and every music track but
// `track` (e.g. "06").
inline std::string contentWithoutTrack(const std::string& track, const std::string& tag) {
  fs::path folder = fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-" + tag);
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  const fs::path content = SORABENI_CONTENT_DIR;
  for (const fs::directory_entry& file : fs::directory_iterator(content))
    if (file.is_regular_file() && file.path().extension() == ".bin")
      fs::create_symlink(file.path(), folder / file.path().filename());
  for (const fs::directory_entry& t : fs::directory_iterator(content / "data"))
    if (t.path().filename() != track) fs::create_symlink(t.path(), folder / "data" / t.path().filename());
  return folder.string();
}

}  // namespace sweep
