// The game's error boxes ("SCR Error", "File Error", "MP3 Error", "DIB
// Error"): one OK box whose caption is the ASCII word and whose text is the
// failing call or file as the game names it.
#pragma once

// Shows the box and returns once it is answered. The caption is plain ASCII;
// the text is shown as its bytes (Shift-JIS, like every game text).
void showErrorBox(const char* caption, const char* text);
