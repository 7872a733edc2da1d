// The Help menu's two pages: the game's own HTML files beside its content,
// opened in the desktop's browser; when the page is missing, no opener can be
// started, or the one started finds no browser, the player is told so in a
// box that names the file.
#pragma once

#include <string>

// "file://" and the absolute path, every byte outside A-Z a-z 0-9 - . _ ~ /
// percent-encoded (a path with spaces or Japanese folder names stays one
// plain ASCII argument).
std::string fileAddress(const std::string& absolutePath);

// Opens PAGE (a path from the start directory) or shows the box: the one
// that names the missing file when the page is not there, else the one that
// says the browser did not open.
void openHelpPage(const char* page);

// Shows the box, with the page's path, for each opener that has ended since
// without opening its page. Called at every tick.
void reportFailedOpeners();
