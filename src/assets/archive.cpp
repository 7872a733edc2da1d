// The resource archive chain: data.bin, then data2.bin, data3.bin, ... while
// they exist, each kept open with its name and offset tables read at
// start-up; entries are read on demand at their offsets. Lookups cut the name
// to 15 characters, upper-case ASCII letters and take the first matching slot
// of the first file that has one. An entry counts only when its offsets are
// in order and inside its file and it is at most MAX_ENTRY_BYTES long; a
// short read is a failure.
#include "assets/archive.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "assets/picture_cache.h"
#include "platform/platform.h"
#include "platform/twin_calls.h"
#include "shell/error_box.h"

int lastFoundEntry = -1;
int lastFoundArchive = -1;
uint8_t entryBuffer[ENTRY_BUFFER_BYTES];

namespace {

constexpr size_t NAME_TABLE_BYTES = ARCHIVE_SLOTS * ARCHIVE_NAME_BYTES;
constexpr size_t PATH_CHARS = 259;  // the longest path readEntryToBuffer keeps

struct ArchiveFile {
  int file = -1;  // kept open until closeArchive
  char names[ARCHIVE_SLOTS][ARCHIVE_NAME_BYTES] = {};
  uint32_t offsets[ARCHIVE_SLOTS] = {};  // absolute positions
  bool valid[ARCHIVE_MAX_ENTRIES] = {};  // offsets in order and inside the file
};

std::vector<ArchiveFile> chain;
unsigned opening = 0;  // counts openings and closings: entry keys hold it

// The chain changes (or its files close): pictures kept from it go.
void startNewOpening() {
  ++opening;
  forgetKeptPictures();
}

uint32_t readLe32(const unsigned char* b) {
  return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// Reads both tables; false when the file is shorter than them.
bool indexFile(ArchiveFile& f) {
  static unsigned char offsetBytes[ARCHIVE_SLOTS * 4];
  if (!plat::readFileAt(f.file, 0, f.names, NAME_TABLE_BYTES) ||
      !plat::readFileAt(f.file, NAME_TABLE_BYTES, offsetBytes, sizeof offsetBytes))
    return false;
  for (int i = 0; i < ARCHIVE_SLOTS; ++i) f.offsets[i] = readLe32(offsetBytes + 4 * i);
  uint64_t size = plat::openFileSize(f.file);
  for (int i = 0; i < ARCHIVE_MAX_ENTRIES; ++i)
    f.valid[i] = f.offsets[i] <= f.offsets[i + 1] && f.offsets[i + 1] <= size &&
                 f.offsets[i + 1] - f.offsets[i] <= MAX_ENTRY_BYTES;
  return true;
}

// Reads the entry of the last successful findEntry into out (size bytes).
bool readFound(void* out, size_t size) {
  if (lastFoundArchive < 0 || lastFoundArchive >= static_cast<int>(chain.size())) return false;
  const ArchiveFile& f = chain[lastFoundArchive];
  return plat::readFileAt(f.file, f.offsets[lastFoundEntry], out, size);
}

std::string chainFileName(int k) {
  return k == 0 ? std::string("data.bin") : "data" + std::to_string(k + 1) + ".bin";
}

}  // namespace

bool openArchive() {
  closeArchive();
  chain.clear();
  startNewOpening();
  lastFoundEntry = -1;
  lastFoundArchive = -1;
  for (int k = 0;; ++k) {
    ArchiveFile f;
    f.file = plat::openFileForReading(plat::nativePath(chainFileName(k)));
    if (f.file < 0) break;
    if (!indexFile(f)) {
      plat::closeFileForReading(f.file);
      if (k == 0) break;
      continue;  // a damaged continuation holds nothing; later ones still count
    }
    chain.push_back(f);
  }
  return !chain.empty();
}

EntryKey lastFoundKey() { return EntryKey{lastFoundArchive, lastFoundEntry, opening}; }

int findEntry(const char* name) {
  if (!name || !name[0]) return -1;  // empty slots hold the empty name
  char key[ARCHIVE_NAME_BYTES] = {};
  for (int i = 0; i < ARCHIVE_NAME_CHARS && name[i]; ++i) {
    char c = name[i];
    key[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  for (size_t k = 0; k < chain.size(); ++k) {
    const ArchiveFile& f = chain[k];
    // The key holds its NUL within 16 bytes, so a slot without one never matches.
    for (int i = 0; i < ARCHIVE_MAX_ENTRIES; ++i) {
      if (!f.valid[i] || std::strncmp(f.names[i], key, ARCHIVE_NAME_BYTES) != 0) continue;
      if (plat::withholdEntry(name)) return -1;
      lastFoundArchive = static_cast<int>(k);
      lastFoundEntry = i;
      return static_cast<int>(f.offsets[i + 1] - f.offsets[i]);
    }
  }
  return -1;
}

bool readFoundEntry(std::vector<uint8_t>& out) {
  if (lastFoundArchive < 0 || lastFoundArchive >= static_cast<int>(chain.size())) return false;
  const ArchiveFile& f = chain[lastFoundArchive];
  size_t size = f.offsets[lastFoundEntry + 1] - f.offsets[lastFoundEntry];
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!readFound(bytes.data(), size)) return false;
  out.swap(bytes);
  return true;
}

int readEntryToBuffer(const char* path) {
  if (!path) return -1;
  size_t length = 0;
  while (length < PATH_CHARS && path[length]) ++length;
  std::string name(path, length);
  size_t slash = name.rfind('\\');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  int size = findEntry(name.c_str());
  // The shared buffer is fixed; a larger entry is refused, not overrun.
  if (size < 0 || size > ENTRY_BUFFER_BYTES) return -1;
  return readFound(entryBuffer, static_cast<size_t>(size)) ? size : -1;
}

EntryBlock loadEntry(const char* name) {
  EntryBlock block;
  if (findEntry(name) < 0) {
    std::string text = std::string(name ? name : "") + " not found!";
    showErrorBox("File Error", text.c_str());
    return block;
  }
  block.loaded = readFoundEntry(block.bytes);
  if (block.loaded) block.key = lastFoundKey();
  return block;
}

// The files are closed but their tables stay: code that runs on between the
// shutdown and the end of the process still finds its names, and its reads
// fail quietly instead of reporting every name as missing.
void closeArchive() {
  startNewOpening();
  for (ArchiveFile& f : chain) {
    plat::closeFileForReading(f.file);
    f.file = -1;
  }
}

void resetArchive() {
  closeArchive();
  lastFoundEntry = -1;
  lastFoundArchive = -1;
}
