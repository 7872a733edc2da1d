// Missing content: the boot scenes and the main menu are run on an archive
// that holds exactly the entries they load, minus one at a time. The game
// must go on to the main menu with no crash or hang; every "not found" box
// names the missing entry, one per load attempt. A picture that never loaded
// leaves its surface missing, so the copies from it may report "SCR Error"
// as well; no other box may appear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "packer/archive_writer.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

// The entry each "not found" box names ("x.png not found!", "se.wav not
// found!"), in order; other boxes are returned as "?" + their line.
std::vector<std::string> missingNames(const ScenarioResult& r) {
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

// A game folder holding an archive of just these entries and the music.
std::string folderWith(const std::map<std::string, std::string>& entries, const std::string& tag) {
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

ScenarioResult bootOn(const std::string& folder) {
  Scenario s;
  s.dataDir(folder);
  return s.run(s.clickThroughBoot());
}

// Grows the archive from nothing by the entries its "not found" boxes name,
// until a boot to the menu asks for nothing more.
std::map<std::string, std::string> entriesTheBootLoads(Source& source) {
  std::map<std::string, std::string> entries;
  for (int round = 0; round < 12; ++round) {
    ScenarioResult r = bootOn(folderWith(entries, "grow"));
    std::vector<std::string> names = missingNames(r);
    if (names.empty()) return entries;
    size_t before = entries.size();
    for (const std::string& n : names) {
      if (n.find("box \"SCR Error\" ") != std::string::npos) continue;  // follows a missing picture
      EXPECT_NE(n[0], '?') << "an unexpected box: " << n;
      std::string bytes;
      if (n[0] != '?' && source.take(n, bytes)) entries[n] = bytes;
    }
    if (entries.size() == before) {
      ADD_FAILURE() << "boxes that no entry of the archive answers:\n" << names[0];
      return entries;
    }
  }
  ADD_FAILURE() << "the set of loaded entries did not settle";
  return entries;
}

}  // namespace

TEST(MissingContent, EachEntryOfTheBootAndMenuRemovedInTurn) {
  REQUIRE_CONTENT();
  Source source;
  ASSERT_TRUE(source.opened);
  std::map<std::string, std::string> all = entriesTheBootLoads(source);
  ASSERT_FALSE(all.empty());
  {
    ScenarioResult whole = bootOn(folderWith(all, "whole"));
    ASSERT_TRUE(missingNames(whole).empty());
    ASSERT_TRUE(whole.reachedMainMenu());
  }
#if defined(__SANITIZE_ADDRESS__)
  const size_t step = 3;  // the sanitizer build is several times slower
#else
  const size_t step = 1;
#endif
  size_t index = 0, tried = 0;
  for (const auto& [name, bytes] : all) {
    if (index++ % step != 0) continue;
    std::map<std::string, std::string> less = all;
    less.erase(name);
    ScenarioResult r = bootOn(folderWith(less, "less"));
    ++tried;
    std::vector<std::string> names = missingNames(r);
    EXPECT_EQ(r.exitCode, 0) << name;
    EXPECT_TRUE(r.reachedMainMenu()) << name;
    int notFound = 0;
    for (const std::string& n : names) {
      if (n.find("box \"SCR Error\" ") != std::string::npos) continue;
      EXPECT_EQ(n, name) << "while " << name << " is missing";
      ++notFound;
    }
    EXPECT_GT(notFound, 0) << name << " was never asked for";
  }
  RecordProperty("entries", static_cast<int>(all.size()));
  RecordProperty("tried", static_cast<int>(tried));
  fs::remove_all(fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-less"));
}
