/*
 * Checks the files a new menu starts with: the bytes of the group directory and the settings, read
 * record by record, then how LayDownInitialFiles puts them on drive C:. The content tests call the
 * generating functions directly, and the drive tests compare what lands in scratch directories
 * with those same functions' results. An empty string from LayDownInitialFiles means success;
 * other text is the reason it failed.
 */
#include "interpreter/InitialFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "files/MenuFiles.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TempDrives;
using testing::WriteFile;

// The text of record n of a record file.
std::string RecordText(const std::string& bytes, int recordLength, int n) {
  // Records count from 1, so with 50-byte records record 2 starts at byte 50.
  std::size_t at = static_cast<std::size_t>((n - 1) * recordLength);
  // A record opens with its text length in two bytes, low byte first: 22 then 0 means 22
  // characters. The unsigned casts keep a byte of 128 or more from turning negative and spoiling
  // the sum.
  std::size_t length = static_cast<unsigned char>(bytes[at]) |
                       static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  return bytes.substr(at + 2, length);
}

TEST(InitialFiles, GroupDirectoryHasGroupOneInUseAndFourteenFreeSlots) {
  std::string dat = InitialGroupDirectory();
  ASSERT_EQ(dat.size(), 15u * 50u);
  EXPECT_EQ(RecordText(dat, zym::kGroupDirectoryRecordLength, 1), "Zymware              1");
  for (int n = 2; n <= 15; ++n)
    EXPECT_EQ(RecordText(dat, zym::kGroupDirectoryRecordLength, n), std::string(21, ' ') + "0");
}

TEST(InitialFiles, SettingsHoldTheSixSettingsAndNoPasswords) {
  std::string cfg = InitialSettings();
  ASSERT_EQ(cfg.size(), 9u * 30u);
  const char* expected[] = {"OFF", "ON", "DATE", "OFF", "OFF", "OFF"};
  // The first expected value belongs to record 2; the content of record 1 is not checked here.
  for (int n = 2; n <= 7; ++n)
    EXPECT_EQ(RecordText(cfg, zym::kSettingsRecordLength, n), expected[n - 2]);
  // The password records have length zero, which differs from a text of blanks.
  EXPECT_EQ(RecordText(cfg, zym::kSettingsRecordLength, 8), "");
  EXPECT_EQ(RecordText(cfg, zym::kSettingsRecordLength, 9), "");
}

TEST(InitialFiles, AreLaidDownWhereMissing) {
  TempDrives drives;
  Interpreter in = testing::MakeInterpreter(drives);
  // With the whole tree gone, the call has to create the directories as well as the files.
  std::filesystem::remove_all(drives.c + "/ZYM");
  EXPECT_EQ(LayDownInitialFiles(in.drives), "");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/ZYMMENU.DAT"), InitialGroupDirectory());
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/ZYMMENU.CFG"), InitialSettings());
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/MENU/ZYMMENU.BAT"), "ZYMSHELL\r\n");
}

TEST(InitialFiles, NeverOverwriteAFileInAnyCase) {
  TempDrives drives;
  std::filesystem::remove_all(drives.c + "/ZYM");
  std::filesystem::create_directories(drives.c + "/zym/Menu");
  WriteFile(drives.c + "/zym/Menu/zymmenu.bat", "mine\r\n");
  // An empty file still counts as present and must stay empty.
  WriteFile(drives.c + "/zym/Menu/ZYMMENU.DAT", "");
  Interpreter in = testing::MakeInterpreter(drives);
  EXPECT_EQ(LayDownInitialFiles(in.drives), "");
  EXPECT_EQ(ReadFile(drives.c + "/zym/Menu/zymmenu.bat"), "mine\r\n");
  EXPECT_EQ(ReadFile(drives.c + "/zym/Menu/ZYMMENU.DAT"), "");
  // Where the host tells case apart, a careless check would leave a second script beside the
  // lower-case one.
  EXPECT_FALSE(FileExists(drives.c + "/zym/Menu/ZYMMENU.BAT"));
  EXPECT_EQ(ReadFile(drives.c + "/zym/Menu/ZYMMENU.CFG"), InitialSettings());
  EXPECT_FALSE(FileExists(drives.c + "/ZYM"));
}

TEST(InitialFiles, ADriveThatCannotHoldThemGivesAReason) {
  TempDrives drives;
  Interpreter in = testing::MakeInterpreter(drives);
  // A directory in which nobody, root included, can create anything.
  in.drives.drives[kDriveC].hostRoot = "/proc/self";
  EXPECT_NE(LayDownInitialFiles(in.drives).find("cannot create /proc/self/ZYM"), std::string::npos);
  // A missing drive root is refused, unlike a missing ZYM directory, which is created.
  in.drives.drives[kDriveC].hostRoot = drives.root + "/missing";
  EXPECT_EQ(LayDownInitialFiles(in.drives),
            "drive C: directory " + drives.root + "/missing does not exist");
}

}  // namespace
}  // namespace zym::interpreter
