// The text a person keeps in git: keys in a fixed, logical order under a
// header, dates and switches as TOML types, a deleted program's leftover
// readable, and the rules that keep a hand-written file from setting traps.
#include <gtest/gtest.h>

#include <cstdio>

#include "files/MenuFiles.h"
#include "files/PasswordForm.h"
#include "menutext/MenuExport.h"
#include "menutext/MenuImport.h"
#include "tests/menutext/MenuFixtures.h"

namespace menutext_test {
namespace {

using namespace zym::menutext;

// Checks menu text in both directions: images built from fixture records are exported and compared
// with the expected text, and small hand-written texts are imported and compared with the record
// bytes they must make. SampleMenu feeds most export checks with a launched, a deleted and an
// oddly dated program. Imported turns text back into an image, and ProgramText cuts one program's
// text out of it by its length word.
const int kProgramLength = zym::kGroupFileRecordLength;

// The cast matters where char is signed: byte 82 would widen to ffffff82, and the three-char
// buffer would keep only "ff" of it.
std::string Hex(const std::string& bytes) {
  std::string hex;
  char two[3];
  for (char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
    hex += two;
  }
  return hex;
}

// EXPECT_TRUE is not fatal, so a failed import shows its first error and the test goes on with
// whatever image was left. Later mismatches may only follow from that error.
MenuImage Imported(const std::string& text) {
  ImportResult result;
  EXPECT_TRUE(ImportMenu(text, "m.toml", &result))
      << (result.errors.empty() ? "" : result.errors[0]);
  return result.image;
}

// A record starts with its text length in two bytes, low byte first: 57 00 means 87 bytes. Cutting
// by it drops the filler after the text but keeps blanks that belong to it. The group file must
// hold the slot.
std::string ProgramText(const MenuImage& image, int group, int slot) {
  std::string record =
      RecordOf(image.File(GroupFileIndex(group)).value_or(""), kProgramLength, slot);
  std::size_t length = static_cast<unsigned char>(record[0]) |
                       (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
  return record.substr(2, length);
}

// "Delete a Program" over a launched program whose password digest ended
// in DEFG: the title and fields up to position 80 blanked, the rest kept.
std::string DeletedWithResidue() {
  // The password literal is split because a hex escape takes in every hex digit that follows, so
  // D, E and F would join the \x01. The launch leaves a count past position 80, which survives
  // deletion as the "  1" after DEFG.
  std::string launched = Launched(zymtest::ProgramRecord({.title = "Gone",
                                                          .directory = "OLD",
                                                          .command = "OLD.EXE",
                                                          .password = "ABC\x01"
                                                                      "DEFG"}),
                                  "03-15-2026");
  return Deleted(launched);
}

MenuImage SampleMenu() {
  MenuImage image = InstalledMenu();
  // Slots follow from the order of joining, since each Record fills one record length. The three
  // show a real date with count and digest, a leftover, and a date text that no calendar has.
  image.File(GroupFileIndex(1)) =
      Record(kProgramLength,
             Launched(zymtest::ProgramRecord({.title = "Tetris",
                                              .directory = "GAMES",
                                              .command = "TETRIS.EXE",
                                              .password = "\x01\x02\x03\x04\x05\x06\x07\x08"}),
                      "03-15-2026")) +
      Record(kProgramLength, DeletedWithResidue()) +
      Record(kProgramLength, zymtest::ProgramRecord({.title = "Odd date", .date = "99-99-9999"}));
  image.File(kLastGroupFile) = Record(zym::kLastGroupRecordLength, " 1");
  return image;
}

TEST(ReadableForm, ExportsKeysInOrderWithDatesAndSwitchesAsTomlTypes) {
  // The writer's name is passed in, so the header does not change with the program's version. Slot
  // 3 was never launched and has no password, so it gets neither count nor password_digest.
  EXPECT_EQ(ExportMenu(SampleMenu(), {false, "zymmenu 9.8.7"}),
            "# ZYM Menu's menu as text, written by zymmenu 9.8.7.\n"
            "# zymmenu --import reads it back; zymmenu-menu(5) describes every key.\n"
            "format = 1\n"
            "last_group = 1\n"
            "\n"
            "[settings]\n"
            "auto_date = false\n"
            "memory = true\n"
            "program_column = \"DATE\"\n"
            "screen_savers = false\n"
            "password_config = false\n"
            "password_dos = false\n"
            "\n"
            "[[group]]\n"
            "slot = 1\n"
            "name = \"Zymware\"\n"
            "in_use = true\n"
            "\n"
            "  [[group.program]]\n"
            "  slot = 1\n"
            "  title = \"Tetris\"\n"
            "  in_use = true\n"
            "  drive = \"C:\"\n"
            "  directory = \"GAMES\"\n"
            "  program = \"TETRIS.EXE\"\n"
            "  password_digest = \"0102030405060708\"\n"
            "  last_launch = 2026-03-15\n"
            "  count = 1\n"
            "\n"
            "  [[group.program]]\n"
            "  slot = 2\n"
            "  in_use = false\n"
            "  leftover = { at = 81, text = \"DEFG  1\" }\n"
            "\n"
            "  [[group.program]]\n"
            "  slot = 3\n"
            "  title = \"Odd date\"\n"
            "  in_use = true\n"
            "  drive = \"C:\"\n"
            "  directory = \"GAMES\"\n"
            "  program = \"GO.EXE\"\n"
            "  last_launch = \"99-99-9999\"\n");
}

// A deleted program's residue comes back byte for byte: no digest is made
// of what looks like a password in clear.
TEST(ReadableForm, LeftoverOfADeletedProgramRoundTripsByteForByte) {
  MenuImage image = SampleMenu();
  MenuImage back = Imported(ExportMenu(image));
  EXPECT_EQ(back.File(GroupFileIndex(1)), image.File(GroupFileIndex(1)));
  EXPECT_EQ(ProgramText(back, 1, 2).substr(76, 8), "    DEFG");
  // A zero byte in a leftover, which has no character, travels as U+0000.
  std::string zero = std::string(21, ' ') + "0" + std::string(58, ' ') + std::string("\0Z", 2);
  // The text is 21 blanks, the in-use digit 0 at offset 21 and 58 more blanks: 80 bytes, so the
  // leftover starts at position 81. Without the explicit length 2 its string would end at the zero
  // byte.
  image.File(GroupFileIndex(2)) = Record(kProgramLength, zero);
  std::string text = ExportMenu(image);
  EXPECT_NE(text.find("leftover = { at = 81, text = \"\\u0000Z\" }"), std::string::npos) << text;
  EXPECT_EQ(Imported(text).File(GroupFileIndex(2)), image.File(GroupFileIndex(2)));
}

// raw is the record as it lies in its file, a clear-looking password and
// all.
TEST(ReadableForm, RawIsTheRecordsBytesAlways) {
  MenuImage image = InstalledMenu();
  std::string damaged =
      zymtest::ProgramRecord({.title = "T", .password = "    DEFG", .count = "x"});
  // The count "x" is no number, so the record goes out as raw. The hex covers the whole record,
  // length word included, and DEFG must not be hashed on the way.
  image.File(GroupFileIndex(3)) = Record(kProgramLength, damaged);
  std::string text = ExportMenu(image);
  std::string hex = Hex(Record(kProgramLength, damaged));
  EXPECT_NE(text.find("raw = \"" + hex + "\""), std::string::npos) << text;
  EXPECT_EQ(Imported(text).File(GroupFileIndex(3)), image.File(GroupFileIndex(3)));
}

TEST(ReadableForm, NoStatsLeavesOutCountsDatesAndTheLastGroup) {
  // With stats kept, the same menu exports all three keys, so their absence here comes from the
  // first option.
  std::string text = ExportMenu(SampleMenu(), {true, ""});
  for (const char* gone : {"last_group", "last_launch", "count = "})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone << "\n" << text;
  EXPECT_NE(text.find("# ZYM Menu's menu as text, written by zymmenu.\n"), std::string::npos);
}

struct TrapCase {
  const char* name;
  std::string program;  // the keys of group 2's program 1
  std::string text;     // the record text it makes
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's bytes.
void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.name; }

class Traps : public testing::TestWithParam<TrapCase> {};

TEST_P(Traps, ImportTakesWhatAPersonMeant) {
  const TrapCase& c = GetParam();
  MenuImage image = Imported(
      "format = 1\n[[group]]\nslot = 2\nname = \"G\"\n[[group.program]]\nslot = 1\n" + c.program);
  EXPECT_EQ(ProgramText(image, 2, 1), c.text);
  // The group, written with a name and no in_use, is in use.
  EXPECT_EQ(RecordOf(*image.File(kDirectoryFile), zym::kGroupDirectoryRecordLength, 2),
            Record(zym::kGroupDirectoryRecordLength, zymtest::GroupRecord("G")));
}

const std::string kBlank8(8, ' ');

// The fixture fills in drive, directory and command by default, so expected records empty those
// the text does not set. Offset 21 is the in-use digit: in_use = false makes it 0 and still keeps
// the title. Dates are stored month first, so 2026-03-15 and "03-15-2026" make the same record.
// Case names become test names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, Traps,
    testing::Values(
        TrapCase{"TitleWithoutInUseIsInUse", "title = \"Doom\"\ndrive = \"C:\"\n",
                 zymtest::ProgramRecord({.title = "Doom", .directory = "", .command = ""})},
        TrapCase{
            "InUseFalseStillFrees", "title = \"Doom\"\nin_use = false\n",
            zymtest::ProgramRecord({.title = "Doom", .drive = "", .directory = "", .command = ""})
                .replace(21, 1, "0")},
        TrapCase{"EmptyPasswordIsNone", "title = \"Doom\"\ndrive = \"C:\"\npassword = \"\"\n",
                 zymtest::ProgramRecord(
                     {.title = "Doom", .directory = "", .command = "", .password = kBlank8})},
        TrapCase{"TomlDate", "title = \"D\"\ndrive = \"C:\"\nlast_launch = 2026-03-15\n",
                 zymtest::ProgramRecord(
                     {.title = "D", .directory = "", .command = "", .date = "03-15-2026"})},
        TrapCase{"StringDateOfToday",
                 "title = \"D\"\ndrive = \"C:\"\nlast_launch = \"03-15-2026\"\n",
                 zymtest::ProgramRecord(
                     {.title = "D", .directory = "", .command = "", .date = "03-15-2026"})},
        TrapCase{"StoredTextThatIsNoDate",
                 "title = \"D\"\ndrive = \"C:\"\nlast_launch = \"99-99-9999\"\n",
                 zymtest::ProgramRecord(
                     {.title = "D", .directory = "", .command = "", .date = "99-99-9999"})}),
    [](const testing::TestParamInfo<TrapCase>& test) { return std::string(test.param.name); });

TEST(ReadableForm, EmptySettingsPasswordIsNoneAndSwitchesTakeBooleans) {
  MenuImage image = Imported(
      "format = 1\n[settings]\ndos_password = \"\"\nconfig_password_digest = \"0102030405060708\"\n"
      "auto_date = false\nmemory = \"ON\"\nscreen_savers = true\npassword_dos = \"\"\n");
  const std::string& settings = *image.File(kSettingsFile);
  const int length = zym::kSettingsRecordLength;
  // An empty settings password is stored as empty text, unlike a program's empty password, which
  // fills its slot with eight blanks.
  EXPECT_EQ(RecordOf(settings, length, zym::kSettingDosPassword), Record(length, ""));
  EXPECT_EQ(RecordOf(settings, length, zym::kSettingAutoDate), Record(length, "OFF"));
  EXPECT_EQ(RecordOf(settings, length, zym::kSettingMemory), Record(length, "ON"));
  EXPECT_EQ(RecordOf(settings, length, zym::kSettingScreenSavers), Record(length, "ON"));
  EXPECT_EQ(RecordOf(settings, length, zym::kSettingPasswordDos), Record(length, ""));
}

}  // namespace
}  // namespace menutext_test
