// The real launcher on the simulated machine: the drive directory's own
// spelling of ZYM\MENU and its files is found, whatever the case.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ZymTest.h"

namespace {

constexpr int kSettingsRecordLength = 30;
constexpr int kLastGroupRecordLength = 10;

TEST(LauncherOnSim, FindsMenuFilesInAnyCaseFromItsStartDirectory) {
  zymtest::TempDrive c;
  std::filesystem::rename(c.root + "/ZYM", c.root + "/zym");
  std::filesystem::rename(c.root + "/zym/MENU", c.root + "/zym/menu");
  std::string menu = c.root + "/zym/menu/";
  zymtest::WriteRecords(menu + "zymmenu.cfg", kSettingsRecordLength,
                        {"", "OFF", "ON", "DATE", "OFF", "", ""});
  zymtest::WriteRecords(menu + "memory.ZYM", kLastGroupRecordLength, {" 1"});

  sim::Result r = zymtest::Run(c, "wait 2\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp) << r.error;
  EXPECT_EQ(zymtest::Cells(zymtest::FinalShot(r), 14, 7, 7), "Zymware");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(menu)) {
    std::string name = entry.path().filename().string();
    // The directory and the group's program file are made as the launcher
    // spells them; the existing two are used as they are.
    EXPECT_TRUE(name == "zymmenu.cfg" || name == "memory.ZYM" || name == "ZYMMENU.DAT" ||
                name == "ZYMMENU.MN1")
        << name;
    ++entries;
  }
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(zymtest::ReadRecord(menu + "memory.ZYM", kLastGroupRecordLength, 1), " 1");
}

TEST(LauncherOnSim, InjectedFailureAtStartShowsTheErrorAndStartsOver) {
  zymtest::TempDrive c;
  sim::Result r = zymtest::Run(c, "fail open ZYMMENU.DAT 71\nwait 20\n");
  EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);
  ASSERT_GE(r.console.size(), 3u);
  EXPECT_EQ(r.console[0], "ZYM Menu Version 2.60f.....Loading...");
  EXPECT_EQ(r.console[1], "Error Number  71 ");
  EXPECT_EQ(r.console[2], "ZYM Menu Version 2.60f.....Loading...");
  EXPECT_TRUE(zymtest::FinalShot(r).graphics);
  EXPECT_EQ(zymtest::EventNames(r)[0], "text");
}

}  // namespace
