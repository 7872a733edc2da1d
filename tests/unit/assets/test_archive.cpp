// The archive and its packer: name matching (case, the 15-character cut,
// paths), entry sizes and bytes, the shared buffer, the chain of files, and
// damaged archives that must neither crash nor read outside a file.
#include <gtest/gtest.h>

#include <cstdint>

#include <fstream>

#include "assets/archive.h"
#include "packer/archive_writer.h"
#include "support/screen_fixtures.h"

using fixtures::EventCapture;
using fixtures::TempWorkDir;
using support::readLe32;
using packer::PackEntry;

namespace {

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An archive file laid out by hand: names[i] into slot i, offsets as given,
// then tail appended after the tables.
std::string rawArchive(const std::vector<std::string>& names, const std::vector<uint32_t>& offsets,
                       const std::string& tail) {
  std::string out(ARCHIVE_TABLES_BYTES, '\0');
  for (size_t i = 0; i < names.size(); ++i) out.replace(i * 16, names[i].size(), names[i]);
  for (size_t i = 0; i < offsets.size(); ++i)
    for (int b = 0; b < 4; ++b) out[16384 + 4 * i + b] = static_cast<char>(offsets[i] >> (8 * b));
  return out + tail;
}

std::string loaded(const char* name) {
  EntryBlock b = loadEntry(name);
  return b ? std::string(b.bytes.begin(), b.bytes.end()) : std::string("<none>");
}

}  // namespace

TEST(Archive, NamesAreCutAndUpperCased) {
  TempWorkDir dir;
  ASSERT_TRUE(fixtures::packAndOpen({{"ball256.png", "ball"},
                                     {"heart_waku00.png", "ring zero"},
                                     {"mr_ageage_waku.png", "ageage"},
                                     {"zmap1.bin", "mask"},
                                     {"A\\B.PNG", "odd"},
                                     {"se_click.wav", "click!"}}));
  const std::pair<const char*, int> lookups[] = {
      {"ball256.png", 4},        {"BALL256.PNG", 4},        {"Ball256.Png", 4},
      {"heart_waku00.png", 9},   {"HEART_WAKU00.PN", 9},    {"heart_waku00.pnXYZ", 9},
      {"mr_ageage_waku.png", 6}, {"mr_ageage_waku.", 6},    {"ball256", -1},
      {"ball256.png ", -1},      {"", -1},                  {"zmap_data\\zmap1.bin", -1},
      {"a\\b.png", 3},           {"se_click.wav", 6},
  };
  for (const auto& [name, size] : lookups) EXPECT_EQ(findEntry(name), size) << name;
  EXPECT_EQ(findEntry(nullptr), -1);
  findEntry("zmap1.bin");
  EXPECT_EQ(lastFoundEntry, 3);
  EXPECT_EQ(lastFoundArchive, 0);
}

TEST(Archive, EntriesReadWholeIncludingTheLast) {
  TempWorkDir dir;
  std::vector<PackEntry> entries;
  for (int i = 0; i < 5; ++i) entries.push_back({"e" + std::to_string(i), std::string(i * 3 + 1, char('a' + i))});
  ASSERT_TRUE(fixtures::packAndOpen(entries));
  for (const auto& e : entries) EXPECT_EQ(loaded(e.name.c_str()), e.bytes);
  // The layout: offset[n] ends the last entry at the file's end.
  std::string file;
  ASSERT_TRUE(plat::readFile("data.bin", file, SIZE_MAX));
  EXPECT_EQ(readLe32(file, 16384 + 4 * 5), file.size());
  EXPECT_EQ(readLe32(file, 16384), uint32_t(ARCHIVE_TABLES_BYTES));
  EXPECT_EQ(std::string(file.data() + 16, 3), std::string("E1\0", 3));
}

TEST(Archive, ReadEntryToBufferStripsThePathAndRefusesOversizedEntries) {
  TempWorkDir dir;
  std::string mask(ENTRY_BUFFER_BYTES, 'm');
  ASSERT_TRUE(fixtures::packAndOpen({{"zmap1.bin", mask},
                                     {"zmap2.bin", std::string(ENTRY_BUFFER_BYTES + 1, 'x')},
                                     {"small.bin", "tiny"}}));
  EXPECT_EQ(readEntryToBuffer("a\\b\\zmap1.bin"), ENTRY_BUFFER_BYTES);
  EXPECT_EQ(entryBuffer[ENTRY_BUFFER_BYTES - 1], 'm');
  EXPECT_EQ(readEntryToBuffer("zmap_data\\zmap2.bin"), -1);  // larger than the buffer
  EXPECT_EQ(entryBuffer[0], 'm');                             // kept
  EXPECT_EQ(readEntryToBuffer("zmap_data\\small.bin"), 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(entryBuffer), 5), "tinym");
  EXPECT_EQ(readEntryToBuffer("zmap_data\\"), -1);
  EXPECT_EQ(readEntryToBuffer(nullptr), -1);
}

TEST(Archive, OnlyLoadEntryReportsAMissingName) {
  TempWorkDir dir;
  ASSERT_TRUE(fixtures::packAndOpen({{"ball256.png", "ball"}}));
  EventCapture events;
  EXPECT_EQ(findEntry("nothing.png"), -1);
  EXPECT_EQ(readEntryToBuffer("nothing.bin"), -1);
  EXPECT_TRUE(events.boxes().empty());
  EXPECT_FALSE(loadEntry("a\\b.png"));  // no stripping here
  EXPECT_FALSE(loadEntry("Missing.png"));
  EXPECT_EQ(events.boxes(), (std::vector<std::string>{
                                EventCapture::box("File Error", "a\\\\b.png not found!"),
                                EventCapture::box("File Error", "Missing.png not found!")}));
  // Closed at shutdown: a known name no longer reads, quietly; an unknown
  // one is still reported.
  closeArchive();
  EXPECT_FALSE(loadEntry("ball256.png"));
  EXPECT_EQ(readEntryToBuffer("ball256.png"), -1);
  EXPECT_FALSE(loadEntry("Missing.png"));
  EXPECT_EQ(events.faults().back(), EventCapture::again("File Error", "Missing.png not found!"));
  EXPECT_EQ(events.faults().size(), 3u);
}

TEST(Archive, MissingOrShortArchiveCannotBeOpened) {
  TempWorkDir dir;
  EXPECT_FALSE(openArchive());
  writeBytes("data.bin", std::string(ARCHIVE_TABLES_BYTES - 1, '\0'));
  EXPECT_FALSE(openArchive());
  EXPECT_EQ(findEntry("anything"), -1);
  writeBytes("data.bin", rawArchive({}, {}, ""));
  EXPECT_TRUE(openArchive());  // an empty archive is still an archive
}

TEST(Archive, DamagedTablesNeverReadOutsideTheFile) {
  TempWorkDir dir;
  const uint32_t T = ARCHIVE_TABLES_BYTES;
  std::vector<std::string> names = {"GOOD.PNG", "BACKWARDS.PNG", "PAST_END.PNG", "HUGE.PNG",
                                    "AFTERHUGE.PNG", "", "", "SIXTEEN_CHARS_XY", "NEXT.PNG"};
  std::vector<uint32_t> offsets(ARCHIVE_SLOTS, T + 10);
  offsets[0] = T;           // GOOD: 4 bytes
  offsets[1] = T + 4;       // BACKWARDS: ends before it starts
  offsets[2] = T + 2;       // PAST_END: ends past the file
  offsets[3] = T + 500;     // HUGE: starts past the file
  offsets[4] = 0x7FFFFFFF;  // AFTERHUGE: ends at 2 GiB
  offsets[5] = T + 8;
  offsets[6] = T + 8;
  offsets[7] = T + 8;       // the 16-byte name runs into slot 8's name
  offsets[8] = T + 8;
  offsets[9] = T + 10;      // NEXT: 2 bytes
  std::vector<std::string> all = names;
  all.resize(ARCHIVE_SLOTS);
  all[1023] = "LAST_SLOT.PNG";  // slot 1023 never names an entry
  writeBytes("data.bin", rawArchive(all, offsets, "goodnext.."));
  ASSERT_TRUE(openArchive());
  EventCapture events;
  const std::pair<const char*, int> lookups[] = {
      {"good.png", 4},      {"backwards.png", -1}, {"past_end.png", -1}, {"huge.png", -1},
      {"afterhuge.png", -1}, {"SIXTEEN_CHARS_XY", -1}, {"SIXTEEN_CHARS_X", -1},
      {"next.png", 2},      {"last_slot.png", -1},
  };
  for (const auto& [name, size] : lookups) EXPECT_EQ(findEntry(name), size) << name;
  EXPECT_EQ(loaded("good.png"), "good");
  EXPECT_EQ(loaded("next.png"), "..");
  EXPECT_FALSE(loadEntry("huge.png"));
  EXPECT_EQ(events.boxes(), std::vector<std::string>{EventCapture::box("File Error", "huge.png not found!")});
  // Cut short after opening: the read comes up short and fails, quietly.
  std::filesystem::resize_file("data.bin", T + 9);
  EXPECT_FALSE(loadEntry("next.png"));
  EXPECT_EQ(readEntryToBuffer("next.png"), -1);
  EXPECT_EQ(loaded("good.png"), "good");
  EXPECT_EQ(events.boxes().size(), 1u);
}

// An entry larger than any the game has is damaged: no lookup finds it, so
// nothing ever allocates for it (the file is sparse: it costs no disk).
TEST(Archive, AnEntryOverTheBoundCountsAsNone) {
  TempWorkDir dir;
  const uint32_t T = ARCHIVE_TABLES_BYTES;
  std::vector<uint32_t> offsets(ARCHIVE_SLOTS);
  offsets[0] = T;                            // AT.PNG: exactly the bound
  offsets[1] = T + MAX_ENTRY_BYTES;          // OVER.PNG: one byte more
  offsets[2] = T + 2 * MAX_ENTRY_BYTES + 1;  // SMALL.PNG: 3 bytes
  for (int i = 3; i < ARCHIVE_SLOTS; ++i) offsets[i] = offsets[2] + 3;
  writeBytes("data.bin", rawArchive({"AT.PNG", "OVER.PNG", "SMALL.PNG"}, offsets, ""));
  std::filesystem::resize_file("data.bin", offsets[3]);
  ASSERT_TRUE(openArchive());
  EventCapture events;
  EXPECT_EQ(findEntry("at.png"), static_cast<int>(MAX_ENTRY_BYTES));
  EXPECT_EQ(findEntry("over.png"), -1);
  EXPECT_EQ(findEntry("small.png"), 3);
  EXPECT_FALSE(loadEntry("over.png"));
  EXPECT_EQ(events.boxes(), std::vector<std::string>{EventCapture::box("File Error", "over.png not found!")});
}

TEST(Archive, ChainIsScannedInOrderAndFirstMatchWins) {
  TempWorkDir dir;
  const uint32_t T = ARCHIVE_TABLES_BYTES;
  std::vector<uint32_t> one(ARCHIVE_SLOTS, T + 3), two(ARCHIVE_SLOTS, T + 5);
  one[0] = T;
  two[0] = T;
  two[1] = T + 3;
  writeBytes("data.bin", rawArchive({"A.PNG"}, one, "one"));
  writeBytes("data2.bin", rawArchive({"A.PNG", "B.PNG"}, two, "twoBB"));
  writeBytes("data3.bin", "short");  // damaged continuation: skipped
  std::vector<uint32_t> four(ARCHIVE_SLOTS, T + 1);
  four[0] = T;
  writeBytes("data4.bin", rawArchive({"C.PNG"}, four, "c"));
  writeBytes("data6.bin", rawArchive({"D.PNG"}, four, "d"));  // after a gap: not part of the chain
  ASSERT_TRUE(openArchive());
  EXPECT_EQ(loaded("a.png"), "one");
  EXPECT_EQ(loaded("b.png"), "BB");
  EXPECT_EQ(lastFoundArchive, 1);
  EXPECT_EQ(lastFoundEntry, 1);
  EXPECT_EQ(loaded("c.png"), "c");
  EXPECT_EQ(findEntry("d.png"), -1);
}

TEST(Packer, SplitsIntoFilesOf1023Entries) {
  TempWorkDir dir;
  std::vector<PackEntry> entries;
  for (int i = 0; i < 2100; ++i) entries.push_back({"pic" + std::to_string(i) + ".png", std::to_string(i)});
  writeBytes("data4.bin", "stale");  // left by an earlier, longer chain
  ASSERT_TRUE(fixtures::packAndOpen(entries));
  EXPECT_TRUE(std::filesystem::exists("data3.bin"));
  EXPECT_FALSE(std::filesystem::exists("data4.bin"));
  std::string first;
  ASSERT_TRUE(plat::readFile("data.bin", first, SIZE_MAX));
  EXPECT_EQ(first[1022 * 16], 'P');
  EXPECT_EQ(first[1023 * 16], '\0');  // the last slot stays empty
  for (int i : {0, 1022, 1023, 2045, 2046, 2099}) {
    std::string name = "pic" + std::to_string(i) + ".png";
    EXPECT_EQ(loaded(name.c_str()), std::to_string(i));
    EXPECT_EQ(lastFoundArchive, i / 1023);
  }
}

TEST(Packer, RefusesNamesThatCollideAfterTheCut) {
  std::vector<packer::PackedFile> files;
  std::string error;
  EXPECT_FALSE(packer::buildArchiveChain({{"heart_waku00.png", "a"}, {"HEART_WAKU00.PNX", "b"}}, files, error));
  EXPECT_NE(error.find("HEART_WAKU00.PN"), std::string::npos);
  EXPECT_FALSE(packer::buildArchiveChain({{"x.png", "a"}, {"X.PNG", "b"}}, files, error));
  EXPECT_FALSE(packer::buildArchiveChain({{"", "a"}}, files, error));
  EXPECT_TRUE(packer::buildArchiveChain({{"heart_waku00.png", "a"}, {"heart_waku01.png", "b"}}, files, error));
  EXPECT_EQ(packer::archiveSlotName("mr_chara_waku.png"), "MR_CHARA_WAKU.P");
  EXPECT_EQ(packer::archiveSlotName("se_bassdrum.wav"), "SE_BASSDRUM.WAV");
}

TEST(Packer, CommandPacksFilesAndFolders) {
  TempWorkDir dir;
  std::filesystem::create_directories("in");
  writeBytes("in/one.png", "1");
  writeBytes("in/two.wav", "22");
  writeBytes("extra.bin", "333");
  // Quoted for the shell: the build folder's path may hold spaces.
  std::string packer =
      "'" + (std::filesystem::path(SORABENI_HEADLESS).parent_path() / "sorabeni-pack").string() + "'";
  ASSERT_EQ(std::system((packer + " out in extra.bin > /dev/null").c_str()), 0);
  std::filesystem::current_path("out");
  ASSERT_TRUE(openArchive());
  EXPECT_EQ(loaded("ONE.PNG"), "1");
  EXPECT_EQ(loaded("two.wav"), "22");
  EXPECT_EQ(loaded("extra.bin"), "333");
  std::filesystem::current_path("..");
  std::filesystem::create_directories("in2");
  writeBytes("in2/ONE.PNG", "1");
  EXPECT_NE(std::system((packer + " out in/one.png in2/ONE.PNG > /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system((packer + " out missing.png > /dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system((packer + " > /dev/null 2>&1").c_str()), 0);
}
