// The gacha's prizes: what a value of the draw list stands for (an outfit or
// an item, with its picture, voice and points), and one draw from the list,
// which takes the coin, the prize and its ownership together.
#pragma once

#include "game_data/save_record.h"

constexpr int GACHA_SHUFFLE_DRAWS = 50;  // draws taken from each shuffle of the list
constexpr int GACHA_FIRST_VALUE = 2;     // the values a draw list holds: outfits 2..9,
constexpr int GACHA_LAST_VALUE = 29;     // then items 0..19 as 10..29

struct GachaPrize {
  int value;   // 2..9 outfit value, 10..29 item value - 10
  int isNew;   // 1: not owned before this draw (it is owned now)
  int points;  // what a duplicate converts into
};

bool gachaPrizeIsItem(int value);
// "item%02d" with the item number, or "ecd%02d" with the outfit number.
void gachaPrizePicture(int value, char* name, int size);
// The item's voice, or the voice of the outfit's tier.
const char* gachaPrizeVoice(int value);
const char* gachaPrizeName(int value);  // UTF-8 display name

// One draw: one coin less, the next prize of the list (reshuffled once 50
// draws of a shuffle are taken) and its ownership, all in one step, so no
// save can hold a spent coin without its prize. The caller makes sure that
// a coin is there.
GachaPrize takeGachaPrize(SaveRecord& r);
