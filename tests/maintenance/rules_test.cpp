// The pure rules behind the maintenance screens: record rebuilding, the
// list screen's click formulas and in-use values, the drive keys.
#include <gtest/gtest.h>

#include "maintenance/DriveKey.h"
#include "maintenance/GroupOperations.h"
#include "maintenance/GroupSlots.h"
#include "maintenance/ProgramRecords.h"
#include "maintenance/SelectSlot.h"
#include "maintenance/SlotVariants.h"
#include "tests/support/MenuRecords.h"

namespace zym {
namespace {

TEST(LeftSlotAt, FollowsEachVariantsFormula) {
  // The cases sit on both sides of a boundary. A list that has slot 1 passes from 1 to 2 between y
  // 163 and 164, while ModifyGroup passes from 2 to 3 between 179 and 180. y 273 must still give
  // slot 8, not 9.
  struct Case {
    SlotVariant variant;
    int y;
    int slot;
  } cases[] = {
      {SlotVariant::ModifyGroup, 165, 2},          {SlotVariant::ModifyGroup, 179, 2},
      {SlotVariant::ModifyGroup, 180, 3},          {SlotVariant::ModifyGroup, 273, 8},
      {SlotVariant::ModifyProgramGroup, 149, 1},   {SlotVariant::ModifyProgramGroup, 163, 1},
      {SlotVariant::ModifyProgramGroup, 164, 2},   {SlotVariant::DeleteProgramGroup, 149, 1},
      {SlotVariant::DeleteProgramGroup, 164, 2},   {SlotVariant::DeleteProgramGroup, 273, 8},
      {SlotVariant::DeleteProgramProgram, 163, 1}, {SlotVariant::ModifyProgramProgram, 260, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LeftSlotAt(RowOf(c.variant), c.y), c.slot)
        << static_cast<int>(c.variant) << " " << c.y;
}

TEST(SlotVariants, OnlyDeleteProgramGroupOffersGroupOne) {
  for (SlotVariant v : {SlotVariant::ModifyGroup, SlotVariant::DeleteGroup,
                        SlotVariant::AddProgramGroup, SlotVariant::ModifyProgramGroup}) {
    const SlotVariantRow& row = RowOf(v);
    // Slot 1 is out of reach in either of two ways: the click band starts below y 163, the last
    // row of slot 1, or the row refuses the slot outright. A band top of 165, for example, is
    // enough without the flag.
    bool reachable = row.leftBandTop <= 163 && !row.slot1Refused;
    EXPECT_FALSE(reachable) << static_cast<int>(v);
    EXPECT_TRUE(row.slot1LedRed);
  }
  EXPECT_FALSE(RowOf(SlotVariant::DeleteProgramGroup).slot1LedRed);
  // The prompt is compared byte for byte. 0x82 is the e with an acute accent in the DOS code pages
  // 437 and 850, and the l after it is no hex digit, so the escape ends there.
  EXPECT_EQ(std::string(RowOf(SlotVariant::AddProgramGroup).prompt),
            "S\x82lection the propert group.");
}

TEST(SlotInUseValue, IsTheDigitAtPosition22) {
  // Anything but a digit at position 22 counts as 0, and so does a record too short to have that
  // position. In "short1" the 1 is the sixth character and is not looked at.
  struct Case {
    std::string record;
    int value;
  } cases[] = {
      {zymtest::GroupRecord("A", "1"), 1},
      {zymtest::GroupRecord("A", "0"), 0},
      {zymtest::GroupRecord("A", "2"), 2},
      {zymtest::GroupRecord("A", " "), 0},
      {zymtest::GroupRecord("A", "x"), 0},
      {"", 0},
      {"short1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SlotInUseValue(c.record), c.value) << c.record;
}

TEST(GroupSlots, OnlyZeroIsFreeAndOnlyOneIsUsed) {
  EXPECT_TRUE(IsFreeGroupRecord(zymtest::GroupRecord("", "0")));
  // An empty record is neither free nor used. That is why the menu over an empty directory shows
  // its three group commands in red.
  EXPECT_FALSE(IsFreeGroupRecord(""));
  EXPECT_FALSE(IsFreeGroupRecord(zymtest::GroupRecord("", " ")));
  EXPECT_TRUE(IsUsedGroupRecord(zymtest::GroupRecord("G") + "tail"));
  // The flag "2" has the in-use value 2 in the test above, yet it makes a group neither free nor
  // used. Only an exact "1" is used.
  EXPECT_FALSE(IsUsedGroupRecord(zymtest::GroupRecord("G", "2")));
  EXPECT_FALSE(IsUsedGroupRecord("G"));
}

TEST(GroupRecords, AreTwentyTwoCharactersOrKeepTheirTail) {
  // Five letters and 16 blanks fill the 21 characters of the name, and the flag is the 22nd.
  EXPECT_EQ(GroupRecordFor("Disks"), "Disks" + std::string(16, ' ') + "1");
  EXPECT_EQ(GroupRecordFor(""), std::string(21, ' ') + "1");
  // Deletion blanks the name and sets the flag to "0". What follows position 22 is kept, and a
  // shorter record is brought up to 22 characters.
  EXPECT_EQ(DeletedGroupRecord(zymtest::GroupRecord("Old") + "abc"), std::string(21, ' ') + "0abc");
  EXPECT_EQ(DeletedGroupRecord("Old"), std::string(21, ' ') + "0");
  EXPECT_EQ(DeletedGroupRecord(""), std::string(21, ' ') + "0");
}

TEST(ProgramRecords, ANewRecordIsNinetyThreeCharacters) {
  std::string r = NewProgramRecord("Title", "C:", "DIR", "RUN.EXE", "        ");
  // The sum is 21 title + 1 flag + 2 drive + 21 directory + 21 command + 10 date + 8 password + 1
  // blank + 8 count = 93.
  ASSERT_EQ(r.size(), 93u);
  EXPECT_EQ(r.substr(0, 22), PadRight("Title", 21) + "1");
  EXPECT_EQ(r.substr(22, 2), "C:");
  EXPECT_EQ(r.substr(24, 21), PadRight("DIR", 21));
  EXPECT_EQ(r.substr(45, 21), PadRight("RUN.EXE", 21));
  EXPECT_EQ(r.substr(66), "00-00-0000" + std::string(8, ' ') + " 00000000");
}

TEST(ProgramRecords, AChangedFieldKeepsEveryOtherPosition) {
  // The stored count is cut to " 12", as a launch leaves it, which makes the record 88 characters
  // long. Equal sizes below show that an edit does not fill the count up again.
  const std::string stored =
      NewProgramRecord("T", "C:", "D", "P", "abcdefgh").substr(0, 85) + " 12";
  struct Case {
    ProgramField field;
    std::string value;
    // These are positions counted from 1, so the replacement below subtracts 1: the drive at 23 is
    // offset 22.
    int from, width;
  } cases[] = {
      {ProgramField::Drive, "D:", 23, 2},
      {ProgramField::Directory, PadRight("NEWDIR", 21), 25, 21},
      {ProgramField::Command, PadRight("NEW", 21), 46, 21},
      {ProgramField::Password, "ZZZZZZZZ", 77, 8},
  };
  for (const Case& c : cases) {
    std::string out = WithProgramField(stored, c.field, c.value);
    ASSERT_EQ(out.size(), stored.size());
    std::string expected = stored;
    expected.replace(static_cast<std::size_t>(c.from - 1), static_cast<std::size_t>(c.width),
                     c.value);
    EXPECT_EQ(out, expected) << c.from;
  }
  // The title is the one field whose change touches a second position: the flag goes from "0" to
  // "1". The value is passed unpadded here and still fills 21 characters.
  std::string unused = stored;
  unused[21] = '0';
  EXPECT_EQ(WithProgramField(unused, ProgramField::Title, "New"),
            PadRight("New", 21) + "1" + stored.substr(22));
}

TEST(ProgramRecords, ShortRecordsArePaddedOnlyUpToTheChangedField) {
  // The 22 blanks stand for the title and the flag, so the flag stays blank: only a title change
  // sets it.
  EXPECT_EQ(WithProgramField("", ProgramField::Drive, "C:"), std::string(22, ' ') + "C:");
  // The stored text has 23 characters. "C" is padded to 23, from offset 22 to 44, so that the
  // command starts at offset 45.
  EXPECT_EQ(WithProgramField(PadRight("T", 21) + "1C", ProgramField::Command, PadRight("X", 21)),
            PadRight("T", 21) + "1" + PadRight("C", 23) + PadRight("X", 21));
  // What follows the changed field stays as stored: a slot cut short is
  // not filled with blanks.
  std::string cut = NewProgramRecord("T", "C:", "D", "P", "abcdefgh").substr(0, 80);
  EXPECT_EQ(WithProgramField(cut, ProgramField::Drive, "D:"),
            cut.substr(0, 22) + "D:" + cut.substr(24));
}

TEST(ProgramRecords, DeletionBlanksThroughPosition80) {
  std::string stored = NewProgramRecord("T", "C:", "D", "P", "abcdefgh");
  std::string out = DeletedProgramRecord(stored);
  // 21 + 1 + 58 = 80 characters are rewritten. The password slot takes positions 77 to 84, so its
  // first four bytes are blanked, while "efgh" and the count stay. An empty record comes out 80
  // characters long.
  EXPECT_EQ(out, std::string(21, ' ') + "0" + std::string(58, ' ') + "efgh 00000000");
  EXPECT_EQ(DeletedProgramRecord(""), std::string(21, ' ') + "0" + std::string(58, ' '));
}

TEST(ProgramRecords, AsterisksRunToTheLastNonBlankByte) {
  EXPECT_EQ(PasswordAsterisks("        "), "");
  EXPECT_EQ(PasswordAsterisks("abc     "), "***");
  // A blank between other bytes counts, so "a b" gives three asterisks.
  EXPECT_EQ(PasswordAsterisks("a b     "), "***");
  // The explicit length is needed: built from the literal alone, the string would end at the first
  // NUL and be empty. NUL bytes count as non-blank.
  EXPECT_EQ(PasswordAsterisks(std::string("\0\0\0\0\0\0\0\0", 8)), "********");
  // A slot cut short shows the bytes it has.
  EXPECT_EQ(PasswordAsterisks(""), "");
  EXPECT_EQ(PasswordAsterisks("    "), "");
  EXPECT_EQ(PasswordAsterisks("ab"), "**");
  EXPECT_EQ(PasswordAsterisks("a\x01 "), "**");
}

TEST(ProgramRecords, NothingTypedMeansNoPassword) {
  EXPECT_EQ(PasswordSlotFor("        "), "        ");
  std::string slot = PasswordSlotFor("abc     ");
  EXPECT_EQ(slot.size(), 8u);
  // A typed password must not produce eight blanks, because a blank slot means that there is no
  // password.
  EXPECT_NE(slot, "        ");
  EXPECT_EQ(slot, PasswordSlotFor("ABC     "));
}

TEST(DriveForKey, TakesOnlyCAndDInEitherCase) {
  EXPECT_EQ(DriveForKey("C"), "C:");
  EXPECT_EQ(DriveForKey("c"), "C:");
  EXPECT_EQ(DriveForKey("D"), "D:");
  EXPECT_EQ(DriveForKey("d"), "D:");
  for (const char* key : {"", "E", "1", "\r", "\x1b"}) EXPECT_EQ(DriveForKey(key), "") << key;
  EXPECT_EQ(DriveForKey(std::string("\0;", 2)), "");  // F1
  // An extended key arrives as a NUL followed by a code, so its second byte can equal a letter.
  // The whole key must be compared, not just its last byte, or this one would choose drive C.
  EXPECT_EQ(DriveForKey(std::string("\0C", 2)), "");  // an extended key ending in C
}

}  // namespace
}  // namespace zym
