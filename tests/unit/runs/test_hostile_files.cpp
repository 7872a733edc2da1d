// Files that fight back, each in place of one the game reads or writes: a
// link to /dev/zero, a huge sparse file, a FIFO, a folder. The game starts at
// once with little memory, refuses what it cannot use through that file's
// own failure path, tells a save it cannot write ("File Error", exit code 4)
// and never loses the save that was there.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/headless_run.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {


// Byte length a finished save must have. The test asserts it on a real save before any case runs,
// so a changed length stops the test there.
constexpr size_t SAVE_SIZE = 18424;
// Compared whole with a log line whose leading time has been cut off, so it starts at "box" and
// includes the "-> ok" answer.
const char* const WRITE_ERROR = "box \"File Error\" \"SORABENI_PREF write error!\" -> ok";

std::string freshFolder(const char* what) {
  // mkdtemp overwrites the XXXXXX inside this string's own buffer, so the string holds the real
  // name afterwards; if it fails, the result is empty.
  std::string folder = (fs::temp_directory_path() / (std::string("sorabeni-") + what + "-XXXXXX")).string();
  return mkdtemp(folder.data()) ? folder : std::string();
}

// A real save file: the one a first start writes at exit.
const std::string& realSave() {
  // The static is filled by one headless run on the first call; later calls return the same bytes
  // without running the game again.
  static std::string bytes = [] {
    HeadlessRun run;
    run.options = {"--until", "3000"};
    return readWholeFile(runHeadless(run).homeDir + "/sorabeni/SORABENI_PREF");
  }();
  return bytes;
}

// A data folder of links to the generated content, with `hostile` made in
// place of one of its files.
std::string contentWith(const std::string& name, const std::function<void(const std::string&)>& hostile) {
  std::string folder = freshFolder("data");
  fs::path content = SORABENI_CONTENT_DIR;
  // data2.bin is linked only if the content has it, since a link to a missing target would still
  // be created.
  for (const char* file : {"data.bin", "data2.bin"})
    if (fs::exists(content / file)) fs::create_symlink(content / file, fs::path(folder) / file);
  fs::create_directories(folder + "/data");
  for (const auto& track : fs::directory_iterator(content / "data"))
    fs::create_symlink(track.path(), fs::path(folder) / "data" / track.path().filename());
  // Removes the link and leaves the shared content behind it alone. The name must be free because
  // mkfifo and create_symlink fail on an existing path; for data3.bin, which is not linked above,
  // this does nothing.
  fs::remove(fs::path(folder) / name);
  hostile(folder + "/" + name);
  return folder;
}

// Opening a FIFO for plain reading blocks until a writer comes, and none does here. The ASSERT
// leaves only this helper, so the calling case still goes on after a failure.
void makeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; }

// One row of the table: the folders are prepared, the game is run once, then exit code, boxes and
// save folder are compared. prepareSaves and dataFolder may be null and are then skipped; check is
// called unconditionally, so each row needs one.
struct Case {
  const char* name;
  std::function<void(const std::string& saves)> prepareSaves;  // the save folder, before the run
  std::function<std::string()> dataFolder;                     // "" for the content itself
  int exitCode;
  const char* box;  // the one box of the run, or nullptr for none
  std::function<void(const std::string& saves)> check;
};

// is_regular_file follows links, so a save still linked to /dev/zero, or still a FIFO, fails here
// even if the game exited with 0.
void expectSaveWritten(const std::string& saves) {
  EXPECT_TRUE(fs::is_regular_file(saves + "/SORABENI_PREF"));
  EXPECT_EQ(readWholeFile(saves + "/SORABENI_PREF").size(), SAVE_SIZE);
}

}  // namespace

TEST(HostileFiles, EachIsRefusedThroughItsOwnPath) {
  REQUIRE_CONTENT();
  const std::string& save = realSave();
  ASSERT_EQ(save.size(), SAVE_SIZE);
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // case resizes it or the game starts.
  auto writeSave = [&](const std::string& saves) { std::ofstream(saves + "/SORABENI_PREF", std::ios::binary) << save; };
  const Case cases[] = {
      {"the save links to /dev/zero: a first start, the link replaced by a save",
       [](const std::string& s) { fs::create_symlink("/dev/zero", s + "/SORABENI_PREF"); }, nullptr, 0, nullptr,
       expectSaveWritten},
      {"a sparse 2 GB save of zeros: refused at once and kept aside whole",
       [](const std::string& s) {
         // resize_file needs an existing file, so an empty one is made first. The uintmax_t
         // matters: 2 << 30 is 2147483648, one more than a 32-bit int can hold.
         std::ofstream(s + "/SORABENI_PREF");
         fs::resize_file(s + "/SORABENI_PREF", uintmax_t{2} << 30);
       },
       nullptr, 0, nullptr,
       [](const std::string& s) {
         expectSaveWritten(s);
         EXPECT_EQ(fs::file_size(s + "/SORABENI_PREF.bad"), uintmax_t{2} << 30);
       }},
      {"a 2 GB save that starts with a real record: its record is taken",
       [&](const std::string& s) {
         writeSave(s);
         // Growing the file keeps the 18424 real bytes in front and adds only zeros behind them.
         fs::resize_file(s + "/SORABENI_PREF", uintmax_t{2} << 30);
       },
       nullptr, 0, nullptr,
       [&](const std::string& s) {
         // Only the first 48 bytes are compared, so a difference further on does not fail the
         // case. The missing .bad file shows that the save was not refused.
         EXPECT_EQ(readWholeFile(s + "/SORABENI_PREF").substr(0, 48), save.substr(0, 48));
         EXPECT_FALSE(fs::exists(s + "/SORABENI_PREF.bad"));
       }},
      {"the save is a FIFO: a first start, no wait",
       [](const std::string& s) { makeFifo(s + "/SORABENI_PREF"); }, nullptr, 0, nullptr, expectSaveWritten},
      {"the save is a folder: the write at quit is told",
       [](const std::string& s) { fs::create_directories(s + "/SORABENI_PREF/inside"); }, nullptr, 4, WRITE_ERROR,
       [](const std::string& s) { EXPECT_TRUE(fs::exists(s + "/SORABENI_PREF/inside")); }},
      {"the temporary file is a folder: told, the old save intact",
       [&](const std::string& s) {
         writeSave(s);
         // The inner folder keeps the obstacle in place: a plain remove fails on a folder that is
         // not empty.
         fs::create_directories(s + "/SORABENI_PREF.tmp/inside");
       },
       nullptr, 4, WRITE_ERROR, [&](const std::string& s) { EXPECT_EQ(readWholeFile(s + "/SORABENI_PREF"), save); }},
      {"a refused save beside a full SORABENI_PREF.bad folder: kept as .bad.1",
       [](const std::string& s) {
         std::ofstream(s + "/SORABENI_PREF") << "foreign";
         fs::create_directories(s + "/SORABENI_PREF.bad/inside");
       },
       nullptr, 0, nullptr,
       [](const std::string& s) {
         expectSaveWritten(s);
         EXPECT_EQ(readWholeFile(s + "/SORABENI_PREF.bad.1"), "foreign");
       }},
      {"data.bin is a FIFO: the install error, nothing written",
       writeSave, [] { return contentWith("data.bin", makeFifo); }, 0,
       "box \"File Error\" \"正常にインストールされていません\" -> ok",
       [&](const std::string& s) { EXPECT_EQ(readWholeFile(s + "/SORABENI_PREF"), save); }},
      {"a continuation archive is a FIFO: skipped", nullptr, [] { return contentWith("data3.bin", makeFifo); }, 0,
       nullptr, expectSaveWritten},
      {"the first track is a FIFO: its MP3 error, the game goes on", nullptr,
       [] { return contentWith("data/01", makeFifo); }, 0, "box \"MP3 Error\" \"data\\\\01 error!\" -> ok",
       expectSaveWritten},
      {"the first track links to /dev/zero: the same", nullptr,
       [] { return contentWith("data/01", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }); }, 0,
       "box \"MP3 Error\" \"data\\\\01 error!\" -> ok", expectSaveWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::Scenario boot;
    // Builds the boot clicks and returns the time the run lasts until, so it must come before
    // script() is read.
    int until = boot.clickThroughBoot();
    HeadlessRun run;
    run.script = boot.script();
    run.options = {"--until", std::to_string(until)};
    run.homeDir = freshFolder("home");
    std::string saves = run.homeDir + "/sorabeni";
    fs::create_directories(saves);
    if (c.prepareSaves) c.prepareSaves(saves);
    if (c.dataFolder) run.dataDir = c.dataFolder();
    HeadlessResult r = runHeadless(run);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
    std::vector<std::string> boxes;
    // Log lines read "TIME TEXT"; cutting after the first space turns "1200 box ..." into "box
    // ...", the form the table uses.
    for (const std::string& line : r.log)
      if (line.find(" box ") != std::string::npos) boxes.push_back(line.substr(line.find(' ') + 1));
    // The whole list is compared, so a second box fails a case just as a missing one does; a null
    // box demands an empty list.
    EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    if (c.exitCode == 4) {
      EXPECT_NE(r.errors.find("SORABENI_PREF write error"), std::string::npos) << r.errors;
    }
    c.check(saves);
    // remove_all deletes links without following them, so clearing a data folder leaves the
    // generated content intact. It comes after check, which still reads the save folder.
    fs::remove_all(run.homeDir);
    fs::remove_all(r.folder);
    if (!run.dataDir.empty()) fs::remove_all(run.dataDir);
  }
}

TEST(HostileFiles, ScriptsThatNeverEndAreRefused) {
  // /dev/zero never reports an end of file, so a reader waiting for one would not return. The path
  // goes in through --script, unlike the boot script above, which is handed over as text.
  for (const char* script : {"/dev/zero"}) {
    HeadlessRun run;
    run.options = {"--script", script};
    HeadlessResult r = runHeadless(run);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("cannot read the script '/dev/zero'"), std::string::npos) << r.errors;
  }
}
