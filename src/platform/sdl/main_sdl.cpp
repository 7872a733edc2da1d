// Entry of the real game: no command-line options.
#include "shell/game_main.h"

int main() { return gameMain(); }
