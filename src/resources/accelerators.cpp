// Accelerator table 109 as data, matched against system characters.
#include "resources/accelerators.h"

#include "resources/menu109.h"

namespace {

// Matches a message against a small table of characters and returns the command of the first
// match, or 0 for other message kinds and unlisted characters.
struct Accelerator {
  int character;
  int command;
};

constexpr Accelerator acceleratorTable[] = {
    {'?', CMD_ABOUT},
    {'/', CMD_ABOUT},
};

}  // namespace

int translateAccelerator(const plat::Msg& m) {
  if (m.kind != plat::MsgKind::SysChar) return 0;
  for (const Accelerator& a : acceleratorTable)
    if (a.character == m.a) return a.command;
  return 0;
}
