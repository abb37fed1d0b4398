// The commands over real drives: import on an empty drive, the backup it
// makes and restore, the refusal while a session holds the menu, the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/MenuFiles.h"
#include "files/PasswordForm.h"
#include "interpreter/MenuLock.h"
#include "menutext/MenuCommands.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"

namespace menutext_test {
namespace {

using zym::menutext::ExportCommand;
using zym::menutext::ImportCommand;
using zym::menutext::ListCommand;
using zym::menutext::RestoreCommand;

// Handed to the commands as the current time, so no test depends on the clock. Later steps of a
// test pass kNoon + 1 and more, which gives their backups names that sort after the earlier ones.
constexpr std::time_t kNoon = 1766491200;  // 23 December 2025, 12:00 UTC

// The file goes to the root of the drive, outside the menu directory, so exporting does not
// disturb what the tests compare there.
std::string Exported(const zymtest::TempDrive& drive) {
  std::string file = drive.Path("export.toml");
  EXPECT_EQ(ExportCommand(DrivesOf(drive), file), 0);
  return zymtest::ReadBytes(file);
}

// Sorted because a directory is read in no fixed order; the names start with date and time, so the
// earliest comes first. It throws if there is no BACKUP folder, so call it only once a backup has
// been made.
std::vector<std::string> Backups(const zymtest::TempDrive& drive) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(drive.Menu("BACKUP")))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What the issue calls a round trip: export, then import on an empty drive.
TEST(MenuCommands, ImportOnAnEmptyDriveGivesTheSameRecordFiles) {
  zymtest::TempDrive from, to;
  reliability::LayDownMenu(from);
  std::string text = Exported(from);
  // Takes away the whole menu directory, so the import has to make it again and finds nothing to
  // back up.
  std::filesystem::remove_all(to.Menu(""));
  std::string file = to.Path("menu.toml");
  zymtest::WriteBytes(file, text);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ImportCommand(DrivesOf(to), file, kNoon), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("there was no menu to replace"),
            std::string::npos);
  // The files are optional strings, so one that is missing on one side and empty on the other
  // counts as a difference.
  EXPECT_EQ(ReadDrive(to).files, ReadDrive(from).files);
  // Exporting the copy must give the same text again, which also checks that the text does not
  // depend on which drive it came from.
  EXPECT_EQ(Exported(to), text);
  EXPECT_FALSE(std::filesystem::exists(to.Menu("BACKUP"))) << "nothing to back up";
}

TEST(MenuCommands, ImportBacksUpTheOldMenuAndRestorePutsItBack) {
  zymtest::TempDrive drive;
  reliability::LayDownMenu(drive);
  // Read before the import, to be the reference for the restore further down.
  MenuImage old = ReadDrive(drive);
  std::string file = drive.Path("menu.toml");
  // The text names group 2 alone, so the files of the other groups have no place in the new menu
  // and must go.
  zymtest::WriteBytes(file, "format = 1\n[[group]]\nslot = 2\nname = \"Only\"\nin_use = true\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(ImportCommand(DrivesOf(drive), file, kNoon), 0);
  std::string said = testing::internal::GetCapturedStdout();
  // An assertion, because the next line takes the first name from the list.
  ASSERT_EQ(Backups(drive).size(), 1u);
  std::string backup = Backups(drive)[0];
  EXPECT_NE(said.find("BACKUP\\" + backup), std::string::npos) << said;
  EXPECT_EQ(zymtest::ReadRecord(drive.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, 2),
            zymtest::GroupRecord("Only"));
  EXPECT_FALSE(zymtest::FileExists(drive.Menu("ZYMMENU.MN3"))) << "a file the text lacks goes";

  testing::internal::CaptureStdout();
  ASSERT_EQ(RestoreCommand(DrivesOf(drive), "", kNoon + 1), 0);
  // The text is not needed, but the capture must be ended: gtest allows only one at a time for
  // each stream, and the next CaptureStdout would abort.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReadDrive(drive).files, old.files);
  EXPECT_EQ(Backups(drive).size(), 2u) << "restore backs up what it replaces";

  // The named backup, here the imported menu again.
  testing::internal::CaptureStdout();
  // Entry 1 is the backup the restore made at kNoon + 1. It holds the imported menu that the
  // restore replaced, so group 2 must be "Only" again.
  ASSERT_EQ(RestoreCommand(DrivesOf(drive), Backups(drive)[1], kNoon + 2), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(zymtest::ReadRecord(drive.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, 2),
            zymtest::GroupRecord("Only"));

  testing::internal::CaptureStderr();
  // A name of the right form that no backup has: the restore fails with status 1 and does not fall
  // back to another backup.
  EXPECT_EQ(RestoreCommand(DrivesOf(drive), "19990101-000000", kNoon + 3), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("there is no backup 19990101-000000"),
            std::string::npos);
}

TEST(MenuCommands, RestoreOnADriveWithoutAMenuSaysThereIsNoBackup) {
  // No menu directory, and no C:\ZYM either.
  for (const char* gone : {"ZYM/MENU", "ZYM"}) {
    // A new drive for each turn, since each turn removes a different part of the tree.
    zymtest::TempDrive drive;
    std::filesystem::remove_all(drive.Path(gone));
    testing::internal::CaptureStderr();
    EXPECT_EQ(RestoreCommand(DrivesOf(drive), "", kNoon), 1) << gone;
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("there is no backup in C:\\ZYM\\MENU\\BACKUP"), std::string::npos) << said;
    // Checked for both turns: asking for a restore must not create the menu directory on the way.
    EXPECT_FALSE(std::filesystem::exists(drive.Path("ZYM/MENU"))) << "nothing is made";
  }
}

TEST(MenuCommands, ListAndExportOnADriveWithoutAMenuSayThereIsNoneYet) {
  zymtest::TempDrive drive;
  std::filesystem::remove_all(drive.Path("ZYM"));
  // Both commands only read, and must give the same answer when there is nothing to read.
  for (bool list : {true, false}) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(list ? ListCommand(DrivesOf(drive), false) : ExportCommand(DrivesOf(drive), "-"), 1);
    std::string said = testing::internal::GetCapturedStderr();
    // The message belongs on stderr alone, so output sent to a file or a pipe stays empty. Both
    // captures also have to be ended before the next turn starts new ones.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(said.find("there is no menu in C:\\ZYM\\MENU yet"), std::string::npos) << said;
  }
  EXPECT_FALSE(std::filesystem::exists(drive.Path("ZYM"))) << "nothing is made";
}

TEST(MenuCommands, RefuseInOneLineWhileASessionHoldsTheMenu) {
  zymtest::TempDrive drive;
  reliability::LayDownMenu(drive);
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file, "format = 1\n");
  reliability::MenuFiles before = reliability::Snapshot(drive.Menu(""));
  // The session is played by this same process: the commands must be refused by a lock taken here,
  // not only by one from another program.
  zym::interpreter::MenuLock session;
  // Without the lock truly held, the commands below would run and change the menu, so the test
  // stops here if it fails.
  ASSERT_EQ(zym::interpreter::LockMenu(DrivesOf(drive), &session).state,
            zym::interpreter::MenuLockState::Held);
  for (bool restore : {false, true}) {
    testing::internal::CaptureStderr();
    int status = restore ? RestoreCommand(DrivesOf(drive), "", kNoon)
                         : ImportCommand(DrivesOf(drive), file, kNoon);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, zym::interpreter::kMenuInUseStatus);
    // Counting the line ends checks that the refusal is a single line with no further message
    // after it.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("is already in use"), std::string::npos) << said;
    EXPECT_NE(said.find("nothing changed"), std::string::npos) << said;
  }
  zym::interpreter::UnlockMenu(&session);
  EXPECT_EQ(reliability::Snapshot(drive.Menu("")).bytes, before.bytes);
}

// Links that lead out of the drive are never followed: a menu file that is
// one reads as missing, a backup folder that is one is refused.
TEST(MenuCommands, NoLinkLeadsOutOfTheDrive) {
  zymtest::TempDrive drive, outside;
  reliability::LayDownMenu(drive);
  // A well-formed record, so that an export which followed the link would show a last_group.
  // Damaged bytes could be left out for another reason and prove nothing.
  zymtest::WriteBytes(outside.Path("secret"), Record(zym::kLastGroupRecordLength, " 7"));
  // The real file has to go first, because a link cannot be created over an existing name.
  std::filesystem::remove(drive.Menu("Memory.zym"));
  std::filesystem::create_symlink(outside.Path("secret"), drive.Menu("Memory.zym"));
  std::string text = Exported(drive);
  EXPECT_EQ(text.find("last_group"), std::string::npos) << text;

  // Now the whole BACKUP folder leads outside. The import cannot keep the old menu there, so it
  // must stop with the status for a failed file operation instead of going on without a backup.
  std::filesystem::create_directory_symlink(outside.root, drive.Menu("BACKUP"));
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file, "format = 1\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(ImportCommand(DrivesOf(drive), file, kNoon), zym::menutext::kIoFailureStatus);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot back up"), std::string::npos);
  std::vector<std::string> there;
  for (const auto& e : std::filesystem::directory_iterator(outside.root))
    there.push_back(e.path().filename().string());
  std::sort(there.begin(), there.end());
  // ZYM is the folder the temporary drive comes with, and secret is the file written above; upper
  // case sorts first. A third name would mean that a backup had gone through the link.
  EXPECT_EQ(there, (std::vector<std::string>{"ZYM", "secret"})) << "nothing written outside";
  EXPECT_EQ(zymtest::ReadBytes(outside.Path("secret")), Record(zym::kLastGroupRecordLength, " 7"));
}

// One notice names every password written in clear, in line order.
TEST(MenuCommands, ClearPasswordsAreHashedWithOneNotice) {
  zymtest::TempDrive drive;
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file,
                      "format = 1\n[settings]\ndos_password = \"opendoor\"\n"
                      "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\nslot = 1\n"
                      "in_use = true\ndrive = \"C:\"\npassword = \"Secret\"\n");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  ASSERT_EQ(ImportCommand(DrivesOf(drive), file, kNoon), 0);
  testing::internal::GetCapturedStdout();
  std::string said = testing::internal::GetCapturedStderr();
  // Compared as a whole, so a second notice, or one for each password, would fail.
  EXPECT_EQ(said, "zymmenu: note: " + file + ":3:16 and " + file +
                      ":11:12 hold passwords in "
                      "clear; the menu keeps only their digests, and you may want to remove the "
                      "passwords from the file\n");
  std::string dos = zymtest::ReadRecord(drive.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength, 8);
  // Passwords are put in upper case before the digest is made: "opendoor" counts as "OPENDOOR",
  // which already fills the 8 characters.
  EXPECT_EQ(dos, zym::PasswordDigest("OPENDOOR"));
  std::string program =
      zymtest::ReadRecord(drive.Menu("ZYMMENU.MN2"), zym::kGroupFileRecordLength, 1);
  // A shorter password is also padded with spaces to 8, so "Secret" becomes "SECRET" and two
  // spaces. Without the padding the digest would differ.
  EXPECT_EQ(zym::FieldText(program, zym::kPasswordField), zym::PasswordDigest("SECRET  "));
  // Looks through each file the menu has; a file that is not there counts as empty.
  for (const auto& bytes : ReadDrive(drive).files)
    EXPECT_EQ(bytes.value_or("").find("Secret"), std::string::npos);
}

// A key of the file quoted in an error, and the file's own name, reach the
// terminal as glyphs: no text file can retitle or clear the terminal.
TEST(MenuCommands, ImportErrorsShowControlCharactersAsGlyphs) {
  zymtest::TempDrive drive;
  std::string file = drive.Path("menu\x1b[2J.toml");
  // The doubled backslashes leave the escapes to the TOML parser, so the source file is plain text
  // while the key it yields holds a real escape and a bell character.
  zymtest::WriteBytes(file, "format = 1\n[settings]\n\"\\u001b]0;owned\\u0007\" = 1\n");
  testing::internal::CaptureStderr();
  EXPECT_NE(ImportCommand(DrivesOf(drive), file, kNoon), 0);
  std::string said = testing::internal::GetCapturedStderr();
  // No raw escape or bell may be left anywhere in the output, whether it came from the key or from
  // the file's name.
  EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
  // Each control character comes out as one printable character of three UTF-8 bytes, and the text
  // around it stays as written.
  EXPECT_NE(said.find("unknown key \"\xE2\x86\x90]0;owned\xE2\x80\xA2\" in [settings]"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("menu\xE2\x86\x90[2J.toml"), std::string::npos) << said;
}

// ZYM and zym both on C: (a copy tool lower-cased one): the import writes
// the tree the launcher reads, whichever way either spells the path.
TEST(MenuCommands, ImportWritesTheTreeTheLauncherReads) {
  zymtest::TempDrive from, drive;
  reliability::LayDownMenu(from);
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file, Exported(from));
  // Written straight from the root, so that the lower-case spelling is kept. The test needs a host
  // file system that tells ZYM from zym; elsewhere both would be one folder.
  std::filesystem::create_directories(drive.root + "/zym/menu");
  zymtest::WriteBytes(drive.root + "/zym/menu/ZYMMENU.DAT", "the other tree");
  testing::internal::CaptureStdout();
  ASSERT_EQ(ImportCommand(DrivesOf(drive), file, kNoon), 0);
  testing::internal::GetCapturedStdout();
  machine::DosResolvedPath read;
  // Resolves the group directory's path over the same drive table and checks which of the two
  // trees it leads to; the import must have written into that one.
  ASSERT_EQ(machine::DosResolveFile(DrivesOf(drive), zym::kGroupDirectoryPath, &read), 0);
  EXPECT_EQ(read.hostPath, drive.Menu("ZYMMENU.DAT"));
  EXPECT_EQ(ReadDrive(drive).files, ReadDrive(from).files);
  // The other tree must keep its bytes: writing to both would satisfy the checks above as well.
  EXPECT_EQ(zymtest::ReadBytes(drive.root + "/zym/menu/ZYMMENU.DAT"), "the other tree");
}

TEST(MenuCommands, ListShowsProgramsAlignedInSlotOrderOrByCount) {
  zymtest::TempDrive drive;
  std::string file = drive.Path("menu.toml");
  // Of the five programs' worth of conditions, only slots 1 and 3 of group 2 may be listed. Slot 4
  // is not in use, and group 5 is not in use although its program is; keep_programs is what lets
  // the import accept a program there.
  zymtest::WriteBytes(
      file,
      "format = 1\n[[group]]\nslot = 2\nname = \"Jeux vid\u00e9o\"\nin_use = true\n"
      "[[group.program]]\nslot = 1\ntitle = \"T\u00e9tris\"\nin_use = true\n"
      "drive = \"C:\"\nlast_launch = \"12-23-2026\"\ncount = 7\n"
      "password_digest = \"0102030405060708\"\n"
      "[[group.program]]\nslot = 3\ntitle = \"Doom\"\nin_use = true\ndrive = \"D:\"\n"
      "count = 12\n"
      "[[group.program]]\nslot = 4\ntitle = \"Free\"\nin_use = false\n"
      "[[group]]\nslot = 5\nname = \"Gone\"\nin_use = false\nkeep_programs = true\n"
      "[[group.program]]\nslot = 1\ntitle = \"Hidden\"\nin_use = true\ndrive = \"C:\"\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(ImportCommand(DrivesOf(drive), file, kNoon), 0);
  testing::internal::GetCapturedStdout();
  // An accented letter takes two bytes in UTF-8 but one column, so the padding has to count
  // characters for this row to line up with the next.
  const std::string tetris =
      " 2 Jeux vid\u00e9o              1 T\u00e9tris                 12-23-2026      7\n";
  // The text gives no last_launch for this program, and the list shows that as "never".
  const std::string doom =
      " 2 Jeux vid\u00e9o              3 Doom                   never          12\n";
  testing::internal::CaptureStdout();
  EXPECT_EQ(ListCommand(DrivesOf(drive), false), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), tetris + doom);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ListCommand(DrivesOf(drive), true), 0);
  // By count the highest comes first, so 12 stands before 7. In slot order it is the other way
  // round, so the two results cannot be mistaken for each other.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doom + tetris);
}

}  // namespace
}  // namespace menutext_test
