// Entry of the headless twin: reads its options, then runs the game.
#include "shell/game_main.h"

int main() { return gameMain(); }
