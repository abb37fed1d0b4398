#include "files/LaunchScript.h"

#include "files/MenuFiles.h"
#include "session/Flow.h"

namespace zym {
namespace {

void Check(int code) {
  if (code != machine::kOk) throw RunTimeError{code};
}

}  // namespace

LaunchScript CreateLaunchScript() {
  LaunchScript script;
  Check(machine::DosCreateTextFile(kLaunchScriptName, &script.handle));
  return script;
}

void WriteScriptLine(const LaunchScript& script, const std::string& line) {
  Check(machine::DosWriteText(script.handle, line + "\r\n"));
}

void CloseLaunchScript(LaunchScript* script) {
  if (!script->IsOpen()) return;
  machine::FileHandle handle = script->handle;
  script->handle = -1;
  Check(machine::DosCloseFile(handle));
}

}  // namespace zym
