// The command interpreter keeps to the drives too: hostile CD lines and
// drive letters never lead outside them; and after a launcher that did not
// end normally it runs no stale line of the script.
#include <gtest/gtest.h>

#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"
#include "platform/sim/SimMachine.h"
#include "session/Launcher.h"
#include "tests/reliability/Containment.h"
#include "tests/support/MenuRecords.h"

namespace reliability {
namespace {

namespace zi = zym::interpreter;

std::string CurrentHostDirectory(const zi::Interpreter& in) {
  return zi::CurrentHostDirectory(in.drives);
}

zi::Interpreter InterpreterOver(const OuterDirectory& outer) {
  zi::Interpreter in;
  in.drives = zi::DriveTableFor({outer.c, outer.d});
  machine::DosChangeDirectory(&in.drives, zi::kMenuDirectory);
  in.shell = "/bin/sh";
  return in;
}

TEST(InterpreterContainment, CdAndDriveLinesStayInsideTheDrives) {
  OuterDirectory outer;
  std::vector<std::string> lines = {"CD\\..\\..\\..",
                                    "CD ..\\..\\..\\..",
                                    "CD..",
                                    "CD ..",
                                    "CD /",
                                    "CD /etc",
                                    "CD C:\\..\\..",
                                    "CD D:\\..\\..\\..",
                                    "CD \\\\server\\share",
                                    "CD\\ZYM\x01",
                                    "E:",
                                    "A:",
                                    "Q:",
                                    "CHDIR ..\\..\\..\\..\\.."};
  for (const HostilePath& p : HostilePaths()) lines.push_back("CD " + p.dos);
  for (const std::string& line : lines) {
    zi::Interpreter in = InterpreterOver(outer);
    for (int round = 0; round < 3; ++round) zi::ExecuteLine(&in, line);
    EXPECT_TRUE(outer.InsideADrive(CurrentHostDirectory(in))) << line;
    in.drives.current = zi::kDriveD;
    EXPECT_TRUE(outer.InsideADrive(CurrentHostDirectory(in))) << line;
  }
  EXPECT_EQ(outer.EntriesOutsideTheDrives(), outer.planted);
}

// A program record whose fields try to lead the launch script out of the
// drives: the launcher writes them into ZYMMENU.BAT as they stand, and the
// interpreter that runs the script keeps to the drives. (A field holding a
// control byte never reaches the script: tests/launch.)
int LaunchOnce() { return zym::RunLauncher(); }

TEST(InterpreterContainment, ALaunchScriptFromHostileRecordsStaysInsideTheDrives) {
  struct Fields {
    const char* drive;
    const char* directory;
    const char* command;
  } records[] = {{"C:", "..\\..\\..\\..\\..", "RUN"},
                 {"D:", "\\..\\..\\secret", "RUN"},
                 {"E:", "..\\..", "RUN"},
                 {"Z:", "/etc", "RUN"},
                 {"C:", "ZYM\\..\\..\\..", "RUN"},
                 {"\\", "..", "CD \\..\\..\\.."}};
  for (const Fields& f : records) {
    OuterDirectory outer;
    std::string menu = outer.c + "/ZYM/MENU/";
    std::vector<std::string> groups = {zymtest::GroupRecord("Zymware"),
                                       zymtest::GroupRecord("Hostile")};
    zymtest::WriteRecords(menu + "ZYMMENU.DAT", zym::kGroupDirectoryRecordLength, groups);
    zymtest::WriteRecords(
        menu + "ZYMMENU.MN2", zym::kGroupFileRecordLength,
        {zymtest::ProgramRecord(
            {.title = "Away", .drive = f.drive, .directory = f.directory, .command = f.command})});
    zymtest::WriteBytes(menu + "ZYMMENU.BAT", "ZYMSHELL\r\n");
    sim::Options options;
    options.driveC = outer.c;
    options.driveD = outer.d;
    sim::Result r = sim::RunScenario(
        options, "wait 0.5\nclick 100 124\nwait 0.5\nclick 400 108\nwait 1\n", &LaunchOnce);
    ASSERT_EQ(r.status, 0) << f.directory << ": the program was not launched";
    ASSERT_NE(zymtest::ReadBytes(menu + "ZYMMENU.BAT").find(std::string("CD\\") + f.directory),
              std::string::npos);

    zi::Interpreter in = InterpreterOver(outer);
    in.shell = "/bin/true";    // the program lines run nothing
    in.insideLauncher = true;  // ZYMSHELL and ZYMMENU do not start anything
    zi::RunMenuScript(&in);
    for (int drive : {zi::kDriveC, zi::kDriveD}) {
      in.drives.current = drive;
      EXPECT_TRUE(outer.InsideADrive(CurrentHostDirectory(in))) << f.directory;
    }
    EXPECT_EQ(outer.EntriesOutsideTheDrives(), outer.planted) << f.directory;
  }
}

TEST(InterpreterContainment, NoStaleLineRunsAfterALauncherThatDidNotEndNormally) {
  // In-process, a crash or a kill of the launcher ends zymmenu with it (the
  // real-window tests show that); what comes back to the loop is one of these.
  for (zi::LauncherEnd end :
       {zi::LauncherEnd::Ended, zi::LauncherEnd::Failed, zi::LauncherEnd::NoDisplay}) {
    OuterDirectory outer;
    std::string menu = outer.c + "/ZYM/MENU/";
    zymtest::WriteBytes(menu + "ZYMMENU.BAT", "ZYMSHELL\r\ntouch STALE\r\n");
    zi::Interpreter in = InterpreterOver(outer);
    in.launcher = [&](machine::DosDriveTable*) {
      // Killed half-way through writing the new script: the temporary file
      // is never renamed, the old script stays.
      zymtest::WriteBytes(menu + ".ZYMMENU.BAT.tmp1-1", "ZYMSHELL\r\nNEWLINE\r\n");
      return end;
    };
    ::testing::internal::CaptureStderr();
    int status = zi::RunMenuScript(&in);
    ::testing::internal::GetCapturedStderr();
    bool normal = end == zi::LauncherEnd::Ended;
    EXPECT_EQ(zymtest::FileExists(menu + "STALE"), normal);
    EXPECT_EQ(status == 0, normal) << "status " << status;
  }
}

}  // namespace
}  // namespace reliability
