// Process entry of the game, called by each backend's main() once the
// backend has read its own options.
#pragma once

int gameMain();  // the exit code
