// Host names that are one DOS name on the way to the menu's files: the
// drive takes the first in byte order, and the start says so once.
#include "interpreter/CaseTwins.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/InitialFiles.h"

namespace zym::interpreter {
namespace {

using testing::ReadFile;
using testing::TempDrives;
using testing::WriteFile;

TEST(CaseTwins, EachPairOnTheWayToTheMenuIsNamedOnce) {
  TempDrives drives;
  Interpreter in = testing::MakeInterpreter(drives);
  EXPECT_EQ(CaseTwinNotes(in.drives), std::vector<std::string>{});
  WriteFile(drives.c + "/ZYM/MENU/zymmenu.cfg", "a copy");
  WriteFile(drives.c + "/ZYM/MENU/ZymMenu.Cfg", "another");
  WriteFile(drives.c + "/ZYM/MENU/ZYMMENU.CFG", "");
  std::filesystem::create_directories(drives.c + "/ZYM/menu");
  std::filesystem::create_directories(drives.c + "/zym");
  // Pairs elsewhere on the drive are not the menu's business.
  WriteFile(drives.c + "/Makefile", "");
  WriteFile(drives.c + "/makefile", "");
  const std::vector<std::string> expected = {
      "C:\\ holds ZYM and zym, one DOS name: the menu uses ZYM only",
      "C:\\ZYM holds MENU and menu, one DOS name: the menu uses MENU only",
      "C:\\ZYM\\MENU holds ZYMMENU.CFG, ZymMenu.Cfg and zymmenu.cfg, one DOS name: the menu "
      "uses ZYMMENU.CFG only",
  };
  EXPECT_EQ(CaseTwinNotes(in.drives), expected);
}

// The initial files go where the drive finds the menu directory.
TEST(CaseTwins, TheInitialFilesGoIntoTheDirectoryTheDriveUses) {
  TempDrives drives;
  std::filesystem::remove_all(drives.c + "/ZYM");
  std::filesystem::create_directories(drives.c + "/zym/menu");
  std::filesystem::create_directories(drives.c + "/ZYM/Menu");
  Interpreter in = testing::MakeInterpreter(drives);
  EXPECT_EQ(LayDownInitialFiles(in.drives), "");
  EXPECT_EQ(ReadFile(drives.c + "/ZYM/Menu/ZYMMENU.BAT"), "ZYMSHELL\r\n");
  EXPECT_FALSE(std::filesystem::exists(drives.c + "/zym/menu/ZYMMENU.BAT"));
}

}  // namespace
}  // namespace zym::interpreter
