#include "interpreter/BatchFile.h"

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
  EXPECT_EQ(ReadBatchLine(path, 40, &line, &next), BatchRead::End);
}

TEST(ReadBatchLine, TellsMissingFromNotAFile) {
  TempDrives drives;
  std::string line;
  std::uint64_t next = 0;
  EXPECT_EQ(ReadBatchLine(drives.root + "/NONE.BAT", 0, &line, &next), BatchRead::Missing);
  EXPECT_EQ(ReadBatchLine(drives.c, 0, &line, &next), BatchRead::NotAFile);
}

}  // namespace
}  // namespace zym::interpreter
