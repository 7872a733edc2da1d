// The three entry-voice pickers (one draw of the game's random generator,
// scaled as roll = r x 8 / 32768; rolls 6 and 7 give "t37") and the texts the
// about box hands to the platform.
#include <gtest/gtest.h>

#include <string>

#include "assets/sound.h"
#include "platform/platform.h"
#include "resources/about_box.h"
#include "scenes/main_menu.h"
#include "shell/sjis_text.h"

namespace {

struct Picker {
  const char* name;
  void (*play)();
  const char* clips[8];
};

const Picker PICKERS[] = {
    {"live", playLiveEntryVoice, {"t2005", "t05", "t2007", "t2008", "t2006", "t19b", "t37", "t37"}},
    {"viewer", playViewerEntryVoice, {"t12", "t14", "t22", "t46", "t27", "t28", "t37", "t37"}},
    {"room", playRoomEntryVoice, {"t06", "t26", "t29", "t38", "t42", "t52", "t37", "t37"}},
};

TEST(EntryVoices, EachRollPlaysItsClip) {
  for (const Picker& p : PICKERS) {
    bool seen[8] = {};
    for (uint32_t n = 0; n < 400; n++) {
      uint32_t seed = n * 2654435761u;  // spread out: nearby seeds draw alike first
      plat::seedRandom(seed);
      int roll = plat::nextRandom() * 8 / 32768;
      plat::seedRandom(seed);
      currentSound.clear();
      p.play();
      EXPECT_EQ(currentSound, p.clips[roll]) << p.name << " roll " << roll;
      seen[roll] = true;
    }
    for (int roll = 0; roll < 8; roll++) EXPECT_TRUE(seen[roll]) << p.name << " roll " << roll;
  }
  stopSound();
}

TEST(AboutBox, HandsOverItsTextsAndPicture) {
  showAboutBox();
  const plat::AboutBoxContent& c = plat::aboutBoxContent();
  EXPECT_EQ(c.captionSjis, sjisText("バージョン情報"));
  EXPECT_EQ(c.titleSjis, sjisText("そら☆べに"));
  EXPECT_EQ(c.versionSjis, "Version 1.0");
  EXPECT_EQ(c.picture.width, ABOUT_PICTURE_W);
  EXPECT_EQ(c.picture.height, ABOUT_PICTURE_H);
}

}  // namespace
