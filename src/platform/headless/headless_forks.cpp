// Forked runs, for the sweeps that try many variants of one run without
// replaying the part before them (--withhold-each, --close-each). The home
// folder is reached through a descriptor, so that a child points the same
// save path at a home of its own; each child gets a folder with its log (the
// run's so far, then its own lines), stderr, home (a copy of the save as it
// was at the fork) and, written by the parent as the child ends, `end`
// ("exit N" or "signal N").
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "platform/common/files.h"
#include "platform/headless/headless_internal.h"

namespace plat::headless {

// The home folder is reached through this descriptor (/proc/self/fd/N).
static constexpr int kHomeFd = 213;

static bool isFork = false;                   // a child, which forks no more
static std::map<pid_t, std::string> running;  // child -> its folder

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

// In the child: its own log, stderr and home.
static void becomeFork(const std::string& folder) {
  isFork = true;
  running.clear();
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

bool forksPrepare(const HeadlessOptions& options, std::string& error) {
  int dir = open(options.homeDir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0 || dup2(dir, kHomeFd) < 0) {
    error = "cannot open the home folder '" + options.homeDir + "'";
    return false;
  }
  close(dir);
  setAppDataFolderOverride("/proc/self/fd/" + std::to_string(kHomeFd));
  return true;
}

bool isForkedRun() { return isFork; }

bool forkRunInto(const std::string& folder, uint32_t jobs) {
  mkdir(folder.c_str(), 0755);
  while (running.size() >= jobs && reapOne(true)) {}
  if (hs.log) fflush(hs.log);
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    becomeFork(folder);
    return true;
  }
  if (pid > 0) running[pid] = folder;
  return false;
}

void forksFinish() {
  while (!running.empty() && reapOne(true)) {}
}

}  // namespace plat::headless
