// How control passes between the launcher's screens without recursion:
// every screen returns the entry point that runs next, and one dispatcher
// (session/Launcher.cpp) runs them. Run-time errors travel as RunTimeError
// (files/RunTimeError.h) to the one handler, ErrorRestart.
#pragma once

#include "files/RunTimeError.h"

namespace zym {

enum class Next {
  RedrawAll,       // set the graphics mode and rebuild the whole screen
  RedrawWorkArea,  // rebuild everything below the top bar
  RedrawLists,     // redraw the group rows and the program list
  MainLoop,        // back to the main loop as it stands
  EndProgram,      // the launcher ends normally
};

// The way out could not write the launch script (a full or read-only menu
// directory): the launcher ends at once without ending normally, so the
// interpreter stops the script and says why, rather than start over for
// ever with no way out.
struct ExitScriptUnwritten {
  int code;
};

}  // namespace zym
