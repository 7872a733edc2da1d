// Process entry: single instance, start-up, then the message loop.
#include "shell/game_main.h"

int gameMain() { return 0; }
