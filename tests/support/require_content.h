// Tests that need the build's generated content (SORABENI_CONTENT_DIR): they
// begin with REQUIRE_CONTENT(). Without the content such a test fails where
// the tree requires it (SORABENI_REQUIRE_CONTENT=1 in the tests'
// environment: every tree that makes its content, and the sanitizer tree that
// uses it, so all of make test) and is skipped elsewhere: a missing content
// never counts as passed.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fixtures {

// The generated content (SORABENI_CONTENT_DIR/data.bin) exists.
inline bool contentPresent() {
  return std::filesystem::exists(std::filesystem::path(SORABENI_CONTENT_DIR) / "data.bin");
}
// A test must fail, not skip, when the content it needs is missing.
inline bool contentRequired() {
  const char* value = std::getenv("SORABENI_REQUIRE_CONTENT");
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace fixtures

// Ends the test unless `present` holds: a failure where the content is
// required, else a skip; `what` says what is missing.
#define REQUIRE_CONTENT_THAT(present, what)                      \
  do {                                                           \
    if (present) break;                                          \
    if (::fixtures::contentRequired()) GTEST_FAIL() << (what);   \
    GTEST_SKIP() << (what);                                      \
  } while (0)
#define REQUIRE_CONTENT() \
  REQUIRE_CONTENT_THAT(::fixtures::contentPresent(), "no generated content in " SORABENI_CONTENT_DIR)
