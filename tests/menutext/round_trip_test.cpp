// Export then import gives back every record file byte for byte: for
// menus the launcher wrote on the simulated machine, for a table of menus
// at the edges, and for random runs of the launcher's writers.
#include <gtest/gtest.h>

#include <functional>

#include "files/MenuFiles.h"
#include "files/PasswordForm.h"
#include "menutext/MenuExport.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/Sessions.h"

namespace menutext_test {
namespace {

using namespace zym::menutext;

void ExpectSameFiles(const MenuImage& expected, const MenuImage& got, const std::string& what) {
  for (int i = 0; i < kMenuFileCount; ++i) {
    EXPECT_EQ(expected.File(i).has_value(), got.File(i).has_value())
        << what << ": " << MenuFileName(i);
    if (expected.File(i) && got.File(i)) {
      EXPECT_EQ(*expected.File(i), *got.File(i)) << what << ": " << MenuFileName(i);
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
    directory += Record(zym::kGroupDirectoryRecordLength,
                        zymtest::GroupRecord("Group " + std::to_string(g)));
    std::string file;
    for (int p = 1; p <= 15; ++p) {
      std::string text = zymtest::ProgramRecord(
          {.title = "Program " + std::to_string(g) + "." + std::to_string(p),
           .drive = p % 2 ? "C:" : "D:",
           .directory = "APPS\\P" + std::to_string(p),
           .command = "RUN" + std::to_string(p) + ".EXE",
           .password = p % 3 ? zym::kNoPassword : zym::PasswordDigest("PASS" + std::to_string(p))});
      for (int launch = 0; launch < p % 4; ++launch) text = Launched(text, "12-23-2026");
      file += Record(zym::kGroupFileRecordLength, text);
    }
    image.File(GroupFileIndex(g)) = file;
  }
  image.files[kDirectoryFile] = directory;
  image.files[kLastGroupFile] = Record(zym::kLastGroupRecordLength, " 12");
  return image;
}

MenuImage AccentedMenu() {
  MenuImage image = InstalledMenu();
  std::string directory = *image.files[kDirectoryFile];
  directory = SetRecord(directory, zym::kGroupDirectoryRecordLength, 2,
                        Record(zym::kGroupDirectoryRecordLength,
                               zymtest::GroupRecord("Jeux vid\x82o \x85 l'\x82t\x82")));
  image.files[kDirectoryFile] = directory;
  image.File(GroupFileIndex(2)) =
      Record(zym::kGroupFileRecordLength,
             zymtest::ProgramRecord({.title = "Gr\x81n \x9A\x84\x94 \xE1",
                                     .directory = "SPI\x90LE",
                                     .command = "D\x90MO.EXE"})) +
      Record(
          zym::kGroupFileRecordLength,
          Launched(
              zymtest::ProgramRecord(
                  {.title = "  leading blanks", .drive = "D:", .directory = "A", .command = "B"}),
              "02-29-2024"));
  return image;
}

// Records no writer of the launcher makes: each comes back through its raw
// bytes.
MenuImage DamagedMenu() {
  MenuImage image = InstalledMenu();
  std::string directory = *image.files[kDirectoryFile];
  const int dat = zym::kGroupDirectoryRecordLength;
  directory = SetRecord(directory, dat, 2, "\xFF\xFF");  // length word too large
  directory = SetRecord(directory, dat, 3, Record(dat, zymtest::GroupRecord("Flag 7", "7")));
  directory = SetRecord(directory, dat, 4, std::string(dat, '\0'));  // an empty record
  directory = SetRecord(directory, dat, 5, Record(dat, "short"));
  directory.resize(14 * dat + 20);  // a cut last record
  image.files[kDirectoryFile] = directory;
  std::string added =
      zymtest::ProgramRecord({.title = "Odd", .directory = "DIR", .command = "RUN.EXE"});
  image.File(GroupFileIndex(2)) =
      Record(zym::kGroupFileRecordLength,
             std::string("Ze\0ro", 5) + added.substr(5)) +  // a zero byte in the title
      Record(zym::kGroupFileRecordLength,
             added.substr(0, 85) + "abc") +                       // a count that is no number
      Record(zym::kGroupFileRecordLength, added.substr(0, 30)) +  // too short for its fields
      Record(zym::kGroupFileRecordLength,
             zymtest::ProgramRecord(
                 {.title = "Line", .directory = "A\nB", .command = "RUN"})) +  // control byte
      Record(zym::kGroupFileRecordLength,
             Deleted(Launched(added, "01-02-2003"))) +  // what a deletion leaves
      Record(zym::kGroupFileRecordLength,
             zymtest::ProgramRecord(
                 {.title = "Drive", .drive = "E:", .directory = "X", .command = "Y"})) +
      std::string(zym::kGroupFileRecordLength, '\0') +           // a hole
      Record(zym::kGroupFileRecordLength, added).substr(0, 60);  // the file cut short
  image.File(GroupFileIndex(5)) = std::string();                 // an empty file
  image.File(GroupFileIndex(9)) =
      Record(zym::kGroupFileRecordLength, added);  // a deleted group's file
  std::string settings = *image.files[kSettingsFile];
  settings = SetRecord(settings, zym::kSettingsRecordLength, 2,
                       Record(zym::kSettingsRecordLength, "on"));  // a value no toggle writes
  settings = SetRecord(settings, zym::kSettingsRecordLength, 1,
                       Record(zym::kSettingsRecordLength, "first"));  // record 1 is never written
  settings.resize(zym::kSettingsRecordLength * 7 + 3);
  image.files[kSettingsFile] = settings;
  image.files[kLastGroupFile] = Record(zym::kLastGroupRecordLength, " 99");
  return image;
}

// A guarded program and settings passwords, stored as given.
MenuImage GuardedMenu(const std::string& programSlot, const std::string& dosPassword,
                      const std::string& configPassword) {
  MenuImage image = InstalledMenu();
  image.File(GroupFileIndex(1)) = Record(
      zym::kGroupFileRecordLength,
      zymtest::ProgramRecord(
          {.title = "Guarded", .directory = "BIN", .command = "RUN.EXE", .password = programSlot}));
  std::string settings = *image.files[kSettingsFile];
  settings.replace(30 * 7, 30, Record(zym::kSettingsRecordLength, dosPassword));
  settings.replace(30 * 8, 30, Record(zym::kSettingsRecordLength, configPassword));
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

// The settings file with its tenth record, the Maintenance guard: a value,
// an empty text, bytes no text form holds.
MenuImage WithMaintenanceGuard(const std::string& tenth) {
  MenuImage image = InstalledMenu();
  *image.files[kSettingsFile] += tenth;
  return image;
}

class RoundTripTable : public testing::TestWithParam<MenuCase> {};

TEST_P(RoundTripTable, GivesBackTheSameFiles) {
  const MenuCase& c = GetParam();
  MenuImage image = c.build();
  ExpectSameFiles(c.expected ? c.expected() : image, RoundTrip(image), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, RoundTripTable,
    testing::Values(
        MenuCase{"NoFilesAtAll", [] { return MenuImage{}; },
                 [] {
                   // A missing directory or settings file comes back empty.
                   MenuImage empty;
                   empty.files[kDirectoryFile] = "";
                   empty.files[kSettingsFile] = "";
                   return empty;
                 }},
        MenuCase{"FirstStart", InstalledMenu, nullptr},
        MenuCase{"FirstMainScreen",
                 [] {
                   // The main screen opens the group memory, empty until a way out.
                   MenuImage image = InstalledMenu();
                   image.files[kLastGroupFile] = "";
                   return image;
                 },
                 nullptr},
        MenuCase{"Full225Programs", FullMenu, nullptr},
        MenuCase{"AccentedNames", AccentedMenu, nullptr},
        MenuCase{"DamagedRecords", DamagedMenu, nullptr},
        MenuCase{"PasswordDigests", DigestPasswords, nullptr},
        MenuCase{"PasswordsInClear", ClearPasswords, ClearPasswordsAsDigests},
        MenuCase{"MaintenanceGuardOn",
                 [] { return WithMaintenanceGuard(Record(zym::kSettingsRecordLength, "ON")); },
                 nullptr},
        MenuCase{"MaintenanceGuardEmpty",
                 [] { return WithMaintenanceGuard(std::string(zym::kSettingsRecordLength, '\0')); },
                 nullptr},
        MenuCase{"MaintenanceGuardRaw",
                 [] { return WithMaintenanceGuard(Record(zym::kSettingsRecordLength, "yes\x01")); },
                 nullptr},
        MenuCase{"MaintenanceGuardCut", [] { return WithMaintenanceGuard("\x02\0O"); }, nullptr}),
    [](const testing::TestParamInfo<MenuCase>& test) { return std::string(test.param.name); });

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
