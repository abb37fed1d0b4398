// A group's own file as maintenance opens it, and its program slots.
#pragma once

#include <optional>

#include "files/RecordFile.h"

namespace zym {

// Under the relative name, in the working directory (the menu directory
// while the launcher runs); a missing file is created empty.
RecordFile OpenGroupFile(int group);

// The lowest slot among 1 to 15 that is not in use, if any.
std::optional<int> LowestFreeProgramSlot(const RecordFile& groupFile);

// Opens the group's file, looks for a program in use, closes it again.
bool GroupHasPrograms(int group);

}  // namespace zym
