// The program list on the right of the main screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/SessionState.h"

namespace zym {

// Lists the fifteen slots of CurrentGroup (1 to 15).
void ShowProgramList(SessionState& s);

// A launch count in the picture "##,###,###": ten characters,
// right-aligned, commas between thousands, a leading minus when negative.
std::string FormatCountColumn(std::int32_t count);

}  // namespace zym
