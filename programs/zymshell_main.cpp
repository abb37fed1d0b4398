// zymshell: the launcher in a real window, started by the batch line
// ZYMSHELL. It takes no options: the interpreter hands it the drives and
// the current directory in the environment.
#include "interpreter/Interpreter.h"
#include "platform/host/HostProgram.h"
#include "session/Launcher.h"

namespace {

// The launcher ended without saying so (it cannot, but a status of its
// own keeps the interpreter from running the script on).
constexpr int kEndedAbnormally = 1;

}  // namespace

int main() {
  if (!machine::host::StartHost()) return zym::interpreter::kNoDisplayStatus;
  int status = zym::RunLauncher();
  return machine::host::ProgramEnded() ? status : kEndedAbnormally;
}
