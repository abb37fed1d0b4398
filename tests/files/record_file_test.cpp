// The record layer on the simulated machine's drive C:.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Flow.h"
#include "files/RecordFile.h"
#include "tests/support/ZymTest.h"

namespace {

sim::Result RunOnDrive(const zymtest::TempDrive& c, const std::function<int()>& program) {
  sim::Options o;
  o.driveC = c.root;
  return sim::RunScenario(o, "wait 0.1\n", program);
}

// Reads records 1 to 4 into `seen`.
int ReadAll(std::vector<std::string>* seen) {
  zym::RecordFile f = zym::OpenRecordFile("c:\\zym\\menu\\TEST.DAT", 10);
  for (int n = 1; n <= 4; ++n) seen->push_back(zym::ReadRecordText(f, n));
  zym::CloseRecordFile(&f);
  return 0;
}

TEST(RecordFile, ReadsEveryShapeOfRecordWithoutReadingPastIt) {
  zymtest::TempDrive c;
  std::string bytes = zymtest::RecordBytes(10, "abc");  // record 1
  bytes += std::string("\xFF\xFF", 2) + "12345678";     // record 2: huge length
  bytes += std::string("\x05\x00", 2) + "xy";           // record 3: cut short
  zymtest::WriteBytes(c.Menu("TEST.DAT"), bytes);
  std::vector<std::string> seen;
  RunOnDrive(c, [&] { return ReadAll(&seen); });
  std::vector<std::string> expected = {"abc", "12345678", std::string("xy\0\0\0", 5), ""};
  EXPECT_EQ(seen, expected);
}

// Record 1 of a 10-byte file with the given length word and eight digits.
std::string ReadWithLengthWord(const std::string& lengthWord) {
  zymtest::TempDrive c;
  zymtest::WriteBytes(c.Menu("TEST.DAT"), lengthWord + "12345678");
  std::vector<std::string> seen;
  RunOnDrive(c, [&] { return ReadAll(&seen); });
  return seen.empty() ? "(not read)" : seen[0];
}

TEST(RecordFile, TheLengthWordIsJudgedByBothItsBytes) {
  struct Case {
    std::string lengthWord;  // low byte first
    std::string text;
  } cases[] = {
      {std::string("\x03\x01", 2), "12345678"},  // 259: too large by its high byte alone
      {std::string("\x00\x01", 2), "12345678"},  // 256
      {std::string("\x00\x80", 2), "12345678"},  // 32768: the sign bit of a 16-bit word
      {std::string("\x09\x00", 2), "12345678"},  // one beyond the record
      {std::string("\x08\x00", 2), "12345678"},  // the whole record
      {std::string("\x03\x00", 2), "123"},       // shorter than the record
      {std::string("\x00\x00", 2), ""},          // empty
  };
  for (const Case& k : cases)
    EXPECT_EQ(ReadWithLengthWord(k.lengthWord), k.text)
        << static_cast<int>(static_cast<unsigned char>(k.lengthWord[1])) << ","
        << static_cast<int>(static_cast<unsigned char>(k.lengthWord[0]));
}

// Writes three records; the run-time error of the one too long goes into
// `error`.
int WriteSome(int* error) {
  zym::RecordFile f = zym::OpenRecordFile("C:\\ZYM\\MENU\\test.dat", 10);
  zym::WriteRecordText(f, 3, "12345678");  // beyond the end: the file grows
  zym::WriteRecordText(f, 1, "hi");
  try {
    zym::WriteRecordText(f, 2, "123456789");  // 9 > 10 - 2
  } catch (const zym::RunTimeError& e) {
    *error = e.code;
  }
  zym::CloseRecordFile(&f);
  return 0;
}

TEST(RecordFile, WritesWholeRecordsAndRefusesTooLongTexts) {
  zymtest::TempDrive c;
  int error = 0;
  RunOnDrive(c, [&] { return WriteSome(&error); });
  EXPECT_EQ(error, 59);  // "Bad record length"
  std::string expected =
      zymtest::RecordBytes(10, "hi") + std::string(10, '\0') + zymtest::RecordBytes(10, "12345678");
  EXPECT_EQ(zymtest::ReadBytes(c.Menu("test.dat")), expected);  // created as named
}

}  // namespace
