// The save record in words, for golden text and for scenario files: every
// top-level field by its name (offsetof, never a raw number), the kept
// recordings in one line each; and setting a field by its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game_data/save_record.h"

namespace fixtures {

struct SaveFieldInfo {
  const char* name;
  size_t offset;  // offsetof(SaveRecord, field)
  int count;      // 1, or the length of an array field
};
// The top-level int32 fields in record order (the recordings excluded).
const SaveFieldInfo* saveFieldInfos(int& count);

// One line a field ("volumeLevel 4", "outfitOwned 1 1 0 ..."), then one line
// a recording whose status is not 0.
std::string saveSummary(const SaveRecord& r);

// "name=value" or "name[i]=value" (i from 0); false with a message when the
// name, the index or the value is not right.
bool setSaveField(SaveRecord& r, const std::string& assignment, std::string& error);

// The file image of a record (SAVE_RECORD_SIZE bytes, little-endian).
std::string saveImage(const SaveRecord& r);

// The record a first start of the game writes (options at their defaults,
// the progress of a data reset), with the random draws of seed 1.
SaveRecord firstStartRecord();

}  // namespace fixtures
