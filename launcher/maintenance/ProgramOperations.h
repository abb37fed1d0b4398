// "Add a Program", "Modify Program" and "Delete Program": each picks a
// group, then works on that group's file, which is closed again before the
// operation ends.
#pragma once

#include "core/SessionState.h"
#include "maintenance/OperationEnd.h"

namespace zym {

OperationEnd AddProgram(SessionState& s);
OperationEnd ModifyProgram(SessionState& s);
OperationEnd DeleteProgram(SessionState& s);

}  // namespace zym
