// POSIX files and folders for both backends: bounded whole-file reads that
// never wait on a FIFO or a device, the atomic save write (temporary file,
// fsync, rename, fsync of the folder), renames that never replace, the
// single-instance flocks (beside the save and in the runtime folder) held for
// the life of the process, and the per-user data folder. Game paths use '\';
// nativePath converts them here only.
#include "platform/common/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace plat {

static std::string appDataOverride;   // set by the headless backend's --home
static std::string lockPathOverride;  // set by the headless backend
static std::vector<int> heldLockFds;  // the instance locks, open until the process ends

void setAppDataFolderOverride(const std::string& folder) { appDataOverride = folder; }
void setInstanceLockPath(const std::string& path) { lockPathOverride = path; }

std::string instanceLockPath(const char* name) {
  if (!lockPathOverride.empty()) return lockPathOverride;
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return joinPath(runtime, std::string(name) + ".lock");
  return "/tmp/" + std::string(name) + "-" + std::to_string(getuid()) + ".lock";
}

static std::string lockProblem;  // why the lock beside the save could not be taken

// What stands in the way of a lock file: "PATH: why".
static int lockFailed(const std::string& path, const std::string& why, std::string* problem) {
  if (problem) *problem = path + ": " + why;
  return -1;
}

// One lock file, taken without waiting: 1 held, 0 held by another copy,
// -1 no lock file to be had there (problem, if asked, says why). A held
// lock stays open for the process. With onlyOurs the final name is not
// followed (a link there is refused) and the file must be ours: a file
// that someone else put there never decides for us.
static int lockFile(const std::string& path, bool onlyOurs, std::string* problem,
                    int* openErrno = nullptr) {
  int fd =
      open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | (onlyOurs ? O_NOFOLLOW : 0), 0600);
  if (fd < 0) {
    if (openErrno) *openErrno = errno;
    return lockFailed(path, errno == ELOOP ? "a link" : std::strerror(errno), problem);
  }
  struct stat st;
  const char* refused = fstat(fd, &st) != 0                  ? "cannot be examined"
                        : !S_ISREG(st.st_mode)               ? "not a regular file"
                        : onlyOurs && st.st_uid != geteuid() ? "a file of another user"
                                                             : nullptr;
  if (refused) {
    close(fd);
    return lockFailed(path, refused, problem);
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    close(fd);
    return err == EWOULDBLOCK ? 0 : lockFailed(path, std::strerror(err), problem);
  }
  heldLockFds.push_back(fd);
  return 1;
}

// A lock file that could not even be made because of its folder (missing,
// read-only, full, not ours to write in) stands for a save that cannot be written there
// either; anything else standing in the lock's way leaves a save that could.
static bool folderTakesWrites(const std::string& folder, int openErrno) {
  if (openErrno == ENOSPC || openErrno == EDQUOT || openErrno == EROFS) return false;
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK) == 0;
}

std::string instanceLockProblem() { return lockProblem; }

InstanceLock acquireInstanceLock(const char* name, const std::string& saveFolder) {
  if (!heldLockFds.empty()) return InstanceLock::Held;
  // Beside the save, which it protects, whatever the runtime folder of
  // each copy; and in the runtime folder, one copy per user session, when
  // that file is ours.
  lockProblem.clear();
  int openErrno = 0;
  int besideSave = saveFolder.empty() ? -1
                                      : lockFile(joinPath(saveFolder, std::string(name) + ".lock"),
                                                 false, &lockProblem, &openErrno);
  if (besideSave == 0) return InstanceLock::OtherCopy;
  int runtime = lockFile(instanceLockPath(name), true, nullptr);
  if (runtime == 0) {
    for (int fd : heldLockFds) close(fd);
    heldLockFds.clear();
    return InstanceLock::OtherCopy;
  }
  if (besideSave == 1 || (saveFolder.empty() && runtime == 1)) return InstanceLock::Held;
  if (!saveFolder.empty() && folderTakesWrites(saveFolder, openErrno))
    return InstanceLock::SaveUnguarded;
  return InstanceLock::Unavailable;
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
    if (xdg && xdg[0] == '/')
      folder = xdg;  // relative values are ignored, as XDG says
    else if (home && home[0] != '\0')
      folder = joinPath(home, ".local/share");
    else
      return "";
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

int openRegularFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer for ever.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Appends up to `limit` bytes of fd to out; false on a read error.
static bool readAtMost(int fd, std::string& out, size_t limit) {
  char buf[65536];
  while (out.size() < limit) {
    size_t want = std::min(sizeof buf, limit - out.size());
    ssize_t n = read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return true;
}

bool readFile(const std::string& path, std::string& bytes, size_t maxBytes, TooLong tooLong,
              FileKinds kinds) {
  int fd =
      kinds == FileKinds::RegularOnly ? openRegularFile(path) : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool known = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
  if (known && static_cast<uint64_t>(st.st_size) > maxBytes && tooLong == TooLong::Refuse) {
    close(fd);
    return false;
  }
  std::string out;
  if (known) out.reserve(std::min<uint64_t>(static_cast<uint64_t>(st.st_size), maxBytes));
  // One byte past the limit tells a file that grew since fstat from one that fits.
  bool ok = readAtMost(fd, out, maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1);
  close(fd);
  if (!ok) return false;
  if (out.size() > maxBytes) {
    if (tooLong == TooLong::Refuse) return false;
    out.resize(maxBytes);
  }
  bytes.swap(out);
  return true;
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
  // A fresh file of our own: whatever a failed run left there (a FIFO would
  // block the open, a link would send the bytes elsewhere) goes first.
  unlink(temp.c_str());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: look, then rename.
  return !pathExists(to) && rename(from.c_str(), to.c_str()) == 0;
}

bool pathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace plat
