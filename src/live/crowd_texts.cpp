// The crowd-text slots and their content texts. A text is copied cut at a
// character boundary so that text and suffix never pass the slot's 23 bytes.
#include "live/crowd_texts.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "game_data/display_names.h"
#include "game_data/save_record.h"
#include "live/live_state.h"
#include "screen/surface_slots.h"
#include "shell/random_below.h"
#include "shell/sjis_text.h"
#include "ui/message_window.h"
#include "ui/text_markup.h"

CrowdText crowdTexts[CROWD_TEXT_SLOTS] = {};

const char* const crowdReactionTexts[CROWD_REACTIONS] = {
    "かわいい", "さいこう", "ナイス", "いいね", "すてき", "もういっかい",
};
const char* const crowdSuffixTexts[CROWD_SUFFIXES] = {
    "！", "！！", "☆", "♪", "～！", "～！！", "～☆", "～♪",
};
const char* const characterDisplayNames[CHARACTER_COUNT] = {
    characterCrowdNames[0], characterCrowdNames[1], characterCrowdNames[2],
    characterCrowdNames[3], characterCrowdNames[4],
};
static_assert(std::size(characterCrowdNames) == CHARACTER_COUNT);

void clearCrowdTexts() {
  for (CrowdText& t : crowdTexts) t = CrowdText{};
}

void addCrowdText(const char* sjis) {
  CrowdText* slot = nullptr;
  // An empty first byte is the only mark of a free slot.
  for (CrowdText& t : crowdTexts)
    if (t.text[0] == '\0') {
      slot = &t;
      break;
    }
  if (!slot) return;
  const char* suffix = sjisText(crowdSuffixTexts[randomBelow(CROWD_SUFFIXES)]);
  // The suffix goes where the text ended and gets only the bytes left; a null text leaves the
  // suffix alone.
  int used = copySjisBounded(slot->text, CROWD_TEXT_BYTES, sjis ? sjis : "");
  copySjisBounded(slot->text + used, CROWD_TEXT_BYTES - used, suffix);
  slot->size = randomBelow(48) + 24;
  // Starts at or beyond the right edge, by up to twice the height less one, so shouts don't enter
  // in step.
  slot->x = 1280 + randomBelow(2 * slot->size);
  slot->y = randomBelow(720 - slot->size);
}

void addCrowdReaction() { addCrowdText(sjisText(crowdReactionTexts[randomBelow(CROWD_REACTIONS)])); }

void updateCrowdTexts() {
  for (CrowdText& t : crowdTexts) {
    if (t.text[0] == '\0') continue;
    t.x -= 40;
    const int length = static_cast<int>(std::strlen(t.text));
    // Counts half the height per byte, as a two-byte character is as wide as it is high: 10 bytes
    // at size 40 are 200 pixels, so the slot is freed once x is below -200.
    if (t.x < -((length * t.size) / 2)) {
      t = CrowdText{};
      continue;
    }
    // Only the drawing is skipped; hidden texts still move and free their slots.
    if (!saveRecord.subtitlesOff) drawMessageText(BACK_BUFFER, t.text, t.x, t.y, t.size, 0, TEXT_WHITE);
  }
}

void maybeAddCrowdText() {
  // Score 0 gives m = 15, about one frame in 15; score 14000 gives m = 8, one in 8.
  const int m = 15 - liveScore / 2000;
  // (r x m) / 32768 with C++ truncation: 0 on every frame for m = 1, 0 and -1.
  if (static_cast<int64_t>(plat::nextRandom()) * m / 32768 != 0) return;
  // Picks the kind of shout: at score 3000 one in five is a reaction and the rest call the
  // character's name; from 15000 on all are reactions.
  const int r2 = randomBelow(15000);
  if (r2 < liveScore) {
    addCrowdReaction();
    return;
  }
  const int character = saveRecord.selectedCharacter;
  if (character >= 0 && character < CHARACTER_COUNT)
    addCrowdText(sjisText(characterDisplayNames[character]));
}

void resetCrowdTexts() {
  for (CrowdText& t : crowdTexts) t = CrowdText{};
}
