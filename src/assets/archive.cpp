// The resource archive chain: data.bin, then data2.bin, data3.bin, ... while
// they exist, each read whole at start-up with its name and offset tables.
// Lookups cut the name to 15 characters, upper-case ASCII letters and take
// the first matching slot of the first file that has one. An entry counts
// only when its offsets are in order and inside its file.
#include "assets/archive.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

int lastFoundEntry = -1;
int lastFoundArchive = -1;
uint8_t entryBuffer[ENTRY_BUFFER_BYTES];

namespace {

constexpr size_t NAME_TABLE_BYTES = ARCHIVE_SLOTS * ARCHIVE_NAME_BYTES;
constexpr size_t PATH_CHARS = 259;  // the longest path readEntryToBuffer keeps

struct ArchiveFile {
  std::string bytes;                    // the whole file
  uint32_t offsets[ARCHIVE_SLOTS] = {};  // absolute positions
  bool valid[ARCHIVE_MAX_ENTRIES] = {};  // offsets in order and inside the file
  const char* name(int i) const { return bytes.data() + i * ARCHIVE_NAME_BYTES; }
};

std::vector<ArchiveFile> chain;

uint32_t readLe32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// False when the file is shorter than its two tables.
bool indexFile(ArchiveFile& f) {
  if (f.bytes.size() < static_cast<size_t>(ARCHIVE_TABLES_BYTES)) return false;
  for (int i = 0; i < ARCHIVE_SLOTS; ++i) f.offsets[i] = readLe32(f.bytes.data() + NAME_TABLE_BYTES + 4 * i);
  uint64_t size = f.bytes.size();
  for (int i = 0; i < ARCHIVE_MAX_ENTRIES; ++i)
    f.valid[i] = f.offsets[i] <= f.offsets[i + 1] && f.offsets[i + 1] <= size;
  return true;
}

std::string chainFileName(int k) {
  return k == 0 ? std::string("data.bin") : "data" + std::to_string(k + 1) + ".bin";
}

const ArchiveFile* foundFile() {
  if (lastFoundArchive < 0 || lastFoundArchive >= static_cast<int>(chain.size())) return nullptr;
  return &chain[lastFoundArchive];
}

}  // namespace

bool openArchive() {
  closeArchive();
  for (int k = 0;; ++k) {
    ArchiveFile f;
    if (!plat::readFile(plat::nativePath(chainFileName(k)), f.bytes)) break;
    if (!indexFile(f)) {
      if (k == 0) break;
      continue;  // a damaged continuation holds nothing; later ones still count
    }
    chain.push_back(std::move(f));
  }
  if (chain.empty()) return false;
  return true;
}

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
      if (!f.valid[i] || std::strncmp(f.name(i), key, ARCHIVE_NAME_BYTES) != 0) continue;
      lastFoundArchive = static_cast<int>(k);
      lastFoundEntry = i;
      return static_cast<int>(f.offsets[i + 1] - f.offsets[i]);
    }
  }
  return -1;
}

bool readFoundEntry(std::vector<uint8_t>& out) {
  const ArchiveFile* f = foundFile();
  if (!f || lastFoundEntry < 0 || lastFoundEntry >= ARCHIVE_MAX_ENTRIES) return false;
  const char* from = f->bytes.data() + f->offsets[lastFoundEntry];
  out.assign(from, from + (f->offsets[lastFoundEntry + 1] - f->offsets[lastFoundEntry]));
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
  const ArchiveFile* f = foundFile();
  std::memcpy(entryBuffer, f->bytes.data() + f->offsets[lastFoundEntry], static_cast<size_t>(size));
  return size;
}

EntryBlock loadEntry(const char* name) {
  EntryBlock block;
  if (findEntry(name) < 0) {
    std::string text = std::string(name ? name : "") + " not found!";
    plat::messageBox(text.c_str(), "File Error", plat::BoxStyle::Ok);
    return block;
  }
  block.loaded = readFoundEntry(block.bytes);
  return block;
}

void closeArchive() {
  chain.clear();
  lastFoundEntry = -1;
  lastFoundArchive = -1;
}
