// The DOS file layer: path names resolved inside the drive directories,
// whole-record reads and writes, text files that replace the old content
// only when closed, and host errors as run-time codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/DosDirectory.h"
#include "dos/DosFiles.h"
#include "dos/DosPath.h"
#include "platform/Machine.h"
#include "tests/support/ZymTest.h"

namespace {

namespace fs = std::filesystem;
using machine::DosDriveTable;
using machine::DosFileTable;
using machine::FileHandle;

// Drive C: is a temporary directory holding zym/Menu (lower and mixed
// case on the host), with C:\ZYM\MENU current; D: is absent.
struct FileLayer : ::testing::Test {
  zymtest::TempDrive c;
  DosDriveTable drives;
  DosFileTable files;

  // The current directory is kept as ZYM, MENU while the host spells it zym/Menu, so a relative
  // name such as ZYMMENU.DAT already depends on the search that ignores case.
  void SetUp() override {
    // An upper-case ZYM left beside zym would come first in byte order ('Z' is 0x5A, 'z' is 0x7A)
    // and would be the one resolved, so it has to go before the mixed-case tree is made.
    fs::remove_all(c.root + "/ZYM");
    fs::create_directories(c.root + "/zym/Menu");
    fs::create_directories(c.root + "/games");
    zymtest::WriteBytes(c.root + "/zym/Menu/zymmenu.dat", "old");
    drives.drives[machine::kDriveC].present = true;
    drives.drives[machine::kDriveC].hostRoot = c.root;
    drives.drives[machine::kDriveC].currentDir = {"ZYM", "MENU"};
    drives.current = machine::kDriveC;
  }
  // Tests such as WrongKindOfHandleIsRefused end with handles still open. TearDown also runs after
  // a failed ASSERT, and before the fixture's members are destroyed.
  void TearDown() override { machine::DosFilesCloseAll(&files); }

  // Returns the run-time code. On failure the host name is set to an empty string, so a caller
  // that reuses one variable cannot mistake an earlier result for this one.
  int Resolve(const std::string& dosPath, std::string* host = nullptr) {
    machine::DosResolvedPath path;
    int code = machine::DosResolveFile(drives, dosPath, &path);
    if (host != nullptr) *host = code == 0 ? path.hostPath : "";
    return code;
  }
};

// The rows with an error code hold a null host, so host may be read only after code has been found
// to be 0.
struct PathCase {
  const char* dosPath;
  int code;
  const char* host;  // below the drive's root, when code is 0
};

// The last part of a path need not exist. ZYMMENU.DAT takes the host's spelling, zymmenu.dat,
// while ZYMMENU.MN5 matches nothing and keeps the spelling it was asked for. The directories
// before it must exist.
TEST_F(FileLayer, PathsResolveCaseInsensitivelyInsideTheDrive) {
  // Relative rows start from ZYM\MENU: two ".." reach the root and GAMES then finds games, but a
  // third ".." would climb out of the drive and gives path not found. A colon in second place
  // makes a drive letter, so "a:b" names an absent drive, while "ab:c" is a bad name.
  const PathCase cases[] = {
      {"c:\\zym\\menu\\ZYMMENU.DAT", 0, "/zym/Menu/zymmenu.dat"},
      {"C:\\ZYM\\MENU\\ZYMMENU.MN5", 0, "/zym/Menu/ZYMMENU.MN5"},
      {"ZYMMENU.DAT", 0, "/zym/Menu/zymmenu.dat"},
      {"Memory.zym", 0, "/zym/Menu/Memory.zym"},
      {"c:Memory.zym", 0, "/zym/Menu/Memory.zym"},
      {"..\\..\\GAMES\\x.bat", 0, "/games/x.bat"},
      {".\\ZYMMENU.DAT", 0, "/zym/Menu/zymmenu.dat"},
      {"\\zym\\.\\menu\\a", 0, "/zym/Menu/a"},
      {"..\\..\\..\\etc\\passwd", machine::kErrorPathNotFound, nullptr},
      {"C:\\..\\x", machine::kErrorPathNotFound, nullptr},
      {"/etc/passwd", machine::kErrorBadFileName, nullptr},
      {"C:/zym/menu/a", machine::kErrorBadFileName, nullptr},
      {"D:\\x", machine::kErrorPathNotFound, nullptr},
      {"Q:\\x", machine::kErrorPathNotFound, nullptr},
      {"1:\\x", machine::kErrorBadFileName, nullptr},
      {"C:\\NOWHERE\\x", machine::kErrorPathNotFound, nullptr},
      {"C:\\zym\\menu\\zymmenu.dat\\x", machine::kErrorPathNotFound, nullptr},
      {"", machine::kErrorBadFileName, nullptr},
      {"C:", machine::kErrorBadFileName, nullptr},
      {"C:\\ZYM\\MENU\\", machine::kErrorBadFileName, nullptr},
      {"C:\\ZYM\\\\MENU\\a", machine::kErrorBadFileName, nullptr},
      {"C:\\ZYM\\..", machine::kErrorBadFileName, nullptr},
      {"a\x01"
       "b",
       machine::kErrorBadFileName, nullptr},
      {"a\nb", machine::kErrorBadFileName, nullptr},
      {"*.DAT", machine::kErrorBadFileName, nullptr},
      {"a:b", machine::kErrorPathNotFound, nullptr},
      {"ab:c", machine::kErrorBadFileName, nullptr},
      {"\\..", machine::kErrorPathNotFound, nullptr},
  };
  for (const PathCase& p : cases) {
    std::string host;
    EXPECT_EQ(Resolve(p.dosPath, &host), p.code) << p.dosPath;
    if (p.code == 0) {
      EXPECT_EQ(host, c.root + p.host) << p.dosPath;
    }
  }
}

// Two host names that are one DOS name (a copy tool lower-cased one of
// them): every spelling reaches the same one, the first in byte order.
TEST_F(FileLayer, OneHostFileForEachDosNameWhateverTheSpelling) {
  // SetUp has already written zymmenu.dat, so this makes a second host file for the same DOS name.
  // It needs a host file system that tells upper case from lower.
  zymtest::WriteBytes(c.root + "/zym/Menu/ZYMMENU.DAT", "upper");
  zymtest::WriteBytes(c.root + "/zym/Menu/ZymMenu.Cfg", "mixed");
  zymtest::WriteBytes(c.root + "/zym/Menu/zymmenu.cfg", "lower");
  const struct {
    const char* dosPath;
    const char* host;
  } rows[] = {
      {"ZYMMENU.DAT", "/zym/Menu/ZYMMENU.DAT"}, {"zymmenu.dat", "/zym/Menu/ZYMMENU.DAT"},
      {"ZymMenu.Dat", "/zym/Menu/ZYMMENU.DAT"}, {"zymmenu.cfg", "/zym/Menu/ZymMenu.Cfg"},
      {"ZYMMENU.CFG", "/zym/Menu/ZymMenu.Cfg"},
  };
  for (const auto& row : rows) {
    std::string host;
    ASSERT_EQ(Resolve(row.dosPath, &host), 0) << row.dosPath;
    EXPECT_EQ(host, c.root + row.host) << row.dosPath;
  }
  std::vector<std::string> names;
  // Four host files give two names: the listing leaves out the spellings that resolving a path
  // never reaches, so every listed name leads to the file it stands for.
  ASSERT_EQ(machine::DosListDirectory(drives, "C:\\ZYM\\MENU", true, &names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"ZYMMENU.DAT", "ZymMenu.Cfg"}));
}

// Together with SetUp the root now holds GAMES, Games and games. In byte order GAMES comes first,
// but it is a file and is passed over, so Games is taken before games.
TEST_F(FileLayer, OneHostDirectoryForEachDosNameWhateverTheSpelling) {
  fs::create_directories(c.root + "/ZYM/MENU");
  fs::create_directories(c.root + "/Games");
  zymtest::WriteBytes(c.root + "/GAMES", "a file, not the directory");
  const struct {
    const char* dosPath;
    const char* host;
  } rows[] = {
      {"C:\\zym\\menu\\a", "/ZYM/MENU/a"},
      {"C:\\ZYM\\MENU\\a", "/ZYM/MENU/a"},
      {"C:\\Zym\\Menu\\a", "/ZYM/MENU/a"},
      {"C:\\games\\a", "/Games/a"},  // only directories lead on
  };
  for (const auto& row : rows) {
    std::string host;
    ASSERT_EQ(Resolve(row.dosPath, &host), 0) << row.dosPath;
    EXPECT_EQ(host, c.root + row.host) << row.dosPath;
  }
  ASSERT_EQ(machine::DosChangeDirectory(&drives, "C:\\zym\\menu"), 0);
  std::string current;
  ASSERT_EQ(machine::DosResolveCurrentDirectory(drives, &current), 0);
  EXPECT_EQ(current, c.root + "/ZYM/MENU");
  std::vector<std::string> names;
  // The name shows which directory was read: /ZYM holds MENU, whereas /zym would have given Menu.
  ASSERT_EQ(machine::DosListDirectory(drives, "C:\\ZYM", false, &names), 0);
  EXPECT_EQ(names, std::vector<std::string>{"MENU"});
}

// A drive that is present but whose host directory is gone has its own code. An absent drive, as
// D: in the path table, gives path not found instead.
TEST_F(FileLayer, MissingDriveDirectoryIsNotReady) {
  drives.drives[machine::kDriveC].hostRoot = c.root + "/gone";
  EXPECT_EQ(Resolve("C:\\x"), machine::kErrorDiskNotReady);
}

TEST_F(FileLayer, ChangeDirectoryAndDrive) {
  EXPECT_EQ(machine::DosChangeDirectory(&drives, "\\GAMES"), 0);
  std::string host;
  ASSERT_EQ(Resolve("x.exe", &host), 0);
  EXPECT_EQ(host, c.root + "/games/x.exe");
  // A directory may end in a backslash here, although the same ending is a bad name when a file is
  // resolved.
  EXPECT_EQ(machine::DosChangeDirectory(&drives, "\\ZYM\\MENU\\"), 0);
  ASSERT_EQ(Resolve("x", &host), 0);
  EXPECT_EQ(host, c.root + "/zym/Menu/x");
  EXPECT_EQ(machine::DosChangeDirectory(&drives, ".."), 0);
  EXPECT_EQ(machine::DosChangeDirectory(&drives, "\\"), 0);
  // A failed change leaves the current directory as it was: the ".." and "\" above led to the
  // root, and x is still found there afterwards.
  EXPECT_EQ(machine::DosChangeDirectory(&drives, "\\NONE"), machine::kErrorPathNotFound);
  ASSERT_EQ(Resolve("x", &host), 0);
  EXPECT_EQ(host, c.root + "/x");
  EXPECT_FALSE(machine::DosSelectDrive(&drives, 3));
  EXPECT_TRUE(machine::DosSelectDrive(&drives, machine::kDriveC));
}

TEST_F(FileLayer, RecordFileIsCreatedWhenMissingAndReadWritesAtOffsets) {
  FileHandle h = -1;
  ASSERT_EQ(machine::DosFilesOpenRecord(&files, drives, "NEW.DAT", &h), 0);
  const std::uint8_t data[4] = {1, 2, 3, 4};
  // Writing past the end is allowed: 4 bytes at offset 10 make the empty new file 14 bytes long.
  ASSERT_EQ(machine::DosFilesWriteAt(&files, h, 10, data, 4), 0);
  std::uint8_t back[8] = {};
  std::size_t got = 0;
  // Eight bytes are asked for from offset 8 but only 14 - 8 = 6 exist, and got reports that.
  // Offset 10 lands in back[2], which holds the first byte written, and offset 13 in back[5],
  // which holds the last.
  ASSERT_EQ(machine::DosFilesReadAt(&files, h, 8, back, 8, &got), 0);
  EXPECT_EQ(got, 6u);
  EXPECT_EQ(back[2], 1);
  EXPECT_EQ(back[5], 4);
  // Reading wholly past the end is no error: the code stays 0 and only got, now 0, tells that
  // nothing was read.
  ASSERT_EQ(machine::DosFilesReadAt(&files, h, 100, back, 8, &got), 0);
  EXPECT_EQ(got, 0u);
  ASSERT_EQ(machine::DosFilesClose(&files, h), 0);
  EXPECT_EQ(zymtest::ReadBytes(c.root + "/zym/Menu/NEW.DAT").size(), 14u);
  // The first close gave the handle up, so a second one is refused like a handle that was never
  // opened.
  EXPECT_EQ(machine::DosFilesClose(&files, h), machine::kErrorIllegalFunction);
}

TEST_F(FileLayer, TextFileReplacesTheOldContentOnlyAtClose) {
  std::string real = c.root + "/zym/Menu/zymmenu.dat";
  FileHandle h = -1;
  ASSERT_EQ(machine::DosFilesCreateText(&files, drives, "ZYMMENU.DAT", &h), 0);
  ASSERT_EQ(machine::DosFilesWriteText(&files, h, "new\r\n"), 0);
  ASSERT_EQ(machine::DosFilesWriteText(&files, h, "lines\r\n"), 0);
  EXPECT_EQ(zymtest::ReadBytes(real), "old");
  // The open file keeps the name as the caller spelled it, though its content will go to the
  // host's zymmenu.dat.
  EXPECT_EQ(machine::DosFilesFind(files, h)->name, "ZYMMENU.DAT");
  ASSERT_EQ(machine::DosFilesClose(&files, h), 0);
  EXPECT_EQ(zymtest::ReadBytes(real), "new\r\nlines\r\n");
  // A count of one also proves that the close reused the host's spelling and did not make a second
  // file called ZYMMENU.DAT.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(c.root + "/zym/Menu")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST_F(FileLayer, ATemporaryLeftByAKilledWriterGoesWithTheNextScript) {
  // The number of a process that has ended, as a writer killed mid-script.
  pid_t gone = fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // it copied from the test process.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child still holds its process number and would look alive to
  // a check by number.
  waitpid(gone, nullptr, 0);
  std::string dir = c.root + "/zym/Menu/";
  // A temporary is named after the host file it will replace, with the writer's process number
  // behind ".tmp". The second name has the same dead writer but another target, so it must
  // survive.
  std::string stale = dir + ".zymmenu.dat.tmp" + std::to_string(gone) + "-1";
  std::string other = dir + ".other.tmp" + std::to_string(gone) + "-1";
  zymtest::WriteBytes(stale, "half");
  zymtest::WriteBytes(other, "not ours");
  FileHandle h = -1;
  ASSERT_EQ(machine::DosFilesCreateText(&files, drives, "ZYMMENU.DAT", &h), 0);
  ASSERT_EQ(machine::DosFilesClose(&files, h), 0);
  EXPECT_FALSE(zymtest::FileExists(stale));
  EXPECT_TRUE(zymtest::FileExists(other));
}

// Record writes go into the file itself and cannot be taken back, while text waits for a close
// that never comes here.
TEST_F(FileLayer, AbandonDiscardsTextFilesAndKeepsRecordWrites) {
  FileHandle text = -1, record = -1;
  ASSERT_EQ(machine::DosFilesCreateText(&files, drives, "ZYMMENU.DAT", &text), 0);
  ASSERT_EQ(machine::DosFilesWriteText(&files, text, "half"), 0);
  ASSERT_EQ(machine::DosFilesOpenRecord(&files, drives, "R.DAT", &record), 0);
  const std::uint8_t data[2] = {7, 8};
  ASSERT_EQ(machine::DosFilesWriteAt(&files, record, 0, data, 2), 0);
  machine::DosFilesAbandonAll(&files);
  EXPECT_EQ(zymtest::ReadBytes(c.root + "/zym/Menu/zymmenu.dat"), "old");
  EXPECT_EQ(zymtest::ReadBytes(c.root + "/zym/Menu/R.DAT"), "\x07\x08");
  int entries = 0;
  for (const auto& e : fs::directory_iterator(c.root + "/zym/Menu")) {
    (void)e;
    ++entries;
  }
  // The two entries are zymmenu.dat and R.DAT, so the abandoned text file's temporary is gone as
  // well.
  EXPECT_EQ(entries, 2);
}

// Each handle is of one kind: record calls refuse a text handle and text calls a record handle,
// with the same code as a number that was never opened.
TEST_F(FileLayer, WrongKindOfHandleIsRefused) {
  FileHandle text = -1, record = -1;
  ASSERT_EQ(machine::DosFilesCreateText(&files, drives, "T.BAT", &text), 0);
  ASSERT_EQ(machine::DosFilesOpenRecord(&files, drives, "R.DAT", &record), 0);
  std::uint8_t b[1] = {0};
  std::size_t got = 0;
  EXPECT_EQ(machine::DosFilesReadAt(&files, text, 0, b, 1, &got), machine::kErrorIllegalFunction);
  EXPECT_EQ(machine::DosFilesWriteText(&files, record, "x"), machine::kErrorIllegalFunction);
  EXPECT_EQ(machine::DosFilesWriteAt(&files, 99, 0, b, 1), machine::kErrorIllegalFunction);
}

// Opening the same file again takes a new handle each time, so one name is enough to fill the
// table. Once handle 3 is closed it is the only free one, and the next open must return it.
TEST_F(FileLayer, TooManyOpenFiles) {
  FileHandle h = -1;
  for (int i = 0; i < machine::kMaxOpenFiles; ++i)
    ASSERT_EQ(machine::DosFilesOpenRecord(&files, drives, "ZYMMENU.DAT", &h), 0);
  EXPECT_EQ(machine::DosFilesOpenRecord(&files, drives, "ZYMMENU.DAT", &h),
            machine::kErrorTooManyFiles);
  ASSERT_EQ(machine::DosFilesClose(&files, 3), 0);
  EXPECT_EQ(machine::DosFilesOpenRecord(&files, drives, "ZYMMENU.DAT", &h), 0);
  EXPECT_EQ(h, 3);
}

TEST_F(FileLayer, DirectoryInPlaceOfAFileIsAnAccessError) {
  FileHandle h = -1;
  EXPECT_EQ(machine::DosFilesOpenRecord(&files, drives, "\\GAMES", &h),
            machine::kErrorPathFileAccess);
  // The refusal comes when the text file is created, not at the close, where the script's lines
  // would already have been written in vain.
  EXPECT_EQ(machine::DosFilesCreateText(&files, drives, "\\GAMES", &h),
            machine::kErrorPathFileAccess);
}

TEST_F(FileLayer, ReadOnlyFilesAreRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write read-only files";
  std::string real = c.root + "/zym/Menu/zymmenu.dat";
  chmod(real.c_str(), 0444);
  FileHandle h = -1;
  EXPECT_EQ(machine::DosFilesOpenRecord(&files, drives, "ZYMMENU.DAT", &h),
            machine::kErrorPermissionDenied);
  // Replacing a file by a rename needs write permission only on its directory, so the host would
  // not stop it by itself. The read-only mark must be respected at creation all the same.
  EXPECT_EQ(machine::DosFilesCreateText(&files, drives, "ZYMMENU.DAT", &h),
            machine::kErrorPermissionDenied);
  EXPECT_EQ(zymtest::ReadBytes(real), "old");
}

struct ErrnoCase {
  int error;
  int code;
};

// Several host errors share one code: a full disk and a used-up quota are both 61, and too many
// files gives 67 whether the process or the whole system ran out.
TEST(DosErrors, HostErrorsBecomeRunTimeCodes) {
  const ErrnoCase cases[] = {
      {ENOSPC, 61}, {EDQUOT, 61},       {EROFS, 70},  {EACCES, 70}, {EPERM, 70},
      {ENOENT, 53}, {ENOTDIR, 76},      {EMFILE, 67}, {ENFILE, 67}, {EIO, 57},
      {EISDIR, 75}, {ENAMETOOLONG, 64}, {ENOMEM, 7},  {ENXIO, 71},  {EPROTO, 57},
  };
  for (const ErrnoCase& e : cases)
    EXPECT_EQ(machine::DosErrorFromErrno(e.error), e.code) << e.error;
  // With the second argument true, a missing name counts as a missing path: ENOENT gives 76
  // instead of 53.
  EXPECT_EQ(machine::DosErrorFromErrno(ENOENT, true), 76);
}

}  // namespace
