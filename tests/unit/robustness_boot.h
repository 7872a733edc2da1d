// Shared by the robustness sweeps: whether the generated content exists, the
// script that clicks through the boot scenes into the main menu, and the sign
// in a run's log that the main menu was reached.
#pragma once

#include <filesystem>
#include <string>

#include "support/headless_run.h"

namespace robustness {

inline bool contentPresent() {
  return std::filesystem::exists(std::filesystem::path(SORABENI_CONTENT_DIR) / "data.bin");
}

// Clicks on an empty spot through the boot scenes, the title and the first
// messages of the menu; the run is closed at BOOT_RUN_MS.
constexpr int BOOT_RUN_MS = 10500;
inline std::string bootScript() {
  std::string s;
  for (int t = 1000; t < 10000; t += 400) s += std::to_string(t) + " click 700 300\n";
  return s;
}

// The main menu enables the data-reset item each time it starts over; the
// title enables it once before.
inline bool reachedMainMenu(const HeadlessResult& r) {
  int enabled = 0;
  for (const std::string& line : r.log)
    if (line.find(" menu grey 32792 off") != std::string::npos) ++enabled;
  return enabled >= 2;
}

}  // namespace robustness
