// Record texts as tests lay them down in the menu's files, each field put
// at its place by the launcher's own table of field spans.
//
//   zymtest::ProgramRecord({.title = "Games", .drive = "D:", .command = "PLAY"})
//   zymtest::ProgramRecord({.title = "Max", .date = "01-01-2025", .count = " 32767"})
//   zymtest::GroupRecord("Games"), zymtest::GroupRecord("", "0")
//   zymtest::GroupDirectory({3, 7})   // ZYMMENU.DAT's 15 records
#pragma once

#include <string>
#include <vector>

// The record lengths (zym::kGroupFileRecordLength, ...) the records are
// written with.
#include "files/MenuFiles.h"

namespace zymtest {

// A program record's fields. What a test leaves out is what maintenance
// writes for a fresh program, with a directory and command of the tests' own.
struct ProgramFields {
  std::string title{};
  std::string drive = "C:";
  std::string directory = "GAMES";
  std::string command = "GO.EXE";
  std::string date = "00-00-0000";
  std::string password = std::string(8, ' ');  // the slot as stored
  std::string count = "00000000";              // the text from position 86 on
};

// The record in use: every field padded (or cut) to its width, the blank
// at position 85, then the count text as given, which ends the record.
std::string ProgramRecord(const ProgramFields& fields);

// A group record: the name padded (or cut) to its width, then the in-use
// flag as given ("1" in use, "0" free, or any other character a test
// stores there).
std::string GroupRecord(const std::string& name, const std::string& inUse = "1");

// The 15 records of a group directory: "Zymware" in use in slot 1, the
// slots listed in use as "Group n", every other slot free under that name.
std::vector<std::string> GroupDirectory(const std::vector<int>& inUse);

}  // namespace zymtest
