/*
 * Checks reading a batch script one line at a time by byte offset. A call takes a path and an
 * offset and gives back a BatchRead verdict, the line without its line end, and the offset where
 * the next line starts. That offset is the sole state carried from one call to the next. The tests
 * cover both kinds of line end, the end of the file, paths that hold no regular file, and the
 * limit on a line's length.
 */
#include "interpreter/BatchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDrives.h"

namespace zym::interpreter {
namespace {

using testing::TempDrives;
using testing::WriteFile;

TEST(ReadBatchLine, WalksTheLinesByByteOffset) {
  TempDrives drives;
  std::string path = drives.root + "/X.BAT";
  WriteFile(path, "ONE\r\nTWO\nTHREE");
  std::string line;
  std::uint64_t next = 0;
  ASSERT_EQ(ReadBatchLine(path, 0, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "ONE");
  // "ONE" fills bytes 0 to 2 and its CR LF bytes 3 and 4, so the next line starts at 5. "TWO" ends
  // with a single LF at byte 8, which makes the following offset 9.
  EXPECT_EQ(next, 5u);
  ASSERT_EQ(ReadBatchLine(path, next, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "TWO");
  EXPECT_EQ(next, 9u);
  ASSERT_EQ(ReadBatchLine(path, next, &line, &next), BatchRead::Line);
  EXPECT_EQ(line, "THREE");  // the last line needs no line end
  EXPECT_EQ(ReadBatchLine(path, next, &line, &next), BatchRead::End);
}

TEST(ReadBatchLine, AnOffsetPastTheEndOfAShorterFileIsTheEnd) {
  TempDrives drives;
  std::string path = drives.root + "/X.BAT";
  WriteFile(path, "A\r\n");
  std::string line;
  std::uint64_t next = 0;
  // The file has 3 bytes. An offset kept from a longer script can point past the end once the
  // script is rewritten, and that counts as a plain end, not an error.
  EXPECT_EQ(ReadBatchLine(path, 40, &line, &next), BatchRead::End);
}

TEST(ReadBatchLine, TellsMissingFromNotAFile) {
  TempDrives drives;
  std::string line;
  std::uint64_t next = 0;
  EXPECT_EQ(ReadBatchLine(drives.root + "/NONE.BAT", 0, &line, &next), BatchRead::Missing);
  EXPECT_EQ(ReadBatchLine(drives.c, 0, &line, &next), BatchRead::NotAFile);
}

TEST(ReadBatchLine, AFifoOrADeviceIsNotAFileAndNeverWaits) {
  TempDrives drives;
  std::string fifo = drives.root + "/FIFO.BAT";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string line;
  std::uint64_t next = 0;
  // SIGALRM ends the whole process by default, so the alarm must be cancelled below or it would
  // hit a later test.
  alarm(10);  // a read that waits for a writer ends the test here
  EXPECT_EQ(ReadBatchLine(fifo, 0, &line, &next), BatchRead::NotAFile);
  EXPECT_EQ(ReadBatchLine("/dev/zero", 0, &line, &next), BatchRead::NotAFile);
  alarm(0);
}

TEST(ReadBatchLine, ALineHoldsAtMost127Characters) {
  TempDrives drives;
  std::string path = drives.root + "/X.BAT";
  struct Case {
    std::string bytes;
    BatchRead read;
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
    WriteFile(path, c.bytes);
    // The old text shows that a refused line leaves the string empty, not untouched.
    std::string line = "stale";
    std::uint64_t next = 0;
    EXPECT_EQ(ReadBatchLine(path, 0, &line, &next), c.read) << c.bytes.size();
    EXPECT_EQ(line.size(), c.length) << c.bytes.size();
  }
}

TEST(ReadBatchLine, AHugeLineIsRefusedWithoutReadingIt) {
  TempDrives drives;
  std::string path = drives.root + "/X.BAT";
  // 3 GB of one line, sparse: reading it whole would take 3 GB of memory.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // Extending the file fills it with zero bytes, none of them a line end. The shift is done in
  // off_t because 3 << 30 does not fit a 32-bit int.
  ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
  close(fd);
  std::string line;
  std::uint64_t next = 0;
  EXPECT_EQ(ReadBatchLine(path, 0, &line, &next), BatchRead::TooLong);
  EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace zym::interpreter
