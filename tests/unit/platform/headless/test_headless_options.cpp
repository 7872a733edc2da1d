// The headless twin's command line as a process: bad input stops it with
// exit code 2 and a message naming the offending line or option; a good run
// writes its log and the 1280 x 720 picture.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/media/pixels.h"
#include "support/headless_run.h"
#include "support/require_content.h"

TEST(HeadlessCli, BadInputExitsWithTwoAndNamesIt) {
  struct Case { const char* script; std::vector<std::string> options; const char* message; };
  const Case cases[] = {
    {"# title\n100 move 1 2\n200 jump 3\n", {}, "line 3: unknown verb 'jump': 200 jump 3"},
    {"100 click 10\n", {}, "line 1: 'click' takes 2 arguments"},
    {"soon move 1 2\n", {}, "line 1: the time must be a whole number of ms"},
    {"100 move -1 2\n", {}, "line 1: coordinates must be whole numbers"},
    {"100 key f13\n", {}, "line 1: unknown key 'f13'"},
    {"100 answer maybe\n", {}, "line 1: 'answer' takes ok, yes or no"},
    {"100 key shift+f13\n", {}, "line 1: unknown key 'shift+f13'"},
    {"100 pad press z\n", {}, "line 1: 'pad press' takes a button (a, b, x, y"},
    {"100 pad axis leftx 40000\n", {}, "line 1: 'pad axis' takes an axis"},
    {"100 pad axis leftz 1\n", {}, "line 1: 'pad axis' takes an axis"},
    {"100 pad plug 1\n", {}, "line 1: 'pad plug' takes no more arguments"},
    {"100 pad\n", {}, "line 1: 'pad' takes plug, unplug, down, up, press or axis"},
    {"5 close\n10\n", {}, "line 2: expected 'MS VERB ARGS'"},
    {"", {"--data", "/nonexistent/folder"}, "the data folder '/nonexistent/folder' does not exist"},
    {"", {"--clock", "2026-13-01 10:00:00"}, "bad value for --clock"},
    {"", {"--desktop", "1920"}, "bad value for --desktop"},
    {"", {"--fast"}, "option --fast needs a value"},
    {"", {"--speed", "2"}, "unknown option '--speed'"},
    // Deadlines are compared across the tick wrap: beyond 2^31 ms a time would read as past.
    {"", {"--until", "3000000000"}, "bad value for --until"},
    {"", {"--shot", "2147483648=x.png"}, "bad value for --shot"},
    {"", {"--monkey", "seven"}, "bad value for --monkey"},
    {"", {"--monkey-menu", "104,,105"}, "bad value for --monkey-menu"},
    {"", {"--hang-after", "0"}, "bad value for --hang-after"},
    {"", {"--close-each-at", "5000-1000/250"}, "bad value for --close-each-at"},
    {"", {"--close-each-at", "0-1000/0"}, "bad value for --close-each-at"},
    {"", {"--close-each", "forks"}, "--close-each DIR needs --close-each-at"},
    {"2147483648 close\n", {}, "line 1: the time must be a whole number of ms up to 2147483647"},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    run.script = c.script;
    run.options = c.options;
    HeadlessResult r = runHeadless(run);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
}

TEST(HeadlessCli, OutputThatCannotBeWrittenExitsWithThreeAndNamesIt) {
  ASSERT_TRUE(std::ifstream("/dev/full").good()) << "/dev/full stands for a full disk";
  struct Case { std::vector<std::string> options; const char* message; };
  const Case cases[] = {
    {{"--shot", "0=/nonexistent/folder/x.png"}, "cannot write the picture '/nonexistent/folder/x.png'"},
    {{"--log", "/dev/full"}, "cannot write the log '/dev/full'"},
    {{"--audio", "/dev/full"}, "cannot write the sound '/dev/full'"},
    {{"--audio", "/nonexistent/folder/a.wav"}, "cannot write the sound '/nonexistent/folder/a.wav'"},
  };
  for (const Case& c : cases) {
    HeadlessRun run;
    run.options = {"--until", "500"};
    run.options.insert(run.options.end(), c.options.begin(), c.options.end());
    HeadlessResult r = runHeadless(run);
    EXPECT_EQ(r.exitCode, 3) << c.message;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
  // The device is still there: a picture that failed removes only a file of its own.
  EXPECT_TRUE(std::ifstream("/dev/full").good());
}

// The boot's frames are 100 ms apart: a run that must present every 50 ms
// is stopped as hung at the first gap.
TEST(HeadlessCli, HangAfterStopsARunWhosePictureStandsStill) {
  REQUIRE_CONTENT();
  HeadlessRun run;
  run.options = {"--until", "20000", "--hang-after", "50"};
  HeadlessResult r = runHeadless(run);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_NE(r.errors.find("hang: nothing was presented for 50 ms outside a wait at "), std::string::npos) << r.errors;
}

TEST(HeadlessCli, ABadLineIsEchoedCutToALine) {
  HeadlessRun run;
  run.script = "100 move 1 2\n200 " + std::string(1 << 20, 'x') + " 3\n";
  HeadlessResult r = runHeadless(run);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_LT(r.errors.size(), 600u);
  EXPECT_NE(r.errors.find("line 2: unknown verb 'xxxxxxxx"), std::string::npos) << r.errors.substr(0, 600);
  EXPECT_NE(r.errors.find("(1048576 bytes)"), std::string::npos) << r.errors.substr(0, 600);
}

TEST(HeadlessCli, RunWritesLogAndPicture) {
  HeadlessRun run;
  run.shots = {0};
  run.options = {"--until", "0"};
  HeadlessResult r = runHeadless(run);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_FALSE(r.log.empty());
  EXPECT_EQ(r.log.back().substr(r.log.back().find(' ')), " exit 0");
  std::string png = readWholeFile(r.shotPaths[0]);
  int w = 0, h = 0;
  ASSERT_TRUE(plat::pngSize(reinterpret_cast<const uint8_t*>(png.data()), png.size(), w, h));
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
}

TEST(HeadlessCli, SecondCopyExitsAtOnceWithOne) {
  // The first copy: whoever holds the lock of the same home folder, or the
  // one beside the same save whatever its runtime folder.
  HeadlessRun first;
  first.options = {"--until", "0"};
  HeadlessResult warm = runHeadless(first);  // makes the home folder
  ASSERT_EQ(warm.exitCode, 0) << warm.errors;
  for (const char* lock : {"/sorabeni.lock", "/sorabeni/sorabeni.lock"}) {
    SCOPED_TRACE(lock);
    int fd = open((warm.homeDir + lock).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    HeadlessRun second;
    second.homeDir = warm.homeDir;
    HeadlessResult r = runHeadless(second);
    close(fd);
    EXPECT_EQ(r.exitCode, 1);
    std::vector<std::string> onlyExit = {"0 exit 1"};
    EXPECT_EQ(r.log, onlyExit);  // no window, no box, nothing else
    EXPECT_EQ(r.errors, "sorabeni: another copy is already running\n");
  }
}

// Something that is no lock where the lock beside the save goes (two homes
// on one save folder, a hand that made a folder there): the runtime lock
// alone cannot see a copy of the other home, so the game does not start.
TEST(HeadlessCli, ALockBesideTheSaveThatCannotBeTakenKeepsTheGameOut) {
  HeadlessRun first;
  first.options = {"--until", "0"};
  HeadlessResult warm = runHeadless(first);
  ASSERT_EQ(warm.exitCode, 0) << warm.errors;
  const std::string lock = warm.homeDir + "/sorabeni/sorabeni.lock";
  ASSERT_EQ(unlink(lock.c_str()), 0);
  ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
  HeadlessRun second;
  second.homeDir = warm.homeDir;
  HeadlessResult r = runHeadless(second);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.log, std::vector<std::string>{"0 exit 1"});
  EXPECT_EQ(r.errors, "sorabeni: cannot take the lock " + lock +
                          ": Is a directory: not starting, as another copy could be using the same save\n");
}

TEST(HeadlessCli, SameArgumentsSameLogAndPictures) {
  REQUIRE_CONTENT();
  HeadlessRun run;
  run.script =
      "1500 move 640 360\n2000 click 640 400\n4000 key enter\n6000 space down\n6500 space up\n"
      "8000 rclick 100 100\n9000 menu 104\n";
  run.options = {"--until", "12000", "--clock", "2026-03-04 05:06:07"};
  run.shots = {3000, 11000};
  HeadlessResult a = runHeadless(run);
  HeadlessResult b = runHeadless(run);
  ASSERT_EQ(a.exitCode, 0) << a.errors;
  EXPECT_EQ(b.exitCode, a.exitCode);
  EXPECT_EQ(b.log, a.log);
  for (size_t i = 0; i < a.shotPaths.size(); ++i) {
    std::string pa = readWholeFile(a.shotPaths[i]), pb = readWholeFile(b.shotPaths[i]);
    EXPECT_FALSE(pa.empty()) << a.errors;
    EXPECT_TRUE(pa == pb) << "picture " << run.shots[i] << " differs between runs";
  }
}

TEST(HeadlessCli, CrossingTheTickWrapChangesNothing) {
  REQUIRE_CONTENT();
  HeadlessRun run;
  run.script = "3000 click 640 400\n25000 click 700 300\n30000 menu 104\n";
  run.options = {"--until", "32000"};
  run.shots = {31000};
  HeadlessResult plain = runHeadless(run);
  run.options.insert(run.options.end(), {"--start-tick", "4294960000"});  // wraps at 7296 ms
  HeadlessResult wrapped = runHeadless(run);
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  EXPECT_EQ(wrapped.exitCode, 0) << wrapped.errors;
  EXPECT_GT(plain.log.size(), 20u);
  EXPECT_EQ(wrapped.log, plain.log);
  EXPECT_TRUE(readWholeFile(wrapped.shotPaths[0]) == readWholeFile(plain.shotPaths[0]));
}
