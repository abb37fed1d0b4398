// Symbolic links inside a drive never lead an open, a create or a rename
// out of it: the kernel's resolution beneath the drive's root (openat2),
// the walk that stands in for it on kernels without, and the simulated
// machine's files as the launcher calls them. Links that stay inside the
// drive work.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "dos/Beneath.h"
#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"
#include "tests/reliability/Containment.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Drive C: with links that stay inside and links that lead out.
struct LinkedDrive {
  OuterDirectory outer;
  std::string menu = outer.c + "/ZYM/MENU";
  LinkedDrive() {
    zymtest::WriteBytes(outer.c + "/ZYM/INNER.DAT", "inner");
    fs::create_directories(outer.c + "/REAL/DIR");
    fs::create_symlink("../../../secret", menu + "/ZYMMENU.MN2");    // out, relative
    fs::create_symlink(outer.secret, menu + "/Memory.zym");          // out, absolute
    fs::create_symlink("../../../MADE", menu + "/ZYMMENU.MN3");      // out, dangling
    fs::create_symlink("../../../MADE.BAT", menu + "/ZYMMENU.BAT");  // out, dangling
    fs::create_symlink("../INNER.DAT", menu + "/INSIDE.DAT");        // in
    fs::create_symlink("../NEW.DAT", menu + "/DANGLING.DAT");        // in, dangling
    fs::create_symlink("..", outer.c + "/OUT");                      // a directory out
    fs::create_symlink("REAL/DIR", outer.c + "/GAMES");              // a directory in
    fs::create_symlink("LOOP", outer.c + "/LOOP");
    outer.planted = outer.EntriesOutsideTheDrives();
  }
};

struct Case {
  const char* path;  // below the drive's root
  int flags;
  int error;  // 0: opens
};

const Case kCases[] = {
    {"ZYM/MENU/INSIDE.DAT", O_RDWR, 0},
    {"ZYM/MENU/DANGLING.DAT", O_RDWR | O_CREAT, 0},
    {"GAMES", O_RDONLY | O_DIRECTORY, 0},
    {"GAMES/../DIR/..", O_RDONLY | O_DIRECTORY, 0},
    {"ZYM/../ZYM/MENU", O_RDONLY | O_DIRECTORY, 0},
    {"ZYM/MENU/ZYMMENU.MN2", O_RDWR, EXDEV},
    {"ZYM/MENU/Memory.zym", O_RDWR, EXDEV},
    {"ZYM/MENU/ZYMMENU.MN3", O_RDWR | O_CREAT, EXDEV},
    {"OUT/secret", O_RDONLY, EXDEV},
    {"OUT", O_RDONLY | O_DIRECTORY, EXDEV},
    {"..", O_RDONLY | O_DIRECTORY, EXDEV},
    {"ZYM/../../secret", O_RDONLY, EXDEV},
    {"LOOP", O_RDONLY, ELOOP},
};

TEST(LinkContainment, OpenatTwoAndTheWalkAgreeOnEveryLink) {
  for (auto open : {&machine::OpenBeneath, &machine::OpenBeneathByWalk}) {
    LinkedDrive drive;
    int root = ::open(drive.outer.c.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(root, 0);
    for (const Case& c : kCases) {
      errno = 0;
      int fd = open(root, c.path, c.flags | O_CLOEXEC, 0600);
      bool walk = open == &machine::OpenBeneathByWalk;
      if (c.error == 0) {
        EXPECT_GE(fd, 0) << c.path << (walk ? " (walk)" : "") << ": " << std::strerror(errno);
      } else {
        EXPECT_LT(fd, 0) << c.path << (walk ? " (walk)" : "");
        EXPECT_EQ(errno, c.error) << c.path << (walk ? " (walk)" : "");
      }
      if (fd >= 0) close(fd);
    }
    close(root);
    EXPECT_TRUE(zymtest::FileExists(drive.outer.c + "/ZYM/NEW.DAT"));
    EXPECT_EQ(drive.outer.EntriesOutsideTheDrives(), drive.outer.planted);
  }
}

// What the launcher asks of the files through the links: each record file
// opened and written, the script created and written.
int LauncherFollowingTheLinks() {
  const std::uint8_t record[4] = {2, 0, 'H', 'I'};
  const char* const kRecordFiles[] = {"ZYMMENU.MN2", "Memory.zym",      "ZYMMENU.MN3",
                                      "INSIDE.DAT",  "C:\\OUT\\secret", "C:\\GAMES\\X.DAT"};
  for (const char* name : kRecordFiles) {
    machine::FileHandle handle = -1;
    int code = machine::DosOpenRecordFile(name, &handle);
    std::string expect = std::string(name) + " " + std::to_string(code);
    machine::VideoPrint(expect);
    machine::VideoNewLine();
    if (code == machine::kOk) {
      machine::DosWriteAt(handle, 0, record, sizeof record);
      machine::DosCloseFile(handle);
    }
  }
  machine::FileHandle script = -1;
  if (machine::DosCreateTextFile("ZYMMENU.BAT", &script) == machine::kOk) {
    machine::DosWriteText(script, "ZYMSHELL\r\n");
    machine::DosCloseFile(script);
  }
  machine::DosEndProgram();
  return 0;
}

TEST(LinkContainment, TheLaunchersFilesNeverLeaveTheDriveThroughALink) {
  LinkedDrive drive;
  sim::Options options;
  options.driveC = drive.outer.c;
  options.driveD = drive.outer.d;
  sim::Result r = sim::RunScenario(options, "wait 1\n", &LauncherFollowingTheLinks);
  ASSERT_EQ(r.status, 0) << r.error;
  // A link out is the missing file (53) or, for a directory, the missing
  // path (76); links inside work.
  const std::vector<std::string> expected = {"ZYMMENU.MN2 53",     "Memory.zym 53",
                                             "ZYMMENU.MN3 53",     "INSIDE.DAT 0",
                                             "C:\\OUT\\secret 76", "C:\\GAMES\\X.DAT 0"};
  std::vector<std::string> printed(r.console.begin(), r.console.end());
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(zymtest::ReadBytes(drive.outer.secret), kSecret);
  EXPECT_EQ(drive.outer.EntriesOutsideTheDrives(), drive.outer.planted);
  EXPECT_EQ(zymtest::ReadBytes(drive.outer.c + "/ZYM/INNER.DAT").substr(0, 4),
            std::string("\x02\0HI", 4));
  EXPECT_TRUE(zymtest::FileExists(drive.outer.c + "/REAL/DIR/X.DAT"));
  // The script's link is replaced by the script, not written through.
  EXPECT_FALSE(fs::is_symlink(drive.menu + "/ZYMMENU.BAT"));
  EXPECT_EQ(zymtest::ReadBytes(drive.menu + "/ZYMMENU.BAT"), "ZYMSHELL\r\n");
}

}  // namespace
}  // namespace reliability
