/*
 * Writes the launch script through one DOS handle, in the order create, write lines, close; a
 * failed DOS call in any step ends in ThrowIfFailed.
 */
#include "files/LaunchScript.h"

#include <algorithm>

#include "files/MenuFiles.h"
#include "files/RunTimeError.h"

namespace zym {

namespace {

constexpr char kDosEndOfFile = '\x1a';  // Ctrl+Z

}  // namespace

LaunchScript CreateLaunchScript() {
  LaunchScript script;
  ThrowIfFailed(machine::DosCreateTextFile(kLaunchScriptName, &script.handle));
  return script;
}

bool BreaksScriptLine(char byte) {
  return byte == '\r' || byte == '\n' || byte == '\0' || byte == kDosEndOfFile;
}

bool IsScriptSafe(const std::string& line) {
  return std::none_of(line.begin(), line.end(), BreaksScriptLine);
}

void WriteScriptLine(const LaunchScript& script, const std::string& line) {
  if (!IsScriptSafe(line)) throw RunTimeError{machine::kErrorBadFileName};
  ThrowIfFailed(machine::DosWriteText(script.handle, line + "\r\n"));
}

void CloseLaunchScript(LaunchScript* script) {
  if (!script->IsOpen()) return;
  machine::FileHandle handle = script->handle;
  // The handle is given up before the close can throw, so a second call returns at once instead of
  // closing a number that may by then belong to another file.
  script->handle = -1;
  ThrowIfFailed(machine::DosCloseFile(handle));
}

}  // namespace zym
