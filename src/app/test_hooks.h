// The top layer's hooks for tests only; no game file includes this header
// but the one that defines them (tests/layer_order.sh checks it).
#pragma once

// A flow to run instead of mainFlow when the start timer fires (nullptr
// restores mainFlow). The flow may return; the process then ends.
using MainFlowHook = void (*)();
void setMainFlowHook(MainFlowHook hook);
