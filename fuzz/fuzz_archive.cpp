// Fuzz target: the archive chain opened from arbitrary bytes, then lookups of
// the names its own table holds and of fixed names, whole-entry loads and
// reads into the shared entry buffer.
#include <cstring>
#include <vector>

#include "assets/archive.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::startHeadless("archive");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // data.bin is the input; data2.bin its first half, a continuation that is
  // usually damaged (short tables, offsets past its end).
  size_t split = size;
  fuzzsupport::writeWorkFile("data.bin", data, size);
  fuzzsupport::writeWorkFile("data2.bin", data, size / 2);
  if (!openArchive()) return 0;
  // Names the file itself holds, as far as they are text.
  for (size_t slot = 0; slot < 8 && (slot + 1) * ARCHIVE_NAME_BYTES <= split; ++slot) {
    char name[ARCHIVE_NAME_BYTES + 8] = {};
    std::memcpy(name, data + slot * ARCHIVE_NAME_BYTES, ARCHIVE_NAME_BYTES);
    name[ARCHIVE_NAME_BYTES] = 'x';  // lookups must cut, not read on
    findEntry(name);
    readEntryToBuffer(name);
    EntryBlock block = loadEntry(name);
    std::vector<uint8_t> whole;
    if (findEntry(name) >= 0) readFoundEntry(whole);
  }
  static const char* fixed[] = {"", "zmap_data\\zmap0.bin", "a.png", "HEART_WAKU00.PNG",
                                "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"};
  for (const char* n : fixed) {
    findEntry(n);
    readEntryToBuffer(n);
    loadEntry(n);
  }
  closeArchive();
  return 0;
}
