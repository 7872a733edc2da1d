// Resource archive (first version: declarations only, behaviour follows).
#include "assets/archive.h"

int lastFoundEntry = -1;
int lastFoundArchive = -1;
uint8_t entryBuffer[ENTRY_BUFFER_BYTES];

bool openArchive() { return false; }
int findEntry(const char*) { return -1; }
int readEntryToBuffer(const char*) { return -1; }
EntryBlock loadEntry(const char*) { return {}; }
bool readFoundEntry(std::vector<uint8_t>&) { return false; }
void closeArchive() {}
