// The list screen on which an operation picks a group, or a program of the
// group whose file it has open.
#pragma once

#include <optional>

#include "core/SessionState.h"
#include "files/RecordFile.h"
#include "maintenance/SlotVariants.h"

namespace zym {

// The chosen slot, 1 to 15, or nothing for "Cancel". `groupFile` is the
// list's source for the program variants; the group variants read the
// GroupDirectory.
std::optional<int> SelectSlot(SessionState& s, SlotVariant variant,
                              const RecordFile* groupFile = nullptr);

// The in-use value the list screen keeps for a record: the digit at
// position 22, 0 when it is anything else.
int SlotInUseValue(const std::string& record);

}  // namespace zym
