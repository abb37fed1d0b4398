// Export then import gives back every record file byte for byte: for
// menus the launcher wrote on the simulated machine, for a table of menus
// at the edges, and for random runs of the launcher's writers.
#include <gtest/gtest.h>

#include <functional>

#include "files/MenuFiles.h"
#include "input/PasswordForm.h"
#include "menutext/MenuExport.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/Sessions.h"

namespace menutext_test {
namespace {

using namespace zym::menutext;

void ExpectSameFiles(const MenuImage& expected, const MenuImage& got, const std::string& what) {
  for (int i = 0; i < kMenuFileCount; ++i) {
    EXPECT_EQ(expected.files[i].has_value(), got.files[i].has_value())
        << what << ": " << MenuFileName(i);
    if (expected.files[i] && got.files[i]) {
      EXPECT_EQ(*expected.files[i], *got.files[i]) << what << ": " << MenuFileName(i);
    }
  }
}

MenuImage ReadDriveAfterLayDown() {
  zymtest::TempDrive c;
  reliability::LayDownMenu(c);
  return ReadDrive(c);
}

// Every way the launcher writes its files, run for real: the round trip of
// what each session leaves.
TEST(RoundTrip, GivesBackWhatEveryLauncherSessionWrote) {
  std::vector<reliability::Session> sessions = reliability::AllSessions();
  for (const reliability::Session& s : reliability::LongSessions()) sessions.push_back(s);
  for (const reliability::Session& session : sessions) {
    zymtest::TempDrive c;
    reliability::LayDownMenu(c);
    zymtest::Run(c, session.script.Text());
    MenuImage written = ReadDrive(c);
    EXPECT_NE(written.files, ReadDriveAfterLayDown().files) << session.name << " changed nothing";
    ExpectSameFiles(written, RoundTrip(written), session.name);
  }
}

struct MenuCase {
  const char* name;
  std::function<MenuImage()> build;
  // What comes back when it is not the same (passwords in clear).
  std::function<MenuImage()> expected;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

MenuImage FullMenu() {
  MenuImage image = InstalledMenu();
  std::string directory;
  for (int g = 1; g <= 15; ++g) {
    directory += Record(50, GroupText("Group " + std::to_string(g), true));
    std::string file;
    for (int p = 1; p <= 15; ++p) {
      std::string text = AddedProgram("Program " + std::to_string(g) + "." + std::to_string(p),
                                      p % 2 ? "C:" : "D:", "APPS\\P" + std::to_string(p),
                                      "RUN" + std::to_string(p) + ".EXE",
                                      p % 3 ? zym::kNoPassword : zym::PasswordDigest("PASS" + std::to_string(p)));
      for (int launch = 0; launch < p % 4; ++launch) text = Launched(text, "12-23-2026");
      file += Record(125, text);
    }
    image.files[GroupFileIndex(g)] = file;
  }
  image.files[kDirectoryFile] = directory;
  image.files[kLastGroupFile] = Record(10, " 12");
  return image;
}

MenuImage AccentedMenu() {
  MenuImage image = InstalledMenu();
  std::string directory = *image.files[kDirectoryFile];
  directory.replace(50, 50, Record(50, GroupText("Jeux vid\x82o \x85 l'\x82t\x82", true)));
  image.files[kDirectoryFile] = directory;
  image.files[GroupFileIndex(2)] =
      Record(125, AddedProgram("Gr\x81n \x9A\x84\x94 \xE1", "C:", "SPI\x90LE", "D\x90MO.EXE",
                               zym::kNoPassword)) +
      Record(125, Launched(AddedProgram("  leading blanks", "D:", "A", "B", zym::kNoPassword),
                           "02-29-2024"));
  return image;
}

// Records no writer of the launcher makes: each comes back through its raw
// bytes.
MenuImage DamagedMenu() {
  MenuImage image = InstalledMenu();
  std::string directory = *image.files[kDirectoryFile];
  directory.replace(50, 2, "\xFF\xFF");                            // length word too large
  directory.replace(100, 50, Record(50, GroupText("Flag 7", true).replace(21, 1, "7")));
  directory.replace(150, 50, std::string(50, '\0'));               // an empty record
  directory.replace(200, 50, Record(50, "short"));
  directory.resize(14 * 50 + 20);                                  // a cut last record
  image.files[kDirectoryFile] = directory;
  std::string added = AddedProgram("Odd", "C:", "DIR", "RUN.EXE", zym::kNoPassword);
  image.files[GroupFileIndex(2)] =
      Record(125, std::string("Ze\0ro", 5) + added.substr(5)) +     // a zero byte in the title
      Record(125, added.substr(0, 85) + "abc") +                   // a count that is no number
      Record(125, added.substr(0, 30)) +                           // too short for its fields
      Record(125, AddedProgram("Line", "C:", "A\nB", "RUN", zym::kNoPassword)) +  // control byte
      Record(125, Deleted(Launched(added, "01-02-2003"))) +        // what a deletion leaves
      Record(125, AddedProgram("Drive", "E:", "X", "Y", zym::kNoPassword)) +
      std::string(125, '\0') +                                     // a hole
      Record(125, added).substr(0, 60);                            // the file cut short
  image.files[GroupFileIndex(5)] = std::string();                  // an empty file
  image.files[GroupFileIndex(9)] = Record(125, added);             // a deleted group's file
  std::string settings = *image.files[kSettingsFile];
  settings.replace(30 * 1, 30, Record(30, "on"));                  // a value no toggle writes
  settings.replace(0, 30, Record(30, "first"));                    // record 1 is never written
  settings.resize(30 * 7 + 3);
  image.files[kSettingsFile] = settings;
  image.files[kLastGroupFile] = Record(10, " 99");
  return image;
}

// A guarded program and settings passwords, stored as given.
MenuImage GuardedMenu(const std::string& programSlot, const std::string& dosPassword,
                      const std::string& configPassword) {
  MenuImage image = InstalledMenu();
  image.files[GroupFileIndex(1)] =
      Record(125, AddedProgram("Guarded", "C:", "BIN", "RUN.EXE", programSlot));
  std::string settings = *image.files[kSettingsFile];
  settings.replace(30 * 7, 30, Record(30, dosPassword));
  settings.replace(30 * 8, 30, Record(30, configPassword));
  image.files[kSettingsFile] = settings;
  return image;
}

MenuImage DigestPasswords() {
  return GuardedMenu(zym::PasswordDigest("SECRET12"), zym::PasswordDigest("OPENDOOR"),
                     zym::PasswordDigest("        "));
}

// Clear forms, as a file written before passwords were hashed holds them.
MenuImage ClearPasswords() { return GuardedMenu("Secret12", "OPENDOOR", ""); }

MenuImage ClearPasswordsAsDigests() {
  return GuardedMenu(zym::PasswordDigest("SECRET12"), zym::PasswordDigest("OPENDOOR"), "");
}

class RoundTripTable : public testing::TestWithParam<MenuCase> {};

TEST_P(RoundTripTable, GivesBackTheSameFiles) {
  const MenuCase& c = GetParam();
  MenuImage image = c.build();
  ExpectSameFiles(c.expected ? c.expected() : image, RoundTrip(image), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, RoundTripTable,
    testing::Values(MenuCase{"NoFilesAtAll", [] { return MenuImage{}; }, [] {
                               // A missing directory or settings file comes back empty.
                               MenuImage empty;
                               empty.files[kDirectoryFile] = "";
                               empty.files[kSettingsFile] = "";
                               return empty;
                             }},
                    MenuCase{"FirstStart", InstalledMenu, nullptr},
                    MenuCase{"Full225Programs", FullMenu, nullptr},
                    MenuCase{"AccentedNames", AccentedMenu, nullptr},
                    MenuCase{"DamagedRecords", DamagedMenu, nullptr},
                    MenuCase{"PasswordDigests", DigestPasswords, nullptr},
                    MenuCase{"PasswordsInClear", ClearPasswords, ClearPasswordsAsDigests}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST(RoundTrip, NeverWritesAPasswordInClear) {
  std::string text = ExportMenu(ClearPasswords());
  EXPECT_EQ(text.find("Secret12"), std::string::npos) << text;
  EXPECT_EQ(text.find("OPENDOOR"), std::string::npos) << text;
  EXPECT_EQ(text.find("5365637265743132"), std::string::npos) << "in hexadecimal";
}

TEST(RoundTrip, HoldsForRandomRunsOfTheLaunchersWriters) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    MenuImage image = RandomMenu(&random, seed % 2 == 0);
    MenuImage back = RoundTrip(image);
    ExpectSameFiles(image, back, "seed " + std::to_string(seed));
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace menutext_test
