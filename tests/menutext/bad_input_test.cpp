// Every kind of bad menu text is refused whole: its message names the line
// and column, the status is 1, and no file of the drive changes.
#include <gtest/gtest.h>

#include "menutext/MenuCommands.h"
#include "menutext/MenuImport.h"
#include "tests/menutext/MenuFixtures.h"
#include "tests/reliability/FileStates.h"
#include "tests/reliability/Sessions.h"

namespace menutext_test {
namespace {

// One refused text and the message it must cause. The name becomes the end of the test's name, so
// it must be unique in the table and made of letters and digits, as gtest requires. The message is
// searched for as a part of the output, so it may stop before the real one ends.
struct BadInput {
  const char* name;
  std::string text;
  std::string message;  // "LINE:COLUMN: ..." as it must appear
};

// gtest finds this through the namespace of BadInput, so it has to stay beside the struct. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

const std::string kHead = "format = 1\n";
const std::string kProgramHead =
    "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\nslot = 1\nin_use = true\n";
const std::string kProgram = kProgramHead + "drive = \"C:\"\n";

// Holds no state; each case makes its own drive. The parameterized cases run as
// "Kinds/RefusedImport", so the plain tests further down can use the bare name without sharing
// this class.
class RefusedImport : public testing::TestWithParam<BadInput> {};

// Each case starts from a full menu, because only then can the comparison at the end show that a
// refused import neither rewrote nor removed a file.
TEST_P(RefusedImport, SaysWhereAndChangesNothing) {
  const BadInput& c = GetParam();
  zymtest::TempDrive drive;
  reliability::LayDownMenu(drive);
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file, c.text);
  // Taken once the menu is laid down and just before the import, so the import is the only thing
  // that can make the two snapshots differ.
  reliability::MenuFiles before = reliability::Snapshot(drive.Menu(""));

  testing::internal::CaptureStderr();
  // The time would only serve to name and date a backup, and a refused import makes none, so 0
  // will do.
  int status = zym::menutext::ImportCommand(DrivesOf(drive), file, 0);
  std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, zym::menutext::kInvalidMenuStatus);
  // Joining the file's name to the message checks that the position follows the name directly, in
  // the form file:line:column: text.
  EXPECT_NE(said.find(file + ":" + c.message), std::string::npos) << said;
  EXPECT_NE(said.find("nothing was changed"), std::string::npos) << said;
  reliability::MenuFiles after = reliability::Snapshot(drive.Menu(""));
  EXPECT_EQ(before.bytes, after.bytes) << "no file may change, no backup be made";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedImport,
    testing::Values(
        BadInput{"NotToml", kHead + "[[group]\n", "2:9: Error while parsing table header"},
        // Characters toml++ 3.3 once tested for whitespace unsoundly.
        BadInput{"NonAsciiWhereAKeyMayStart", kHead + "\u00e9 = 1\n",
                 "2:1: Error while parsing root table: expected keys, tables, whitespace or "
                 "comments, saw '\u00e9'"},
        BadInput{"NonAsciiAfterAValue", kHead + "last_group = 2 \u03b1\n",
                 "2:16: Error while parsing key-value pair: expected a comment or whitespace, "
                 "saw '\u03b1'"},
        BadInput{"NoFormat", "last_group = 2\n", "1:1: the file needs \"format = 1\""},
        BadInput{"UnknownFormat", "format = 2\n", "1:10: format 2 is not known here"},
        BadInput{"UnknownKey", kHead + "colour = \"red\"\n",
                 "2:1: unknown key \"colour\" in the file"},
        BadInput{"UnknownProgramKey", kHead + kProgram + "icon = 3\n",
                 "9:1: unknown key \"icon\" in a [[group.program]]"},
        BadInput{"GroupSlotTooHigh", kHead + "[[group]]\nslot = 16\n",
                 "3:8: \"slot\" must be 1 to 15, not 16"},
        BadInput{"ProgramSlotZero",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n"
                         "[[group.program]]\nslot = 0\n",
                 "6:8: \"slot\" must be 1 to 15, not 0"},
        BadInput{"NoSlot", kHead + "[[group]]\nname = \"Games\"\n",
                 "2:1: a [[group]] needs a \"slot\""},
        BadInput{"TitleTooWide", kHead + kProgram + "title = \"Twenty-two characters!\"\n",
                 "9:9: \"title\" is 22 characters, wider than its 21"},
        BadInput{"AccentsCountAsOne",
                 kHead + kProgram +
                     "directory = "
                     "\"\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9\u00e9t"
                     "\u00e9\u00e9t\u00e9\u00e9\"\n",
                 "9:13: \"directory\" is 22 characters, wider than its 21"},
        BadInput{"NotInCodePage437", kHead + kProgram + "title = \"\u65e5\u672c\"\n",
                 "9:9: \"title\" holds the character U+65E5"},
        BadInput{"LineFeedInDirectory", kHead + kProgram + "directory = \"GAMES\\ntouch pwned\"\n",
                 "9:13: \"directory\" holds a control character"},
        BadInput{"ControlSymbolInProgram", kHead + kProgram + "program = \"RUN\u25d9X\"\n",
                 "9:11: \"program\" holds a control character"},
        BadInput{"BadDrive", kHead + kProgramHead + "drive = \"E:\"\n",
                 "8:9: \"drive\" must be \"C:\" or \"D:\""},
        BadInput{"NoDrive",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n"
                         "[[group.program]]\nslot = 1\nin_use = true\n",
                 "5:1: a program in use needs its \"drive\""},
        BadInput{"OtherDateForm", kHead + kProgram + "last_launch = \"2026-12-23\"\n",
                 "9:15: \"last_launch\" must be a string \"mm-dd-yyyy\" (\"00-00-0000\" for "
                 "never), or a TOML date"},
        BadInput{"DateOfTheWrongType", kHead + kProgram + "last_launch = 20261223\n",
                 "9:15: \"last_launch\" must be a string \"mm-dd-yyyy\" (\"00-00-0000\" for "
                 "never), or a TOML date"},
        BadInput{"DateAndTime", kHead + kProgram + "last_launch = 2026-12-23T10:00:00\n",
                 "9:15: \"last_launch\" must be a string \"mm-dd-yyyy\""},
        BadInput{"LineFeedInTitle", kHead + kProgram + "title = \"new\\nline\"\n",
                 "9:9: \"title\" holds the control character U+000A (character 4), which a "
                 "name in the menu never may"},
        BadInput{"EscapeInGroupName", kHead + "[[group]]\nslot = 3\nname = \"\\u001b[2J\"\n",
                 "4:8: \"name\" holds the control character U+001B (character 1)"},
        BadInput{"DeleteInTitle", kHead + kProgram + "title = \"A\\u007fB\"\n",
                 "9:9: \"title\" holds the control character U+007F (character 2)"},
        BadInput{"LeftoverInUse",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\n"
                         "slot = 1\nin_use = true\nleftover = { at = 81, text = \"DEFG\" }\n",
                 "7:10: a slot with a \"leftover\" is free (in_use = false)"},
        BadInput{"LeftoverBesideTitle",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\n"
                         "slot = 1\ntitle = \"X\"\nleftover = { at = 81, text = \"DEFG\" }\n",
                 "7:9: \"title\" cannot stand beside \"leftover\""},
        BadInput{"LeftoverOverTheFlag",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\n"
                         "slot = 1\nleftover = { at = 22, text = \"1\" }\n",
                 "7:19: \"at\" must be 23 to 124, not 22"},
        BadInput{"LeftoverTooLong",
                 kHead + "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\n"
                         "slot = 1\nleftover = { at = 120, text = \"abcdef\" }\n",
                 "7:31: \"leftover\" runs past the record's 123 characters"},
        BadInput{"SwitchOfTheWrongType", kHead + "[settings]\nmemory = 1\n",
                 "3:10: \"memory\" must be true or false (or \"ON\" or \"OFF\")"},
        BadInput{"CountTooLarge", kHead + kProgram + "count = 40000\n",
                 "9:9: \"count\" must be -32768 to 32767, not 40000"},
        BadInput{"CountNotANumber", kHead + kProgram + "count = \"many\"\n",
                 "9:9: \"count\" must be a whole number"},
        BadInput{"InUseNotBoolean", kHead + "[[group]]\nslot = 3\nin_use = \"yes\"\n",
                 "4:10: \"in_use\" must be true or false"},
        BadInput{"ProgramsInAFreeGroup",
                 kHead + "[[group]]\nslot = 4\nname = \"Old\"\nin_use = false\n"
                         "[[group.program]]\nslot = 1\n",
                 "2:1: group 4 holds programs but is not in use"},
        BadInput{"GroupTwice", kHead + "[[group]]\nslot = 3\n[[group]]\nslot = 3\n",
                 "4:1: group 3 is given twice (first at line 2)"},
        BadInput{"ProgramTwice", kHead + kProgram + "[[group.program]]\nslot = 1\n",
                 "9:1: program slot 1 is given twice (first at line 5)"},
        BadInput{"DigestNotHex", kHead + kProgram + "password_digest = \"not hex\"\n",
                 "9:19: \"password_digest\" must be 16 hexadecimal digits"},
        BadInput{"BothPasswordForms",
                 kHead + kProgram + "password = \"x\"\npassword_digest = \"0102030405060708\"\n",
                 "9:12: give either \"password_digest\" or \"password\", not both"},
        BadInput{"PasswordTooLong", kHead + kProgram + "password = \"nine chars\"\n",
                 "9:12: \"password\" is 10 characters, wider than its 8"},
        BadInput{"SettingValue", kHead + "[settings]\nmemory = \"MAYBE\"\n",
                 "3:10: \"memory\" must be true or false (or \"ON\" or \"OFF\")"},
        BadInput{"UnknownSetting", kHead + "[settings]\nsound = \"ON\"\n",
                 "3:1: unknown key \"sound\" in [settings]"},
        BadInput{"LastGroupOutOfRange", kHead + "last_group = 16\n",
                 "2:14: \"last_group\" must be 0 to 15, not 16"},
        BadInput{"FewerRecordsThanSlots",
                 kHead + "[[group]]\nslot = 2\nin_use = true\nrecords = 2\n"
                         "[[group.program]]\nslot = 5\nin_use = true\ndrive = \"C:\"\n",
                 "5:11: \"records\" is 2 but program slot 5 is given"},
        BadInput{"RawBesideFields", kHead + "[[group]]\nslot = 2\nraw = \"00\"\nname = \"X\"\n",
                 "5:8: \"name\" cannot stand beside \"raw\""},
        BadInput{"RawNotHex", kHead + "[[group]]\nslot = 2\nraw = \"0g\"\n",
                 "4:7: \"raw\" must be hexadecimal bytes"},
        BadInput{"RawTooLong",
                 kHead + "[[group]]\nslot = 2\nraw = \"" + std::string(102, '0') + "\"\n",
                 "4:7: \"raw\" must be 1 to 50 bytes, not 51"}),
    [](const testing::TestParamInfo<BadInput>& test) { return std::string(test.param.name); });

// Every error is reported, not only the first, in line order, even those
// of a table with a bad slot.
TEST(RefusedImport, ReportsEveryErrorInLineOrder) {
  // No menu is laid down here: the test is about the messages alone, and the text is refused
  // whatever the drive holds.
  zymtest::TempDrive drive;
  std::string file = drive.Path("menu.toml");
  zymtest::WriteBytes(file, kHead +
                                "colour = 1\nsize = 2\n[settings]\nmemory = \"no\"\n"
                                "[[group]]\nslot = 2\nin_use = true\n[[group.program]]\n"
                                "slot = '3'\ntitle = \"new\\nline\"\ndrive = \"E:\"\n"
                                "[[group]]\nslot = \"x\"\nname = 5\n"
                                "[[group]]\nslot = 2\nname = \"Twice\"\n");
  testing::internal::CaptureStderr();
  // The same status as for a single error: the number of errors does not change it.
  EXPECT_EQ(zym::menutext::ImportCommand(DrivesOf(drive), file, 0),
            zym::menutext::kInvalidMenuStatus);
  // The whole output is compared, so a missing, repeated, additional or misplaced message fails
  // the test. The closing notice comes once, after the last error, and carries no position.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            file + ":2:1: unknown key \"colour\" in the file\n" + file +
                ":3:1: unknown key \"size\" in the file\n" + file +
                ":5:10: \"memory\" must be true or false (or \"ON\" or \"OFF\")\n" + file +
                ":10:8: \"slot\" must be a whole number\n" + file +
                ":11:9: \"title\" holds the control character U+000A (character 4), which a "
                "name in the menu never may\n" +
                file + ":12:9: \"drive\" must be \"C:\" or \"D:\"\n" + file +
                ":14:8: \"slot\" must be a whole number\n" + file +
                ":15:8: \"name\" must be a string\n" + file +
                ":16:1: group 2 is given twice (first at line 6)\n" +
                "zymmenu: nothing was changed\n");
}

// A long list of errors ends with how many more there are.
TEST(RefusedImport, CapsTheListWithHowManyMore) {
  // This one calls ImportMenu directly and reads the list it fills; no drive is needed, and
  // "m.toml" serves only as the name in the messages.
  std::string text = kHead;
  for (int i = 0; i < 60; ++i) text += "key" + std::to_string(i) + " = 1\n";
  std::vector<std::string> errors;
  zym::menutext::ImportResult result;
  EXPECT_FALSE(zym::menutext::ImportMenu(text, "m.toml", &result));
  // 50 errors and one closing entry. An assertion, because the checks below index up to 50 and
  // would read past the end of a shorter list.
  ASSERT_EQ(result.errors.size(), 51u);
  EXPECT_EQ(result.errors[0], "m.toml:2:1: unknown key \"key0\" in the file");
  EXPECT_EQ(result.errors[49], "m.toml:51:1: unknown key \"key49\" in the file");
  // 60 bad keys less the 50 listed leaves 10. The closing entry is plain text without a file name
  // or position.
  EXPECT_EQ(result.errors[50], "... and 10 more");
}

}  // namespace
}  // namespace menutext_test
