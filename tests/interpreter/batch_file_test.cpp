/*
 * Checks reading batch lines through a drive table and a resolved DOS path instead of a host path.
 * RootFile makes the test's directory drive C:, resolves one name at its root and passes both to
 * ReadBatchLine, while the test fills the same file through its host path. As the reads go by
 * offset, a test feeds the offset from one read into the next.
 */
#include "interpreter/BatchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {
namespace {

using testing::TempDrives;
using testing::WriteFile;

// The file `name` at the root of a drive C: that is the test's directory.
struct RootFile {
  // The drive is rooted at the directory that holds C and D, not at C itself, so "X.BAT" is
  // C:\X.BAT here. Drive D: gets an empty setting. The table is set up before the body runs, which
  // needs it to resolve the name.
  explicit RootFile(const TempDrives& drives, const std::string& name = "X.BAT")
      : table(DriveTableFor(DriveSettings{drives.root, ""})), path(drives.root + "/" + name) {
    DosResolveFile(table, "C:\\" + name, &script);
  }
  BatchRead Read(std::uint64_t offset, std::string* line, std::uint64_t* next) const {
    return ReadBatchLine(table, script, offset, line, next);
  }
  // A read takes the table and the resolved path together, so they are kept side by side.
  DosDriveTable table;
  std::string path;
  DosResolvedPath script;
};

TEST(ReadBatchLine, WalksTheLinesByByteOffset) {
  TempDrives drives;
  RootFile file(drives);
  // The name was resolved before this file existed. The read looks at the disk afresh and finds
  // it.
  WriteFile(file.path, "ONE\r\nTWO\nTHREE");
  std::string line;
  std::uint64_t next = 0;
  ASSERT_EQ(file.Read(0, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "ONE");
  // Three letters and CR LF make 5 bytes. The second line adds three letters and one LF, which
  // gives 9.
  EXPECT_EQ(next, 5u);
  ASSERT_EQ(file.Read(next, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "TWO");
  EXPECT_EQ(next, 9u);
  ASSERT_EQ(file.Read(next, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "THREE");  // the last line needs no line end
  EXPECT_EQ(file.Read(next, &line, &next), BatchRead::End);
}

TEST(ReadBatchLine, AnOffsetPastTheEndOfAShorterFileIsTheEnd) {
  TempDrives drives;
  RootFile file(drives);
  WriteFile(file.path, "A\r\n");
  std::string line;
  std::uint64_t next = 0;
  // Offset 40 lies far beyond the 3 bytes of the file, as after a rewrite to something shorter.
  EXPECT_EQ(file.Read(40, &line, &next), BatchRead::End);
}

TEST(ReadBatchLine, TellsMissingFromNotAFile) {
  TempDrives drives;
  std::string line;
  std::uint64_t next = 0;
  EXPECT_EQ(RootFile(drives, "NONE.BAT").Read(0, &line, &next), BatchRead::Missing);
  // TempDrives makes a directory named C in its root, which this drive shows as C:\C.
  EXPECT_EQ(RootFile(drives, "C").Read(0, &line, &next), BatchRead::NotAFile);
}

TEST(ReadBatchLine, AFifoIsNotAFileAndNeverWaits) {
  TempDrives drives;
  // Opening a FIFO for reading normally blocks until a writer comes, and no writer comes here.
  ASSERT_EQ(mkfifo((drives.root + "/FIFO.BAT").c_str(), 0600), 0);
  RootFile fifo(drives, "FIFO.BAT");
  std::string line;
  std::uint64_t next = 0;
  alarm(10);  // a read that waits for a writer ends the test here
  EXPECT_EQ(fifo.Read(0, &line, &next), BatchRead::NotAFile);
  // A pending alarm would end the process during a later test.
  alarm(0);
}

TEST(ReadBatchLine, ALineHoldsAtMost127Characters) {
  TempDrives drives;
  RootFile file(drives);
  struct Case {
    std::string bytes;
    BatchRead read;
    // The expected size of the line after the read. It is 0 for a line that is too long, whose
    // first 127 characters are not handed back.
    std::size_t length;
  } cases[] = {
      {std::string(127, 'A') + "\r\nNEXT", BatchRead::Line, 127},
      {std::string(127, 'A') + "\nNEXT", BatchRead::Line, 127},
      {std::string(127, 'A') + "\r", BatchRead::Line, 127},
      {std::string(127, 'A'), BatchRead::Line, 127},
      {std::string(128, 'A') + "\r\n", BatchRead::TooLong, 0},
      {std::string(128, 'A'), BatchRead::TooLong, 0},
      {std::string(4096, 'A') + "\r\n", BatchRead::TooLong, 0},
  };
  for (const Case& c : cases) {
    WriteFile(file.path, c.bytes);
    // The 5 characters already in the string must be gone after a refusal.
    std::string line = "stale";
    std::uint64_t next = 0;
    EXPECT_EQ(file.Read(0, &line, &next), c.read) << c.bytes.size();
    EXPECT_EQ(line.size(), c.length) << c.bytes.size();
  }
}

TEST(ReadBatchLine, AHugeLineIsRefusedWithoutReadingIt) {
  TempDrives drives;
  RootFile file(drives);
  // 3 GB of one line, sparse: reading it whole would take 3 GB of memory.
  int fd = open(file.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // The hole reads as zero bytes without a line end, so the limit must stop the read long before
  // the end of the file.
  ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
  close(fd);
  std::string line;
  std::uint64_t next = 0;
  EXPECT_EQ(file.Read(0, &line, &next), BatchRead::TooLong);
  EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace zym::interpreter
