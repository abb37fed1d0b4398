/*
 * Builds the script through one handle, in the order create, write lines, close; failures are
 * thrown as run-time errors.
 */
#include "files/LaunchScript.h"

#include <algorithm>

#include "files/MenuFiles.h"
#include "files/RunTimeError.h"

namespace zym {

LaunchScript CreateLaunchScript() {
  LaunchScript script;
  ThrowIfFailed(machine::DosCreateTextFile(kLaunchScriptName, &script.handle));
  return script;
}

bool IsControlByte(char byte) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes without
  // this cast.
  auto b = static_cast<unsigned char>(byte);
  return b < 0x20 || b == 0x7F;
}

bool IsScriptSafe(const std::string& line) {
  return std::none_of(line.begin(), line.end(), IsControlByte);
}

void WriteScriptLine(const LaunchScript& script, const std::string& line) {
  if (!IsScriptSafe(line)) throw RunTimeError{machine::kErrorBadFileName};
  ThrowIfFailed(machine::DosWriteText(script.handle, line + "\r\n"));
}

void CloseLaunchScript(LaunchScript* script) {
  if (!script->IsOpen()) return;
  machine::FileHandle handle = script->handle;
  // Cleared before the close can throw, so a second call does nothing.
  script->handle = -1;
  ThrowIfFailed(machine::DosCloseFile(handle));
}

}  // namespace zym
