// Golden text: a test's expected output kept as a file in the source tree
// and compared whole. `make golden` runs the golden tests with
// SORABENI_UPDATE_GOLDEN=1, which writes every expected file anew from what
// the game does now; review the change with `git diff` before committing it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fixtures {

// Compares `actual` with the file (a path under the source tree, e.g.
// "tests/scenarios/coming_scenes.expected"); under SORABENI_UPDATE_GOLDEN
// writes the file instead and succeeds.
::testing::AssertionResult matchesGolden(const std::string& sourcePath, const std::string& actual);

}  // namespace fixtures
