// My room: main-menu choice 2, everything collected in framed slots with the
// completion rate, and each entry shown large with its voice or its music.
#pragma once

// Returns when the player leaves.
void runMyRoom();
