// Accelerator table 109: Alt + "?" and Alt + "/" open the about box. The
// keys arrive as system characters (Alt held), never as plain characters.
#pragma once

#include "platform/platform.h"

// The command the message stands for, or 0 when it is no accelerator.
int translateAccelerator(const plat::Msg& m);
