// The seam between the launcher and the machine it runs on.
//
// The launcher (session/, files/, toolkit/, groups/, maintenance/, input/,
// setup/, hardware/) asks everything of the machine through these calls and
// nothing else. They are grouped as the PC's own services are: DOS, the mouse
// driver, the display, the speaker and the BIOS-level services behind the
// hardware report. Two back ends implement them, chosen at link time:
//   platform/sim/   a deterministic simulated machine (tests, zymsim)
//   platform/host/  a real window, terminal, clock and sound (zymmenu)
//
// Rules every back end keeps:
//  * Every poll (mouse read, key read, time of day, date or time text)
//    returns at once with the current state. A back end may sleep briefly
//    inside a poll when nothing changed since the previous one, never past
//    the next second boundary.
//  * Each call below says who in the launcher calls it and whether it
//    blocks; nothing that is not said to block does.
//  * Errors of files and devices come back as the run-time error codes the
//    launcher shows (kError... below); 0 means success. The back end never
//    throws into the launcher.
//  * The screen is presented by the back end itself whenever it has changed
//    and a poll or a blocking call comes by; the launcher never asks for it.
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
// DOS: files. Paths are DOS path names ("c:\zym\menu\ZYMMENU.DAT", or
// relative to the current directory of the current drive), resolved
// case-insensitively; ".." never climbs above a drive's root.

using FileHandle = int;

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
int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer,
              std::size_t length, std::size_t* bytesRead);

// Writes `length` bytes at `offset` in one write. Called by the record
// layer. Does not block.
int DosWriteAt(FileHandle handle, std::uint64_t offset,
               const std::uint8_t* buffer, std::size_t length);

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

// ---------------------------------------------------------------------------
// DOS: clock, keyboard, console, command interpreter.

// System date text "mm-dd-yyyy". Called by the clock line (toolkit/Clock)
// and the launch's date stamp (groups/ProgramLaunch). A poll.
std::string DosDateText();
// System time text "hh:mm:ss", 24-hour. Called by the clock line. A poll.
std::string DosTimeText();
// Seconds since midnight with fraction (the BASIC TIMER). Called by the
// idle and time-out deadlines of the main loop, the setup screen and the
// hardware report. A poll.
double DosTimeOfDay();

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

// The console bell (one BEL through DOS console output). Called by the
// text entry fields (input/TextEntry). Does not block.
void DosBell();

// Runs one command line through the command interpreter (text mode).
// Called by the DOS shell command (session/LeavingMenu). Blocks until the
// command ends.
void DosRunCommand(const std::string& commandLine);

// Starts an interactive command interpreter and blocks until the user
// leaves it with EXIT. Called by the DOS shell command.
void DosStartShell();

// The program is ending normally (called once, after the last file is
// closed). The back end records it; the caller then returns from main.
// Called by RunLauncher (session/Launcher). Does not block.
void DosEndProgram();

// True once when the user asked the machine to close the launcher (the
// host's window close button). The main screen answers it as "Exit to
// DOS". The simulated machine never asks. Called by the main loop, the
// end-of-session dialog and the switched-off screen. A poll.
bool DosCloseRequested();

// ---------------------------------------------------------------------------
// Mouse driver, interrupt 33h. Function number in ax of `in`; results in
// `out`. Functions 0 (reset: out.bx = buttons, 0 when no driver), 1 (show
// cursor), 2 (hide cursor; the driver counts hides and shows), 3 (out.bx =
// buttons, cx = x 0..639, dx = y), 8 (vertical range cx..dx). Function 3 is
// a poll; the others do not block. Called by session/Mouse (the program-
// wide register blocks) and toolkit/Draw (MouseCall).
struct RegisterBlock {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0,
                flags = 0;
};
void MouseInterrupt(const RegisterBlock& in, RegisterBlock* out);

// ---------------------------------------------------------------------------
// Display. Graphics mode is the EGA 640 x 350 16-colour screen with an
// 80 x 43 grid of 8 x 8 text cells; text mode is an 80-column console.
// Coordinates are pixels, inclusive, clipped to the screen. None of these
// calls blocks; the screen is presented at the next poll or blocking call.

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
// PC speaker. Sounds `frequency_hz` for `ticks` clock ticks of 1/18.2 s.
// Called by PlayChirp (toolkit/Clock). Blocks for the tone's length.
constexpr double kTicksPerSecond = 18.2;
void SpeakerTone(int frequency_hz, double ticks);

// ---------------------------------------------------------------------------
// BIOS-level services for the hardware probes. Registers in and out as the
// real interrupts take them; the probes' decision rules live in the
// launcher, the answers here. The general registers are the 32-bit ones of
// the 80386: the 16-bit services use their low halves (Ax, Al, Ah below),
// the services of today's sizes (XMS 3.0 function 88h) the whole register.
// Called by the probes in hardware/ (BiosInterrupt also by the DOS shell
// command, to select drive C:). None of them blocks.
struct CpuRegisters {
  std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
  std::uint16_t si = 0, di = 0, es = 0;
  bool carry = false;
};
// The parts of a general register, as the 16-bit services name them.
inline std::uint16_t Low16(std::uint32_t reg) { return reg & 0xFFFFu; }
inline std::uint8_t Low8(std::uint32_t reg) { return reg & 0xFFu; }
inline std::uint8_t High8(std::uint32_t reg) { return (reg >> 8) & 0xFFu; }
inline void SetLow16(std::uint32_t* reg, std::uint16_t value) {
  *reg = (*reg & 0xFFFF0000u) | value;
}
inline void SetLow8(std::uint32_t* reg, std::uint8_t value) {
  *reg = (*reg & 0xFFFFFF00u) | value;
}
inline void SetHigh8(std::uint32_t* reg, std::uint8_t value) {
  *reg = (*reg & 0xFFFF00FFu) | (std::uint32_t{value} << 8);
}

// Interrupts 10h (0Fh, 1A00h, 12h/BL=10h), 11h, 12h, 13h (00h, 08h, 15h),
// 21h (0Eh, 19h, 30h, 35h, 36h), 2Fh (4300h, 4310h) and 67h (40h, 42h).
// A function the machine does not have leaves the registers as the real
// one would (carry set for int 13h).
void BiosInterrupt(int number, CpuRegisters* registers);
// Interrupt 13h functions 02h (read) and 03h (write) of al sectors of 512
// bytes: `sectorBuffer` is the transfer buffer that es:bx points at.
// Status in ah, carry set on failure.
void BiosDiskTransfer(CpuRegisters* registers, std::uint8_t* sectorBuffer);
// Interrupt 21h function 7303h (FAT32 extended free space, DOS 7.10):
// ds:dx the root path ("C:\"), es:di the structure below. Carry set when
// the service or the drive is missing (ax = 7300h: no such service).
struct ExtFreeSpace {
  std::uint16_t size = 0x2C, version = 0;
  std::uint32_t sectorsPerCluster = 0, bytesPerSector = 0;
  std::uint32_t availableClusters = 0, totalClusters = 0;
  std::uint32_t availablePhysicalSectors = 0, totalPhysicalSectors = 0;
  std::uint32_t availableAllocationUnits = 0, totalAllocationUnits = 0;
};
void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer,
                        CpuRegisters* registers);
// Far call into a driver entry point (the XMS driver: es:bx from 4310h),
// functions 08h (16-bit kilobytes) and 88h (XMS 3.0, 32-bit kilobytes).
void BiosFarCall(std::uint16_t segment, std::uint16_t offset,
                 CpuRegisters* registers);
// Reads `length` bytes of conventional memory at segment:offset.
std::string BiosReadMemory(std::uint16_t segment, std::uint16_t offset,
                           std::size_t length);
std::uint8_t PortIn(std::uint16_t port);
void PortOut(std::uint16_t port, std::uint8_t value);

// The processor's flags register: writes `value` into the 16-bit flags and
// returns what reads back; the caller's flags (the interrupt flag with
// them) are saved first and restored last.
std::uint16_t CpuLoadFlags16(std::uint16_t value);
// Shifts `value` left by `count` as the processor's SHL does.
std::uint16_t CpuShiftLeft16(std::uint16_t value, std::uint8_t count);
// Reads the 32-bit flags, toggles bit `bit`, writes them, and tells whether
// the bit changed on read-back; the caller's flags are restored. Only
// called on 80386-class processors and later.
bool CpuToggleFlag32(int bit);
// Coprocessor: FNINIT then FNSTCW into a word holding 0; the stored word.
std::uint16_t FpuInitStoreControlWord();
// Loads +infinity, duplicates it, negates the copy and compares:
// true when the two compare equal (projective infinity, the 80287).
bool FpuInfinitiesCompareEqual();
// The largest block of conventional memory free to the launcher, in bytes.
std::uint32_t DosLargestFreeBlock();

}  // namespace machine
