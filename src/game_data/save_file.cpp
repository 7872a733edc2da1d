// The save file: the start-up load (the record's bytes only, or the
// first-start record), the atomic write that keeps a refused file aside
// under the first free "SORABENI_PREF.bad" name, and the report of a write
// that failed.
#include "game_data/save_file.h"

#include <string>

#include "game_data/data_reset.h"
#include "platform/platform.h"
#include "shell/app_globals.h"
#include "shell/error_box.h"

std::string saveFilePath() { return plat::joinPath(dataFolder, "SORABENI_PREF"); }

// A file found at start-up but not accepted; it is moved aside before the
// first write so that the fresh record never replaces it.
static bool refusedFilePending = false;

int loadSaveRecord(SaveRecord& r) {
  r = SaveRecord{};
  std::string bytes;
  // Only the record's own bytes are read: a longer file is accepted, and a
  // huge one costs no more than a normal one.
  if (!plat::readFile(saveFilePath(), bytes, SAVE_RECORD_SIZE, plat::TooLong::KeepHead)) return 0;
  decodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r);
  return 1;
}

// A refused file is kept under the first free name of "SORABENI_PREF.bad",
// ".bad.1", ".bad.2", ...: keeping one never replaces an older one, and
// whatever holds a name (a folder too) never keeps the game from saving.
static bool moveRefusedFileAside() {
  if (!refusedFilePending) return true;
  std::string path = saveFilePath();
  if (!plat::fileExists(path)) {
    refusedFilePending = false;
    return true;
  }
  for (int n = 0; n < 1000; ++n) {
    std::string kept = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (plat::pathExists(kept)) continue;
    if (!plat::renameFile(path, kept)) return false;
    refusedFilePending = false;
    return true;
  }
  return false;
}

// The last write failed: the file on disk is older than the record.
static bool unsavedChanges = false;

int storeSaveRecord(const SaveRecord& r) {
  unsavedChanges = true;
  if (!moveRefusedFileAside()) return 0;  // never overwrite what could not be kept
  static uint8_t image[SAVE_RECORD_SIZE];
  encodeSaveRecord(r, image);
  if (!plat::writeFileAtomic(saveFilePath(), image, SAVE_RECORD_SIZE)) return 0;
  unsavedChanges = false;
  return 1;
}

bool lastSaveFailed() { return unsavedChanges; }

int storeSaveRecordReported() {
  if (storeSaveRecord(saveRecord)) return 1;
  plat::printErrorLine("SORABENI_PREF write error: the game data could not be written to " +
                       saveFilePath());
  showErrorBox("File Error", "SORABENI_PREF write error!");
  return 0;
}

bool loadOrBuildSaveRecord() {
  saveRecord = SaveRecord{};
  loadSaveRecord(saveRecord);
  if (saveRecord.initialized == 1) return true;
  refusedFilePending = plat::fileExists(saveFilePath());
  buildFirstStartRecord();
  return false;
}

void resetSaveFileState() {
  unsavedChanges = false;
  refusedFilePending = false;
}
