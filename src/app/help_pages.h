// The Help menu's two pages: the game's own HTML files beside its content,
// opened in the desktop's browser; when no browser can be started the player
// is told so in a box that names the file.
#pragma once

#include <string>

// "file://" and the absolute path, every byte outside A-Z a-z 0-9 - . _ ~ /
// percent-encoded (a path with spaces or Japanese folder names stays one
// plain ASCII argument).
std::string fileAddress(const std::string& absolutePath);

// Opens PAGE (a path from the start directory) or shows the box.
void openHelpPage(const char* page);
