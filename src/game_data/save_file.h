// The save file "SORABENI_PREF" in the data folder: the start-up load, the
// atomic write that first keeps a refused file aside under the first free
// ".bad" name, and the report of a write that failed.
#pragma once

#include <string>

#include "game_data/save_record.h"

// Path of the save file: the data folder joined with "SORABENI_PREF".
std::string saveFilePath();

// Reads the save file into r: 1 when the file could be read, else r is all
// zero and 0 is returned.
int loadSaveRecord(SaveRecord& r);
// Writes r atomically (old file intact on failure): 1 on success, else 0 and
// nothing in memory changes. A file refused at start-up is first kept aside,
// once, under the first free name of "SORABENI_PREF.bad", ".bad.1", ...
int storeSaveRecord(const SaveRecord& r);
// True while the last write failed: the file holds older data than the game.
bool lastSaveFailed();
// Writes the global record as storeSaveRecord does; when the write fails the
// player is told ("SORABENI_PREF write error!" / "File Error", and a line on
// standard error), since the file on disk still holds the older data. Every
// save goes through here: a data reset, the progress check, the shutdown.
int storeSaveRecordReported();
// Start-up: loads the global record (true), or builds the first-start record
// when there is no valid file (false; a refused file is kept aside at the
// first save). The loaded values are not yet checked: see initSaveRecord.
bool loadOrBuildSaveRecord();

// No failed write and no refused file pending, as at start-up.
void resetSaveFileState();
