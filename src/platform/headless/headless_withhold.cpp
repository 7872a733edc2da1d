// Entries withheld from the archive, for the missing-content sweeps.
// --withhold NAME,... fails those lookups from the start. --withhold-each DIR
// forks the run at the first lookup of each entry: the child goes on with
// that one entry withheld, the parent with everything, so one run tries every
// entry a scene loads, each alone, and no run replays the part before it.
// DIR/lookups lists the parent's first lookups, DIR/entries its forks, and
// each fork's folder DIR/NNNN its log, stderr, home and end ("exit N").
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

#include "platform/common/files.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

// The home folder is reached through this descriptor (/proc/self/fd/N), so
// that a child points the same save path at a home of its own by putting
// another folder on it.
static constexpr int kHomeFd = 213;

static std::set<std::string> withheldKeys;  // of this process
static std::set<std::string> lookedUp;      // keys met by the parent
static std::set<std::string> skipKeys;
static std::set<std::string> familiesForked;  // with --withhold-each-sample families
static bool isFork = false;                 // a child, which forks no more
static int forks = 0;
static FILE* entriesList = nullptr;         // DIR/entries: "NNNN MS NAME" per fork
static FILE* lookupsList = nullptr;         // DIR/lookups: "MS NAME" per first lookup
static std::map<pid_t, std::string> running;  // child -> its folder

// The name as the archive compares it: 15 characters, ASCII upper case.
static std::string keyOf(const char* name) {
  std::string key;
  for (int i = 0; i < 15 && name[i]; ++i) {
    char c = name[i];
    key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return key;
}

static void writeEnd(const std::string& folder, int status) {
  std::string text = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status));
  if (FILE* f = fopen((folder + "/end").c_str(), "w")) {
    fprintf(f, "%s\n", text.c_str());
    fclose(f);
  }
}

// Waits for one child to end (blocking or not) and writes its end.
static bool reapOne(bool block) {
  int status = 0;
  pid_t pid = waitpid(-1, &status, block ? 0 : WNOHANG);
  if (pid <= 0) return false;
  auto it = running.find(pid);
  if (it == running.end()) return true;
  writeEnd(it->second, status);
  running.erase(it);
  return true;
}

static bool copyFile(const std::string& from, const std::string& to) {
  std::string bytes;
  if (!readFile(from, bytes, size_t{64} << 20)) return false;
  FILE* f = fopen(to.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

// In the child: its own log (the run's so far, then its own lines), stderr
// and home (a copy of the save as it is now).
static void becomeFork(const std::string& folder, const std::string& key) {
  isFork = true;
  withheldKeys = {key};
  running.clear();
  for (FILE** list : {&entriesList, &lookupsList}) {
    if (*list) fclose(*list);
    *list = nullptr;
  }
  std::string log = folder + "/log.txt";
  if (hs.log) fclose(hs.log);
  copyFile(hs.opt.logPath, log);
  hs.log = fopen(log.c_str(), "a");
  hs.opt.logPath = log;
  int err = open((folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (err >= 0) {
    dup2(err, 2);
    close(err);
  }
  std::string home = folder + "/home";
  mkdir(home.c_str(), 0755);
  mkdir((home + "/sorabeni").c_str(), 0755);
  copyFile(hs.opt.homeDir + "/sorabeni/SORABENI_PREF", home + "/sorabeni/SORABENI_PREF");
  int dir = open(home.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    dup2(dir, kHomeFd);
    close(dir);
  }
}

static void forkWithout(const char* name, const std::string& key) {
  char index[16];
  snprintf(index, sizeof index, "%04d", forks++);
  std::string folder = hs.opt.withholdEachDir + "/" + index;
  mkdir(folder.c_str(), 0755);
  while (running.size() >= hs.opt.withholdEachJobs && reapOne(true)) {}
  if (entriesList) {
    fprintf(entriesList, "%s %u %s\n", index, relNow(), name);
    fflush(entriesList);
  }
  if (hs.log) fflush(hs.log);
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    becomeFork(folder, key);
    return;
  }
  if (pid > 0) running[pid] = folder;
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
  int dir = open(options.homeDir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0 || dup2(dir, kHomeFd) < 0) {
    error = "cannot open the home folder '" + options.homeDir + "'";
    return false;
  }
  close(dir);
  setAppDataFolderOverride("/proc/self/fd/" + std::to_string(kHomeFd));
  return true;
}

void withholdFinish() {
  while (!running.empty() && reapOne(true)) {}
  for (FILE** list : {&entriesList, &lookupsList}) {
    if (*list) fclose(*list);
    *list = nullptr;
  }
}

// A fork for this lookup: the entry's first, not skipped, and (sampling
// families) the first of its family.
static bool forkFor(const char* name, const std::string& key) {
  if (hs.opt.withholdEachDir.empty() || isFork || !lookedUp.insert(key).second) return false;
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
