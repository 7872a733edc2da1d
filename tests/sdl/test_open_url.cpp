// The SDL backend's page opener: the desktop's xdg-open, found on PATH, gets
// the address as its one argument (no shell between: a quote or a dollar in
// a folder name reaches it as it is); without an opener the call says so,
// and an opener that ends with a failure is noted for the game.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

struct PathOverride {
  std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  explicit PathOverride(const std::string& path) { setenv("PATH", path.c_str(), 1); }
  ~PathOverride() { setenv("PATH", saved.c_str(), 1); }
};

fs::path freshFolder(const char* stem) {
  fs::path dir = fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
                 (std::string(stem) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// What the fake opener wrote, once it has written it (the call does not wait).
std::string awaitFile(const fs::path& file) {
  for (int i = 0; i < 1000 && !fs::exists(file); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The game ignores SIGPIPE; the opener (and the browser after it) gets the
// default back, as any program started from a shell has it.
TEST(SdlOpenUrl, HandsTheAddressToTheOpenerAsOneArgument) {
  fs::path dir = freshFolder("opener");
  fs::path seen = dir / "seen";
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\n{ printf '%s|%s\\n' \"$#\" \"$1\"; sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status; } > "
           << (dir / "seen.part") << "\nmv " << (dir / "seen.part") << " " << seen << "\n";
  }
  chmod((dir / "xdg-open").c_str(), 0755);
  PathOverride path(dir.string() + ":/usr/bin:/bin");
  void (*before)(int) = std::signal(SIGPIPE, SIG_IGN);
  const char* url = "file:///opt/a%20b/help/how_to_play.html";
  ASSERT_TRUE(plat::openUrl(url));
  std::istringstream lines(awaitFile(seen));
  std::string args, ignored;
  std::getline(lines, args);
  std::getline(lines, ignored);
  std::signal(SIGPIPE, before);
  EXPECT_EQ(args, std::string("1|") + url);
  ASSERT_FALSE(ignored.empty());
  EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << "SigIgn " << ignored;
  EXPECT_FALSE(plat::openUrl("file:///a b\"; touch x"));  // refused before any process starts
  fs::remove_all(dir);
}

TEST(SdlOpenUrl, NoOpenerOnThePathIsReported) {
  fs::path dir = freshFolder("no-opener");
  PathOverride path(dir.string());
  EXPECT_FALSE(plat::openUrl("https://example.com/"));
  fs::remove_all(dir);
}

// An opener that starts but exits with a failure (xdg-open finds no browser)
// is noted for the game, which looks at each tick; one that exits with 0 is
// not: it runs first, so a wrong note of it would be taken first.
TEST(SdlOpenUrl, AnOpenerThatFindsNoBrowserIsNotedForTheGame) {
  fs::path dir = freshFolder("failing-opener");
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\ncase \"$1\" in *works*) : > " << (dir / "ran") << "; exit 0;; esac\nexit 3\n";
  }
  chmod((dir / "xdg-open").c_str(), 0755);
  PathOverride path(dir.string() + ":/usr/bin:/bin");
  std::string url;
  ASSERT_FALSE(plat::takeFailedOpen(url));
  ASSERT_TRUE(plat::openUrl("file:///opt/works/help/index.html"));
  awaitFile(dir / "ran");
  const char* failing = "file:///opt/game/help/how_to_play.html";
  ASSERT_TRUE(plat::openUrl(failing));
  bool noted = false;
  for (int i = 0; i < 1000 && !noted; i++) {
    noted = plat::takeFailedOpen(url);
    if (!noted) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(noted);
  EXPECT_EQ(url, failing);
  EXPECT_FALSE(plat::takeFailedOpen(url));  // taken once
  fs::remove_all(dir);
}
