// Files kept open for positioned reads (the resource archive's chain): a
// POSIX descriptor per file, pread for each read, so no read depends on where
// the previous one ended and a short read is reported, not ignored.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/common/files.h"
#include "platform/platform.h"

namespace plat {

int openFileForReading(const std::string& path) { return openRegularFile(path); }

uint64_t openFileSize(int file) {
  struct stat st;
  if (file < 0 || ::fstat(file, &st) != 0 || st.st_size < 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

bool readFileAt(int file, uint64_t offset, void* out, size_t size) {
  if (file < 0) return false;
  auto* to = static_cast<char*>(out);
  while (size > 0) {
    ssize_t n = ::pread(file, to, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    to += n;
    offset += static_cast<uint64_t>(n);
    size -= static_cast<size_t>(n);
  }
  return true;
}

void closeFileForReading(int file) {
  if (file >= 0) ::close(file);
}

}  // namespace plat
