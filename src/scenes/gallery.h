// The gallery: main-menu choice 5, the pictures of the cleared stories and,
// once seen, the ending again.
#pragma once

// Returns when the player leaves.
void runGallery();
