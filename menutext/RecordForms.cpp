/*
 * Converts fields to fixed-length records and back, and holds the checks on single fields. A
 * record is a two-byte length word, its text, then zero bytes up to the record length. The readers
 * for groups and programs accept a record only if the fields they found rebuild exactly the same
 * text, so a true result means the fields lose nothing. The functions named for a problem return
 * "" for a good value and otherwise the rest of a sentence for an error message.
 */
#include "menutext/RecordForms.h"

#include "files/LaunchScript.h"
#include "files/RecordFile.h"

namespace zym::menutext {
namespace {

constexpr char kInUse = '1', kFree = '0';
constexpr int kFirstYear = 1980, kLastYear = 9999;

std::string WithoutPadding(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// An empty text does not count as digits.
bool AllDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// The month must be 1 to 12, as it indexes the table. Century years are leap only when divisible
// by 400: 2000 is, 1900 is not.
int DaysIn(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Zero has a text of its own, so a record that spells zero in another way fails the rebuild in
// ReadProgramRecord.
std::string CountText(std::int16_t count) { return count == 0 ? kFreshCount : FormatNumber(count); }

// The text of a record whose length word fits and whose rest is zero.
bool RecordText(const std::string& record, int recordLength, std::string* text) {
  // The size is tested before the length word is read, and the length before the text is cut out.
  if (record.size() != static_cast<std::size_t>(recordLength)) return false;
  std::size_t length = LengthWord(record);
  if (length > record.size() - kLengthWord_bytes) return false;
  *text = record.substr(kLengthWord_bytes, length);
  // Rebuilding the record and comparing it whole also finds stray bytes after the text.
  return record == RecordBytes(*text, recordLength);
}

bool ProgramFieldsPass(const ProgramFields& f) {
  return WidthProblem(f.title, kNameField.width).empty() &&
         DriveProblem(f.drive, f.inUse).empty() &&
         ScriptFieldProblem(f.directory, kDirectoryField.width).empty() &&
         ScriptFieldProblem(f.command, kCommandField.width).empty() &&
         DateProblem(f.lastLaunch).empty() && f.passwordSlot.size() == kPasswordField.width;
}

}  // namespace

// The text must leave room for the length word, or the record grows past recordLength; callers
// have to see to that. The low byte comes first: 300 characters, hex 12C, start the record with 2C
// 01.
std::string RecordBytes(const std::string& text, int recordLength) {
  std::string record(static_cast<std::size_t>(recordLength), '\0');
  record[0] = static_cast<char>(text.size() & 0xFF);
  record[1] = static_cast<char>((text.size() >> 8) & 0xFF);
  record.replace(kLengthWord_bytes, text.size(), text);
  return record;
}

std::string GroupRecordText(const GroupFields& f) {
  return PadRight(f.name, kNameField.width) + (f.inUse ? kInUse : kFree);
}

std::string ProgramRecordText(const ProgramFields& f) {
  // The parts must stand in this order and at full width, since the readers find them by position.
  // lastLaunch and passwordSlot are added without padding, so they must already have their exact
  // width; only the count at the end varies in length.
  return PadRight(f.title, kNameField.width) + (f.inUse ? kInUse : kFree) +
         PadRight(f.drive, kDriveField.width) + PadRight(f.directory, kDirectoryField.width) +
         PadRight(f.command, kCommandField.width) + f.lastLaunch + f.passwordSlot + " " +
         CountText(f.count);
}

bool ReadGroupRecord(const std::string& record, GroupFields* fields) {
  std::string text;
  if (!RecordText(record, kGroupDirectoryRecordLength, &text)) return false;
  // The flag is the last character of a group's text, so any other length is refused, and reading
  // the flag is then within bounds.
  if (text.size() != kInUseField.pos) return false;
  char flag = text[kInUseField.pos - 1];
  if (flag != kInUse && flag != kFree) return false;
  fields->name = WithoutPadding(FieldText(text, kNameField));
  fields->inUse = flag == kInUse;
  return GroupRecordText(*fields) == text;
}

bool ReadProgramRecord(const std::string& record, ProgramFields* fields) {
  std::string text;
  if (!RecordText(record, kGroupFileRecordLength, &text)) return false;
  // At least one character of the count must be there, which also keeps the flag and the later
  // substr in range.
  if (text.size() < kCountField.pos) return false;
  char flag = text[kInUseField.pos - 1];
  if (flag != kInUse && flag != kFree) return false;
  ProgramFields f;
  f.inUse = flag == kInUse;
  f.title = WithoutPadding(FieldText(text, kNameField));
  f.drive = WithoutPadding(FieldText(text, kDriveField));
  f.directory = WithoutPadding(FieldText(text, kDirectoryField));
  f.command = WithoutPadding(FieldText(text, kCommandField));
  f.lastLaunch = FieldText(text, kDateField);
  f.passwordSlot = FieldText(text, kPasswordField);
  std::int32_t count = ParseNumber(text.substr(kCountField.pos - 1));
  // Tested while the number is still 32 bits wide; after the cast an overflow could no longer be
  // seen.
  if (count < INT16_MIN || count > INT16_MAX) return false;
  f.count = static_cast<std::int16_t>(count);
  // The fields are handed over only after both tests, so a refused record leaves *fields as it
  // was.
  if (!ProgramFieldsPass(f) || ProgramRecordText(f) != text) return false;
  *fields = f;
  return true;
}

std::string WidthProblem(const std::string& text, int width) {
  if (text.size() > static_cast<std::size_t>(width))
    return "is " + std::to_string(text.size()) + " characters, wider than its " +
           std::to_string(width);
  return "";
}

std::string ScriptFieldProblem(const std::string& text, int width) {
  if (!IsScriptSafe(text)) return "holds a control character, which the launch script never may";
  return WidthProblem(text, width);
}

std::string DriveProblem(const std::string& drive, bool inUse) {
  if (drive == "C:" || drive == "D:" || (!inUse && drive.empty())) return "";
  return inUse ? "must be \"C:\" or \"D:\"" : "must be \"C:\", \"D:\" or empty";
}

std::string DateProblem(const std::string& date) {
  // The length comes first, so the characters indexed after it exist. Only the form is judged:
  // "00-00-0000" and "99-99-9999" both pass, and IsCalendarDate decides whether there is such a
  // day.
  if (date.size() != kDateField.width || date[2] != '-' || date[5] != '-' ||
      !AllDigits(date.substr(0, 2)) || !AllDigits(date.substr(3, 2)) ||
      !AllDigits(date.substr(6, 4)))
    return "must be a string \"mm-dd-yyyy\" (\"00-00-0000\" for never), or a TOML date";
  return "";
}

bool IsCalendarDate(const std::string& date) {
  // Makes sure that stoi gets digits only.
  if (!DateProblem(date).empty()) return false;
  int month = std::stoi(date.substr(0, 2)), day = std::stoi(date.substr(3, 2)),
      year = std::stoi(date.substr(6, 4));
  // The month is tested before DaysIn is called with it, and the && stops at the first failure.
  return month >= 1 && month <= 12 && year >= kFirstYear && year <= kLastYear && day >= 1 &&
         day <= DaysIn(month, year);
}

std::string ControlCharacterProblem(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == 0x7F) {
      static const char kDigits[] = "0123456789ABCDEF";
      // The two hexadecimal digits come from the halves of the byte: a tab, 0x09, is reported as
      // U+0009.
      return std::string("holds the control character U+00") + kDigits[b >> 4] + kDigits[b & 0xF] +
             " (character " + std::to_string(i + 1) + "), which a name in the menu never may";
    }
  }
  return "";
}

bool ReadLeftover(const std::string& record, Leftover* leftover) {
  std::string text;
  if (!RecordText(record, kGroupFileRecordLength, &text)) return false;
  const std::size_t flag = kInUseField.pos - 1;
  if (text.size() <= flag || text[flag] != kFree) return false;
  // The flag must be the first character that is not blank, so a free slot which still has its
  // title is not taken for a leftover.
  if (text.find_first_not_of(' ') != flag) return false;
  std::size_t rest = text.find_first_not_of(' ', flag + 1);
  // With nothing but blanks after the flag, "at" becomes one past the end and the text is empty;
  // LeftoverRecordText then gives back the same length.
  if (rest == std::string::npos) rest = text.size();
  leftover->at = static_cast<int>(rest) + 1;
  leftover->text = text.substr(rest);
  return true;
}

std::string LeftoverRecordText(const Leftover& leftover) {
  // "at" must be greater than kInUseField.pos, or the flag's place lies outside these blanks.
  std::string text(static_cast<std::size_t>(leftover.at - 1), ' ');
  text[kInUseField.pos - 1] = kFree;
  return text + leftover.text;
}

std::string ToHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // A plain char may be negative, and shifting it would give an index outside kDigits.
    const auto b = static_cast<unsigned char>(c);
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 0xF]);
  }
  return hex;
}

bool FromHex(const std::string& hex, std::string* bytes) {
  auto value = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // An odd length leaves *bytes untouched, while a bad digit further on leaves the bytes read up
  // to there; use them only when the result is true.
  if (hex.size() % 2 != 0) return false;
  bytes->clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = value(hex[i]), low = value(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    // Two digits make a byte: "4A" is 4 * 16 + 10 = 74.
    bytes->push_back(static_cast<char>(high * 16 + low));
  }
  return true;
}

}  // namespace zym::menutext
