// How control passes between the launcher's screens without recursion:
// every screen returns the entry point that runs next, and one dispatcher
// (session/Launcher.cpp) runs them. Run-time errors travel as RunTimeError
// to the one handler, ErrorRestart.
#pragma once

#include "platform/Machine.h"

namespace zym {

enum class Next {
  RedrawAll,       // set the graphics mode and rebuild the whole screen
  RedrawWorkArea,  // rebuild everything below the top bar
  RedrawLists,     // redraw the group rows and the program list
  MainLoop,        // back to the main loop as it stands
  EndProgram,      // the launcher ends normally
};

// A run-time error: a file, disk or device failure, with the run-time's
// error number that ErrorRestart shows.
struct RunTimeError {
  int code;
};

// The way out could not write the launch script (a full or read-only menu
// directory): the launcher ends at once without ending normally, so the
// interpreter stops the script and says why, rather than start over for
// ever with no way out.
struct ExitScriptUnwritten {
  int code;
};

// A machine service's answer: nothing on success, else its run-time error.
inline void ThrowIfFailed(int code) {
  if (code != machine::kOk) throw RunTimeError{code};
}

constexpr int kErrorBadRecordLength = 59;
constexpr int kErrorBadRecordNumber = 63;

}  // namespace zym
