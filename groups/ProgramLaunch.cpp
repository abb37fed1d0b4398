// PLACEHOLDER: replaced when this screen is built.
#include "groups/ProgramLaunch.h"
namespace zym {
Next LaunchProgram(SessionState&) { return Next::MainLoop; }
}  // namespace zym
