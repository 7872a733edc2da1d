// The addresses the page opener takes: absolute https/http addresses and
// file:/// addresses of local pages, with every byte printable ASCII (a
// local path arrives percent-encoded), no quote or shell character in it.
#pragma once

namespace plat {

bool isOpenableAddress(const char* url);

}  // namespace plat
