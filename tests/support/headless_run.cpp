// Test helper: one headless run in its own process (posix_spawn, no shell),
// inside a temporary folder under $TMPDIR (default /tmp).
#include "support/headless_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Runs the headless program as a child process, waits for it to end and gathers what it left
// behind. Script, log, stderr, pictures and sound all pass through files in one new folder per
// run, and runHeadless reads the log and stderr back only after the child has ended. That folder
// is not removed here; its path is handed to the caller.
extern char** environ;

#ifndef SORABENI_HEADLESS
#error "SORABENI_HEADLESS must name the headless twin"
#endif

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// mkdtemp writes the final name into its argument, hence the writable, zero-terminated copy. An
// empty TMPDIR counts as unset, and failure gives "".
static std::string makeFolder() {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/sorabeni-run-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

// A final newline adds no empty entry: "a\nb\n" gives two lines.
static std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

HeadlessResult runHeadless(const HeadlessRun& run) {
  HeadlessResult r;
  r.folder = makeFolder();
  // exitCode is still -1 here, so the caller sees a run that did not start.
  if (r.folder.empty()) return r;
  r.homeDir = run.homeDir.empty() ? r.folder + "/home" : run.homeDir;
  std::vector<std::string> args = {SORABENI_HEADLESS, "--data",
                                   run.dataDir.empty() ? SORABENI_CONTENT_DIR : run.dataDir,
                                   "--home", r.homeDir, "--log", r.folder + "/log.txt"};
  if (!run.script.empty()) {
    std::ofstream(r.folder + "/script.txt") << run.script;
    args.insert(args.end(), {"--script", r.folder + "/script.txt"});
  }
  for (uint32_t at : run.shots) {
    r.shotPaths.push_back(r.folder + "/shot-" + std::to_string(at) + ".png");
    args.insert(args.end(), {"--shot", std::to_string(at) + "=" + r.shotPaths.back()});
  }
  if (run.audio) {
    r.audioPath = r.folder + "/audio.wav";
    args.insert(args.end(), {"--audio", r.audioPath});
  }
  args.insert(args.end(), run.options.begin(), run.options.end());

  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change from here until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string errPath = r.folder + "/stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn returns its error number directly and does no PATH search, so argv[0] has to be a
  // path.
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return r;
  int status = 0;
  // A signal can interrupt the wait, which then has to be taken up again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  // A child killed by a signal has no exit status and leaves -1.
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  r.log = lines(readWholeFile(r.folder + "/log.txt"));
  r.errors = readWholeFile(errPath);
  return r;
}

// The size check keeps the subtraction from wrapping below zero on short lines. An empty tail
// matches any line.
bool anyLineEndsWith(const std::vector<std::string>& lines, const std::string& tail) {
  for (const std::string& line : lines)
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  return false;
}
