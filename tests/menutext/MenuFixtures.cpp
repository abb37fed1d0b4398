/*
 * Builds menus in memory for the tests and moves them through text or a drive. RandomMenu starts
 * from InstalledMenu, then repeatedly reads one record's text with TextOf, changes it and puts it
 * back with SetRecord, so the file grows by whole edits. The random helpers take their draws from
 * the caller's generator, so a seed fixes the menu only as long as the order of draws stays the
 * same. RoundTrip and ReadDrive hand back an image even after a failed expectation, so a caller's
 * comparison still runs.
 */
#include "tests/menutext/MenuFixtures.h"

#include <gtest/gtest.h>

#include "files/MenuFiles.h"
#include "files/PasswordForm.h"
#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "menutext/MenuExport.h"
#include "menutext/MenuImport.h"

namespace menutext_test {
namespace {

// Characters a person types into a name: ASCII and the accented letters.
char TypedCharacter(std::mt19937* random) {
  static const std::string kAccented =
      "\x80\x81\x82\x83\x84\x85\x87\x88\x8A\x8E\x90\x94\x99\x9A\xA0\xA4\xE1";
  // 15 picks in 100 take an accented byte. The others give 0x20 plus 0 to 94, so 0x20 to 0x7E: no
  // control character and no 0x7F comes out.
  int pick = static_cast<int>((*random)() % 100);
  if (pick < 15) return kAccented[(*random)() % kAccented.size()];
  return static_cast<char>(0x20 + (*random)() % 95);
}

// The length is 0 to maxLength inclusive, so empty text is a normal result. A maxLength of -1
// would make the modulus zero.
std::string TypedText(std::mt19937* random, int maxLength) {
  std::string text;
  int length = static_cast<int>((*random)() % static_cast<unsigned>(maxLength + 1));
  for (int i = 0; i < length; ++i) text.push_back(TypedCharacter(random));
  return text;
}

// A stored digest as the launcher makes one: arbitrary bytes, then the
// mark no typed text holds.
std::string RandomDigest(std::mt19937* random) {
  std::string digest;
  // The mark must land exactly at kDigestMarkIndex, so that many bytes go before it and the digest
  // is one byte longer than the index.
  for (std::size_t i = 0; i < zym::kDigestMarkIndex; ++i)
    digest.push_back(static_cast<char>((*random)() % 256));
  digest.push_back(zym::kDigestMark);
  return digest;
}

std::string Date(std::mt19937* random) {
  char date[11];
  auto below = [random](unsigned n) { return static_cast<unsigned>((*random)() % n); };
  // Days stop at 28 so that each month can take them; the years run from 1990 to 2029.
  unsigned month = 1 + below(12), day = 1 + below(28), year = 1990 + below(40);
  // The result is 10 characters long, which with its terminator fills the buffer of 11. Launched
  // counts on that width.
  std::snprintf(date, sizeof date, "%02u-%02u-%04u", month, day, year);
  return date;
}

std::string RandomBytes(std::mt19937* random, std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>((*random)() % 256));
  return bytes;
}

std::string TextOf(const std::string& file, int recordLength, int n) {
  std::string record = zym::menutext::RecordOf(file, recordLength, n);
  // A record too short for its length prefix counts as empty; without this, substr(2) would throw
  // on a record of 0 or 1 byte.
  if (record.size() < 2) return "";
  // The first two bytes hold the text length, low byte first: 05 01 is 5 + 256 = 261. The casts to
  // unsigned char keep bytes from 0x80 up from turning negative. A length beyond the record is cut
  // by substr to what is there.
  std::size_t length = std::size_t{static_cast<unsigned char>(record[0])} |
                       (std::size_t{static_cast<unsigned char>(record[1])} << 8);
  return record.substr(2, length);
}

}  // namespace

std::string SetRecord(std::string file, int recordLength, int n, const std::string& record) {
  // Records count from 1: with a length of 50, record 3 starts at byte 100. An n of 0 would wrap
  // to a huge offset.
  std::size_t at = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength);
  // Growing fills any skipped records with zero bytes. Only record.size() bytes are then replaced,
  // so a record shorter than recordLength leaves the rest of its place as it was.
  if (file.size() < at + record.size()) file.resize(at + record.size(), '\0');
  file.replace(at, record.size(), record);
  return file;
}

std::string Record(int recordLength, const std::string& text) {
  return zymtest::RecordBytes(recordLength, text);
}

// The date goes over characters 66 to 75, and the count is the tail from 85 on, so the old count
// is cut off and the new one appended. The text must reach at least character 66, or replace
// throws; RandomMenu asks for 86. The cast back to 16 bits turns 32767 + 1 into -32768.
std::string Launched(const std::string& text, const std::string& date) {
  std::int16_t count = zym::LaunchCount(text);
  std::string head = text.substr(0, 85);
  head.replace(66, 10, date);
  return head + zym::FormatNumber(static_cast<std::int16_t>(count + 1));
}

// Blanks characters 0 to 20, sets the flag at 21 to '0' and blanks 22 to 79. What stands from 80
// on, the launch count at 85 included, survives the deletion. The text must hold at least 22
// characters.
std::string Deleted(const std::string& text) {
  std::string out = text;
  out.replace(0, 21, std::string(21, ' '));
  out[21] = '0';
  out.replace(22, 58, std::string(58, ' '));
  return out;
}

MenuImage InstalledMenu() {
  MenuImage image;
  image.files[zym::menutext::kDirectoryFile] = zym::interpreter::InitialGroupDirectory();
  image.files[zym::menutext::kSettingsFile] = zym::interpreter::InitialSettings();
  return image;
}

MenuImage RandomMenu(std::mt19937* random, bool damage) {
  using namespace zym::menutext;
  MenuImage image = InstalledMenu();
  // This refers to the string inside the image, so each assignment to it below changes the image
  // itself.
  std::string& directory = *image.files[kDirectoryFile];
  int steps = static_cast<int>(20 + (*random)() % 200);
  for (int step = 0; step < steps; ++step) {
    int group = 1 + static_cast<int>((*random)() % 15);
    int slot = 1 + static_cast<int>((*random)() % 15);
    // Also a reference: giving it a value creates the group's file in the image. Unset means no
    // file, which is not the same as an empty one.
    std::optional<std::string>& file = image.File(GroupFileIndex(group));
    std::string program = file ? TextOf(*file, zym::kGroupFileRecordLength, slot) : "";
    // Adding and launching have two cases each, so each comes up in about 2 steps of 9 and the
    // others in 1 of 9.
    switch ((*random)() % 9) {
      case 0:  // add or rename a group
        directory = SetRecord(
            directory, zym::kGroupDirectoryRecordLength, group,
            Record(zym::kGroupDirectoryRecordLength, zymtest::GroupRecord(TypedText(random, 21))));
        break;
      case 1: {  // delete a group: its file stays
        std::string text = TextOf(directory, zym::kGroupDirectoryRecordLength, group);
        // Only the first 22 characters are overwritten, so longer text keeps its tail, while
        // shorter text is first padded to 22.
        text.resize(std::max<std::size_t>(text.size(), 22), ' ');
        text.replace(0, 22, zymtest::GroupRecord("", "0"));
        directory = SetRecord(directory, zym::kGroupDirectoryRecordLength, group,
                              Record(zym::kGroupDirectoryRecordLength, text));
        break;
      }
      case 2:
      case 3: {  // add a program; viewing the list creates the file
        if (!file) file = std::string();
        std::string password = (*random)() % 3 == 0 ? RandomDigest(random) : zym::kNoPassword;
        std::string title = TypedText(random, 21);
        std::string drive = (*random)() % 2 ? "C:" : "D:";
        std::string programDirectory = TypedText(random, 21);
        std::string command = TypedText(random, 21);
        // The write below limits the slot to one past the last whole record: with 3 records, slot
        // 9 becomes 4. Adding therefore never leaves a gap.
        std::string text = zymtest::ProgramRecord({.title = title,
                                                   .drive = drive,
                                                   .directory = programDirectory,
                                                   .command = command,
                                                   .password = password});
        *file = SetRecord(
            *file, zym::kGroupFileRecordLength,
            std::min<int>(slot, static_cast<int>(file->size() / zym::kGroupFileRecordLength) + 1),
            Record(zym::kGroupFileRecordLength, text));
        break;
      }
      case 4:
      case 5:  // launch
        // The flag at 21 must be '1', so free slots are never launched. 86 characters means 85
        // before the count and at least one of the count.
        if (program.size() >= 86 && program[21] == '1')
          *file = SetRecord(*file, zym::kGroupFileRecordLength, slot,
                            Record(zym::kGroupFileRecordLength, Launched(program, Date(random))));
        break;
      case 6:  // modify a field: the title
        if (program.size() >= 86) {
          // The flag is written along with the title, so a deleted slot that is still long enough
          // comes back into use.
          program.replace(0, 22, zym::PadRight(TypedText(random, 21), 21) + "1");
          *file = SetRecord(*file, zym::kGroupFileRecordLength, slot,
                            Record(zym::kGroupFileRecordLength, program));
        }
        break;
      case 7:  // delete a program
        if (program.size() >= 86)
          *file = SetRecord(*file, zym::kGroupFileRecordLength, slot,
                            Record(zym::kGroupFileRecordLength, Deleted(program)));
        break;
      case 8: {  // a setting toggled, or a password set
        std::string& settings = *image.files[kSettingsFile];
        // Gives records 2 to 9: up to 7 they are switches, 8 and 9 take a digest.
        int record = 2 + static_cast<int>((*random)() % 8);
        std::string value = record <= 7 ? ((*random)() % 2 ? "ON" : "OFF") : RandomDigest(random);
        // The one record that is no ON/OFF switch gets its own two words in place of the value
        // drawn above.
        if (record == zym::kSettingProgramColumn) value = (*random)() % 2 ? "DATE" : "FREQ";
        settings = SetRecord(settings, zym::kSettingsRecordLength, record,
                             Record(zym::kSettingsRecordLength, value));
        break;
      }
    }
    if (damage && (*random)() % 40 == 0) {  // a record no writer makes
      std::string bytes = RandomBytes(random, zym::kGroupFileRecordLength);
      // Past the 2 bytes of the length prefix, this is character 76 of the text, right after the
      // date. Unlike an added program, the damaged record keeps its slot, so zero-filled records
      // may come before it.
      bytes[2 + 76] = '\x01';  // not a password in clear
      if (!file) file = std::string();
      *file = SetRecord(*file, zym::kGroupFileRecordLength, slot, bytes);
    }
  }
  // Takes 0 to 15, so a menu with 0 as its last group comes up too.
  image.files[kLastGroupFile] =
      Record(zym::kLastGroupRecordLength, zym::FormatNumber(static_cast<int>((*random)() % 16)));
  return image;
}

MenuImage RoundTrip(const MenuImage& image) {
  std::string text = zym::menutext::ExportMenu(image);
  zym::menutext::ImportResult result;
  bool ok = zym::menutext::ImportMenu(text, "export.toml", &result);
  // An expectation rather than an assertion, because a gtest ASSERT cannot stand in a function
  // that returns a value. The exported text is printed so that a random failure can be read.
  EXPECT_TRUE(ok) << (result.errors.empty() ? "" : result.errors.front()) << "\n" << text;
  return result.image;
}

machine::DosDriveTable DrivesOf(const zymtest::TempDrive& c) {
  return zym::interpreter::DriveTableFor({c.root, ""});
}

MenuImage ReadDrive(const zymtest::TempDrive& c) {
  MenuImage image;
  std::string cut;
  EXPECT_EQ(
      zym::menutext::ReadMenuImage(DrivesOf(c), zym::menutext::kMenuDirectoryPath, &image, &cut),
      machine::kOk);
  return image;
}

}  // namespace menutext_test
