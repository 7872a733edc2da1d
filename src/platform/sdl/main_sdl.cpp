// Entry of the real game: no command-line options.
#include "platform/platform.h"

int main() { return gameMain(); }
