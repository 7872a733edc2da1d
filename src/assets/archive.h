// The resource archive: every picture, sound effect and placement mask, in
// data.bin and, when present, its continuation files data2.bin, data3.bin, ...
// Each file is a 1024-slot name table, a 1024-entry offset table and the
// entries' bytes; a lookup scans the files in order and the first match wins.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/pixels.h"

constexpr int ARCHIVE_SLOTS = 1024;        // name and offset slots per file
constexpr int ARCHIVE_MAX_ENTRIES = 1023;  // the last offset ends the last entry
constexpr int ARCHIVE_NAME_BYTES = 16;     // one name slot
constexpr int ARCHIVE_NAME_CHARS = 15;     // lookups cut names to this length
constexpr int ARCHIVE_TABLES_BYTES = ARCHIVE_SLOTS * ARCHIVE_NAME_BYTES + ARCHIVE_SLOTS * 4;
constexpr int ENTRY_BUFFER_BYTES = 61200;  // the shared buffer of readEntryToBuffer
// No entry of the game comes near this (a music track may be as large): a
// larger one is damaged and counts as no entry, like one outside its file.
constexpr uint32_t MAX_ENTRY_BYTES = uint32_t{64} << 20;

// Where an entry sits: its file in the chain and its slot there, for one
// opening of the archive (an entry of an earlier opening never matches).
struct EntryKey {
  int file = -1;
  int slot = -1;
  unsigned opening = 0;
  bool valid() const { return slot >= 0; }
};

// The whole bytes of one entry, owned by whoever loaded it; never changed
// once loaded. False when the load failed. A picture block that is drawn
// again keeps its decoded pixels with it (for the block's lifetime), so
// animation frames are not decoded on every draw.
struct EntryBlock {
  std::vector<uint8_t> bytes;
  bool loaded = false;
  EntryKey key;                                        // where it was loaded from
  mutable int draws = 0;                               // draws of its picture so far
  mutable std::shared_ptr<const plat::Image> decoded;  // kept from the second draw on
  explicit operator bool() const { return loaded; }
};

extern int lastFoundEntry;                       // slot of the last successful findEntry
extern int lastFoundArchive;                     // file of that slot in the chain (0: data.bin)
extern uint8_t entryBuffer[ENTRY_BUFFER_BYTES];  // filled by readEntryToBuffer

// Opens data.bin and its continuations in the working directory. False when
// data.bin is missing or shorter than its tables (the caller reports it).
bool openArchive();
int findEntry(const char* name);          // size in bytes, or -1
EntryKey lastFoundKey();                  // the entry of the last successful findEntry
int readEntryToBuffer(const char* path);  // path stripped to its last part; size or -1
EntryBlock loadEntry(const char* name);   // "%s not found!" / "File Error" on failure
// The entry of the last successful findEntry, whole; false when it cannot be read.
bool readFoundEntry(std::vector<uint8_t>& out);
void closeArchive();

// The archive closed and no entry found, as at start-up.
void resetArchive();
