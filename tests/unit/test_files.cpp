// POSIX files of the platform: atomic whole-file writes, reads, the per-user
// data folder and its fallbacks, path helpers, and the single-instance lock.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/common/files.h"
#include "platform/platform.h"

namespace {

// The pattern is a mutable string because mkdtemp replaces the six X's in place; the same buffer
// is then the folder's name. An empty result means the folder could not be made.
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
  // The second text is shorter on purpose: written over the old bytes without truncation, the file
  // would read "2ndst version".
  ASSERT_TRUE(plat::writeFileAtomic(path, "2nd", 3));
  std::string bytes;
  ASSERT_TRUE(plat::readFile(path, bytes));
  EXPECT_EQ(bytes, "2nd");
  EXPECT_FALSE(plat::fileExists(path + ".tmp"));
  // A folder that does not exist: refused, nothing written.
  EXPECT_FALSE(plat::writeFileAtomic(dir + "/missing/SAVE", "x", 1));
  EXPECT_FALSE(plat::readFile(dir + "/missing/SAVE", bytes));
  EXPECT_EQ(bytes, "2nd");  // a failed read leaves the buffer alone
  EXPECT_FALSE(plat::fileExists(dir));  // a folder is not a file
  ASSERT_TRUE(plat::renameFile(path, path + ".bad"));
  EXPECT_TRUE(plat::fileExists(path + ".bad"));
  EXPECT_FALSE(plat::fileExists(path));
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
  // Makes one level only: "y" does not exist yet, so "y/z" is refused. This has to run before
  // makeDirectories, which creates both.
  EXPECT_FALSE(plat::makeDirectory(dir + "/y/z"));
  EXPECT_TRUE(plat::makeDirectories(dir + "/y/z"));
}

TEST(Files, DataFolderFromEnvironmentOrOverride) {
  std::string dir = tempFolder();
  const char* home = getenv("HOME");
  // Copied before the first setenv, since changing the environment may invalidate the pointer
  // getenv returned.
  std::string savedHome = home ? home : "";
  setenv("XDG_DATA_HOME", (dir + "/xdg").c_str(), 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/xdg");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", dir.c_str(), 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/.local/share");
  // A relative XDG_DATA_HOME counts as unset, so the answer still comes from HOME, which points at
  // the temporary folder here.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(plat::appDataFolder(), dir + "/.local/share");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(plat::appDataFolder(), "");
  // With both variables gone the folder was empty, so this result can come from the override
  // alone.
  plat::setAppDataFolderOverride(dir + "/home/deep");
  EXPECT_EQ(plat::appDataFolder(), dir + "/home/deep");
  plat::setAppDataFolderOverride("");
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
}

TEST(Files, InstanceLockRefusesWhileAnotherCopyHoldsIt) {
  std::string path = tempFolder() + "/sorabeni.lock";
  plat::setInstanceLockPath(path);
  EXPECT_EQ(plat::instanceLockPath("sorabeni"), path);
  // A flock belongs to the open file description, not the process, so a second open in this same
  // process conflicts just as another copy of the game would.
  int other = open(path.c_str(), O_RDWR | O_CREAT, 0600);  // the first copy
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(plat::acquireInstanceLock("sorabeni"));
  // Closing the only descriptor drops the lock while the file stays on disk; a leftover lock file
  // therefore doesn't block the next start.
  close(other);  // the first copy ends
  EXPECT_TRUE(plat::acquireInstanceLock("sorabeni"));
  // An empty path brings back the default name. XDG_RUNTIME_DIR is cleared so that the /tmp form
  // applies, with the user id keeping users apart: id 1000 gives /tmp/sorabeni-1000.lock.
  plat::setInstanceLockPath("");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(plat::instanceLockPath("sorabeni"), "/tmp/sorabeni-" + std::to_string(getuid()) + ".lock");
}
