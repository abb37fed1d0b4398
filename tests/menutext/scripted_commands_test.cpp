// The commands as scripts use them: a check that touches nothing, listings
// in TSV and JSON, counts kept apart from the menu, exports that never
// leave a half-written file, readers that never see half an import.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "interpreter/MenuLock.h"
#include "menutext/MenuCommands.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/FileStates.h"

namespace menutext_test {
namespace {

using namespace zym::menutext;
using zym::interpreter::ListFormat;

// Runs the menu commands against a temporary drive and compares their status, exact output and the
// files they leave. Most tests first lay down kMenu through Import, then call a command with its
// output captured. Captures, the redirected standard output, the file size limit and the signal
// handler belong to the whole process, so each test puts back what it changes. The import time is
// fixed, so no result hangs on the clock.
constexpr std::time_t kNoon = 1766491200;

// Doom has no directory, program, date or count, and Tools has no programs, which gives the
// listings their empty cases. The four backslashes are two in the TOML text and one in the stored
// directory.
const std::string kMenu =
    "format = 1\nlast_group = 2\n[[group]]\nslot = 2\nname = \"Jeux vid\u00e9o\"\n"
    "[[group.program]]\nslot = 1\ntitle = \"T\u00e9tris\"\ndrive = \"C:\"\n"
    "directory = \"GAMES\\\\TETRIS\"\nprogram = \"TETRIS.EXE\"\nlast_launch = 2026-12-23\ncount = "
    "7\n"
    "[[group.program]]\nslot = 3\ntitle = \"Doom\"\ndrive = \"D:\"\n"
    "[[group]]\nslot = 4\nname = \"Tools\"\n";

// The text goes to in.toml in the drive's root, beside the menu directory, and stays there.
// GoogleTest allows one capture of standard output at a time, so neither this nor Listed may be
// called inside another.
int Import(const zymtest::TempDrive& drive, const std::string& text, bool keepStats = false) {
  std::string file = drive.Path("in.toml");
  zymtest::WriteBytes(file, text);
  testing::internal::CaptureStdout();
  int status = ImportCommand(DrivesOf(drive), file, kNoon, keepStats);
  testing::internal::GetCapturedStdout();
  return status;
}

std::string Listed(const zymtest::TempDrive& drive, const ListOptions& options) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(ListCommand(DrivesOf(drive), options), 0);
  return testing::internal::GetCapturedStdout();
}

TEST(ScriptedCommands, CheckReportsWithoutTouchingAnyDrive) {
  zymtest::TempDrive scratch;
  std::string good = scratch.Path("good.toml"), bad = scratch.Path("bad.toml");
  zymtest::WriteBytes(good, kMenu);
  zymtest::WriteBytes(bad, "format = 1\n[[group]]\nslot = 2\nname = \"a\\tb\"\ncolour = 1\n");
  EXPECT_EQ(CheckCommand(good), 0);
  testing::internal::CaptureStderr();
  // One run reports both errors, as line and column: 4:8 is the opening quote of the name's value,
  // and character 2 is the tab that the TOML escape made.
  EXPECT_EQ(CheckCommand(bad), kInvalidMenuStatus);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            bad +
                ":4:8: \"name\" holds the control character U+0009 (character 2), which a name "
                "in the menu never may\n" +
                bad + ":5:1: unknown key \"colour\" in a [[group]]\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(CheckCommand(scratch.Path("missing.toml")), kIoFailureStatus);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "zymmenu: cannot read " + scratch.Path("missing.toml") + ": No such file or directory\n");
}

TEST(ScriptedCommands, TheExampleOfTheDocsChecksClean) {
  testing::internal::CaptureStderr();
  // ZYM_SOURCE_DIR is a string literal set by the build, so the source tree must be there at run
  // time. A change to the accepted keys may need the example changed too.
  EXPECT_EQ(CheckCommand(ZYM_SOURCE_DIR "/docs/menu-example.toml"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ScriptedCommands, ListsForScriptsInTsvAndJson) {
  zymtest::TempDrive drive;
  ASSERT_EQ(Import(drive, kMenu), 0);
  // Doom's missing values are empty cells and a count of 0 in TSV, while JSON writes null for the
  // missing date. Tools has no row here because it has no programs; it shows only in the group
  // listings below.
  EXPECT_EQ(Listed(drive, {false, ListFormat::Tsv, false}),
            "group\tgroup_name\tslot\ttitle\tdrive\tdirectory\tprogram\tlast_launch\tcount\n"
            "2\tJeux vid\u00e9o\t1\tT\u00e9tris\tC:\tGAMES\\TETRIS\tTETRIS.EXE\t2026-12-23\t7\n"
            "2\tJeux vid\u00e9o\t3\tDoom\tD:\t\t\t\t0\n");
  EXPECT_EQ(
      Listed(drive, {true, ListFormat::Json, false}),
      "[\n"
      "  {\"group\": 2, \"group_name\": \"Jeux vid\u00e9o\", \"slot\": 1, \"title\": "
      "\"T\u00e9tris\", \"drive\": \"C:\", \"directory\": \"GAMES\\\\TETRIS\", \"program\": "
      "\"TETRIS.EXE\", \"last_launch\": \"2026-12-23\", \"count\": 7},\n"
      "  {\"group\": 2, \"group_name\": \"Jeux vid\u00e9o\", \"slot\": 3, \"title\": \"Doom\", "
      "\"drive\": \"D:\", \"directory\": \"\", \"program\": \"\", \"last_launch\": null, "
      "\"count\": 0}\n"
      "]\n");
  EXPECT_EQ(Listed(drive, {false, ListFormat::Text, true}), " 2 Jeux vid\u00e9o\n 4 Tools\n");
  EXPECT_EQ(Listed(drive, {false, ListFormat::Tsv, true}),
            "group\tname\n2\tJeux vid\u00e9o\n4\tTools\n");
  EXPECT_EQ(Listed(drive, {false, ListFormat::Json, true}),
            "[\n  {\"group\": 2, \"name\": \"Jeux vid\u00e9o\"},\n  {\"group\": 4, \"name\": "
            "\"Tools\"}\n]\n");
}

// A git-tracked menu without its stats comes back over a running one: the
// drive's counts, dates and remembered group stay.
TEST(ScriptedCommands, NoStatsExportAndKeepStatsImportLeaveTheDrivesCounts) {
  zymtest::TempDrive drive;
  ASSERT_EQ(Import(drive, kMenu), 0);
  std::string file = drive.Path("tracked.toml");
  ASSERT_EQ(ExportCommand(DrivesOf(drive), file, {true, ""}), 0);
  std::string tracked = zymtest::ReadBytes(file);
  EXPECT_EQ(tracked.find("count"), std::string::npos) << tracked;
  std::string renamed = tracked;
  // The rename proves that the second import really wrote the menu, so the kept count and date
  // cannot come from an import that did nothing.
  renamed.replace(renamed.find("Doom"), 4, "Quake");
  ASSERT_EQ(Import(drive, renamed, true), 0);
  std::string program =
      zymtest::ReadRecord(drive.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, 1);
  EXPECT_EQ(zym::FieldText(program, zym::kDateField), "12-23-2026");
  EXPECT_EQ(zym::LaunchCount(program), 7);
  EXPECT_EQ(
      zym::FieldText(zymtest::ReadRecord(drive.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, 3),
                     zym::kNameField)
          .substr(0, 5),
      "Quake");
  EXPECT_EQ(zymtest::ReadBytes(drive.Menu("Memory.zym")).substr(2, 2), " 2");
  // Without --keep-stats the file's (none) win.
  ASSERT_EQ(Import(drive, renamed), 0);
  // The record is read again because program still holds the copy from before this import.
  program = zymtest::ReadRecord(drive.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, 1);
  EXPECT_EQ(zym::LaunchCount(program), 0);
}

// A write that fails half-way (here: past the file size limit) leaves the
// old file whole; a full standard output is a failure with its reason.
TEST(ScriptedCommands, AFailedExportLeavesTheOldFileWhole) {
  zymtest::TempDrive drive;
  ASSERT_EQ(Import(drive, kMenu), 0);
  std::string file = drive.Path("menu.toml");
  const std::string old(4000, 'x');
  zymtest::WriteBytes(file, old);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // The two header lines of an export alone pass 100 bytes, so the write must fail. Only the soft
  // limit is lowered, so it can be raised again without privileges. SIGXFSZ is ignored first,
  // because by default it ends the process; ignored, the write fails with "File too large".
  small.rlim_cur = 100;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  testing::internal::CaptureStderr();
  int status = ExportCommand(DrivesOf(drive), file);
  std::string said = testing::internal::GetCapturedStderr();
  // Limit and handler go back before the first check, and no ASSERT stands in between that could
  // return early and leave them changed for later tests.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(status, kIoFailureStatus);
  EXPECT_EQ(said, "zymmenu: cannot write " + file + ": File too large\n");
  EXPECT_EQ(zymtest::ReadBytes(file), old);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(drive.root))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left.size(), 3u) << "ZYM, in.toml, menu.toml: no temporary stays";

  testing::internal::CaptureStderr();
  EXPECT_EQ(ExportCommand(DrivesOf(drive), drive.Path("no/such/dir.toml")), kIoFailureStatus);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "zymmenu: cannot write " + drive.Path("no/such/dir.toml") + ": No such file or directory\n");
}

TEST(ScriptedCommands, AFullStandardOutputIsAFailureWithItsReason) {
  zymtest::TempDrive drive;
  ASSERT_EQ(Import(drive, kMenu), 0);
  int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  // Text still buffered must reach the real output first, or it would be flushed into /dev/full,
  // where each write fails for lack of space. The saved descriptor is put back before the checks,
  // so their failures can be printed.
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  dup2(full, STDOUT_FILENO);
  testing::internal::CaptureStderr();
  int exported = ExportCommand(DrivesOf(drive), "-");
  int listed = ListCommand(DrivesOf(drive), ListOptions{});
  std::string said = testing::internal::GetCapturedStderr();
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(full);
  EXPECT_EQ(exported, kIoFailureStatus);
  EXPECT_EQ(listed, kIoFailureStatus);
  EXPECT_EQ(said,
            "zymmenu: cannot write to standard output: No space left on device\n"
            "zymmenu: cannot write to standard output: No space left on device\n");
}

// Readers take the lock shared: they wait for a change to end, and one
// that never ends (a session) is reported, not read half-way.
TEST(ScriptedCommands, ReadersWaitForAnImportAndTellOfASession) {
  zymtest::TempDrive drive;
  ASSERT_EQ(Import(drive, kMenu), 0);
  zym::interpreter::MenuLock change;
  ASSERT_EQ(zym::interpreter::LockMenu(DrivesOf(drive), &change).state,
            zym::interpreter::MenuLockState::Held);
  // The listing has to outwait the 100 milliseconds until this thread unlocks. The join comes
  // before the lock variable, held by reference, goes out of scope.
  std::thread ends([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    zym::interpreter::UnlockMenu(&change);
  });
  EXPECT_EQ(Listed(drive, {false, ListFormat::Tsv, true}),
            "group\tname\n2\tJeux vid\u00e9o\n4\tTools\n");
  ends.join();

  zym::interpreter::MenuLock session, reader;
  ASSERT_EQ(zym::interpreter::LockMenu(DrivesOf(drive), &session).state,
            zym::interpreter::MenuLockState::Held);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Holder and reader are in one process, so the lock must conflict there too; POSIX fcntl record
  // locks, owned by the process, would let this export through. Standard output stays empty, so a
  // script never takes a partial menu for a whole one.
  EXPECT_EQ(ExportCommand(DrivesOf(drive), "-"), zym::interpreter::kMenuInUseStatus);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is already in use"), std::string::npos);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  zym::interpreter::UnlockMenu(&session);
  // Two readers at once.
  ASSERT_EQ(
      zym::interpreter::LockMenu(DrivesOf(drive), &reader, zym::interpreter::MenuLockKind::Shared)
          .state,
      zym::interpreter::MenuLockState::Held);
  // This passes only if the listing asks for a shared lock as well, since the test still holds its
  // own.
  EXPECT_EQ(Listed(drive, {false, ListFormat::Tsv, true}),
            "group\tname\n2\tJeux vid\u00e9o\n4\tTools\n");
  zym::interpreter::UnlockMenu(&reader);
}

}  // namespace
}  // namespace menutext_test
