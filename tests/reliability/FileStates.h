// What the launcher's files hold, and whether a later state of them is one
// the launcher promises: every record either its old or its new value, the
// launch script either the old one or the whole new one.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace reliability {

// Every file of a menu directory by its upper-case name; a missing file is
// absent from the map.
struct MenuFiles {
  std::map<std::string, std::string> bytes;
};

MenuFiles Snapshot(const std::string& menuDirectory);

// A journal of a record write, a staging file or the intent record of a
// change of the menu's files (upper-case names): what the next start
// settles.
bool IsSettledAtStart(const std::string& upperName);

// What the next start of zymmenu (or its next command) does first to the
// drive: a record write or a change of the menu's files that was broken
// off is finished or undone. The number of journals and intent records it
// found.
int SettleAsNextStart(const std::string& driveRoot, const std::string& menuDirectory);

// The record length of a record file of the launcher by its name; 0 for
// anything else.
int RecordLengthOf(const std::string& upperName);

struct Verdict {
  std::vector<std::string> damage;  // one line per damaged record or file
  // Temporary files of a text file being written that nobody renamed or
  // removed (only a killed process leaves them); they are never read.
  std::vector<std::string> leftovers;
  int recordsChecked = 0;
};

// `now` against the state before the session (`before`) and after it ran
// without a fault (`after`). A record beyond the end of a file, or in a
// missing file, is the empty text, as the launcher reads it.
Verdict Compare(const MenuFiles& before, const MenuFiles& after, const MenuFiles& now);

}  // namespace reliability
