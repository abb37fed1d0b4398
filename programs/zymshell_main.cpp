// zymshell: the launcher in a real window, started by the batch line
// ZYMSHELL. It takes no options of its own: the interpreter hands it the
// drives and the current directory in the environment.
#include <string>

#include "interpreter/Interpreter.h"
#include "platform/host/HostProgram.h"
#include "programs/StandardOptions.h"
#include "session/Launcher.h"

namespace {

// The launcher ended without saying so (it cannot, but a status of its
// own keeps the interpreter from running the script on).
constexpr int kEndedAbnormally = 1;

const char kHelp[] =
    "Usage: zymshell\n"
    "\n"
    "The menu itself, in a window: what the launch script's ZYMSHELL line\n"
    "starts. Start the menu with zymmenu, which runs the script and hands\n"
    "zymshell the drives and the current directory in the environment\n"
    "(ZYM_DRIVE_C, ZYM_DRIVE_D, ZYM_CURRENT_DRIVE, ZYM_DIR_C, ZYM_DIR_D).\n"
    "\n"
    "  --help, --version\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::string arg = argv[1];
    if (arg == "--help" || arg == "-h") return zym::programs::PrintHelp(kHelp);
    if (arg == "--version") return zym::programs::PrintVersion("zymshell");
    return zym::programs::BadCommandLine(
        "zymshell", (arg.empty() || arg[0] != '-' ? "unexpected argument " : "unknown option ") + arg);
  }
  if (!machine::host::StartHost()) return zym::interpreter::kNoDisplayStatus;
  int status = zym::RunLauncher();
  return machine::host::ProgramEnded() ? status : kEndedAbnormally;
}
