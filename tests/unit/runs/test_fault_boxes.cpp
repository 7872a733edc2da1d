// One box per fault: the same error box (caption and text) is shown once in
// a scene visit and only written to standard error after that; a new visit
// (the main menu, a scene of its choice) may show it once again. Out of
// process: a daily live without pictures it copies from on every frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game_data/save_record.h"
#include "shell/error_box.h"
#include "support/event_capture.h"
#include "support/scenario.h"

using fixtures::EventCapture;
using fixtures::Scenario;
using fixtures::ScenarioResult;

TEST(FaultBoxes, TheSameFaultIsShownOncePerVisitThenWrittenToStandardError) {
  beginSceneVisit();
  EventCapture events;
  testing::internal::CaptureStderr();
  showErrorBox("SCR Error", "draw_png");
  showErrorBox("SCR Error", "draw_png");
  showErrorBox("File Error", "stage6.png not found!");
  showErrorBox("SCR Error", "copy");  // another text: another fault
  showErrorBox("File Error", "stage6.png not found!");
  beginSceneVisit();
  showErrorBox("SCR Error", "draw_png");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(events.faults(), (std::vector<std::string>{EventCapture::box("SCR Error", "draw_png"),
                                                       EventCapture::again("SCR Error", "draw_png"),
                                                       EventCapture::box("File Error", "stage6.png not found!"),
                                                       EventCapture::box("SCR Error", "copy"),
                                                       EventCapture::again("File Error", "stage6.png not found!"),
                                                       EventCapture::box("SCR Error", "draw_png")}));
  EXPECT_EQ(err, "sorabeni: SCR Error: draw_png\nsorabeni: File Error: stage6.png not found!\n");
  beginSceneVisit();
}

// A daily live without the pre-live's picture and a stage picture, both
// copied from on every frame, and without a main-menu button and the
// message window: each fault is one box in each visit (the main menu, the
// daily live, the main menu again), the repeats are written, and the live is
// played and kept as ever.
TEST(FaultBoxes, EachFaultIsOneBoxInEachVisit) {
  REQUIRE_CONTENT();
  SaveRecord start = fixtures::returningPlayerSave();
  start.characterSelectHelpShown = 1;
  Scenario s;
  s.startingSave(start).option("--withhold", "changebg.png,stage6.png,mmbtn5.png,meswin.png");
  s.clicksBetween(1000, 11400, 400);  // boot and title
  s.at(13000, "click 150 120").at(15000, "click 640 224").at(18000, "click 640 224");
  s.at(21000, "click 300 360");
  s.clicksBetween(125000, 140000, 500);  // results, coin, check
  ScenarioResult r = s.run(145000);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  std::map<std::string, int> shown;
  for (const std::string& box : r.lines("box ")) ++shown[box];
  const std::map<std::string, int> expected = {
      {EventCapture::box("File Error", "mmbtn5.png not found!"), 2},  // each menu visit
      {EventCapture::box("File Error", "meswin.png not found!"), 2},  // the menu's, the live's
      {EventCapture::box("File Error", "changebg.png not found!"), 1},
      {EventCapture::box("SCR Error", "copyMaskRectMain(source=6)"), 1},  // every pre-live frame
      {EventCapture::box("File Error", "stage6.png not found!"), 1},
      {EventCapture::box("SCR Error", "copyMaskRectMain(source=5)"), 1},  // every frame to the first mark
      {EventCapture::box("SCR Error", "draw_png"), 1},
  };
  EXPECT_EQ(shown, expected) << r.dump();
  EXPECT_GT(r.count("error again \"SCR Error\" \"copyMaskRectMain(source=5)\""), 50);
  EXPECT_GT(r.count("error again \"SCR Error\" \"copyMaskRectMain(source=6)\""), 50);
  EXPECT_NE(r.errors.find("sorabeni: SCR Error: copyMaskRectMain(source=5)\n"), std::string::npos);
  EXPECT_EQ(r.savedRecord().recordings[0].status, 1) << "the live was played and kept";
}
