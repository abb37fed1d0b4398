// A record across two disk sectors: written in place of its sectors through
// a small journal, never by copying its file; a journal that a kill or a
// power cut left is finished by the next open, a partial one dropped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dos/DosFiles.h"
#include "dos/DosPath.h"
#include "platform/Machine.h"
#include "tests/support/ZymTest.h"

namespace {

namespace fs = std::filesystem;
using machine::FileHandle;

const std::string kRecord = "NEW RECORD ACROSS BYTE 512";  // 26 bytes at 500
// The journal of kRecord at offset 500: the mark, the offset and the
// length as 8-byte little-endian words, the bytes, their FNV-1a sum.
const std::string kJournal = std::string("ZYMJRNL1") +
                             std::string("\xf4\x01\x00\x00\x00\x00\x00\x00", 8) +
                             std::string("\x1a\x00\x00\x00\x00\x00\x00\x00", 8) + kRecord +
                             std::string("\x27\x3d\xcd\x7a\x5a\xaa\xc5\x0f", 8);

struct RecordJournal : ::testing::Test {
  zymtest::TempDrive c;
  machine::DosDriveTable drives;
  machine::DosFileTable files;
  std::string group, journal;

  void SetUp() override {
    drives.drives[machine::kDriveC].present = true;
    drives.drives[machine::kDriveC].hostRoot = c.root;
    drives.drives[machine::kDriveC].currentDir = {"ZYM", "MENU"};
    drives.current = machine::kDriveC;
    group = c.Menu("ZYMMENU.MN1");
    journal = c.Menu(".ZYMMENU.MN1.jrn");
    zymtest::WriteBytes(group, std::string(1024, 'o'));
  }
  void TearDown() override { machine::DosFilesCloseAll(&files); }

  FileHandle Open() {
    FileHandle h = -1;
    EXPECT_EQ(machine::DosFilesOpenRecord(&files, drives, "ZYMMENU.MN1", &h), machine::kOk);
    return h;
  }
  int Write(FileHandle h, std::uint64_t offset, const std::string& bytes) {
    return machine::DosFilesWriteAt(
        &files, h, offset, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  // The group file before and after kRecord is written at byte 500.
  void WriteRecordAt500(struct stat* before, struct stat* after) {
    ASSERT_EQ(stat(group.c_str(), before), 0);
    FileHandle h = Open();
    ASSERT_EQ(Write(h, 500, kRecord), machine::kOk);
    ASSERT_EQ(machine::DosFilesClose(&files, h), machine::kOk);
    ASSERT_EQ(stat(group.c_str(), after), 0);
  }
};

std::string With(std::string content, std::size_t at, const std::string& bytes) {
  return content.replace(at, bytes.size(), bytes);
}

TEST_F(RecordJournal, AStraddlingRecordIsWrittenInPlaceAndLeavesNoJournal) {
  struct stat before {
  }, after{};
  WriteRecordAt500(&before, &after);
  EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a copy renamed over it
  EXPECT_EQ(zymtest::ReadBytes(group), With(std::string(1024, 'o'), 500, kRecord));
  EXPECT_FALSE(zymtest::FileExists(journal));
  int entries = 0;
  for (const auto& e : fs::directory_iterator(c.Menu(""))) entries += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 1);
}

// A group file of 1 GB on the disk costs the record's bytes, not the file's.
TEST_F(RecordJournal, AHugeGroupFileIsNeitherReadNorCopied) {
  constexpr off_t kHuge_bytes = off_t{1} << 30;
  ASSERT_EQ(truncate(group.c_str(), kHuge_bytes), 0);
  struct stat before {
  }, after{};
  WriteRecordAt500(&before, &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, kHuge_bytes);
  EXPECT_LE(after.st_blocks, before.st_blocks + 16);  // a sector or two more, not a gigabyte
  std::ifstream in(group, std::ios::binary);
  std::string at500(kRecord.size(), '\0');
  in.seekg(500);
  in.read(at500.data(), static_cast<std::streamsize>(at500.size()));
  EXPECT_EQ(at500, kRecord);
}

TEST_F(RecordJournal, TheNextOpenFinishesAWholeJournal) {
  // As a power cut leaves it: the journal on the disk, the record torn.
  zymtest::WriteBytes(journal, kJournal);
  std::string torn = With(std::string(1024, 'o'), 500, kRecord.substr(0, 12));
  zymtest::WriteBytes(group, torn);
  FileHandle h = Open();
  ASSERT_EQ(machine::DosFilesClose(&files, h), machine::kOk);
  EXPECT_EQ(zymtest::ReadBytes(group), With(std::string(1024, 'o'), 500, kRecord));
  EXPECT_FALSE(zymtest::FileExists(journal));
}

TEST_F(RecordJournal, APartialOrForeignJournalIsDroppedAndTheRecordKept) {
  const std::string cases[] = {
      kJournal.substr(0, kJournal.size() - 1),       // cut before its flush
      kJournal.substr(0, 20),                        // header only
      With(kJournal, 30, "X"),                       // a byte changed
      "",                                            // created, nothing written
      std::string("ZYMJRNL2") + kJournal.substr(8),  // another mark
  };
  for (const std::string& bytes : cases) {
    zymtest::WriteBytes(journal, bytes);
    zymtest::WriteBytes(group, std::string(1024, 'o'));
    FileHandle h = Open();
    ASSERT_EQ(machine::DosFilesClose(&files, h), machine::kOk);
    EXPECT_EQ(zymtest::ReadBytes(group), std::string(1024, 'o')) << bytes.size();
    EXPECT_FALSE(zymtest::FileExists(journal)) << bytes.size();
  }
}

// Only a write across a boundary goes through the journal.
TEST(SectorBoundary, WhichWritesStraddle) {
  struct Case {
    std::uint64_t offset;
    std::size_t length;
    bool straddles;
  } cases[] = {{0, 512, false},   {500, 12, false},  {500, 13, true}, {511, 2, true},
               {512, 512, false}, {1000, 125, true}, {0, 0, false},   {1023, 1, false}};
  for (const Case& k : cases)
    EXPECT_EQ(machine::DosWriteStraddlesSector(k.offset, k.length), k.straddles)
        << k.offset << "+" << k.length;
}

}  // namespace
