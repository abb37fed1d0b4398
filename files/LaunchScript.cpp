#include "files/LaunchScript.h"

#include "files/MenuFiles.h"
#include "session/Flow.h"

namespace zym {

LaunchScript CreateLaunchScript() {
  LaunchScript script;
  ThrowIfFailed(machine::DosCreateTextFile(kLaunchScriptName, &script.handle));
  return script;
}

void WriteScriptLine(const LaunchScript& script, const std::string& line) {
  ThrowIfFailed(machine::DosWriteText(script.handle, line + "\r\n"));
}

void CloseLaunchScript(LaunchScript* script) {
  if (!script->IsOpen()) return;
  machine::FileHandle handle = script->handle;
  script->handle = -1;
  ThrowIfFailed(machine::DosCloseFile(handle));
}

}  // namespace zym
