// The save record in words (see save_summary.h).
#include "support/save_summary.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include "game_data/data_reset.h"
#include "platform/platform.h"

namespace fixtures {

namespace {

// Turns a SaveRecord into text and back through one table that gives each top-level field a name,
// a byte offset and a count of int32 values. saveSummary walks the table to print, setSaveField
// searches it by name to write one element, and both reach the memory through fieldAt. The count
// comes from the field's size: a single int32 gives 4 / 4 = 1, an array its length. The other
// functions give a record's file image and build a first start's record.
#define SAVE_FIELD(f) \
  { #f, offsetof(SaveRecord, f), static_cast<int>(sizeof(SaveRecord::f) / sizeof(int32_t)) }

// The order here is the order of the summary's lines, and a field left out can be neither printed
// nor set.
const SaveFieldInfo FIELDS[] = {
    SAVE_FIELD(initialized),        SAVE_FIELD(soundEffectsOff),   SAVE_FIELD(musicOff),
    SAVE_FIELD(volumeLevel),        SAVE_FIELD(fullScreen),        SAVE_FIELD(messageSpeed),
    SAVE_FIELD(noClickWait),        SAVE_FIELD(subtitlesOff),      SAVE_FIELD(rankTier),
    SAVE_FIELD(idolRank),           SAVE_FIELD(rankPoints),        SAVE_FIELD(ticketCount),
    SAVE_FIELD(outfitOwned),        SAVE_FIELD(hypeItemCount),     SAVE_FIELD(myTicketBackground),
    SAVE_FIELD(myTicketPortrait),   SAVE_FIELD(gachaCoins),        SAVE_FIELD(songUnlocked),
    SAVE_FIELD(itemOwned),          SAVE_FIELD(storyState),        SAVE_FIELD(selectedCharacter),
    SAVE_FIELD(selectedOutfit),     SAVE_FIELD(selectedHypeItem),  SAVE_FIELD(selectedSong),
    SAVE_FIELD(ticketBackground),   SAVE_FIELD(ticketVariant),     SAVE_FIELD(gachaPool),
    SAVE_FIELD(gachaPoolPos),       SAVE_FIELD(rankMaxNoticeShown), SAVE_FIELD(collectionNoticeShown),
    SAVE_FIELD(menuIntroShown),     SAVE_FIELD(menuGuideShown),    SAVE_FIELD(characterSelectHelpShown),
    SAVE_FIELD(replayHelpShown),    SAVE_FIELD(endingSeen),
};

#undef SAVE_FIELD

// The offset is in bytes, so it is added to a char pointer; i then steps in int32 units. Nothing
// checks i here: callers keep it in [0, f.count).
int32_t* fieldAt(SaveRecord& r, const SaveFieldInfo& f, int i) {
  return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&r) + f.offset) + i;
}
int32_t fieldAt(const SaveRecord& r, const SaveFieldInfo& f, int i) {
  // The const is cast away only to share the address arithmetic; the value is read, not written.
  return *fieldAt(const_cast<SaveRecord&>(r), f, i);
}

void recordingLine(std::ostringstream& out, int i, const LiveRecording& l) {
  out << "recordings[" << i << "] status " << l.status << " character " << l.character << " outfit "
      << l.outfit << " hypeItem " << l.hypeItem << " song " << l.song << " livePoints "
      << l.livePoints << " score " << l.score << " marks " << l.markCount << " overlay "
      << l.overlayFlag << " presses " << l.pressCount << " bonus " << l.pressBonus << "\n";
}

}  // namespace

const SaveFieldInfo* saveFieldInfos(int& count) {
  count = static_cast<int>(std::size(FIELDS));
  return FIELDS;
}

std::string saveSummary(const SaveRecord& r) {
  std::ostringstream out;
  for (const SaveFieldInfo& f : FIELDS) {
    out << f.name;
    for (int i = 0; i < f.count; ++i) out << " " << fieldAt(r, f, i);
    out << "\n";
  }
  // Unused slots are skipped, so the printed index is the slot's own and may jump.
  for (int i = 0; i < RECORDING_COUNT; ++i)
    if (r.recordings[i].status != 0) recordingLine(out, i, r.recordings[i]);
  return out.str();
}

bool setSaveField(SaveRecord& r, const std::string& assignment, std::string& error) {
  size_t eq = assignment.find('=');
  std::string name = assignment.substr(0, eq);
  int index = 0;
  if (size_t open = name.find('['); open != std::string::npos) {
    // "outfitOwned[3]=1" gives index 3, as atoi stops at the bracket, and the name is then cut to
    // "outfitOwned".
    index = std::atoi(name.c_str() + open + 1);
    name = name.substr(0, open);
  }
  char* end = nullptr;
  long value = eq == std::string::npos ? 0 : std::strtol(assignment.c_str() + eq + 1, &end, 10);
  // The missing '=' is tested first because end is still null then. An end that has not moved
  // means no digits, and "4x" fails because end rests on the x.
  if (eq == std::string::npos || end == assignment.c_str() + eq + 1 || *end != '\0') {
    error = "not name=value: " + assignment;
    return false;
  }
  for (const SaveFieldInfo& f : FIELDS) {
    if (name != f.name) continue;
    if (index < 0 || index >= f.count) {
      error = "index out of range: " + assignment;
      return false;
    }
    *fieldAt(r, f, index) = static_cast<int32_t>(value);
    return true;
  }
  error = "no such field: " + name;
  return false;
}

std::string saveImage(const SaveRecord& r) {
  // The encoder writes straight into the string, so it needs its full size beforehand.
  std::string bytes(SAVE_RECORD_SIZE, '\0');
  encodeSaveRecord(r, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

SaveRecord firstStartRecord() {
  plat::seedRandom(1);
  // The record is built in the global saveRecord, so the caller's contents are set aside and put
  // back. The random generator is not restored: it stays where the draws after seed 1 left it.
  SaveRecord kept = saveRecord;
  buildFirstStartRecord();
  SaveRecord r = saveRecord;
  saveRecord = kept;
  return r;
}

}  // namespace fixtures
