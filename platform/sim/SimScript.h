// Scenario scripts: parsed whole before the run (a bad line stops it before
// the launcher starts), then carried out as the virtual clock reaches each
// command.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/SimState.h"

namespace sim {

// Parses every line; false with "line N: ..." in `error` at the first bad
// one. `click` and `type` come back as their simple commands.
bool ParseScript(const std::string& script, std::vector<ScriptCommand>* commands,
                 std::string* error);

// Carries out the commands that are due now: everything up to the next
// wait that has time left. Marks the script used up after the last one.
void RunDueCommands();

}  // namespace sim
