// Missing content: the boot scenes and the main menu are run on an archive
// that holds exactly the entries they load, minus one at a time. The game
// must go on to the main menu with no crash or hang; every "not found" box
// names the missing entry, one per load attempt. A picture that never loaded
// leaves its surface missing, so the copies from it may report "SCR Error"
// as well; no other box may appear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/robustness_sweep.h"
#include "support/scenario.h"

namespace fs = std::filesystem;
using fixtures::Scenario;
using fixtures::ScenarioResult;

namespace {

using sweep::folderWith;
using sweep::missingNames;
using sweep::Source;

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
      if (sweep::isScrError(n)) continue;  // follows a missing picture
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
      if (sweep::isScrError(n)) continue;
      EXPECT_EQ(n, name) << "while " << name << " is missing";
      ++notFound;
    }
    EXPECT_GT(notFound, 0) << name << " was never asked for";
  }
  RecordProperty("entries", static_cast<int>(all.size()));
  RecordProperty("tried", static_cast<int>(tried));
  fs::remove_all(fs::temp_directory_path() / ("sorabeni-missing-" + std::to_string(getpid()) + "-less"));
}
