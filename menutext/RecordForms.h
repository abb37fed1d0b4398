// The readable form of each record the launcher writes, and the one way
// each is written back: export and import share these, so a record that
// reads into fields and writes back to the same bytes round-trips exactly.
// Texts here are code page 437 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "files/MenuFiles.h"

namespace zym::menutext {

inline const std::string kNeverLaunched = "00-00-0000";
// The launch count of a program added and never launched.
inline const std::string kFreshCount(kCountField.width, '0');

struct GroupFields {
  std::string name;  // without its padding
  bool inUse = false;
};

struct ProgramFields {
  std::string title, drive, directory, command;  // without their padding
  bool inUse = false;
  std::string lastLaunch = kNeverLaunched;
  std::int16_t count = 0;
  std::string passwordSlot = kNoPassword;  // 8 stored bytes
};

// A record as it lies in its file: the length word, the text, zero bytes.
std::string RecordBytes(const std::string& text, int recordLength);

std::string GroupRecordText(const GroupFields& fields);
// Positions 1-85 as an added program has them, then the count as a launch
// writes it ("00000000" while it has never been launched).
std::string ProgramRecordText(const ProgramFields& fields);

// The fields of a record when the record is exactly what the writers above
// make of them and every field passes the checks below; false otherwise.
bool ReadGroupRecord(const std::string& record, GroupFields* fields);
bool ReadProgramRecord(const std::string& record, ProgramFields* fields);

// What "Delete a Program" leaves of a record: the title and the fields
// up to the password blanked, the flag "0", and from position `at` on
// the rest of the record's text (a part of the password, the count).
struct Leftover {
  int at = 0;
  std::string text;
};
bool ReadLeftover(const std::string& record, Leftover* leftover);
std::string LeftoverRecordText(const Leftover& leftover);
// The earliest position a leftover may start at: just after the flag.
constexpr int kFirstLeftoverPosition = static_cast<int>(kInUseField.pos) + 1;

// The checks a field must pass to be written; "" when it passes, else why
// not, in a few words.
std::string WidthProblem(const std::string& text, int width);
std::string ScriptFieldProblem(const std::string& text, int width);
std::string DriveProblem(const std::string& drive, bool inUse);
// A stored date "mm-dd-yyyy" (digits in that shape, "00-00-0000" for
// never); a calendar date is also one of 1980 to 9999 that exists.
std::string DateProblem(const std::string& date);
bool IsCalendarDate(const std::string& date);
// Control characters (U+0000 to U+001F, U+007F) in a UTF-8 text, which a
// name typed into the menu never holds.
std::string ControlCharacterProblem(const std::string& utf8);

// Bytes as lower-case hexadecimal, and back (false on anything else).
std::string ToHex(const std::string& bytes);
bool FromHex(const std::string& hex, std::string* bytes);

}  // namespace zym::menutext
