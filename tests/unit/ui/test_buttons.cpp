// The button table: hit tests (overlap, edges, letterbox), hover moving
// between buttons, the press with its flashes and pressed look, refusal,
// the right-click cancel and the surface-made button.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ui/buttons.h"
#include "support/ui_fixture.h"

using uitest::pixel;
using uitest::Present;
using uitest::presents;

// Calls the hover, press and cancel handlers directly, with no event loop running, and reads the
// results from the globals and the recorded presents. Tests that need pictures, sounds or a
// scripted clock end this run with TearDown, start their own and then set up the button table
// again.
class Buttons : public uitest::UiTest {
 protected:
  void SetUp() override {
    startRun();
    initButtonTable();
    // Set by hand because no wait is entered here; the right-click handler, for one, does nothing
    // outside a button wait.
    waitState = WAIT_BUTTONS;
  }
  // The position goes into the globals first, since trackButtonHover takes no arguments and works
  // from them.
  void moveTo(int x, int y) {
    mouseX = x;
    mouseY = y;
    trackButtonHover();
  }
};

TEST_F(Buttons, HitTestUsesPictureCoordinatesAndHalfOpenRectangles) {
  setButton(0, {100, 100, 200, 150});
  setButton(1, {150, 120, 300, 200});
  setButton(2, {0, 0, 50, 50});
  setButton(3, {1250, 700, 1300, 760});
  // The rectangle covers the whole picture, so if the used flag were overlooked, the cases
  // expecting -1 inside the picture would return 4.
  ButtonTable[4] = Button{};
  ButtonTable[4].rect = {0, 0, 1280, 720};  // not used: never hit
  struct Case {
    int offX, offY, x, y, want;
  } cases[] = {
      {0, 0, 150, 125, 0},    // overlap: the lower index wins
      {0, 0, 199, 149, 0},    // last pixel inside
      {0, 0, 200, 130, 1},    // right edge of 0 is outside it
      {0, 0, 250, 200, -1},   // bottom edge of 1
      {0, 0, 300, 150, -1},   // right edge of 1
      {0, 0, 99, 100, -1},
      {0, 0, 1279, 719, 3},
      {0, 0, 1285, 710, -1},  // inside the rectangle but outside the picture
      {43, 24, 43, 24, 2},    // letterbox: window (43,24) is picture (0,0)
      {43, 24, 42, 30, -1},   // on the black bar
      {43, 24, 193, 148, 0},
      {43, 24, 1323, 744, -1},
  };
  // The offset is subtracted before the test: window (193,148) less (43,24) is picture (150,124),
  // which lies in both 0 and 1 and so gives 0. Window (1323,744) becomes (1280,720), inside button
  // 3's rectangle but one pixel past the picture, so it gives -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offX << "," << c.offY << " " << c.x << "," << c.y);
    screenOffsetX = c.offX;
    screenOffsetY = c.offY;
    EXPECT_EQ(hitTestButton(c.x, c.y), c.want);
  }
  // The offsets are globals and outlive this test's body.
  screenOffsetX = screenOffsetY = 0;
}

// Each present is a surface number and a rectangle: 1 shows the highlight, 0 puts the normal
// picture back. The old button has to be restored before the new one is lit.
TEST_F(Buttons, HoverRestoresTheOldButtonAndHighlightsTheNewOneInOneMove) {
  const plat::Rect a{100, 100, 200, 150}, b{300, 100, 400, 150}, linked{500, 500, 520, 520};
  setButton(0, a);
  setButton(1, b);
  // A linked rectangle lights up together with its button, here from surface 3, and is restored
  // from surface 0 when the hover leaves.
  ButtonTable[1].linkedSurface = 3;
  ButtonTable[1].linkedRect = linked;
  setButton(2, {600, 100, 700, 150});
  // Surface 0 as the hover surface means the button has no highlight.
  ButtonTable[2].hoverSurface = 0;

  moveTo(150, 120);
  EXPECT_EQ(presents, (std::vector<Present>{{1, a}}));
  moveTo(160, 120);  // every move over the same button presents again
  EXPECT_EQ(presents, (std::vector<Present>{{1, a}, {1, a}}));
  presents.clear();
  moveTo(350, 120);
  EXPECT_EQ(chosenButton, 1);
  EXPECT_EQ(presents, (std::vector<Present>{{0, a}, {1, b}, {3, linked}}));
  presents.clear();
  moveTo(800, 600);
  EXPECT_EQ(chosenButton, -1);
  EXPECT_EQ(presents, (std::vector<Present>{{0, b}, {0, linked}}));
  presents.clear();
  moveTo(810, 600);
  EXPECT_TRUE(presents.empty());
  moveTo(650, 120);  // no highlight, but it is the hovered button
  EXPECT_EQ(chosenButton, 2);
  EXPECT_TRUE(presents.empty());
}

TEST_F(Buttons, PressFlashesKeepsThePressedLookAndEndsTheWait) {
  const plat::Rect r{100, 100, 200, 150};
  setButton(5, r);
  ButtonTable[5].blinkCount = 3;
  // Only surface 1 is painted green, so green found in surface 0 after the press must have been
  // copied there.
  paintScreen(1, 0x00FF00, r);
  mouseX = 120;
  mouseY = 110;
  pressButton();
  EXPECT_EQ(waitState, WAIT_NONE);
  EXPECT_EQ(chosenButton, 5);
  // Three blinks give three pairs of highlight and normal, then one last present of surface 0 for
  // the pressed look: seven in all.
  std::vector<Present> want;
  for (int k = 0; k < 3; ++k) {
    want.push_back({1, r});
    want.push_back({0, r});
  }
  want.push_back({0, r});
  EXPECT_EQ(presents, want);
  EXPECT_EQ(pixel(0, 150, 120), 0x00FF00u);  // the pressed look stays in surface 0
}

TEST_F(Buttons, ChoiceWithoutLooksDoesNotFlashAndRefusalChoosesNothing) {
  setButton(0, {100, 100, 200, 150});
  ButtonTable[0].hoverSurface = 0;
  ButtonTable[0].pressedSurface = 0;
  setButton(1, {300, 100, 400, 150});
  ButtonTable[1].refused = 1;
  mouseX = 350;
  mouseY = 120;
  // A value that no button here has, so that a refused press which wrote to chosenButton would
  // show.
  chosenButton = 7;
  pressButton();
  EXPECT_EQ(waitState, WAIT_BUTTONS);
  EXPECT_EQ(chosenButton, 7);
  mouseX = 10;  // a click on nothing is ignored
  pressButton();
  EXPECT_EQ(waitState, WAIT_BUTTONS);
  mouseX = 150;
  pressButton();
  EXPECT_EQ(waitState, WAIT_NONE);
  EXPECT_EQ(chosenButton, 0);
  EXPECT_TRUE(presents.empty());
}

TEST_F(Buttons, RightClickChoosesTheCancelButtonOnlyWhenThereIsOne) {
  setButton(0, {100, 100, 200, 150});
  rightClickCancel();
  EXPECT_EQ(waitState, WAIT_BUTTONS);
  // Entry 9 was never set up: the cancel choice takes the index as it is, without a hit test.
  cancelButton = 9;
  rightClickCancel();
  EXPECT_EQ(waitState, WAIT_NONE);
  EXPECT_EQ(chosenButton, 9);
  EXPECT_TRUE(presents.empty());  // no flash
  // Outside a button wait a right click means nothing here.
  chosenButton = -1;
  // cancelButton is still 9, so only the ended wait keeps this click from choosing it.
  rightClickCancel();
  EXPECT_EQ(chosenButton, -1);
}

TEST_F(Buttons, SurfaceButtonIsTheSurfaceWithAHalfBrightHighlight) {
  initScreen(12, 80, 40);
  paintScreen(12, 0x00C8C8, {0, 0, 80, 40});
  clearButtonTable();
  EXPECT_EQ(cancelButton, -1);
  addSurfaceButton(3, 12, 500, 300, nullptr);
  const Button& b = ButtonTable[3];
  EXPECT_EQ(b.used, 1);
  EXPECT_EQ(b.rect.left, 500);
  EXPECT_EQ(b.rect.bottom, 340);
  EXPECT_EQ(b.rect.right, 580);
  EXPECT_EQ(pixel(0, 500, 300), 0x00C8C8u);
  // Half of C8 (200) is 64 (100). The button spans 500 to 580 with the right edge excluded, so
  // column 579 is the last one highlighted and 580 keeps its own colour.
  EXPECT_EQ(pixel(1, 579, 339), 0x006464u);
  EXPECT_EQ(pixel(1, 580, 339), 0x404040u);
  EXPECT_STREQ(b.sound, "se_click");
  // The name has 22 characters; the table keeps 15 of them, still terminated.
  setButtonSound(3, "a_very_long_sound_name");
  EXPECT_EQ(std::strlen(ButtonTable[3].sound), 15u);
  setButton(BUTTON_COUNT, {0, 0, 10, 10});  // outside the table: ignored
  setButton(-1, {0, 0, 10, 10});
}

TEST_F(Buttons, ImageButtonTakesThePictureSizeAndItsHoverImage) {
  TearDown();
  startRun({{"mmbtn0", fixtures::solidPng(120, 60, 0x0000FF)},
            {"mmbtn0x", fixtures::solidPng(120, 60, 0xFF0000)}});
  initButtonTable();
  // The hover picture is found by adding "x" to the name; it goes to surface 1 at the same place
  // as the normal one in surface 0.
  addImageButton(0, "mmbtn0", 40, 50);
  const Button& b = ButtonTable[0];
  EXPECT_EQ(b.rect.left, 40);
  EXPECT_EQ(b.rect.top, 50);
  EXPECT_EQ(b.rect.right, 160);
  EXPECT_EQ(b.rect.bottom, 110);
  EXPECT_EQ(pixel(0, 100, 80), 0x0000FFu);
  EXPECT_EQ(pixel(1, 100, 80), 0xFF0000u);
}

// A picture that does not decode makes an empty button, as a missing one
// does, however large its header says it is: it never covers the screen.
TEST_F(Buttons, AnImageButtonWhosePictureDoesNotDecodeIsEmpty) {
  TearDown();
  // The sizes exist only in the headers. The first would cover the picture's centre, which the hit
  // test below probes; the last, added to the position 40, would exceed a 32-bit int.
  startRun({{"mmbtn0", fixtures::pngClaiming(4000, 3000)},
            {"mmbtn1", fixtures::pngClaiming(65535, 65535)},
            {"mmbtn2", fixtures::pngClaiming(2147483647, 2147483647)}});
  initButtonTable();
  for (int i = 0; i < 3; ++i) {
    addImageButton(i, ("mmbtn" + std::to_string(i)).c_str(), 40, 50);
    const Button& b = ButtonTable[i];
    EXPECT_EQ(b.rect.right - b.rect.left, 0) << i;
    EXPECT_EQ(b.rect.bottom - b.rect.top, 0) << i;
  }
  EXPECT_EQ(hitTestButton(640, 360), -1);
}

TEST_F(Buttons, ButtonWaitReturnsAfterTheFlashesOrAtOnceOnCancel) {
  struct Case {
    const char* name;
    std::string script;
    int blinks, cancel, chosen;
    uint32_t endsAt;
  } cases[] = {
      {"one flash", "100 click 150 120\n", 1, -1, 0, 220},
      {"three flashes", "100 click 150 120\n", 3, -1, 0, 460},
      {"right click without a cancel button is ignored", "100 rclick 5 5\n200 click 150 120\n",
       1, -1, 0, 320},
      {"right click chooses the cancel button", "100 rclick 5 5\n", 1, 6, 6, 100},
  };
  // Each case gets a fresh run, so its clock starts again. A flash takes 120 ms: a click at 100
  // with three flashes ends at 100 + 360 = 460, while a cancel returns at its own time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    startRun({}, c.script);
    initButtonTable();
    setButton(0, {100, 100, 200, 150});
    ButtonTable[0].blinkCount = c.blinks;
    cancelButton = c.cancel;
    EXPECT_EQ(waitButtons(), c.chosen);
    EXPECT_EQ(plat::headlessNow(), c.endsAt);
  }
}

TEST_F(Buttons, EffectsRestartOnEveryPressRefusalAndCancel) {
  const std::string wav = fixtures::tinyWav();
  TearDown();
  startRun({{"se_click2.wav", wav}, {"se_boo.wav", wav}, {"se_drop.wav", wav}},
           "100 click 350 120\n400 click 150 120\n700 click 150 120\n1000 rclick 5 5\n");
  initButtonTable();
  setButton(0, {100, 100, 200, 150});
  setButtonSound(0, "se_click2");
  // Without looks there are no flashes, so only the sounds are left to observe.
  ButtonTable[0].pressedSurface = 0;
  ButtonTable[0].hoverSurface = 0;
  setButton(1, {300, 100, 400, 150});
  ButtonTable[1].refused = 1;
  EXPECT_EQ(waitButtons(), 0);  // the refused button first, then button 0
  EXPECT_EQ(waitButtons(), 0);  // the same effect again: stopped, so it restarts
  // Button 1 refuses clicks, yet as the cancel button it is still chosen, with the cancel sound
  // instead of the refusal's.
  cancelButton = 1;
  EXPECT_EQ(waitButtons(), 1);
  std::vector<std::string> sounds;
  for (const std::string& line : plat::headlessLogLines())
    if (line.find("sound ") != std::string::npos) sounds.push_back(line.substr(line.find("sound ")));
  // Four plays but three stops: each effect after the first is preceded by a stop, even when the
  // name changes.
  EXPECT_EQ(sounds, (std::vector<std::string>{
                        "sound play \"se_boo\" once", "sound stop", "sound play \"se_click2\" once",
                        "sound stop", "sound play \"se_click2\" once", "sound stop",
                        "sound play \"se_drop\" once"}));
}
