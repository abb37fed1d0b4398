// What a line of a batch file (or a command the launcher runs) asks for.
#pragma once

#include <string>

namespace zym::interpreter {

enum class CommandKind {
  Nothing,          // blank, or a remark
  SelectDrive,      // "X:"
  ChangeDirectory,  // "CD\path", "CD path", "CD"
  StartLauncher,    // "ZYMSHELL"
  RestartScript,    // "ZYMMENU": the script again from its top
  SetMode,          // "MODE ..."
  Program,          // anything else: a program in the current directory
};

struct Command {
  CommandKind kind = CommandKind::Nothing;
  std::string text;      // the line without leading and trailing blanks
  std::string argument;  // drive letter, CD's directory, MODE's setting
};

// Reads a line as DOS does: blanks (and an echo-off "@") before it and
// blanks after it do not count; names are not case-sensitive.
Command ParseCommandLine(const std::string& line);

}  // namespace zym::interpreter
