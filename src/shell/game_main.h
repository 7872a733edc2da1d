// Process entry of the game, called by each backend's main() once the
// backend has read its own options.
#pragma once

// Never returns in practice: every way out ends the process through
// plat::exitProcess (1 for a second copy, 0 otherwise).
int gameMain();
