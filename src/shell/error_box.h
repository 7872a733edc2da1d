// The game's error boxes ("SCR Error", "File Error", "MP3 Error", "DIB
// Error"): one OK box whose caption is the ASCII word and whose text is the
// failing call or file as the game names it. A fault shows its box once per
// scene visit; the same fault again in that visit is only written to
// standard error, so a fault met on every frame never storms the player.
#pragma once

// Shows the box and returns once it is answered, or, when this visit has
// shown the same caption and text already, writes the line instead. The
// caption is plain ASCII; the text is shown as its bytes (Shift-JIS, like
// every game text).
void showErrorBox(const char* caption, const char* text);
// A scene visit begins (the boot, the main menu, a scene of the menu's
// choice): every fault may show its box again once.
void beginSceneVisit();
