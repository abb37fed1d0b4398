// The menu's backups: only folders zymmenu made are backups, the newest is
// the one made last, a change that changes nothing makes none, the oldest
// beyond the number kept go, and --list-backups says what each is. And the
// text an import reads is bounded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "files/MenuFiles.h"
#include "menutext/MenuCommands.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"

namespace menutext_test {
namespace {

namespace fs = std::filesystem;
using zym::menutext::ImportCommand;
using zym::menutext::ListBackupsCommand;
using zym::menutext::RestoreCommand;

constexpr std::time_t kNoon = 1766491200;  // 23 December 2025, 12:00 UTC
const char kOnly[] = "format = 1\n[[group]]\nslot = 2\nname = \"Only\"\nin_use = true\n";
const char kOther[] =
    "format = 1\n[[group]]\nslot = 4\nname = \"Other\"\nin_use = true\n"
    "  [[group.program]]\n  slot = 1\n  title = \"One\"\n  in_use = true\n  drive = \"C:\"\n";

std::vector<std::string> Folders(const zymtest::TempDrive& drive) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(drive.Menu("BACKUP")))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Backups : ::testing::Test {
  zymtest::TempDrive drive;
  std::string only, other;

  // Backup names and markers in local time: UTC here, whatever the caller's.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    reliability::LayDownMenu(drive);
    only = drive.Path("only.toml");
    other = drive.Path("other.toml");
    zymtest::WriteBytes(only, kOnly);
    zymtest::WriteBytes(other, kOther);
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }

  int Import(const std::string& file, std::time_t now, int keep = 20) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = ImportCommand(DrivesOf(drive), file, now, false, keep);
    said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    return status;
  }
  int Restore(const std::string& name, std::time_t now) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = RestoreCommand(DrivesOf(drive), name, now);
    said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    return status;
  }
  std::string GroupTwo() {
    return zymtest::ReadRecord(drive.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, 2);
  }
  std::string said;
};

TEST_F(Backups, AFolderZymmenuDidNotMakeIsNoBackupAndIsLeftAlone) {
  fs::create_directories(drive.Menu("BACKUP/notes"));
  // The name of a backup, but no marker (made by hand).
  fs::create_directories(drive.Menu("BACKUP/20991231-235959"));
  zymtest::WriteBytes(drive.Menu("BACKUP/20991231-235959/ZYMMENU.DAT"), "hand made");
  reliability::MenuFiles before = reliability::Snapshot(drive.Menu(""));
  EXPECT_EQ(Restore("", kNoon), 1);
  EXPECT_NE(said.find("there is no backup in C:\\ZYM\\MENU\\BACKUP"), std::string::npos) << said;
  for (const char* name : {"notes", "20991231-235959"}) {
    std::string note = std::string("BACKUP\\") + name + " is not a backup made by zymmenu";
    std::size_t at = said.find(note);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(note, at + 1), std::string::npos) << "named once: " << said;
  }
  EXPECT_EQ(Restore("notes", kNoon), 1);
  EXPECT_EQ(reliability::Snapshot(drive.Menu("")).bytes, before.bytes);
  EXPECT_EQ(Folders(drive), (std::vector<std::string>{"20991231-235959", "notes"}));
  EXPECT_EQ(zymtest::ReadBytes(drive.Menu("BACKUP/20991231-235959/ZYMMENU.DAT")), "hand made");
}

TEST_F(Backups, TheMarkerSaysWhatMadeTheBackupWhenAndItsNumber) {
  ASSERT_EQ(Import(only, kNoon), 0) << said;
  ASSERT_EQ(Folders(drive), (std::vector<std::string>{"20251223-120000"}));
  EXPECT_EQ(zymtest::ReadBytes(drive.Menu("BACKUP/20251223-120000/BACKUP.ZYM")),
            "made-by = zymmenu\nsequence = 1\nmade = 2025-12-23 12:00:00 +0000\nby = import " +
                only + "\n");
}

// A clock set back (a daylight-saving fall-back) and several in one second:
// the name order is not the order they were made in.
TEST_F(Backups, TheNewestIsTheOneMadeLast) {
  ASSERT_EQ(Import(only, kNoon), 0) << said;          // keeps the installed menu
  ASSERT_EQ(Import(other, kNoon - 3600), 0) << said;  // keeps "Only", named an hour earlier
  ASSERT_EQ(Folders(drive), (std::vector<std::string>{"20251223-110000", "20251223-120000"}));
  ASSERT_EQ(Restore("", kNoon - 3600), 0) << said;
  EXPECT_EQ(GroupTwo(), zymtest::GroupRecord("Only")) << said;
  EXPECT_NE(said.find("restored the backup 20251223-110000"), std::string::npos) << said;
  // Then two more within that second (the restore's, keeping "Other",
  // and this import's, keeping "Only"): the third one made is the newest.
  ASSERT_EQ(Import(other, kNoon - 3600), 0) << said;
  ASSERT_EQ(Restore("", kNoon - 3600), 0) << said;
  EXPECT_NE(said.find("restored the backup 20251223-110000-3"), std::string::npos) << said;
  EXPECT_EQ(GroupTwo(), zymtest::GroupRecord("Only")) << said;
}

TEST_F(Backups, AChangeThatChangesNothingMakesNoBackup) {
  ASSERT_EQ(Import(only, kNoon), 0) << said;
  reliability::MenuFiles before = reliability::Snapshot(drive.Menu(""));
  ASSERT_EQ(Import(only, kNoon + 1), 0) << said;
  EXPECT_NE(said.find("already so: nothing changed, no backup made"), std::string::npos) << said;
  EXPECT_EQ(Folders(drive).size(), 1u);
  EXPECT_EQ(reliability::Snapshot(drive.Menu("")).bytes, before.bytes);
}

TEST_F(Backups, TheOldestBeyondTheNumberKeptAreRemoved) {
  fs::create_directories(drive.Menu("BACKUP/notes"));
  // Partial folders a kill left, in this zymmenu's spelling and an
  // earlier one's: removed, never taken for backups or for "not a backup".
  for (const char* partial : {"20251222-090000.PART", "20251222-100000.part"}) {
    fs::create_directories(drive.Menu("BACKUP/") + partial);
    zymtest::WriteBytes(drive.Menu("BACKUP/") + partial + "/ZYMMENU.DAT", "x");
  }
  for (int i = 0; i < 5; ++i) ASSERT_EQ(Import(i % 2 ? other : only, kNoon + i, 3), 0) << said;
  EXPECT_EQ(said.find("PART"), std::string::npos) << said;
  EXPECT_EQ(said.find("part"), std::string::npos) << said;
  EXPECT_EQ(Folders(drive), (std::vector<std::string>{"20251223-120002", "20251223-120003",
                                                      "20251223-120004", "notes"}));
  EXPECT_NE(said.find("removed the backup C:\\ZYM\\MENU\\BACKUP\\20251223-120001, the "
                      "oldest beyond the 3 kept"),
            std::string::npos)
      << said;
}

TEST_F(Backups, ListBackupsShowsWhenWhatMadeThemAndTheirCounts) {
  ASSERT_EQ(Import(other, kNoon), 0) << said;
  ASSERT_EQ(Import(only, kNoon + 60), 0) << said;
  fs::create_directories(drive.Menu("BACKUP/notes"));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(ListBackupsCommand(DrivesOf(drive)), 0);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  // Each holds the menu before its import: the installed one, then "Other".
  EXPECT_EQ(out, "20251223-120000  #1  2025-12-23 12:00:00 +0000  import " + other +
                     "  3 groups, 6 programs\n"
                     "20251223-120100  #2  2025-12-23 12:01:00 +0000  import " +
                     only + "  1 group, 1 program\n");
  EXPECT_NE(err.find("BACKUP\\notes is not a backup made by zymmenu"), std::string::npos) << err;
}

// What an import reads: never more than its limit and one byte, from a
// pipe that would give far more; a file's size is looked at first.
TEST_F(Backups, AnImportReadsAtMostItsLimitAndOneByte) {
  std::string fifo = drive.Path("endless");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  constexpr std::size_t kOffered_bytes = std::size_t{64} << 20;
  std::size_t taken = 0;
  std::thread writer([&] {
    int fd = open(fifo.c_str(), O_WRONLY);
    std::string chunk(65536, ' ');
    while (fd >= 0 && taken < kOffered_bytes) {
      ssize_t n = write(fd, chunk.data(), chunk.size());
      if (n <= 0) break;
      taken += static_cast<std::size_t>(n);
    }
    if (fd >= 0) close(fd);
  });
  signal(SIGPIPE, SIG_IGN);
  reliability::MenuFiles before = reliability::Snapshot(drive.Menu(""));
  EXPECT_EQ(Import(fifo, kNoon), 65);  // not a valid menu file
  writer.join();
  EXPECT_NE(said.find("far too large to be a menu"), std::string::npos) << said;
  // The limit (16 MB) and one byte, and what the pipe holds besides.
  EXPECT_LE(taken, (std::size_t{16} << 20) + 1 + (std::size_t{1} << 20)) << taken;
  EXPECT_EQ(reliability::Snapshot(drive.Menu("")).bytes, before.bytes);

  std::string huge = drive.Path("huge.toml");
  zymtest::WriteBytes(huge, "");
  ASSERT_EQ(truncate(huge.c_str(), off_t{4} << 30), 0);
  EXPECT_EQ(Import(huge, kNoon), 65);
  EXPECT_NE(said.find("far too large to be a menu"), std::string::npos) << said;
}

}  // namespace
}  // namespace menutext_test
