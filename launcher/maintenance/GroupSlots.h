// How maintenance judges GroupDirectory slots 2 to 15: position 22 is "0"
// for a free slot and "1" for a used one; anything else, an empty record
// included, is neither. Slot 1 is never judged.
#pragma once

#include <optional>
#include <string>

#include "core/SessionState.h"

namespace zym {

constexpr int kFirstMaintainedGroup = 2;

bool IsFreeGroupRecord(const std::string& record);
bool IsUsedGroupRecord(const std::string& record);

// The lowest free slot among 2 to 15, if any.
std::optional<int> LowestFreeGroupSlot(SessionState& s);
bool AnyGroupInUse(SessionState& s);

}  // namespace zym
