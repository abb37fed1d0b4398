// Which lines name DOS programs, against files on temporary drives.
#include "interpreter/DosProgram.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDrives.h"
#include "interpreter/Drives.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

using testing::MakeDirectory;
using testing::MakeInterpreter;
using testing::TempDrives;
using testing::WriteFile;

const std::string kMz = "MZ\x5b\x00 an executable";

// C:\PROG (the current directory) and C:\UTIL (on the DOS path) hold:
//   X.COM X.EXE X.BAT   all three kinds under one name
//   Y.EXE Y.BAT         an .EXE with DOS's signature
//   Z.EXE Z.BAT         an .EXE without it
//   FAKE.EXE            no signature, nothing else of the name
//   zm.exe              the other signature, in lower case
//   ls.com              a name the host has as a command too
//   ONLY.COM (C:\UTIL)  found only along the DOS path
//   X.COM (C:\UTIL)     the same name as in the current directory
//   DIR.COM/            a directory, not a file
//   README.TXT          not a program
//   OUT.COM             a link out of the drive
struct Drive {
  TempDrives drives;
  Interpreter in = MakeInterpreter(drives);
  Drive() {
    std::string prog = drives.c + "/PROG", util = drives.c + "/UTIL";
    MakeDirectory(prog);
    MakeDirectory(util);
    for (const char* name : {"X.COM", "X.BAT", "Y.BAT", "Z.BAT", "ls.com", "README.TXT"})
      WriteFile(prog + "/" + name, "\xb4\x4c\xcd\x21");
    for (const char* name : {"X.EXE", "Y.EXE"}) WriteFile(prog + "/" + name, kMz);
    WriteFile(prog + "/zm.exe", "ZM and the rest");
    WriteFile(prog + "/Z.EXE", "#!/bin/sh\n");
    WriteFile(prog + "/FAKE.EXE", "#!/bin/sh\n");
    MakeDirectory(prog + "/DIR.COM");
    WriteFile(drives.root + "/OUTSIDE.COM", "\xcd\x20");
    EXPECT_EQ(symlink((drives.root + "/OUTSIDE.COM").c_str(), (prog + "/OUT.COM").c_str()), 0);
    WriteFile(util + "/ONLY.COM", "\xcd\x20");
    WriteFile(util + "/X.COM", "\xcd\x20");
    EXPECT_EQ(DosChangeDirectory(&in.drives, "C:\\PROG"), machine::kOk);
  }
};

struct Case {
  std::string line;
  std::string dosPath;  // "" when the line names no DOS program
  DosProgramKind kind;
  std::string tail;
};

TEST(FindDosProgram, FollowsDosLookupOrderInTheCurrentDirectoryThenTheDosPath) {
  Drive drive;
  const std::vector<std::string> searchPath{"C:\\UTIL"};
  const Case cases[] = {
      {"X", "C:\\PROG\\X.COM", DosProgramKind::Com, ""},
      {"X.EXE", "C:\\PROG\\X.EXE", DosProgramKind::Exe, ""},
      {"x.bat", "C:\\PROG\\X.BAT", DosProgramKind::Batch, ""},
      {"Y", "C:\\PROG\\Y.EXE", DosProgramKind::Exe, ""},
      {"Z", "C:\\PROG\\Z.BAT", DosProgramKind::Batch, ""},
      {"zm", "C:\\PROG\\zm.exe", DosProgramKind::Exe, ""},
      {"FAKE.EXE", "", DosProgramKind::Com, ""},
      {"FAKE", "", DosProgramKind::Com, ""},
      {"ls -l", "C:\\PROG\\ls.com", DosProgramKind::Com, " -l"},
      {"ONLY", "C:\\UTIL\\ONLY.COM", DosProgramKind::Com, ""},
      {"\\UTIL\\X", "C:\\UTIL\\X.COM", DosProgramKind::Com, ""},
      {"..\\UTIL\\ONLY.COM", "C:\\UTIL\\ONLY.COM", DosProgramKind::Com, ""},
      {"C:ONLY", "", DosProgramKind::Com, ""},  // a drive given: not along the path
      {"\\PROG\\ONLY", "", DosProgramKind::Com, ""},
      {"DIR", "", DosProgramKind::Com, ""},
      {"README.TXT", "", DosProgramKind::Com, ""},
      {"README", "", DosProgramKind::Com, ""},
      {"OUT", "", DosProgramKind::Com, ""},
      {"NOWHERE arguments", "", DosProgramKind::Com, ""},
      {"D:X", "", DosProgramKind::Com, ""},
      {"X  Hello  /X /y:z", "C:\\PROG\\X.COM", DosProgramKind::Com, "  Hello  /X /y:z"},
      {"X/R", "C:\\PROG\\X.COM", DosProgramKind::Com, "/R"},
      {"X>NUL", "C:\\PROG\\X.COM", DosProgramKind::Com, ">NUL"},
  };
  for (const Case& c : cases) {
    DosProgram p = FindDosProgram(drive.in.drives, c.line, searchPath);
    EXPECT_EQ(p.found, !c.dosPath.empty()) << c.line;
    if (!p.found) continue;
    EXPECT_EQ(p.dosPath, c.dosPath) << c.line;
    EXPECT_EQ(p.kind, c.kind) << c.line;
    EXPECT_EQ(p.tail, c.tail) << c.line;
  }
}

TEST(FindDosProgram, WithoutADosPathOnlyTheCurrentDirectoryCounts) {
  Drive drive;
  EXPECT_FALSE(FindDosProgram(drive.in.drives, "ONLY", {}).found);
  // An entry on a drive the machine has not is passed over.
  EXPECT_EQ(FindDosProgram(drive.in.drives, "ONLY", {"E:\\", "C:\\UTIL"}).dosPath,
            "C:\\UTIL\\ONLY.COM");
}

TEST(SplitDosSearchPath, TakesTheEntriesInOrder) {
  EXPECT_EQ(SplitDosSearchPath("C:\\DOS;C:\\UTIL"),
            (std::vector<std::string>{"C:\\DOS", "C:\\UTIL"}));
  EXPECT_EQ(SplitDosSearchPath(" C:\\DOS ;;D:\\; "), (std::vector<std::string>{"C:\\DOS", "D:\\"}));
  EXPECT_TRUE(SplitDosSearchPath("").empty());
}

}  // namespace
}  // namespace zym::interpreter
