// Files, folders and the single-instance lock over POSIX, shared by both
// backends (the plat:: functions of platform.h are defined in files.cpp).
// The setters let the headless backend point the per-user data folder and
// the lock file at folders of its own scenario.
#pragma once

#include <string>

namespace plat {

// Replaces the per-user data folder appDataFolder() answers ("" restores
// the default: $XDG_DATA_HOME, else ~/.local/share).
void setAppDataFolderOverride(const std::string& folder);
// Replaces the runtime-folder lock file acquireInstanceLock() uses ("" restores
// the default: $XDG_RUNTIME_DIR/NAME.lock, else /tmp/NAME-UID.lock).
void setInstanceLockPath(const std::string& path);
// The runtime-folder lock file acquireInstanceLock(name, ...) would use now.
std::string instanceLockPath(const char* name);
// Opens a regular file for reading, never waiting (a FIFO, a device or a
// folder is refused): the descriptor, or -1.
int openRegularFile(const std::string& path);
// mkdir -p: creates every missing folder of the path.
bool makeDirectories(const std::string& path);

}  // namespace plat
