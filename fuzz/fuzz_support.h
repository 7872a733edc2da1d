// Shared set-up of the fuzz targets: an in-process headless run (no window
// messages, boxes answered at once, log discarded) inside a private working
// folder, so the targets can drive the game's own loaders on arbitrary bytes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/common/event_log_sink.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace fuzzsupport {

inline std::filesystem::path workFolder;  // the working directory of the run

inline void ignoreLine(const std::string&) {}

// Starts the headless backend and moves into a fresh folder of its own.
inline void startHeadless(const char* name) {
  workFolder = std::filesystem::temp_directory_path() /
               (std::string("sorabeni_fuzz_") + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(workFolder);
  std::filesystem::create_directories(workFolder / "data");
  plat::HeadlessOptions options;
  options.dataDir = workFolder.string();
  options.homeDir = workFolder.string();
  options.logToMemory = true;
  // Waits inside the targets (flashes, shakes, typing) move the virtual clock
  // on; the window is never closed during a run.
  options.hasUntil = true;
  options.untilMs = 0x7FFFFFFF;
  std::string error;
  if (!plat::headlessStart(options, error) || !plat::headlessEnterFolders(options, error)) {
    std::fprintf(stderr, "fuzz set-up failed: %s\n", error.c_str());
    std::exit(1);
  }
  plat::setEventLogSink(ignoreLine);  // boxes still answer; nothing piles up
  std::atexit([] { std::filesystem::remove_all(workFolder); });
}

// Writes bytes to a file of the working folder (relative path, '/' separated).
inline void writeWorkFile(const std::string& relative, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen((workFolder / relative).c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace fuzzsupport
