// Golden text files (see golden.h): the first differing line is reported.
#include "support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/headless_run.h"

namespace fixtures {

namespace {

// Compares a test's text with a file in the source tree, or rewrites that file when the
// environment variable is set to something other than empty or "0". On a mismatch the first
// differing line of both texts goes into the failure message, followed by the whole actual text.
bool updating() {
  const char* v = std::getenv("SORABENI_UPDATE_GOLDEN");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

// n counts from 0; a text with fewer lines gives the "<end of text>" marker.
std::string lineAt(const std::string& text, int n) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "<end of text>";
  return line;
}

int firstDifferentLine(const std::string& a, const std::string& b) {
  int line = 0;
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    if (a[i] == '\n') ++line;
    ++i;
  }
  return line;
}

}  // namespace

::testing::AssertionResult matchesGolden(const std::string& sourcePath, const std::string& actual) {
  std::string path = std::string(SORABENI_SOURCE_DIR) + "/" + sourcePath;
  if (updating()) {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  std::string expected = readWholeFile(path);
  if (expected == actual) return ::testing::AssertionSuccess();
  int n = firstDifferentLine(expected, actual);
  return ::testing::AssertionFailure()
         << sourcePath << " differs from line " << n + 1 << ":\n  expected: " << lineAt(expected, n)
         << "\n  actual:   " << lineAt(actual, n)
         << "\n(`make golden` writes the file anew from this run; review it with git diff)\n"
         << "--- actual text ---\n"
         << actual;
}

}  // namespace fixtures
