// POSIX files and folders for both backends: whole-file reads, the atomic
// save write (temporary file, fsync, rename, fsync of the folder), the
// single-instance flock held for the life of the process, and the per-user
// data folder. Game paths use '\'; nativePath converts them here only.
#include "platform/common/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

namespace plat {

static std::string appDataOverride;  // set by the headless backend's --home
static std::string lockPathOverride; // set by the headless backend
static int instanceLockFd = -1;      // kept open until the process ends

void setAppDataFolderOverride(const std::string& folder) { appDataOverride = folder; }
void setInstanceLockPath(const std::string& path) { lockPathOverride = path; }

std::string instanceLockPath(const char* name) {
  if (!lockPathOverride.empty()) return lockPathOverride;
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return joinPath(runtime, std::string(name) + ".lock");
  return "/tmp/" + std::string(name) + "-" + std::to_string(getuid()) + ".lock";
}

bool acquireInstanceLock(const char* name) {
  if (instanceLockFd >= 0) return true;
  std::string path = instanceLockPath(name);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock file to be had: do not keep the game from starting
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool held = errno == EWOULDBLOCK;
    close(fd);
    return !held;
  }
  instanceLockFd = fd;
  return true;
}

std::string currentDirectory() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

static bool isDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (mkdir(path.c_str(), 0755) == 0) return true;
  return errno == EEXIST && isDirectory(path);
}

bool makeDirectories(const std::string& path) {
  if (path.empty()) return false;
  for (size_t i = 1; i < path.size(); ++i)
    if (path[i] == '/' && path[i - 1] != '/') makeDirectory(path.substr(0, i));
  return makeDirectory(path);
}

std::string appDataFolder() {
  std::string folder = appDataOverride;
  if (folder.empty()) {
    const char* xdg = getenv("XDG_DATA_HOME");
    const char* home = getenv("HOME");
    if (xdg && xdg[0] == '/') folder = xdg;  // relative values are ignored, as XDG says
    else if (home && home[0] != '\0') folder = joinPath(home, ".local/share");
    else return "";
  }
  return makeDirectories(folder) ? folder : "";
}

std::string nativePath(const std::string& gamePath) {
  std::string out = gamePath;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool readFile(const std::string& path, std::string& bytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string out;
  char buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) { ok = false; break; }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  if (ok) bytes.swap(out);
  return ok;
}

static bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

static void syncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool writeFileAtomic(const std::string& path, const void* data, size_t size) {
  std::string temp = path + ".tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data, size) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());  // the old file stays as it was
    return false;
  }
  syncFolderOf(path);
  return true;
}

bool renameFile(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace plat
