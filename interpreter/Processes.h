// The host processes the interpreter starts: programs through the user's
// shell, the interactive shell, and the launcher. While one runs the
// interpreter lets the terminal's interrupt keys go to it alone.
#pragma once

#include <string>
#include <vector>

namespace zym::interpreter {

// The exit status of a process as the shell reports it: its exit code, or
// 128 plus the signal that ended it.
struct ProcessEnd {
  int status = 0;
  bool signalled = false;
  int signal = 0;
  bool started = true;  // false: it could not be started at all
};

// $SHELL when it names a program, else /bin/sh.
std::string UserShell();

// Runs `command` (UTF-8) with `shell -c` in `hostDirectory`.
ProcessEnd RunThroughShell(const std::string& shell, const std::string& command,
                           const std::string& hostDirectory);

// Runs `shell` interactively in `hostDirectory` until the user leaves it;
// EXIT in capitals leaves it too.
ProcessEnd RunInteractiveShell(const std::string& shell,
                               const std::string& hostDirectory);

// Runs `program` without arguments, with `environment` (NAME=value) added
// to the interpreter's own.
ProcessEnd RunProgram(const std::string& program,
                      const std::vector<std::string>& environment);

// Whether the shell would find `word` as a command (a builtin, a function
// or a program on its search path).
bool ShellKnowsCommand(const std::string& shell, const std::string& word,
                       const std::string& hostDirectory);

// The name under which `word` exists in `hostDirectory` as an executable
// file, found without regard to case; empty when there is none.
std::string FindExecutableIgnoringCase(const std::string& hostDirectory,
                                       const std::string& word);

}  // namespace zym::interpreter
