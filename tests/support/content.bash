# Sourced by the shell tests that need the build's generated content. Without
# it a test fails where the tree requires its content
# (SORABENI_REQUIRE_CONTENT=1, as in all of make test) and is skipped
# elsewhere, like REQUIRE_CONTENT() in require_content.h.
content_required() { [ "${SORABENI_REQUIRE_CONTENT:-0}" = 1 ]; }
# require_content TEST CONTENT_DIR: returns when CONTENT_DIR/data.bin is there.
require_content() {
  [ -f "$2/data.bin" ] && return 0
  if content_required; then
    echo "$1: FAIL: no data.bin in $2" >&2
    exit 1
  fi
  echo "$1: skipped: no data.bin in $2"
  exit 0
}
