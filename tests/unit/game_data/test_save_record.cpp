// The save record: its byte image, the start-up load with its range check,
// the first start and the data reset, the atomic write and the refused file
// kept aside, and the idol rank that follows the points.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "game_data/completion.h"
#include "game_data/data_reset.h"
#include "game_data/idol_rank.h"
#include "game_data/outfit_catalogue.h"
#include "game_data/save_check.h"
#include "game_data/save_file.h"
#include "game_data/save_record.h"
#include "platform/platform.h"
#include "shell/app_globals.h"
#include "support/bytes.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own empty folder, and dataFolder points the save code at it, so a test
// controls which file the start-up load finds. The global saveRecord is not cleared here: a test
// that needs known contents gets them from playedRecord() or initSaveRecord().
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the folder name keeps two tests of this fixture from sharing a save file.
    folder = fs::temp_directory_path() /
             ("sorabeni_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was stopped early never reaches TearDown, so leftovers are removed before the
    // folder is created. A stale save would break the tests that expect no file.
    fs::remove_all(folder);
    fs::create_directories(folder);
    dataFolder = folder.string();
    // A fixed seed makes the gacha shuffles and ticket looks drawn during a test repeatable.
    plat::seedRandom(12345);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Must name the same file the save code opens in dataFolder, because the tests plant and inspect
  // the save through it. The ".tmp" and ".bad" neighbours are derived from it by appending.
  std::string path() const { return (folder / "SORABENI_PREF").string(); }
  void writeBytes(const std::string& p, const std::vector<uint8_t>& b) {
    // Binary mode keeps bytes equal to a newline from being translated, and opening this way
    // replaces any earlier content.
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // A missing file gives an empty vector instead of an error, so a comparison with expected bytes
  // simply fails.
  std::vector<uint8_t> readBytes(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Records are compared through their encoded bytes, which leaves padding and the in-memory
  // layout out of the comparison.
  std::vector<uint8_t> image(const SaveRecord& r) {
    std::vector<uint8_t> b(SAVE_RECORD_SIZE);
    encodeSaveRecord(r, b.data());
    return b;
  }
  fs::path folder;
};

using support::readLeInt32;

// A valid record as a player would have it after some play.
SaveRecord playedRecord() {
  // Builds the record in the global saveRecord and returns a copy. Callers may change the copy
  // freely, while the global keeps the played state, which the data reset test uses as its
  // starting point.
  plat::seedRandom(7);
  saveRecord = SaveRecord{};
  saveRecord.initialized = 1;
  saveRecord.volumeLevel = 6;
  saveRecord.messageSpeed = 1;
  saveRecord.noClickWait = 1;
  // Runs after the options are set, because the reset keeps them, and before the progress below,
  // because the reset would clear it. It also fills the gacha pool.
  resetGameData();
  SaveRecord& r = saveRecord;
  r.rankPoints = 262000;
  // The load check derives the rank from the points, so the stored rank has to agree with 262000
  // points (rank 10, tier 1), or the valid file would not come back byte for byte.
  updateIdolRank();
  // These counts and flags support the selections below: 3 tickets allow characters 0 to 2, 2 hype
  // items allow selections 0 to 2, and outfit 5 and song 3 must be owned and unlocked. Without
  // them the check would put the selections back to 0.
  r.ticketCount = 3;
  r.hypeItemCount = 2;
  r.outfitOwned[5] = 1;
  r.songUnlocked[3] = 1;
  r.itemOwned[7] = 1;
  r.storyState[1] = 2;
  r.gachaCoins = 4;
  r.selectedCharacter = 2;
  r.selectedOutfit = 5;
  r.selectedSong = 3;
  r.selectedHypeItem = 2;
  r.gachaPoolPos = 17;
  r.menuIntroShown = 1;
  r.recordings[0].status = 2;
  r.recordings[0].recordedAt = {2026, 12, 1, 21, 9, 30, 15, 250};
  r.recordings[0].markCount = 3;
  // The negative third value and the 549 give later tests something recognisable to look for
  // inside a recording.
  r.recordings[0].marks[2] = {4, 11, -240, 549};
  r.endingSeen = 1;
  return r;
}

// Counts the copies of each prize value regardless of order, so a shuffled pool can be compared
// with the prize tables.
std::map<int, int> poolCounts(const SaveRecord& r) {
  std::map<int, int> counts;
  for (int32_t v : r.gachaPool) counts[v]++;
  return counts;
}

// Checks what the pool contains, not its order. A failing ASSERT here leaves only this helper, and
// the calling test runs on.
void expectPoolContent(const SaveRecord& r) {
  auto counts = poolCounts(r);
  // Outfit value to number of copies. They add up to 6+6+4+4+2+2+1+1 = 26, and the items supply
  // the other 74 of the 100 entries.
  const std::map<int, int> outfits = {{2, 6}, {3, 6}, {4, 4}, {5, 4}, {6, 2}, {7, 2}, {8, 1}, {9, 1}};
  int outfitEntries = 0, itemEntries = 0;
  for (auto [v, n] : counts) {
    // The range must hold before the lookups below: a value of 40 would index itemTable at 30, and
    // a value of 1 would make outfits.at() throw.
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 29);
    if (v < 10) {
      EXPECT_EQ(n, outfits.at(v)) << "outfit " << v;
      outfitEntries += n;
    } else {
      // Values from 10 up are items, with the table index 10 lower, so value 15 is item 5. The
      // number of copies comes from the item's rarity.
      EXPECT_EQ(n, copiesPerRarity[itemTable[v - 10].rarity]) << "item " << v - 10;
      itemEntries += n;
    }
  }
  // The totals catch a prize that is missing altogether. It has no entry in counts, so the loop
  // never looks at it.
  EXPECT_EQ(outfitEntries, 26);
  EXPECT_EQ(itemEntries, 74);
}

}  // namespace

TEST_F(SaveFile, ImageIsLittleEndianAtTheFieldPositions) {
  SaveRecord r = playedRecord();
  // Four different bytes show the byte order: the low byte 0x04 must be at offset 40 and the high
  // byte 0x01 at 43.
  r.rankPoints = 0x01020304;
  r.recordings[3].marks[5].y = -2;
  // The last int of the last recording, at 740 + 9 * 1768 + 1764 = 18416. The next field starts at
  // 18420, so this pins the end of the recordings.
  r.recordings[9].pressBonus = 0x7F000001;
  auto b = image(r);
  EXPECT_EQ(readLeInt32(b, 0), 1);
  EXPECT_EQ(b[40], 0x04);
  EXPECT_EQ(b[43], 0x01);
  EXPECT_EQ(readLeInt32(b, 12), 6);
  EXPECT_EQ(readLeInt32(b, 260), 5);
  EXPECT_EQ(readLeInt32(b, 712), 17);
  EXPECT_EQ(readLeInt32(b, 740), 2);                      // recordings[0].status
  // The date parts are 16-bit values, low byte first: 2026 is 0x07EA, stored as 0xEA, 0x07.
  EXPECT_EQ(b[744] | b[745] << 8, 2026);               // recordedAt.year
  EXPECT_EQ(b[758] | b[759] << 8, 250);                // recordedAt.milliseconds
  EXPECT_EQ(readLeInt32(b, 740 + 156 + 2 * 16 + 12), 549);  // marks[2].y
  // Recordings start at 740 and take 1768 bytes each. Within one, the marks start at 156, take 16
  // bytes each and hold y at 12, which gives offset 6292 here. The -2 shows that the sign
  // survives.
  EXPECT_EQ(readLeInt32(b, 740 + 3 * 1768 + 156 + 5 * 16 + 12), -2);
  EXPECT_EQ(readLeInt32(b, 740 + 9 * 1768 + 1764), 0x7F000001);
  EXPECT_EQ(readLeInt32(b, 18420), 1);
  SaveRecord back{};
  decodeSaveRecord(b.data(), b.size(), back);
  // Encoding the decoded record again covers the fields not named above: one that decoding dropped
  // would come back as zero and differ if it had been set.
  EXPECT_EQ(image(back), b);
}

TEST_F(SaveFile, ValidFilePassesTheCheckByteForByte) {
  auto original = image(playedRecord());
  writeBytes(path(), original);
  // False means the file was accepted and loaded; true means a new record was built instead.
  EXPECT_FALSE(initSaveRecord());
  EXPECT_EQ(image(saveRecord), original);
  ASSERT_EQ(storeSaveRecord(saveRecord), 1);
  EXPECT_EQ(readBytes(path()), original);
  EXPECT_FALSE(fs::exists(path() + ".bad"));
}

TEST_F(SaveFile, LoadCheckBringsEveryValueIntoRange) {
  using Field = std::function<int32_t&(SaveRecord&)>;
  // One damaged field per case. The accessor is used twice: to put the bad value into the stored
  // record, and to read the repaired one from the global.
  struct Case {
    const char* name;
    Field field;
    int32_t stored;
    // A negative value is no expected field value but marks the case where the whole pool must be
    // rebuilt.
    int32_t expected;
    // Optional second change, for rules that depend on another field. With a hype item count of 9,
    // the count is cut to 3 first, so selection 3 stays valid.
    std::function<void(SaveRecord&)> prepare = nullptr;
  };
  // Repairs do not always go to the nearest limit: volume -1 becomes 7 and volume 9 becomes 1,
  // while 7 tickets become 5. Cases with values in range show that the check leaves those alone.
  const std::vector<Case> cases = {
      {"volume -1", [](SaveRecord& r) -> int32_t& { return r.volumeLevel; }, -1, 7},
      {"volume 9", [](SaveRecord& r) -> int32_t& { return r.volumeLevel; }, 9, 1},
      {"volume 7", [](SaveRecord& r) -> int32_t& { return r.volumeLevel; }, 7, 7},
      {"speed -1", [](SaveRecord& r) -> int32_t& { return r.messageSpeed; }, -1, 2},
      {"speed 4", [](SaveRecord& r) -> int32_t& { return r.messageSpeed; }, 4, 2},
      {"speed 3", [](SaveRecord& r) -> int32_t& { return r.messageSpeed; }, 3, 3},
      {"effects off 2", [](SaveRecord& r) -> int32_t& { return r.soundEffectsOff; }, 2, 1},
      {"music off -5", [](SaveRecord& r) -> int32_t& { return r.musicOff; }, -5, 1},
      {"full screen 9", [](SaveRecord& r) -> int32_t& { return r.fullScreen; }, 9, 1},
      {"no click wait 3", [](SaveRecord& r) -> int32_t& { return r.noClickWait; }, 3, 1},
      {"subtitles off 0", [](SaveRecord& r) -> int32_t& { return r.subtitlesOff; }, 0, 0},
      {"points -10", [](SaveRecord& r) -> int32_t& { return r.rankPoints; }, -10, 0},
      {"rank 40", [](SaveRecord& r) -> int32_t& { return r.idolRank; }, 40, 10},
      {"tier 9", [](SaveRecord& r) -> int32_t& { return r.rankTier; }, 9, 1},
      {"tickets 7", [](SaveRecord& r) -> int32_t& { return r.ticketCount; }, 7, 5},
      {"tickets 0", [](SaveRecord& r) -> int32_t& { return r.ticketCount; }, 0, 1},
      {"hype items 5", [](SaveRecord& r) -> int32_t& { return r.hypeItemCount; }, 5, 3},
      {"hype items -1", [](SaveRecord& r) -> int32_t& { return r.hypeItemCount; }, -1, 0},
      {"outfit 0 owned", [](SaveRecord& r) -> int32_t& { return r.outfitOwned[0]; }, 0, 1},
      {"outfit 1 owned", [](SaveRecord& r) -> int32_t& { return r.outfitOwned[1]; }, 0, 1},
      {"song 0 unlocked", [](SaveRecord& r) -> int32_t& { return r.songUnlocked[0]; }, 0, 1},
      {"character -3", [](SaveRecord& r) -> int32_t& { return r.selectedCharacter; }, -3, 0},
      {"character 3 of 3", [](SaveRecord& r) -> int32_t& { return r.selectedCharacter; }, 3, 0},
      {"character 2 of 3", [](SaveRecord& r) -> int32_t& { return r.selectedCharacter; }, 2, 2},
      {"outfit 12", [](SaveRecord& r) -> int32_t& { return r.selectedOutfit; }, 12, 0},
      {"outfit 6 not owned", [](SaveRecord& r) -> int32_t& { return r.selectedOutfit; }, 6, 0},
      {"song 9", [](SaveRecord& r) -> int32_t& { return r.selectedSong; }, 9, 0},
      {"song 4 locked", [](SaveRecord& r) -> int32_t& { return r.selectedSong; }, 4, 0},
      {"song 3 unlocked", [](SaveRecord& r) -> int32_t& { return r.selectedSong; }, 3, 3},
      {"hype item 3 of 2", [](SaveRecord& r) -> int32_t& { return r.selectedHypeItem; }, 3, 0},
      {"hype item 3 of 9 (count fixed first)",
       [](SaveRecord& r) -> int32_t& { return r.selectedHypeItem; }, 3, 3,
       [](SaveRecord& r) { r.hypeItemCount = 9; }},
      {"pool position 60", [](SaveRecord& r) -> int32_t& { return r.gachaPoolPos; }, 60, 0},
      {"pool position -1", [](SaveRecord& r) -> int32_t& { return r.gachaPoolPos; }, -1, 0},
      {"pool position 49", [](SaveRecord& r) -> int32_t& { return r.gachaPoolPos; }, 49, 49},
      {"coins -5", [](SaveRecord& r) -> int32_t& { return r.gachaCoins; }, -5, 0},
      {"coins 12", [](SaveRecord& r) -> int32_t& { return r.gachaCoins; }, 12, 12},
      {"own background 7", [](SaveRecord& r) -> int32_t& { return r.myTicketBackground; }, 7, 6},
      {"own background -1", [](SaveRecord& r) -> int32_t& { return r.myTicketBackground; }, -1, 0},
      {"own portrait 3", [](SaveRecord& r) -> int32_t& { return r.myTicketPortrait; }, 3, 2},
      {"own portrait INT32_MIN", [](SaveRecord& r) -> int32_t& { return r.myTicketPortrait; }, INT32_MIN, 0},
      {"card 4 background 99", [](SaveRecord& r) -> int32_t& { return r.ticketBackground[4]; }, 99, 6},
      {"card 0 background -2", [](SaveRecord& r) -> int32_t& { return r.ticketBackground[0]; }, -2, 0},
      {"card 2 variant 5", [](SaveRecord& r) -> int32_t& { return r.ticketVariant[2]; }, 5, 2},
      {"card 3 variant -1", [](SaveRecord& r) -> int32_t& { return r.ticketVariant[3]; }, -1, 0},
      {"card 1 variant 1", [](SaveRecord& r) -> int32_t& { return r.ticketVariant[1]; }, 1, 1},
      {"pool value 40 rebuilds it",
       [](SaveRecord& r) -> int32_t& { return r.gachaPool[7]; }, 40, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRecord stored = playedRecord();
    c.field(stored) = c.stored;
    if (c.prepare) c.prepare(stored);
    writeBytes(path(), image(stored));
    // A bad field is repaired, and must not cause the whole file to be refused.
    ASSERT_FALSE(initSaveRecord());
    if (c.expected >= 0) {
      EXPECT_EQ(c.field(saveRecord), c.expected);
    } else {
      expectPoolContent(saveRecord);
      // The stored position was 17. It belongs to the old list, so a rebuilt pool starts again at
      // 0.
      EXPECT_EQ(saveRecord.gachaPoolPos, 0);
    }
    // Nothing else moves: the rank follows the points, the pool stays.
    EXPECT_EQ(saveRecord.idolRank, rankForPoints(saveRecord.rankPoints));
    EXPECT_EQ(saveRecord.endingSeen, 1);
    EXPECT_EQ(saveRecord.recordings[0].marks[2].y, 549);
  }
}

TEST_F(SaveFile, RankPointsSaturateInsteadOfOverflowing) {
  // Only 3647 points are left below INT32_MAX here, so adding 16800 has to stop at the limit
  // instead of wrapping to a negative number.
  EXPECT_EQ(saturatingAdd(2147480000, 16800), INT32_MAX);
  EXPECT_EQ(saturatingAdd(5, 7), 12);
  EXPECT_EQ(saturatingAdd(INT32_MIN, -1), INT32_MIN);
}

TEST_F(SaveFile, FirstStartBuildsTheInitialRecordAndWritesNothing) {
  // The folder is empty, so there is no file to load. The global may still hold an earlier test's
  // record, which is why the recordings and the ending flag are checked as well.
  EXPECT_TRUE(initSaveRecord());
  const SaveRecord& r = saveRecord;
  EXPECT_EQ(r.initialized, 1);
  EXPECT_EQ(r.messageSpeed, 2);
  EXPECT_EQ(r.volumeLevel, 4);
  EXPECT_EQ(r.soundEffectsOff + r.musicOff + r.fullScreen + r.noClickWait + r.subtitlesOff, 0);
  EXPECT_EQ(r.ticketCount, 1);
  EXPECT_EQ(r.idolRank, 0);
  EXPECT_EQ(r.rankTier, 0);
  EXPECT_EQ(r.rankPoints, 0);
  EXPECT_EQ(r.gachaCoins, 0);
  EXPECT_EQ(r.hypeItemCount, 0);
  EXPECT_EQ(r.gachaPoolPos, 0);
  for (int i = 0; i < OUTFIT_COUNT; ++i) EXPECT_EQ(r.outfitOwned[i], i < 2 ? 1 : 0);
  for (int i = 0; i < SONG_COUNT; ++i) EXPECT_EQ(r.songUnlocked[i], i == 0 ? 1 : 0);
  for (int32_t v : r.itemOwned) EXPECT_EQ(v, 0);
  for (int32_t v : r.storyState) EXPECT_EQ(v, 0);
  for (const LiveRecording& rec : r.recordings) EXPECT_EQ(rec.status, 0);
  EXPECT_EQ(r.endingSeen, 0);
  expectPoolContent(r);
  EXPECT_EQ(completionRate(), 86);
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SaveFile, DataResetKeepsOptionsRecordingsAndEndingAndReshuffles) {
  // The copy keeps the old state for comparison, while the reset below works on the same played
  // record in the global.
  SaveRecord before = playedRecord();
  int32_t poolBefore[GACHA_POOL_SIZE];
  std::memcpy(poolBefore, before.gachaPool, sizeof poolBefore);
  resetGameData();
  const SaveRecord& r = saveRecord;
  EXPECT_EQ(r.initialized, 1);
  EXPECT_EQ(r.volumeLevel, 6);
  EXPECT_EQ(r.messageSpeed, 1);
  EXPECT_EQ(r.noClickWait, 1);
  EXPECT_EQ(r.endingSeen, 1);
  std::vector<uint8_t> a(SAVE_RECORD_SIZE), b(SAVE_RECORD_SIZE);
  encodeSaveRecord(before, a.data());
  encodeSaveRecord(r, b.data());
  // Bytes 740 up to, but not including, 18420 are the ten recordings, 10 * 1768 bytes. They must
  // come through the reset unchanged.
  EXPECT_TRUE(std::equal(a.begin() + 740, a.begin() + 18420, b.begin() + 740));
  EXPECT_EQ(r.rankPoints, 0);
  EXPECT_EQ(r.ticketCount, 1);
  EXPECT_EQ(r.gachaCoins, 0);
  EXPECT_EQ(r.menuIntroShown, 0);
  EXPECT_EQ(r.storyState[1], 0);
  EXPECT_EQ(r.outfitOwned[5], 0);
  EXPECT_EQ(r.selectedOutfit, 0);
  EXPECT_EQ(completionRate(), 86);
  expectPoolContent(r);
  // The random generator is not seeded again between the two shuffles, so the second continues the
  // sequence and gives another order of the same prizes.
  EXPECT_NE(std::memcmp(poolBefore, r.gachaPool, sizeof poolBefore), 0);
}

TEST_F(SaveFile, RefusedFileIsKeptAsBadBeforeTheFirstWrite) {
  // Only a first int of 1 marks a file as usable, so both 0 and 2 must lead to refusal.
  for (int32_t first : {0, 2}) {
    SCOPED_TRACE(first);
    // Removes the file kept in the previous round, so that the comparison below can only succeed
    // with this round's bytes.
    fs::remove(path() + ".bad");
    SaveRecord old = playedRecord();
    old.initialized = first;
    auto oldBytes = image(old);
    writeBytes(path(), oldBytes);
    EXPECT_TRUE(initSaveRecord());
    EXPECT_EQ(saveRecord.recordings[0].status, 0);  // thrown away, recordings too
    EXPECT_EQ(readBytes(path()), oldBytes);         // untouched until the first write
    ASSERT_EQ(storeSaveRecord(saveRecord), 1);
    EXPECT_EQ(readBytes(path() + ".bad"), oldBytes);
    EXPECT_EQ(readBytes(path()), image(saveRecord));
    // Later writes leave the kept file alone.
    saveRecord.gachaCoins = 9;
    // By now the main file is a valid save. Keeping it aside again would overwrite the only copy
    // of the refused data.
    ASSERT_EQ(storeSaveRecord(saveRecord), 1);
    EXPECT_EQ(readBytes(path() + ".bad"), oldBytes);
  }
}

TEST_F(SaveFile, ShortFileWithFirstIntOneIsAcceptedAndChecked) {
  auto bytes = image(playedRecord());
  // 48 bytes are twelve ints: rankPoints at offset 40 and ticketCount at 44 are the last ones
  // present.
  bytes.resize(48);  // up to ticketCount; the rest reads as zero
  writeBytes(path(), bytes);
  EXPECT_FALSE(initSaveRecord());
  const SaveRecord& r = saveRecord;
  EXPECT_EQ(r.volumeLevel, 6);
  EXPECT_EQ(r.rankPoints, 262000);
  EXPECT_EQ(r.idolRank, 10);
  EXPECT_EQ(r.ticketCount, 3);
  // These flags lie in the part that was cut off. The check sets each of them to 1, which makes
  // the sum 3.
  EXPECT_EQ(r.outfitOwned[0] + r.outfitOwned[1] + r.songUnlocked[0], 3);
  expectPoolContent(r);  // an all-zero pool is rebuilt
  ASSERT_EQ(storeSaveRecord(saveRecord), 1);
  // The next write stores a full-length record, so the short file does not stay short.
  EXPECT_EQ(readBytes(path()).size(), SAVE_RECORD_SIZE);
  EXPECT_FALSE(fs::exists(path() + ".bad"));
}

TEST_F(SaveFile, TornOrFailedWriteNeverLosesTheSave) {
  auto good = image(playedRecord());
  writeBytes(path(), good);
  // A crash in the middle of a write leaves only a cut temporary file.
  std::vector<uint8_t> torn(good.begin(), good.begin() + 5000);
  // With a first int of 1 the fragment would pass as a short but acceptable save, so the test
  // would notice if the load picked it up.
  torn[0] = 1;
  writeBytes(path() + ".tmp", torn);
  EXPECT_FALSE(initSaveRecord());
  EXPECT_EQ(image(saveRecord), good);
  // A write that cannot complete leaves the file and the record as they were.
  fs::remove(path() + ".tmp");
  // A directory with the temporary file's name stops that file from being opened for writing,
  // which forces the failure without relying on access rights.
  fs::create_directory(path() + ".tmp");
  saveRecord.gachaCoins = 99;
  SaveRecord inMemory = saveRecord;
  EXPECT_EQ(storeSaveRecord(saveRecord), 0);
  EXPECT_EQ(readBytes(path()), good);
  // The failed write must not touch the record in memory, so the player can go on and the same
  // data can be stored later.
  EXPECT_EQ(image(saveRecord), image(inMemory));
  fs::remove(path() + ".tmp");
  // Once the obstacle is gone the same call succeeds, and the coins set before the failure reach
  // the file at offset 100.
  EXPECT_EQ(storeSaveRecord(saveRecord), 1);
  EXPECT_EQ(readLeInt32(readBytes(path()), 100), 99);
}

TEST(IdolRank, BoundariesAndTiers) {
  // Points on both sides of a threshold show that reaching it is enough: 4999 is still rank 0 and
  // 5000 is rank 1. The tier rises at ranks 7, 13, 19 and 25, and points beyond the last threshold
  // stay at rank 30.
  struct {
    int32_t points;
    int rank, tier;
  } cases[] = {{0, 0, 0},         {4999, 0, 0},      {5000, 1, 0},      {139999, 5, 0},
               {140000, 6, 0},    {169999, 6, 0},    {170000, 7, 1},    {350000, 13, 2},
               {540000, 19, 3},   {780000, 25, 4},   {999999, 29, 4},   {1000000, 30, 4},
               {INT32_MAX, 30, 4}};
  for (auto c : cases) {
    SCOPED_TRACE(c.points);
    saveRecord.rankPoints = c.points;
    updateIdolRank();
    EXPECT_EQ(saveRecord.idolRank, c.rank);
    EXPECT_EQ(saveRecord.rankTier, c.tier);
  }
}

TEST(IdolRank, TicketLooksAreRedrawnAndBackgroundsDiffer) {
  plat::seedRandom(99);
  saveRecord.rankPoints = 50000;
  bool changed = false;
  int firstLook[6] = {};
  for (int round = 0; round < 20; ++round) {
    updateIdolRank();
    const SaveRecord& r = saveRecord;
    // The five cards and the player's own ticket form one group of six for the rule that no two
    // share a background.
    int backgrounds[6] = {r.ticketBackground[0], r.ticketBackground[1], r.ticketBackground[2],
                          r.ticketBackground[3], r.ticketBackground[4], r.myTicketBackground};
    for (int i = 0; i < 6; ++i) {
      EXPECT_GE(backgrounds[i], 0);
      EXPECT_LE(backgrounds[i], 6);
      // Comparing each entry with the earlier ones covers all pairs. Seven backgrounds for six
      // tickets leave exactly one unused per draw.
      for (int j = 0; j < i; ++j) EXPECT_NE(backgrounds[i], backgrounds[j]);
    }
    for (int32_t v : r.ticketVariant) EXPECT_TRUE(v >= 0 && v <= 2);
    EXPECT_TRUE(r.myTicketPortrait >= 0 && r.myTicketPortrait <= 2);
    // The first round is the reference. A single later round that differs proves the redraw, since
    // one draw may repeat it by chance.
    if (round == 0) std::memcpy(firstLook, backgrounds, sizeof firstLook);
    else if (std::memcmp(firstLook, backgrounds, sizeof firstLook) != 0) changed = true;
    // Redrawing the looks must not move the rank: 50000 points stay at rank 3.
    EXPECT_EQ(r.idolRank, 3);
  }
  EXPECT_TRUE(changed);
}

TEST(IdolRank, TitlesAndColours) {
  // The titles are held in Shift-JIS, so the UTF-8 literal is converted before the comparison.
  EXPECT_STREQ(rankTitleSjis(0), plat::utf8ToSjis("そら☆べにデビュー").c_str());
  // A rank past the end of the table gets the title of the last rank, 30.
  EXPECT_STREQ(rankTitleSjis(99), rankTitleSjis(30));
  EXPECT_EQ(tierColours[0], 0xFF6A31u);
  EXPECT_EQ(tierColours[4], 0x8813EFu);
  // Thresholds must rise strictly, because two equal ones would leave a rank that no number of
  // points can give.
  for (int r = 1; r < RANK_COUNT; ++r) EXPECT_GT(rankThresholds[r], rankThresholds[r - 1]);
}

TEST_F(SaveFile, AnyDamagedRecordIsUsableAfterTheCheck) {
  // Random images (first int 1) mixing small values, boundary values and noise.
  const int32_t specials[] = {0, 1, -1, 2, 5, 7, 8, 10, 29, 30, 49, 50, 100, 512,
                              INT32_MAX, INT32_MIN};
  plat::seedRandom(2024);
  for (int round = 0; round < 500; ++round) {
    // 740 bytes cover all that lies before the recordings, which stay zero in the decoded record.
    std::vector<uint8_t> bytes(740);
    for (size_t pos = 0; pos < bytes.size(); pos += 4) {
      // Each int is drawn from one of three groups: a listed special value, a small number from -2
      // to 9, or wide noise. Small values matter because many fields are only just in or out of
      // range there.
      int pick = plat::nextRandom() % 3;
      int32_t v = pick == 0 ? specials[plat::nextRandom() % 16]
                  : pick == 1 ? plat::nextRandom() % 12 - 2
                              : static_cast<int32_t>(plat::nextRandom() << 17 ^ plat::nextRandom());
      // Stores the value low byte first, as the file format does. The unsigned cast keeps the sign
      // bit out of the shift.
      for (int k = 0; k < 4; ++k) bytes[pos + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
    }
    bytes[0] = 1;
    bytes[1] = bytes[2] = bytes[3] = 0;
    SaveRecord r{};
    decodeSaveRecord(bytes.data(), bytes.size(), r);
    // Called directly, without a file, so that 500 rounds stay quick and only the decoding and the
    // check are tested.
    checkSaveRecord(r);
    SCOPED_TRACE(round);
    ASSERT_TRUE(r.volumeLevel >= 0 && r.volumeLevel <= 7);
    ASSERT_TRUE(r.messageSpeed >= 0 && r.messageSpeed <= 3);
    for (int32_t f : {r.soundEffectsOff, r.musicOff, r.fullScreen, r.noClickWait, r.subtitlesOff})
      ASSERT_TRUE(f == 0 || f == 1);
    ASSERT_GE(r.rankPoints, 0);
    ASSERT_EQ(r.idolRank, rankForPoints(r.rankPoints));
    ASSERT_TRUE(r.rankTier >= 0 && r.rankTier < TIER_COUNT);
    ASSERT_TRUE(r.ticketCount >= 1 && r.ticketCount <= 5);
    ASSERT_TRUE(r.hypeItemCount >= 0 && r.hypeItemCount <= 3);
    // Compared with the repaired ticket count. That count is at least 1, so character 0 is valid
    // in any case.
    ASSERT_TRUE(r.selectedCharacter >= 0 && r.selectedCharacter < r.ticketCount);
    ASSERT_TRUE(r.selectedOutfit >= 0 && r.selectedOutfit < OUTFIT_COUNT);
    // The index was asserted on the line before, and a failed ASSERT ends the test, so this never
    // reads outside the table.
    ASSERT_TRUE(r.outfitOwned[r.selectedOutfit]);
    ASSERT_TRUE(r.selectedSong >= 0 && r.selectedSong < SONG_COUNT);
    ASSERT_TRUE(r.songUnlocked[r.selectedSong]);
    // The upper limit is included here, unlike the character: 0 is valid even with no hype items,
    // and a count of 3 allows 3.
    ASSERT_TRUE(r.selectedHypeItem >= 0 && r.selectedHypeItem <= r.hypeItemCount);
    ASSERT_TRUE(r.gachaPoolPos >= 0 && r.gachaPoolPos < 50);
    for (int32_t v : r.gachaPool) ASSERT_TRUE(v >= 2 && v <= 29);
    ASSERT_GE(r.gachaCoins, 0);
    ASSERT_TRUE(r.myTicketBackground >= 0 && r.myTicketBackground <= 6);
    ASSERT_TRUE(r.myTicketPortrait >= 0 && r.myTicketPortrait <= 2);
    for (int i = 0; i < TICKET_CARD_COUNT; ++i) {
      ASSERT_TRUE(r.ticketBackground[i] >= 0 && r.ticketBackground[i] <= 6);
      ASSERT_TRUE(r.ticketVariant[i] >= 0 && r.ticketVariant[i] <= 2);
    }
    // A second check changes nothing.
    SaveRecord again = r;
    checkSaveRecord(again);
    // A repaired record must already satisfy the rules. If the check rebuilt a good pool or
    // depended on fields it repairs later, the second pass would change bytes.
    ASSERT_EQ(image(again), image(r));
  }
}
