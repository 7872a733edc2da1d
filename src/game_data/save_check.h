// The start-up load of the save record with its one-time range check of
// every top-level value that the scenes use as an index, a count or in a
// picture name.
#pragma once

#include "game_data/save_record.h"

// Start-up: loads the global record, or builds the first-start record when
// there is no valid file; then checks the loaded values. True on a first start.
bool initSaveRecord();
// Brings every top-level field back into its range (after a load).
void checkSaveRecord(SaveRecord& r);
