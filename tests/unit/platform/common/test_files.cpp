// POSIX files of the platform: atomic whole-file writes, reads, the per-user
// data folder and its fallbacks, path helpers, and the single-instance lock.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/common/files.h"
#include "platform/platform.h"

namespace {

std::string tempFolder() {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/sorabeni-files-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  std::string dir = tempFolder();
  std::string path = plat::joinPath(dir, "SAVE");
  ASSERT_TRUE(plat::writeFileAtomic(path, "first version", 13));
  ASSERT_TRUE(plat::writeFileAtomic(path, "2nd", 3));
  std::string bytes;
  ASSERT_TRUE(plat::readFile(path, bytes, 100));
  EXPECT_EQ(bytes, "2nd");
  EXPECT_FALSE(plat::fileExists(path + ".tmp"));
  // A folder that does not exist: refused, nothing written.
  EXPECT_FALSE(plat::writeFileAtomic(dir + "/missing/SAVE", "x", 1));
  EXPECT_FALSE(plat::readFile(dir + "/missing/SAVE", bytes, 100));
  EXPECT_EQ(bytes, "2nd");  // a failed read leaves the buffer alone
  EXPECT_FALSE(plat::fileExists(dir));  // a folder is not a file
  ASSERT_TRUE(plat::renameFile(path, path + ".bad"));
  EXPECT_TRUE(plat::fileExists(path + ".bad"));
  EXPECT_FALSE(plat::fileExists(path));
}

TEST(Files, ReadsAreBoundedAndNeverWait) {
  std::string dir = tempFolder();
  ASSERT_EQ(symlink("/dev/zero", (dir + "/zero").c_str()), 0);
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0644), 0);  // no writer: an open would wait for ever
  ASSERT_EQ(truncate((std::ofstream(dir + "/sparse"), dir + "/sparse").c_str(), off_t{2} << 30), 0);
  std::ofstream(dir + "/ten") << "0123456789";
  using plat::TooLong;
  struct Case { const char* name; size_t limit; TooLong tooLong; bool ok; size_t size; };
  const Case cases[] = {
      {"zero", 100, TooLong::Refuse, false, 0},   {"zero", 100, TooLong::KeepHead, false, 0},
      {"fifo", 100, TooLong::KeepHead, false, 0}, {".", 100, TooLong::KeepHead, false, 0},
      {"sparse", 100, TooLong::Refuse, false, 0}, {"sparse", 100, TooLong::KeepHead, true, 100},
      {"ten", 10, TooLong::Refuse, true, 10},     {"ten", 9, TooLong::Refuse, false, 0},
      {"ten", 9, TooLong::KeepHead, true, 9},     {"missing", 9, TooLong::KeepHead, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
    std::string bytes = "untouched";
    EXPECT_EQ(plat::readFile(plat::joinPath(dir, c.name), bytes, c.limit, c.tooLong), c.ok);
    EXPECT_EQ(bytes.size(), c.ok ? c.size : 9u);
  }
  // The archive's reader takes regular files only, without waiting either.
  for (const char* name : {"zero", "fifo", "."}) EXPECT_EQ(plat::openFileForReading(plat::joinPath(dir, name)), -1) << name;
  int file = plat::openFileForReading(dir + "/sparse");
  EXPECT_EQ(plat::openFileSize(file), uint64_t{2} << 30);
  plat::closeFileForReading(file);
}

TEST(Files, AtomicWriteClearsWhatAFailedRunLeftAndNeverReplacesOnRename) {
  std::string dir = tempFolder();
  std::string path = plat::joinPath(dir, "SAVE");
  ASSERT_TRUE(plat::writeFileAtomic(path, "old", 3));
  // A FIFO or a link where the temporary file goes: replaced by a file of our own.
  ASSERT_EQ(mkfifo((path + ".tmp").c_str(), 0644), 0);
  EXPECT_TRUE(plat::writeFileAtomic(path, "fifo", 4));
  std::ofstream(dir + "/target") << "keep";
  ASSERT_EQ(symlink((dir + "/target").c_str(), (path + ".tmp").c_str()), 0);
  EXPECT_TRUE(plat::writeFileAtomic(path, "link", 4));
  std::string bytes;
  ASSERT_TRUE(plat::readFile(dir + "/target", bytes, 100));
  EXPECT_EQ(bytes, "keep");
  // A folder there cannot be cleared: refused, the old file stays.
  ASSERT_TRUE(plat::makeDirectory(path + ".tmp"));
  EXPECT_FALSE(plat::writeFileAtomic(path, "dir", 3));
  ASSERT_TRUE(plat::readFile(path, bytes, 100));
  EXPECT_EQ(bytes, "link");
  // A rename never takes an existing name.
  EXPECT_FALSE(plat::renameFile(dir + "/target", path));
  EXPECT_TRUE(plat::pathExists(dir + "/target"));
  ASSERT_TRUE(plat::readFile(path, bytes, 100));
  EXPECT_EQ(bytes, "link");
  EXPECT_TRUE(plat::pathExists(path + ".tmp"));  // a folder
  EXPECT_FALSE(plat::pathExists(dir + "/none"));
}

TEST(Files, PathHelpers) {
  EXPECT_EQ(plat::nativePath("data\\01"), "data/01");
  EXPECT_EQ(plat::nativePath("zmap_data\\zmap3.bin"), "zmap_data/zmap3.bin");
  EXPECT_EQ(plat::joinPath("/a", "b"), "/a/b");
  EXPECT_EQ(plat::joinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(plat::joinPath("", "b"), "b");
  std::string dir = tempFolder();
  EXPECT_TRUE(plat::makeDirectory(dir + "/x"));
  EXPECT_TRUE(plat::makeDirectory(dir + "/x"));  // an existing folder is fine
  EXPECT_FALSE(plat::makeDirectory(dir + "/y/z"));
  EXPECT_TRUE(plat::makeDirectories(dir + "/y/z"));
}

TEST(Files, DataFolderFromEnvironmentOrOverride) {
  std::string dir = tempFolder();
  const char* home = getenv("HOME");
  std::string savedHome = home ? home : "";
  setenv("XDG_DATA_HOME", (dir + "/xdg").c_str(), 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/xdg");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", dir.c_str(), 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/.local/share");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/.local/share");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(plat::appDataFolder(), "");
  plat::setAppDataFolderOverride(dir + "/home/deep");
  EXPECT_EQ(plat::appDataFolder(), dir + "/home/deep");
  plat::setAppDataFolderOverride("");
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
}

// Holds path's lock as another copy would; -1 when it is taken already.
static int holdLock(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

TEST(Files, InstanceLockBesideTheSaveAndInTheRuntimeFolder) {
  using plat::InstanceLock;
  std::string dir = tempFolder();
  std::string runtime = dir + "/run.lock", saves = dir + "/saves";
  ASSERT_TRUE(plat::makeDirectory(saves));
  plat::setInstanceLockPath(runtime);
  EXPECT_EQ(plat::instanceLockPath("sorabeni"), runtime);
  // Another copy with the same runtime folder, or with the same save folder
  // whatever its runtime folder: refused, and nothing stays held.
  for (const std::string& theirs : {runtime, saves + "/sorabeni.lock"}) {
    SCOPED_TRACE(theirs);
    int other = holdLock(theirs);
    ASSERT_GE(other, 0);
    EXPECT_EQ(plat::acquireInstanceLock("sorabeni", saves), InstanceLock::OtherCopy);
    close(other);  // the other copy ends
    for (const std::string& lock : {runtime, saves + "/sorabeni.lock"}) {
      int probe = holdLock(lock);
      EXPECT_GE(probe, 0) << lock << " stayed held";
      close(probe);
    }
  }
  // No lock file anywhere (a folder stands where the runtime lock would be):
  // the game may run, and is told so.
  ASSERT_TRUE(plat::makeDirectory(dir + "/run.dir"));
  plat::setInstanceLockPath(dir + "/run.dir");
  EXPECT_EQ(plat::acquireInstanceLock("sorabeni", dir + "/missing"), InstanceLock::Unavailable);
  // One of the two is enough to hold.
  EXPECT_EQ(plat::acquireInstanceLock("sorabeni", saves), InstanceLock::Held);
  EXPECT_LT(holdLock(saves + "/sorabeni.lock"), 0);
  plat::setInstanceLockPath("");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(plat::instanceLockPath("sorabeni"), "/tmp/sorabeni-" + std::to_string(getuid()) + ".lock");
}

// The lock as a fresh copy of the game takes it: in a child, which holds none yet.
static plat::InstanceLock lockAsAFreshCopy(const std::string& runtime, const std::string& saves) {
  pid_t pid = fork();
  if (pid == 0) {
    plat::setInstanceLockPath(runtime);
    _exit(static_cast<int>(plat::acquireInstanceLock("sorabeni", saves)));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? static_cast<plat::InstanceLock>(WEXITSTATUS(status)) : plat::InstanceLock::Held;
}

// What another user or a careless hand may leave where the runtime lock goes
// (in /tmp without XDG_RUNTIME_DIR): none of it keeps the game from starting,
// the lock beside the save decides, and no file is made where a link points.
TEST(Files, HostileRuntimeLocksNeitherKeepTheGameOutNorLeadItElsewhere) {
  using plat::InstanceLock;
  namespace fs = std::filesystem;
  std::string dir = tempFolder();
  std::string saves = dir + "/saves", theirs = dir + "/theirs.lock", elsewhere = dir + "/elsewhere";
  ASSERT_TRUE(plat::makeDirectory(saves));
  int holder = holdLock(theirs);  // another copy holds this file
  ASSERT_GE(holder, 0);
  struct Case {
    const char* name;
    bool (*make)(const std::string& at, const std::string& theirs, const std::string& elsewhere);
  };
  const Case cases[] = {
      {"a folder", [](const std::string& at, const std::string&, const std::string&) { return mkdir(at.c_str(), 0700) == 0; }},
      {"a link to a held file",
       [](const std::string& at, const std::string& held, const std::string&) { return symlink(held.c_str(), at.c_str()) == 0; }},
      {"a dangling link",
       [](const std::string& at, const std::string&, const std::string& away) { return symlink(away.c_str(), at.c_str()) == 0; }},
      // As root the file can be given away; another user's copy holds it.
      {"a held file of another user",
       [](const std::string& at, const std::string&, const std::string&) {
         int fd = holdLock(at);
         return fd >= 0 && fchown(fd, 65534, 65534) == 0;  // kept open: held until the test ends
       }},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string runtime = dir + "/run" + std::to_string(k++) + ".lock";
    if (!c.make(runtime, theirs, elsewhere)) {
      EXPECT_NE(geteuid(), 0u) << "could not make it";
      continue;
    }
    EXPECT_EQ(lockAsAFreshCopy(runtime, saves), InstanceLock::Held);
    EXPECT_FALSE(fs::exists(elsewhere)) << "made the file a link points at";
    int other = holdLock(saves + "/sorabeni.lock");  // a copy on the same save
    ASSERT_GE(other, 0);
    EXPECT_EQ(lockAsAFreshCopy(runtime, saves), InstanceLock::OtherCopy);
    close(other);
  }
  close(holder);
}

// A lock beside the save that cannot be taken, though nobody holds it:
// the game is told, and whether the save's folder takes writes.
TEST(Files, ALockBesideTheSaveThatCannotBeTakenIsTold) {
  using plat::InstanceLock;
  std::string dir = tempFolder();
  std::string runtime = dir + "/run.lock";
  ASSERT_TRUE(plat::makeDirectory(dir + "/folder") && plat::makeDirectory(dir + "/folder/sorabeni.lock"));
  ASSERT_TRUE(plat::makeDirectory(dir + "/fifo"));
  ASSERT_EQ(mkfifo((dir + "/fifo/sorabeni.lock").c_str(), 0600), 0);
  EXPECT_EQ(lockAsAFreshCopy(runtime, dir + "/folder"), InstanceLock::SaveUnguarded);
  EXPECT_EQ(lockAsAFreshCopy(runtime, dir + "/fifo"), InstanceLock::SaveUnguarded);
  // No folder to write the save in (none, or a file in its place): no copy could write it there.
  EXPECT_EQ(lockAsAFreshCopy(runtime, dir + "/missing"), InstanceLock::Unavailable);
  std::ofstream(dir + "/file") << "not a folder";
  EXPECT_EQ(lockAsAFreshCopy(runtime, dir + "/file"), InstanceLock::Unavailable);
  std::string problem;
  plat::setInstanceLockPath(runtime);
  EXPECT_EQ(plat::acquireInstanceLock("sorabeni", dir + "/folder"), InstanceLock::SaveUnguarded);
  EXPECT_EQ(plat::instanceLockProblem(), dir + "/folder/sorabeni.lock: Is a directory");
  plat::setInstanceLockPath("");
}
