// zymmenu --guard-maintenance: the setting written as settings record 10,
// the nine records before it as they were.
#include <gtest/gtest.h>

#include <string>

#include "TempDrives.h"
#include "interpreter/MaintenanceGuard.h"
#include "interpreter/MenuLock.h"
#include "interpreter/Options.h"

namespace zym::interpreter {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TempDrives;
using testing::WriteFile;

// Nine records of 30 bytes, as every earlier settings file has them.
std::string NineRecords() {
  // Builds the records "O1" to "O9", each different, so that a record lost, moved or overwritten
  // shows up when the whole file is compared.
  std::string file;
  for (int n = 1; n <= 9; ++n) {
    std::string record(30, '\0');
    // The length's low byte; byte 1, the high byte, stays zero and the text starts at byte 2.
    record[0] = 2;
    record[2] = 'O';
    record[3] = static_cast<char>('0' + n);
    file += record;
  }
  return file;
}

// One 30-byte record in the same layout: "OFF" becomes 3, 0, the three letters and 25 zero bytes.
// The text may have at most 28 characters, or the record would grow past its size.
std::string Record(const std::string& text) {
  std::string record(30, '\0');
  record[0] = static_cast<char>(text.size());
  record.replace(2, text.size(), text);
  return record;
}

std::string Settings(const TempDrives& drives) { return drives.c + "/ZYM/MENU/ZYMMENU.CFG"; }

TEST(GuardMaintenance, WritesRecordTenOnlyAndTurnsBackOff) {
  TempDrives drives;
  WriteFile(Settings(drives), NineRecords());
  DosDriveTable table = DriveTableFor({drives.c, drives.d});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GuardMaintenanceCommand(table, true), 0);
  // The file grows from 270 to 300 bytes, with the new record directly after the ninth.
  EXPECT_EQ(ReadFile(Settings(drives)), NineRecords() + Record("ON"));
  EXPECT_EQ(GuardMaintenanceCommand(table, false), 0);
  std::string said = ::testing::internal::GetCapturedStderr();
  // The second call replaces record 10 where it stands instead of adding an eleventh.
  EXPECT_EQ(ReadFile(Settings(drives)), NineRecords() + Record("OFF"));
  EXPECT_EQ(said,
            "zymmenu: Maintenance now asks for the configuration password whenever Password "
            "Config. is ON\n"
            "zymmenu: Maintenance no longer asks for a password\n");
}

TEST(GuardMaintenance, RefusedWithoutAMenuOrWhileASessionRuns) {
  TempDrives drives;
  DosDriveTable table = DriveTableFor({drives.c, drives.d});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GuardMaintenanceCommand(table, true), 1);
  // The refusal must not leave a settings file behind, since that would look like a menu on the
  // next call.
  EXPECT_FALSE(FileExists(Settings(drives)));
  WriteFile(Settings(drives), NineRecords());
  MenuLock session;
  // The test holds the lock itself: flock sets two separate opens of a directory against each
  // other even within one process.
  ASSERT_EQ(LockMenu(table, &session).state, MenuLockState::Held);
  EXPECT_EQ(GuardMaintenanceCommand(table, true), kMenuInUseStatus);
  UnlockMenu(&session);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("there is no menu in C:\\ZYM\\MENU yet"), std::string::npos) << said;
  EXPECT_NE(said.find("is already in use"), std::string::npos) << said;
  // The file was written after the first refusal, so this shows that the call refused by the lock
  // changed nothing.
  EXPECT_EQ(ReadFile(Settings(drives)), NineRecords());
}

// A bad or absent argument still selects the command and sets an error; the word is kept as typed,
// or left empty when there is none.
TEST(GuardMaintenance, TheOptionTakesOnOrOff) {
  struct Case {
    std::vector<const char*> args;
    const char* argument;
    bool bad;
  } cases[] = {{{"zymmenu", "--guard-maintenance", "on"}, "on", false},
               {{"zymmenu", "--guard-maintenance", "off"}, "off", false},
               {{"zymmenu", "--guard-maintenance", "yes"}, "yes", true},
               {{"zymmenu", "--guard-maintenance"}, "", true}};
  for (Case& c : cases) {
    // The vector has no closing null pointer as a real argv has, so the count alone marks where
    // the arguments end.
    Options o = ParseOptions(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()));
    EXPECT_EQ(!o.error.empty(), c.bad) << c.argument;
    EXPECT_EQ(o.menuCommand, MenuCommand::GuardMaintenance) << c.argument;
    EXPECT_EQ(o.menuArgument, c.argument);
  }
}

}  // namespace
}  // namespace zym::interpreter
