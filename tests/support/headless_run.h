// Runs the headless twin (build/sorabeni-headless) as its own process for a
// test: writes the script into a fresh temporary folder, passes the options,
// and hands back the exit code, the log lines, stderr and the shot paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HeadlessRun {
  std::string script;                  // script text ("" for none)
  std::vector<std::string> options;    // further options, e.g. {"--until", "5000"}
  std::vector<uint32_t> shots;         // --shot MS=<folder>/shot-MS.png for each
  std::string dataDir;                 // default: the generated content folder
  std::string homeDir;                 // default: <folder>/home
  bool audio = false;                  // --audio <folder>/audio.wav
};

struct HeadlessResult {
  int exitCode = -1;                   // -1: did not start or was killed
  std::vector<std::string> log;        // the lines of --log
  std::string errors;                  // what it wrote to stderr
  std::vector<std::string> shotPaths;  // in the order of HeadlessRun::shots
  std::string folder;                  // the run's temporary folder
  std::string homeDir;                 // where the save went (DIR/sorabeni/)
  std::string audioPath;
};

HeadlessResult runHeadless(const HeadlessRun& run);
// Reads a whole file; "" when it cannot be read.
std::string readWholeFile(const std::string& path);
// True when some line ends with `tail` ("box \"X\" \"Y\" -> ok"): of a
// run's log, or of any list of log lines.
bool anyLineEndsWith(const std::vector<std::string>& lines, const std::string& tail);
inline bool logHas(const HeadlessResult& r, const std::string& tail) { return anyLineEndsWith(r.log, tail); }
