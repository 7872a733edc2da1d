// One monkey run of the headless twin: started with --monkey SEED in a fresh
// home, its log read as it is written, stopped (SIGTERM, a normal close) once
// it has played its lives; what it saw is summed up in a SoakReport.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct SoakSettings {
  std::string headless;      // the twin
  std::string dataDir;       // its content
  std::string workDir;       // one folder per seed goes here
  int lives = 200;           // results screens to reach
  uint32_t hangAfterMs = 30000;
  int quietWallSeconds = 300;  // no log line for this long: the run is stuck
  int heapFromLive = 20;     // heap at the menu over 10 lives from this one against the last 10
};

struct SoakReport {
  uint32_t seed = 0;
  int lives = 0;
  uint32_t virtualMs = 0;          // time of the last log line
  double wallSeconds = 0;
  long peakRssKb = 0;
  int exitCode = -1;               // -1: ended by a signal
  int signal = 0;
  std::map<std::string, int> scenes;  // scene name -> times entered
  std::map<std::string, int> boxes;   // caption and text -> times shown
  // Bytes in use each time the main menu waits, with the lives played by
  // then; heapAtEnd is the first such figure after the last live.
  std::vector<std::pair<int, int64_t>> menuHeap;
  int64_t heapAtEnd = -1;
  std::vector<std::string> faults;  // crash, hang, error box, sanitizer report, growth
  std::string folder, logPath, errPath, scriptPath;
  std::string reproduce;            // the command that replays the run
};

SoakReport runSoak(const SoakSettings& settings, uint32_t seed);
// The median heap at the main menu after lives [from, to]; -1 without a figure.
int64_t medianMenuHeap(const SoakReport& r, int from, int to);
// Replays the first `untilMs` of a run from its script (no monkey) and
// compares the logs up to then; "" when they agree, else the first difference.
std::string checkReplay(const SoakSettings& settings, const SoakReport& run, uint32_t untilMs);
// The scenes a full soak must have entered.
const std::vector<std::string>& everyScene();
