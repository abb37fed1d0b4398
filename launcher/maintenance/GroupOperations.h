// "Add a Group", "Modify a Group" and "Delete a Group": they write the
// GroupDirectory's records 2 to 15 and never touch a group's own file.
#pragma once

#include <string>

#include "core/SessionState.h"
#include "maintenance/OperationEnd.h"

namespace zym {

OperationEnd AddGroup(SessionState& s);
OperationEnd RenameGroup(SessionState& s);
OperationEnd DeleteGroup(SessionState& s);

// A group record as added or renamed: the name blank-padded to 21, "1".
std::string GroupRecordFor(const std::string& name);
// A deleted group's record: 21 blanks and "0", then whatever the stored
// record held after position 22.
std::string DeletedGroupRecord(const std::string& stored);

}  // namespace zym
