// Entries withheld from the archive, for the missing-content sweeps.
// --withhold NAME,... fails those lookups from the start. --withhold-each DIR
// forks the run (headless_forks.cpp) at the first lookup of each entry: the
// child goes on with that one entry withheld, the parent with everything, so
// one run tries every entry a scene loads, each alone, and no run replays the
// part before it. DIR/lookups lists the parent's first lookups, DIR/entries
// its forks, and each fork's folder DIR/NNNN its log, stderr, home and end.
#include <cstdio>
#include <set>

#include "platform/common/files.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

static std::set<std::string> withheldKeys;  // of this process
static std::set<std::string> lookedUp;      // keys met by the parent
static std::set<std::string> skipKeys;
static std::set<std::string> familiesForked;  // with --withhold-each-sample families
static int forks = 0;
static FILE* entriesList = nullptr;  // DIR/entries: "NNNN MS NAME" per fork
static FILE* lookupsList = nullptr;  // DIR/lookups: "MS NAME" per first lookup

// The name as the archive compares it: 15 characters, ASCII upper case.
static std::string keyOf(const char* name) {
  std::string key;
  for (int i = 0; i < 15 && name[i]; ++i) {
    char c = name[i];
    key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return key;
}

static void closeLists() {
  for (FILE** list : {&entriesList, &lookupsList}) {
    if (*list) fclose(*list);
    *list = nullptr;
  }
}

static void forkWithout(const char* name, const std::string& key) {
  char index[16];
  snprintf(index, sizeof index, "%04d", forks++);
  if (entriesList) {
    fprintf(entriesList, "%s %u %s\n", index, relNow(), name);
    fflush(entriesList);
  }
  if (forkRunInto(hs.opt.withholdEachDir + "/" + index, hs.opt.withholdEachJobs)) {
    withheldKeys = {key};
    closeLists();
  }
}

bool withholdPrepare(const HeadlessOptions& options, std::string& error) {
  for (const std::string& name : options.withhold) withheldKeys.insert(keyOf(name.c_str()));
  if (options.withholdEachDir.empty()) return true;
  for (const std::string& name : options.withholdEachSkip) skipKeys.insert(keyOf(name.c_str()));
  if (!makeDirectories(options.withholdEachDir) ||
      !(entriesList = fopen((options.withholdEachDir + "/entries").c_str(), "w")) ||
      !(lookupsList = fopen((options.withholdEachDir + "/lookups").c_str(), "w"))) {
    error = "cannot write in '" + options.withholdEachDir + "'";
    return false;
  }
  return forksPrepare(options, error);
}

void withholdFinish() {
  forksFinish();
  closeLists();
}

// A fork for this lookup: the entry's first, not skipped, and (sampling
// families) the first of its family.
static bool forkFor(const char* name, const std::string& key) {
  if (hs.opt.withholdEachDir.empty() || isForkedRun() || !lookedUp.insert(key).second) return false;
  if (lookupsList) {
    fprintf(lookupsList, "%u %s\n", relNow(), name);
    fflush(lookupsList);
  }
  if (skipKeys.count(key)) return false;
  if (!hs.opt.withholdEachFamilies) return true;
  std::string family = key;
  for (char& c : family)
    if (c >= '0' && c <= '9') c = '#';
  return familiesForked.insert(family).second;
}

}  // namespace plat::headless

namespace plat {

using namespace headless;

bool withholdEntry(const char* name) {
  std::string key = keyOf(name);
  if (forkFor(name, key)) forkWithout(name, key);
  if (!withheldKeys.count(key)) return false;
  writeLogLine(std::string("withheld ") + name);
  return true;
}

}  // namespace plat
