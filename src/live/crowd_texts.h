// Crowd texts: short shouts that scroll from the right edge over the stage,
// 50 slots of at most 23 bytes of Shift-JIS each; the six crowd reactions,
// the suffixes and the characters' display names they are made of.
#pragma once

constexpr int CROWD_TEXT_SLOTS = 50;
constexpr int CROWD_TEXT_BYTES = 24;  // 23 bytes of text and the zero
constexpr int CROWD_REACTIONS = 6;
constexpr int CROWD_SUFFIXES = 8;
constexpr int CHARACTER_COUNT = 5;

struct CrowdText {
  char text[CROWD_TEXT_BYTES];  // empty: the slot is free
  int size;                     // pixel height, 24..71
  int x, y;
};

extern CrowdText crowdTexts[CROWD_TEXT_SLOTS];  // the scrolling texts of the live

// The texts as UTF-8 (they are drawn as Shift-JIS through sjisText).
extern const char* const crowdReactionTexts[CROWD_REACTIONS];
extern const char* const crowdSuffixTexts[CROWD_SUFFIXES];
extern const char* const characterDisplayNames[CHARACTER_COUNT];

void clearCrowdTexts();
// Starts one text (Shift-JIS) with a random suffix, size and place in the
// first free slot; with every slot busy nothing happens and nothing is drawn.
void addCrowdText(const char* sjis);
void addCrowdReaction();  // one of the six reactions, chosen at random
// Moves every text 40 pixels left, frees those that left the screen and
// draws the rest in white, unless the player turned subtitles off.
void updateCrowdTexts();
// The random shout of each frame, likelier as the live score rises.
void maybeAddCrowdText();

// No crowd text scrolling, as at start-up.
void resetCrowdTexts();
