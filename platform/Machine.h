// The seam between the launcher and the machine it runs on.
//
// The launcher (its rooms under launcher/: session/, core/, files/, toolkit/,
// groups/, maintenance/, input/, setup/, hardware/) asks everything of the machine
// through these calls and nothing else. They are grouped as the PC's own services are: DOS, the
// mouse driver, the display and the speaker, and the password hash beside them; the BIOS-level
// services that only the hardware probes ask are in platform/BiosServices.h. Two back ends
// implement them, chosen at link time:
//   platform/sim/   a deterministic simulated machine (tests, zymsim)
//   platform/host/  a real window, terminal, clock and sound (zymmenu)
// Each back end implements a section below in one file named after it, the
// same on both sides: "DOS: clock" in HostClock.cpp and SimClock.cpp, and
// so on (the BIOS-level services in HostBios.cpp and SimBios.cpp). Each
// back end's checklist of what it implements, and what it leaves out or
// does otherwise, heads platform/host/HostState.cpp and
// platform/sim/SimMachine.cpp.
//
// Rules every back end keeps:
//  * Every poll (mouse read, key read, time of day, date or time text)
//    returns at once with the current state. A back end may sleep briefly
//    inside a poll when nothing changed since the previous one, never past
//    the next second boundary.
//  * Each call below says who in the launcher calls it and whether it
//    blocks; nothing that is not said to block does.
//  * Errors of files and devices come back as the run-time error codes the
//    launcher shows (kError... below); 0 means success. The host back end
//    throws nothing of its own into the launcher. The simulated machine
//    throws one thing: a call that lets its virtual time pass (every poll,
//    DosWaitOrKey, DosWaitForKeyOrClose, SpeakerTone) throws
//    sim::StopScenario once the scenario's script is used up, to stop a
//    launcher that is still running; the scenario runner catches it. So the
//    launcher catches only its own RunTimeError and never catches all.
//  * The screen is presented by the back end itself whenever it has changed
//    and a poll or a blocking call comes by; the launcher never asks for it.
//  * A back end sees only platform/ and the DOS file layer, dos/ (the
//    build's views): it never includes a room of the launcher or zymmenu's
//    interpreter above it. What only the interpreter has (DOS's drives,
//    the DOS shell) the host asks for through platform/host/SessionAbove.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace machine {

// ---------------------------------------------------------------------------
// Run-time error codes that file and device services answer with.
constexpr int kOk = 0;
constexpr int kErrorIllegalFunction = 5;
constexpr int kErrorOutOfMemory = 7;
constexpr int kErrorFileNotFound = 53;
constexpr int kErrorDeviceIo = 57;
constexpr int kErrorDiskFull = 61;
constexpr int kErrorBadFileName = 64;
constexpr int kErrorTooManyFiles = 67;
constexpr int kErrorPermissionDenied = 70;
constexpr int kErrorDiskNotReady = 71;
constexpr int kErrorDiskMedia = 72;
constexpr int kErrorPathFileAccess = 75;
constexpr int kErrorPathNotFound = 76;

// ---------------------------------------------------------------------------
// DOS: files and drives. Paths are DOS path names
// ("c:\zym\menu\ZYMMENU.DAT", or relative to the current directory of the
// current drive), resolved case-insensitively; ".." never climbs above a
// drive's root.

using FileHandle = int;

// A disk sector: what a disk writes whole or not at all, and what the
// BIOS's disk transfers move (platform/BiosServices.h).
constexpr std::size_t kSector_bytes = 512;

// Opens a file for positioned reads and writes, creating it empty when it
// does not exist. Called by the record layer (files/RecordFile). Does not
// block.
int DosOpenRecordFile(const std::string& dosPath, FileHandle* handle);

// Opens a text file for writing from scratch. The back end writes it under a
// temporary name and renames it over the real name at DosCloseFile, so a
// reader sees either the old file or the whole new one. Called by the
// launch script writer (files/LaunchScript). Does not block.
int DosCreateTextFile(const std::string& dosPath, FileHandle* handle);

// Reads up to `length` bytes at `offset`; fewer (even 0) at the end of file.
// Called by the record layer. Does not block.
int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer, std::size_t length,
              std::size_t* bytesRead);

// Writes `length` bytes at `offset` in one write. Called by the record
// layer. Does not block.
int DosWriteAt(FileHandle handle, std::uint64_t offset, const std::uint8_t* buffer,
               std::size_t length);

// Appends bytes to a text file opened by DosCreateTextFile. Called by the
// launch script writer. Does not block.
int DosWriteText(FileHandle handle, const std::string& bytes);

// Flushes the file to stable storage and closes it (DOS commits on close);
// a text file is renamed over its real name here. Called by the record
// layer and the launch script writer. Does not block.
int DosCloseFile(FileHandle handle);

// Closes every open file as DosCloseFile does. Called by the ways out of
// the main screen (session/LeavingMenu) before the program ends. Does not
// block.
void DosCloseAllFiles();

// Closes every open file after a run-time error: record files are flushed
// and closed, text files still being written are discarded so the previous
// content stays whole. Called by ErrorRestart (session/Launcher). Does not
// block.
void DosAbandonAllFiles();

// Makes `drive` (0 = A:) the current drive, as DOS function 0Eh does;
// ignored when the machine has no such drive. Called by the DOS shell
// command before it starts the interpreter. Does not block.
void DosSetDefaultDrive(int drive);

// ---------------------------------------------------------------------------
// DOS: clock.

// System date text "mm-dd-yyyy". Called by the clock line (toolkit/Clock)
// and the launch's date stamp (groups/ProgramLaunch). A poll.
std::string DosDateText();
// System time text "hh:mm:ss", 24-hour. Called by the clock line. A poll.
std::string DosTimeText();
// Seconds since midnight with fraction (the BASIC TIMER). Called by the
// idle and time-out deadlines of the main loop, the setup screen and the
// hardware report. A poll.
double DosTimeOfDay();

// ---------------------------------------------------------------------------
// DOS: keyboard and close requests.

// Takes one key from the keyboard buffer without waiting: "" when none,
// one byte, or "\0" followed by the scan code of an extended key. Called
// by the text entry fields, the drive-key wait, the screen saver, the
// hardware report and the end-of-session dialog. A poll.
std::string DosReadKey();

// Blocks for `seconds`, or less when a key is pressed; the key that ends
// the wait is taken from the buffer. Keeps presenting the screen. Called
// by the start-up and error messages (session/Launcher), "Exit to DOS" and
// the setup screen's pause after a toggle.
void DosWaitOrKey(double seconds);

// Blocks as DosWaitOrKey does, and ends at a close request too, taking it
// (*closed is then true). Returns the key that ended the wait, "" when none
// did. Here the terminal's Ctrl+C is the key 3, not a signal. Called by
// the error restart's wait (session/Launcher).
std::string DosWaitForKeyOrClose(double seconds, bool* closed);

// True once when the user asked the machine to close the launcher (the
// host's window close button; the simulator's script command `close`).
// The main screen answers it as "Exit to DOS". Called by the main loop,
// the end-of-session dialog and the switched-off screen, in every round
// of their loops: a screen that never asks has a request dropped with the
// bell when it next reads the mouse or the keyboard twice (the back end's
// CloseRequest rule), so it is never answered later elsewhere. A poll.
bool DosCloseRequested();

// Whether a close request waits for DosCloseRequested, without taking it.
// Called by the blank screen and the wrong-password alarm, which end early
// for it so that the main screen answers it at once. A poll.
bool DosClosePending();

// ---------------------------------------------------------------------------
// DOS: console.

// The console bell (one BEL through DOS console output). Called by the
// text entry fields (input/TextEntry). Does not block.
void DosBell();

// ---------------------------------------------------------------------------
// DOS: command interpreter.

// Runs one command line through the command interpreter (text mode), on
// DOS's drives: a drive or directory it changes is changed for the
// launcher's files and for what runs after the launcher. Called by the DOS
// shell command (session/LeavingMenu). Blocks until the command ends.
void DosRunCommand(const std::string& commandLine);

// Starts an interactive command interpreter in the current directory and
// blocks until the user leaves it with EXIT. Called by the DOS shell
// command.
void DosStartShell();

// ---------------------------------------------------------------------------
// DOS: end of the program and of the session.

// The program is ending normally (called once, after the last file is
// closed). The back end records it; the caller then returns from main.
// Called by RunLauncher (session/Launcher). Does not block.
void DosEndProgram();

// The user ended the whole session from an error's wait: the program ends
// without a launch script of its own, and nothing of the old one runs
// after it. Called by RunLauncher (session/Launcher) in place of
// DosEndProgram. Does not block.
void DosEndSession();

// ---------------------------------------------------------------------------
// Mouse driver, interrupt 33h. Function number in ax of `in`; results in
// `out`. Functions 0 (reset: out.bx = buttons, 0 when no driver), 1 (show
// cursor), 2 (hide cursor; the driver counts hides and shows), 3 (out.bx =
// buttons, cx = x 0..639, dx = y), 8 (vertical range cx..dx). Function 3 is
// a poll; the others do not block. Called by core/Mouse (the program-
// wide register blocks) and toolkit/Draw (MouseCall).
struct RegisterBlock {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
};
void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out);

// ---------------------------------------------------------------------------
// Video: the display. Graphics mode is the EGA 640 x 350 16-colour screen
// with an 80 x 43 grid of 8 x 8 text cells; text mode is an 80-column
// console. Coordinates are pixels, inclusive, clipped to the screen. None
// of these calls blocks; the screen is presented at the next poll or
// blocking call.

// Sets the 640 x 350 16-colour mode, clears it to attribute 0, restores
// the standard palette and homes the text cursor. Called by InitDisplay
// (session/Launcher).
void VideoSetGraphicsMode();
// Switches to 80-column text mode and clears it. Called by the start-up
// and error messages, the ways out to DOS and the program launch.
void VideoSetTextMode();
// Attribute `attribute` (0..15) shows standard colour `colour` (0..15).
// Called by InitDisplay.
void VideoSetPalette(int attribute, int colour);
// Foreground attribute for text output, and the background: in graphics
// mode the colour that palette entry 0 shows, in text mode the background
// colour of the text printed next. A negative value leaves either as it is.
// Called by toolkit/Draw and toolkit/Clock, the group list, and the text
// mode messages of session/.
void VideoSetTextColour(int foreground, int background);
// Lines, boxes and filled boxes. Called by toolkit/Draw only.
void VideoLine(int x1, int y1, int x2, int y2, int attribute);
void VideoBox(int x1, int y1, int x2, int y2, int attribute);
void VideoFilledBox(int x1, int y1, int x2, int y2, int attribute);
// Moves the text cursor to text row `row`, column `column` (from 1).
// Called by toolkit/Draw and toolkit/Clock.
void VideoLocate(int row, int column);
// Writes code page 437 bytes at the text cursor in the foreground colour:
// each cell drawn whole, glyph in the foreground, the rest in attribute 0.
// The cursor moves behind the last character. Called by toolkit/Draw,
// toolkit/Clock and the text mode messages of session/.
void VideoPrint(const std::string& bytes);
// Ends the line: the text cursor goes to column 1 of the next row.
// Called by toolkit/Clock and the text mode messages of session/.
void VideoNewLine();

// ---------------------------------------------------------------------------
// Sound: the PC speaker. Sounds `frequency_hz` for `ticks` clock ticks of
// 1/18.2 s. Called by PlayChirp (toolkit/Clock). Blocks for the tone's
// length.
constexpr double kTicksPerSecond = 18.2;
void SpeakerTone(int frequency_hz, double ticks);

// ---------------------------------------------------------------------------
// Secrets. The one-way hash behind the stored form of passwords (Argon2id
// through libsodium, in platform/common/PasswordHash.cpp for both machines),
// so that the launcher's rooms never include the library. Called by the
// password digest (files/PasswordForm) and the places that type or keep a
// password. None of them blocks beyond the hash's own work (tens of ms).

constexpr std::size_t kPasswordHash_bytes = 16;

// Argon2id of `password` with the launcher's fixed salt and limits:
// kPasswordHash_bytes in *hash, any byte values. Returns kOk, or
// kErrorOutOfMemory when the hash could not get its memory (then *hash is
// left empty).
int HashPassword(const std::string& password, std::string* hash);

// Byte-for-byte equality whose time does not depend on where the texts
// first differ.
bool SecretsEqual(const std::string& a, const std::string& b);

// Overwrites the characters of a secret before its memory is let go.
void WipeSecret(std::string* secret);

}  // namespace machine
