// The box view: which key or click answers which box, where the box sits,
// and what it draws (icon, about picture).
#include <gtest/gtest.h>

#include <string>

#include "platform/common/box_view.h"
#include "platform/platform.h"

namespace {

using plat::BoxAnswer;
using plat::BoxKey;
using plat::BoxKind;

// Opens a box for a 1280 x 740 area. The converted strings are temporaries that die when the
// openBox call ends, so their pointers must not be used after it.
plat::BoxView opened(BoxKind kind, const char* utf8Text = "text") {
  plat::BoxView box;
  plat::openBox(box, kind, plat::utf8ToSjis(utf8Text).c_str(), plat::utf8ToSjis("Caption").c_str(),
                1280, 740);
  return box;
}

plat::BoxOutcome press(plat::BoxView& box, BoxKey k, char ch = 0) {
  return plat::boxHandle(box, {plat::BoxInput::Key, 0, 0, k, ch});
}

// Aims at the middle of the rectangle, so a test needs no fixed coordinates: edges 100 and 180
// give 140.
plat::BoxOutcome at(plat::BoxView& box, plat::BoxInput in, const plat::Rect& r) {
  return plat::boxHandle(box, {in, (r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace

TEST(BoxView, KeysAnswerByStyle) {
  // The answer is compared only when answered is true; in the other rows its Ok is just a filler.
  struct Case { BoxKind kind; BoxKey key; char ch; bool answered; BoxAnswer answer; };
  const Case cases[] = {
      {BoxKind::Ok, BoxKey::Enter, 0, true, BoxAnswer::Ok},
      {BoxKind::Ok, BoxKey::Escape, 0, true, BoxAnswer::Ok},
      {BoxKind::Ok, BoxKey::Char, 'y', false, BoxAnswer::Ok},
      {BoxKind::OkInfo, BoxKey::Escape, 0, true, BoxAnswer::Ok},
      {BoxKind::YesNoWarn, BoxKey::Enter, 0, true, BoxAnswer::No},   // No is the default
      {BoxKind::YesNoWarn, BoxKey::Space, 0, true, BoxAnswer::No},
      {BoxKind::YesNoWarn, BoxKey::Escape, 0, false, BoxAnswer::Ok}, // no cancel there
      {BoxKind::YesNoWarn, BoxKey::Char, 'y', true, BoxAnswer::Yes},
      {BoxKind::YesNoWarn, BoxKey::Char, 'Y', true, BoxAnswer::Yes},
      {BoxKind::YesNoWarn, BoxKey::Char, 'n', true, BoxAnswer::No},
      {BoxKind::YesNoWarn, BoxKey::Char, 'x', false, BoxAnswer::Ok},
      {BoxKind::About, BoxKey::Enter, 0, true, BoxAnswer::Ok},
      {BoxKind::About, BoxKey::Escape, 0, true, BoxAnswer::Ok},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh box, so focus moved by one key cannot change what the next row sees.
    plat::BoxView box = opened(c.kind);
    plat::BoxOutcome out = press(box, c.key, c.ch);
    EXPECT_EQ(out.answered, c.answered) << int(c.kind) << " key " << int(c.key) << " " << c.ch;
    if (c.answered) {
      EXPECT_EQ(out.answer, c.answer) << int(c.kind) << " key " << int(c.key);
    }
  }
  // Tab moves the focus, and Enter then takes the focused button.
  plat::BoxView box = opened(BoxKind::YesNoWarn);
  // The table shows that Enter alone gives No, so a Yes after one Tab proves the focus moved. It
  // wraps from the last button to the first.
  EXPECT_TRUE(press(box, BoxKey::Tab).redraw);
  EXPECT_EQ(press(box, BoxKey::Enter).answer, BoxAnswer::Yes);
}

TEST(BoxView, AClickAnswersOnlyWhenPressAndReleaseHitTheSameButton) {
  plat::BoxView box = opened(BoxKind::YesNoWarn);
  // Stops the test here if a button is missing, since the next line indexes both. Yes comes first,
  // No second.
  ASSERT_EQ(box.buttons.size(), 2u);
  const plat::Rect yes = box.buttons[0].rect, no = box.buttons[1].rect;
  at(box, plat::BoxInput::Press, yes);
  at(box, plat::BoxInput::Move, no);
  // The press began on Yes, so letting go over No answers nothing. The same box is used again
  // below, so this release must also end the old press.
  EXPECT_FALSE(at(box, plat::BoxInput::Release, no).answered);
  at(box, plat::BoxInput::Press, yes);
  plat::BoxOutcome out = at(box, plat::BoxInput::Release, yes);
  EXPECT_TRUE(out.answered);
  EXPECT_EQ(out.answer, BoxAnswer::Yes);
  // The close box does nothing on the Yes/No box and answers OK elsewhere.
  at(box, plat::BoxInput::Press, box.closeButton);
  EXPECT_FALSE(at(box, plat::BoxInput::Release, box.closeButton).answered);
  plat::BoxView ok = opened(BoxKind::Ok);
  at(ok, plat::BoxInput::Press, ok.closeButton);
  EXPECT_TRUE(at(ok, plat::BoxInput::Release, ok.closeButton).answered);
  // Clicks beside the box are ignored.
  EXPECT_FALSE(plat::boxHandle(ok, {plat::BoxInput::Press, 5, 5}).answered);
  EXPECT_FALSE(plat::boxHandle(ok, {plat::BoxInput::Release, 5, 5}).answered);
}

TEST(BoxView, BoxesAreCentredAndLongTextIsWrappedInside) {
  // There is no space to break at, so wrapping has to split the run of x itself.
  std::string longText(300, 'x');
  for (BoxKind kind : {BoxKind::Ok, BoxKind::OkInfo, BoxKind::YesNoWarn, BoxKind::About}) {
    plat::BoxView box = opened(kind, (longText + "\nline").c_str());
    const plat::Rect& f = box.frame;
    // The sum of two opposite edges is twice the centre. An odd size cannot be centred exactly: a
    // width of 401 at left 439 ends at 840, and the sum is 1279, hence the tolerance of 1.
    EXPECT_LE(std::abs((f.left + f.right) - 1280), 1);
    EXPECT_LE(std::abs((f.top + f.bottom) - 740), 1);
    EXPECT_GE(f.left, 0);
    EXPECT_LE(f.right, 1280);
    for (const plat::BoxButton& b : box.buttons) {
      EXPECT_GE(b.rect.left, f.left);
      EXPECT_LE(b.rect.right, f.right);
      EXPECT_LE(b.rect.bottom, f.bottom);
    }
    if (kind != BoxKind::About) {
      EXPECT_GE(box.lines.size(), 3u);
      // The newline must start a line of its own, not join the tail of the x run.
      EXPECT_EQ(box.lines.back(), "line");
      EXPECT_LE(box.textArea.right, f.right);
    }
  }
}

TEST(BoxView, IconsAndTheAboutPictureAreDrawn) {
  plat::Surface s;
  // The size matches the area given in opened(), so the box's coordinates index this surface
  // directly.
  ASSERT_TRUE(plat::allocSurface(s, 1280, 740));
  plat::BoxView warn = opened(BoxKind::YesNoWarn);
  plat::drawBox(s, warn);
  int yellow = 0;
  for (int y = warn.icon.top; y < warn.icon.bottom; ++y)
    for (int x = warn.icon.left; x < warn.icon.right; ++x) {
      const uint8_t* p = s.at(x, y);
      // Bytes are blue, green, red. Strong red and green with little blue counts as yellow; white
      // fails on its blue byte.
      if (p[2] > 200 && p[1] > 150 && p[0] < 60) ++yellow;
    }
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(s.at(10, 10)[0], 0);  // nothing outside the box

  // The about box shows the picture the game handed over, pixel for pixel.
  plat::AboutBoxContent content;
  content.captionSjis = plat::utf8ToSjis("バージョン情報");
  content.titleSjis = plat::utf8ToSjis("そら☆べに");
  content.versionSjis = "Version 1.0";
  ASSERT_TRUE(plat::allocSurface(content.picture, 40, 50));
  plat::fillRect(content.picture, plat::Rect{0, 0, 40, 50}, 0x00123456);
  // The content has to be set before the box is opened, because the checks below expect the opened
  // box to carry its caption and picture size.
  plat::setAboutBoxContent(content);
  plat::BoxView about = opened(BoxKind::About);
  EXPECT_EQ(about.icon.right - about.icon.left, 40);
  // opened() passes "Caption" for every kind, yet the about box must show the caption from the
  // content.
  EXPECT_EQ(about.caption, content.captionSjis);
  plat::drawBox(s, about);
  const uint8_t* p = s.at(about.icon.left + 20, about.icon.top + 25);
  EXPECT_EQ(p[0], 0x12);  // colorRef 0x00BBGGRR: blue byte first
  EXPECT_EQ(p[1], 0x34);
  EXPECT_EQ(p[2], 0x56);
  // The content is shared by the whole process, so it is emptied again for the tests that run
  // later.
  plat::setAboutBoxContent(plat::AboutBoxContent{});
}
