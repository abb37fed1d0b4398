// The host back end: the real window, terminal, clock and sound behind
// platform/Machine.h and platform/BiosServices.h (zymmenu). What it
// implements, where, and what it leaves out or does otherwise than the
// simulated machine (platform/sim/SimMachine.cpp has that one's list):
//
//  [x] DOS: files and drives                       HostFiles.cpp
//        DosOpenRecordFile DosCreateTextFile DosReadAt DosWriteAt
//        DosWriteText DosCloseFile DosCloseAllFiles DosAbandonAllFiles
//        DosSetDefaultDrive
//        The shared file layer (dos/DosFiles) over the drives'
//        host directories; a text file's temporary is noted where the
//        signals that end the session find it (HostTemporaries).
//  [x] DOS: clock                                  HostClock.cpp
//        DosDateText DosTimeText DosTimeOfDay
//        The local wall clock.
//  [x] DOS: keyboard and close requests            HostKeyboard.cpp
//        DosReadKey DosWaitOrKey DosWaitForKeyOrClose DosCloseRequested
//        DosClosePending
//        Keys of the window in graphics mode (HostEvents, HostKeys), of
//        the terminal in text mode (HostTerminal). A close request is the
//        window's close button. DosWaitForKeyOrClose takes the terminal's
//        Ctrl+C as the key 3 rather than as the end of zymmenu.
//  [x] DOS: console                                HostConsole.cpp
//        DosBell
//        A BEL on the terminal in text mode, a short tone in graphics mode.
//  [x] DOS: command interpreter                    HostCommands.cpp
//        DosRunCommand DosStartShell
//        Really run, on the terminal: the command line through the
//        launcher's command interpreter, the shell in DOSBox or the user's
//        own shell.
//  [x] DOS: end of the program and of the session  HostSession.cpp
//        DosEndProgram DosEndSession
//        The terminal is put back; zymmenu then ends the run, or with
//        DosEndSession the whole session (HostSession.h).
//  [x] Mouse driver                                HostMouse.cpp
//        MouseInterrupt
//        The window's pointer, drawn by the window over the screen
//        (HostPointer); a press not read within kClickLatch_ms is
//        forgotten.
//  [x] Video: the display                          HostVideo.cpp
//        VideoSetGraphicsMode VideoSetTextMode VideoSetPalette
//        VideoSetTextColour VideoLine VideoBox VideoFilledBox VideoLocate
//        VideoPrint VideoNewLine
//        Graphics mode in the window (HostWindow, HostScreenPlace), shown
//        at the next poll or wait; text mode on the terminal in ANSI
//        colours, where lines and boxes are not drawn.
//  [x] Sound: the PC speaker                       HostSound.cpp
//        SpeakerTone
//        A square wave on SDL audio, opened at the first tone; without an
//        audio device the tone is silent but lasts as long.
//  [x] Secrets                                     ../common/PasswordHash.cpp
//        HashPassword SecretsEqual WipeSecret
//        Shared with the simulated machine.
//  [x] BIOS-level services                         HostBios.cpp
//        BiosInterrupt BiosDiskTransfer DosGetExtFreeSpace BiosFarCall
//        BiosReadMemory PortIn PortOut CpuLoadFlags16 CpuShiftLeft16
//        CpuToggleFlag32 FpuInitStoreControlWord FpuInfinitiesCompareEqual
//        DosLargestFreeBlock
//        Asks the real computer what it can (diskettes, drive space, ports,
//        free memory, the processor's flags, the x87); the rest is answered
//        as the EGA PC the window stands for. PortOut changes nothing. A
//        host that is not x86-64 answers the processor's questions as an
//        80486, one without an x87 the coprocessor's as a 387.
//
// It throws nothing of its own into the launcher.
//
// Beside the sections: this state (HostState.h), the event pump and the
// rule that keeps polls cheap (HostEvents), the window (HostWindow,
// HostScreenPlace, HostPointer, HostPrefault, HostDesktop, WindowIcon.h,
// LostDisplay) over a window system (WindowSystem.h, WindowInput and
// WindowSystemChoice: X11's own in X11Window, X11WindowEvents,
// X11WindowSystem, X11Atoms and X11Image; SDL's in SdlWindowSystem), the
// terminal (HostTerminal), the keys (HostKeys, and
// X11Keyboard for the X11 window), the
// drives (HostDrives.h) and text files' temporaries (HostTemporaries), the
// session's life around each run (HostSession: signals, display, runs),
// what the host asks of the interpreter above it (SessionAbove: command
// lines, the DOS shell, the drives), and the libraries loaded when the display opens
// (DisplayLibraries, DisplayStartEnvironment, HostSdl.h, HostXlib.h, HostXcb.h,
// HostXkb.h).
//
// This file: the back end's one HostState and its keyboard buffer.
#include "platform/host/HostState.h"

namespace machine::host {

HostState& State() {
  static HostState state;
  return state;
}

void PushKey(const std::string& key) {
  HostState& s = State();
  if (s.keys.size() < kKeyBufferSize) s.keys.push_back(key);
}

}  // namespace machine::host
