// sorabeni-soak: the monkey soak. Each seed is one run of the headless twin
// under random input (--monkey) through the given number of lives; the run
// fails on a crash, a sanitizer report, a hang, an error box, heap growth
// past the limit between the main menu after lives 20-29 and after the last
// ten (medians), or (with --every-scene) a scene it never entered. A failure prints
// the seed, the command and the script that replay it.
//   sorabeni-soak [--seeds A,B-C] [--lives N] [--work DIR] [--headless PATH]
//                 [--data DIR] [--hang-after MS] [--growth PERCENT] [--every-scene]
//                 [--check-replay MS]   (the first MS of each run replayed from its script)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "soak/soak_run.h"

#ifndef SORABENI_HEADLESS
#error "SORABENI_HEADLESS must name the headless twin"
#endif

namespace {

bool parseSeeds(const std::string& text, std::vector<uint32_t>& seeds) {
  size_t at = 0;
  while (at <= text.size()) {
    size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    char* end = nullptr;
    unsigned long from = std::strtoul(part.c_str(), &end, 10), to = from;
    if (end == part.c_str()) return false;
    if (*end == '-') to = std::strtoul(end + 1, &end, 10);
    if (*end != '\0' || to < from || to - from > 100000) return false;
    for (unsigned long s = from; s <= to; ++s) seeds.push_back(static_cast<uint32_t>(s));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return !seeds.empty();
}

void printReport(const SoakReport& r, const SoakSettings& settings) {
  std::printf("seed %u: %d lives, %.1f virtual h, %.0f s wall, peak RSS %.1f MiB", r.seed, r.lives,
              r.virtualMs / 3600000.0, r.wallSeconds, r.peakRssKb / 1024.0);
  if (r.heapAtEnd >= 0) std::printf(", heap at the menu after the last live %.2f MiB", r.heapAtEnd / 1048576.0);
  int64_t early = medianMenuHeap(r, settings.heapFromLive, settings.heapFromLive + 9);
  int64_t late = medianMenuHeap(r, r.lives - 9, r.lives);
  if (r.lives >= settings.heapFromLive + 20 && early > 0 && late >= 0)
    std::printf("\n  median heap at the menu after lives %d-%d %.2f MiB, after lives %d-%d %.2f MiB (%+.2f %%)",
                settings.heapFromLive, settings.heapFromLive + 9, early / 1048576.0, r.lives - 9, r.lives,
                late / 1048576.0, 100.0 * (late - early) / early);
  std::printf("\n  scenes:");
  for (const auto& [scene, n] : r.scenes) std::printf(" %s x%d;", scene.c_str(), n);
  std::printf("\n");
  for (const std::string& scene : everyScene())
    if (!r.scenes.count(scene)) std::printf("  %s: never entered\n", scene.c_str());
  if (!r.boxes.empty()) std::printf("  boxes:\n");
  for (const auto& [box, n] : r.boxes) std::printf("    %dx %s\n", n, box.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  SoakSettings settings;
  settings.headless = SORABENI_HEADLESS;
  settings.dataDir = SORABENI_CONTENT_DIR;
  const char* tmp = std::getenv("TMPDIR");
  settings.workDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/sorabeni-soak";
  std::vector<uint32_t> seeds;
  double growthLimit = 5.0;
  bool requireEveryScene = false;
  uint32_t replayMs = 0;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--every-scene") { requireEveryScene = true; continue; }
    if (i + 1 >= argc) { std::fprintf(stderr, "sorabeni-soak: %s needs a value\n", opt.c_str()); return 2; }
    std::string val = argv[++i];
    bool ok = true;
    if (opt == "--seeds") ok = parseSeeds(val, seeds);
    else if (opt == "--lives") ok = (settings.lives = std::atoi(val.c_str())) > 0;
    else if (opt == "--work") settings.workDir = val;
    else if (opt == "--headless") settings.headless = val;
    else if (opt == "--data") settings.dataDir = val;
    else if (opt == "--hang-after") ok = (settings.hangAfterMs = static_cast<uint32_t>(std::atol(val.c_str()))) > 0;
    else if (opt == "--growth") growthLimit = std::atof(val.c_str());
    else if (opt == "--check-replay") ok = (replayMs = static_cast<uint32_t>(std::atol(val.c_str()))) > 0;
    else ok = false;
    if (!ok) { std::fprintf(stderr, "sorabeni-soak: bad option %s %s\n", opt.c_str(), val.c_str()); return 2; }
  }
  if (seeds.empty()) seeds.push_back(1);

  int failed = 0;
  for (uint32_t seed : seeds) {
    SoakReport r = runSoak(settings, seed);
    // The heap at the menu varies with what the last scenes left loaded: the
    // medians over ten lives early and ten at the end are compared.
    int64_t early = medianMenuHeap(r, settings.heapFromLive, settings.heapFromLive + 9);
    int64_t late = medianMenuHeap(r, r.lives - 9, r.lives);
    if (r.lives >= settings.heapFromLive + 20 && early > 0 && late >= 0) {
      double growth = 100.0 * static_cast<double>(late - early) / static_cast<double>(early);
      if (growth > growthLimit)
        r.faults.push_back("the heap at the menu grew " + std::to_string(growth) + " % from lives " +
                           std::to_string(settings.heapFromLive) + "-" + std::to_string(settings.heapFromLive + 9) +
                           " to lives " + std::to_string(r.lives - 9) + "-" + std::to_string(r.lives));
    }
    if (requireEveryScene)
      for (const std::string& scene : everyScene())
        if (!r.scenes.count(scene)) r.faults.push_back("never entered: " + scene);
    if (replayMs > 0 && r.faults.empty()) {
      std::string difference = checkReplay(settings, r, std::min(replayMs, r.virtualMs));
      if (!difference.empty()) r.faults.push_back("the script does not replay the run: " + difference);
    }
    printReport(r, settings);
    if (r.faults.empty()) continue;
    ++failed;
    std::printf("FAILED seed %u:\n", r.seed);
    for (const std::string& f : r.faults) std::printf("  %s\n", f.c_str());
    std::printf("  replay: %s\n  or:     %s --data %s --home %s/replay-home --script %s --until %u\n"
                "  log: %s\n  stderr: %s\n",
                r.reproduce.c_str(), settings.headless.c_str(), settings.dataDir.c_str(), r.folder.c_str(),
                r.scriptPath.c_str(), r.virtualMs, r.logPath.c_str(), r.errPath.c_str());
  }
  std::printf("%s: %zu seed(s), %d failed\n", failed ? "SOAK FAILED" : "SOAK PASSED", seeds.size(), failed);
  return failed ? 1 : 0;
}
