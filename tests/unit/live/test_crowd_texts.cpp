// Crowd texts: the slot's 23-byte bound at a character boundary, the random
// size and place, full slots, scrolling with subtitles off, and how often a
// frame starts one as the score rises.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "live/crowd_texts.h"
#include "support/live_fixture.h"
#include "shell/sjis_text.h"
#include "ui/text_markup.h"

namespace {

// True when the bytes are whole Shift-JIS characters (no lead byte left alone).
bool wholeCharacters(const char* s) {
  for (const uint8_t* p = reinterpret_cast<const uint8_t*>(s); *p; ++p)
    if (isSjisLeadByte(*p) && *++p == 0) return false;
  return true;
}

int usedSlots() {
  int n = 0;
  for (const CrowdText& t : crowdTexts) n += t.text[0] != '\0';
  return n;
}

}  // namespace

TEST(CrowdTexts, EveryContentTextFitsWithTheLongestSuffix) {
  size_t longestSuffix = 0;
  for (const char* s : crowdSuffixTexts) longestSuffix = std::max(longestSuffix, std::strlen(sjisText(s)));
  EXPECT_EQ(longestSuffix, 6u);
  std::vector<const char*> texts(std::begin(crowdReactionTexts), std::end(crowdReactionTexts));
  texts.insert(texts.end(), std::begin(characterDisplayNames), std::end(characterDisplayNames));
  for (const char* t : texts) {
    EXPECT_GT(std::strlen(sjisText(t)), 0u) << t;
    EXPECT_LE(std::strlen(sjisText(t)) + longestSuffix, size_t(CROWD_TEXT_BYTES - 1)) << t;
  }
}

TEST(CrowdTexts, LongTextsAreCutAtACharacterAndPlacedInRange) {
  const std::string kana = sjisText("あいうえおかきくけこさしすせそ");  // 30 bytes
  const std::string odd = "a" + kana;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    plat::seedRandom(seed);
    clearCrowdTexts();
    addCrowdText(kana.c_str());
    addCrowdText(odd.c_str());
    for (int k = 0; k < 2; ++k) {
      const CrowdText& t = crowdTexts[k];
      ASSERT_LE(std::strlen(t.text), size_t(CROWD_TEXT_BYTES - 1));
      ASSERT_TRUE(wholeCharacters(t.text)) << seed;
      ASSERT_GE(t.size, 24);
      ASSERT_LE(t.size, 71);
      ASSERT_GE(t.x, 1280);
      ASSERT_LT(t.x, 1280 + 2 * t.size);
      ASSERT_GE(t.y, 0);
      ASSERT_LT(t.y, 720 - t.size);
    }
    EXPECT_EQ(std::string(crowdTexts[0].text), kana.substr(0, 22));
    EXPECT_EQ(std::string(crowdTexts[1].text), odd.substr(0, 23));
  }
  // A short text keeps its suffix whole.
  plat::seedRandom(7);
  clearCrowdTexts();
  addCrowdText(sjisText("いいね"));
  EXPECT_GT(std::strlen(crowdTexts[0].text), 6u);
  EXPECT_TRUE(wholeCharacters(crowdTexts[0].text));
}

TEST(CrowdTexts, FullSlotsDropNewTexts) {
  clearCrowdTexts();
  for (int k = 0; k < CROWD_TEXT_SLOTS; ++k) addCrowdText("a");
  EXPECT_EQ(usedSlots(), CROWD_TEXT_SLOTS);
  plat::seedRandom(99);
  addCrowdText("b");
  const int next = plat::nextRandom();
  plat::seedRandom(99);
  EXPECT_EQ(plat::nextRandom(), next);  // nothing was drawn for the dropped text
  for (const CrowdText& t : crowdTexts) EXPECT_EQ(t.text[0], 'a');
}

class CrowdScroll : public livetest::LiveTest {};

TEST_F(CrowdScroll, TextsMoveAndLeaveEvenWithSubtitlesOff) {
  startLive();
  for (int off = 0; off <= 1; ++off) {
    SCOPED_TRACE(off);
    saveRecord.subtitlesOff = off;
    clearCrowdTexts();
    paintScreen(0, 0, screenRect);
    std::strcpy(crowdTexts[3].text, "abcd");  // 4 bytes at size 40: gone below x = -80
    crowdTexts[3].size = 40;
    crowdTexts[3].x = 600;
    crowdTexts[3].y = 300;
    updateCrowdTexts();
    EXPECT_EQ(crowdTexts[3].x, 560);
    bool drawn = false;
    for (int y = 300; y < 340 && !drawn; ++y)
      for (int x = 560; x < 640 && !drawn; ++x) drawn = uitest::pixel(0, x, y) != 0;
    EXPECT_EQ(drawn, off == 0);
    crowdTexts[3].x = -40;
    updateCrowdTexts();  // -80 is not below -80
    EXPECT_EQ(crowdTexts[3].x, -80);
    updateCrowdTexts();
    EXPECT_EQ(crowdTexts[3].text[0], '\0');
  }
}

TEST_F(CrowdScroll, ChanceOfAShoutRisesWithTheScore) {
  startLive();
  saveRecord.selectedCharacter = 1;
  struct Case {
    int score, low, high;  // texts started in 1500 frames
    bool names;            // some of them are the character's name
  } cases[] = {
      {0, 60, 150, true},          // about 1 in 15, always the name (r2 < 0 never holds)
      {28000, 1500, 1500, false},  // m = 1: every frame, always a reaction
      {33999, 1500, 1500, false},  // m = -1
      {36000, 400, 600, false},    // m = -3: about 1 in 3
  };
  const std::string name = sjisText(characterDisplayNames[1]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    plat::seedRandom(12345);
    liveScore = c.score;
    int started = 0, names = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      clearCrowdTexts();
      maybeAddCrowdText();
      if (crowdTexts[0].text[0]) {
        ++started;
        names += std::string(crowdTexts[0].text).rfind(name, 0) == 0;
      }
    }
    EXPECT_GE(started, c.low);
    EXPECT_LE(started, c.high);
    EXPECT_EQ(names > 0, c.names);
    if (c.names) {
      EXPECT_EQ(names, started);
    }
  }
}
