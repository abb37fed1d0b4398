// The host processes the interpreter starts: programs through the user's
// shell and the interactive shell. Each runs in a process group of its own
// that has the terminal (its interrupt keys with it) until it ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interpreter/ShellFreeStart.h"

namespace zym::interpreter {

// The exit status of a process as the shell reports it: its exit code, or
// 128 plus the signal that ended it.
struct ProcessEnd {
  int status = 0;
  bool signalled = false;
  int signal = 0;
  bool coreDumped = false;
  bool started = true;  // false: it could not be started at all
};

// $SHELL when it names a program, else /bin/sh.
std::string UserShell();

// Runs `command` (UTF-8) with `shell -c` in the directory `directoryFd`
// (-1: where we are), which the shell enters by that descriptor; `started`
// (if any) is called once the shell is running (or could not be started),
// while it runs.
ProcessEnd RunThroughShell(const std::string& shell, const std::string& command, int directoryFd,
                           const std::function<void()>& started = {});

// Runs a plain command line as `plan` says, without the shell in between;
// should exec fail after all, `shell -c commandLine` runs in its place and
// says why, as it would have. `started` as for RunThroughShell.
ProcessEnd RunWithoutShell(const ShellFreeStart& plan, const std::string& shell,
                           const std::string& commandLine, int directoryFd,
                           const std::function<void()>& started = {});

// Runs the program `argv` (argv[0] its full path) in `directoryFd` with
// `environment` ("NAME=value") added, its output and errors into
// `outputFd` (-1: ours), as a program line runs: in a watched group of its
// own that has the terminal. `started` as for RunThroughShell.
ProcessEnd RunProgram(const std::vector<std::string>& argv, int directoryFd,
                      const std::vector<std::string>& environment, int outputFd,
                      const std::function<void()>& started = {});

// Runs `shell` interactively in `directoryFd` until the user leaves it;
// EXIT in capitals leaves it too.
ProcessEnd RunInteractiveShell(const std::string& shell, int directoryFd);

// Called by the signal handlers that end zymmenu: the running child's
// group goes too (a hang-up, a kill after a second), and the terminal is
// given back in the modes it had. Async-signal-safe.
void EndChildOnSignal();

// The full path of `command`: itself when it names a path (a "/" in it),
// else the first executable file of that name along $PATH; empty when
// there is none.
std::string FindCommand(const std::string& command);

// The name under which `word` exists in the directory `directoryFd` as an
// executable file, found without regard to case; empty when there is none.
std::string FindExecutableIgnoringCase(int directoryFd, const std::string& word);

}  // namespace zym::interpreter
