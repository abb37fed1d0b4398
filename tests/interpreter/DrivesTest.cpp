/*
 * Checks how the drive table passes through environment variables and how the data directory is
 * chosen. DriveEnvironment turns a table into NAME=value entries, ScopedEnvironment puts them into
 * this process, and DriveTableFromEnvironment builds a second table from them, which is compared
 * with what went in. The environment is shared by the whole process, so the tests undo their
 * changes before they end.
 */
#include "interpreter/Drives.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

using testing::MakeDirectory;
using testing::MakeInterpreter;
using testing::TempDrives;

// The launcher's environment, set for one test and cleared afterwards.
struct ScopedEnvironment {
  // An entry is split at its first '=', so "A=b=c" sets A to "b=c". The names are kept for the
  // destructor, which unsets them and does not bring back earlier values.
  explicit ScopedEnvironment(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      std::size_t eq = entry.find('=');
      names.push_back(entry.substr(0, eq));
      setenv(names.back().c_str(), entry.substr(eq + 1).c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const std::string& name : names) unsetenv(name.c_str());
  }
  std::vector<std::string> names;
};

TEST(DriveEnvironment, CarriesTheDrivesAndDirectoriesToTheLauncher) {
  TempDrives drives;
  // The host directory is in mixed case while the DOS path below is in capitals. The DOS text
  // comes back in capitals, the host path in the spelling on disk.
  MakeDirectory(drives.d + "/Games/Old");
  Interpreter in = MakeInterpreter(drives, "");
  ASSERT_EQ(DosChangeDirectory(&in.drives, "D:\\GAMES\\OLD"), machine::kOk);
  ASSERT_TRUE(DosSelectDrive(&in.drives, kDriveD));

  ScopedEnvironment env(DriveEnvironment(in.drives));
  DosDriveTable table = DriveTableFromEnvironment();
  EXPECT_EQ(table.current, kDriveD);
  EXPECT_EQ(CurrentDirectoryText(table, kDriveC), "C:\\ZYM\\MENU");
  EXPECT_EQ(CurrentDirectoryText(table, kDriveD), "D:\\GAMES\\OLD");
  EXPECT_EQ(CurrentHostDirectory(table), drives.d + "/Games/Old");
}

TEST(DriveEnvironment, WithoutItTheLauncherStartsInTheMenuDirectory) {
  TempDrives drives;
  // An empty value for drive D: means that the drive is not present.
  ScopedEnvironment env({std::string(kDriveCVariable) + "=" + drives.c,
                         std::string(kDriveDVariable) + "="});
  DosDriveTable table = DriveTableFromEnvironment();
  EXPECT_EQ(table.current, kDriveC);
  EXPECT_EQ(CurrentDirectoryText(table, kDriveC), "C:\\ZYM\\MENU");
  EXPECT_FALSE(table.drives[kDriveD].present);
}

TEST(DefaultDataDirectory, FollowsXdgDataHomeElseHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because a later setenv may make the pointers from getenv invalid.
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/data/zymmenu");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/home/u/.local/share/zymmenu");
  // The pointer tells an unset variable from an empty one, so an unset one is unset again.
  if (savedXdg)
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace zym::interpreter
