// DOS drives and path names over host directories, shared by both back ends.
//
// A DOS path ("c:\zym\menu\ZYMMENU.DAT", "ZYMMENU.MN5", "..\Memory.zym") is
// resolved component by component, case-insensitively, inside the host
// directory that stands for its drive. Nothing can reach outside that
// directory: ".." never climbs above the drive's root, host separators,
// other drives and control characters are refused, and every step is taken
// beneath the drive's root directory (Beneath.h), so a link that leads out
// of the drive is as if the entry were not there.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace machine {

constexpr int kDriveCount = 26;  // A: .. Z:
constexpr int kDriveC = 2;

struct DosDrive {
  bool present = false;
  std::string hostRoot;                 // host directory of the drive's root
  std::vector<std::string> currentDir;  // DOS components below the root
};

struct DosDriveTable {
  std::array<DosDrive, kDriveCount> drives;
  int current = kDriveC;  // 0 = A:

  // Drive `index` (0 = A:); at() stops an index outside A: .. Z:.
  DosDrive& Drive(int index) { return drives.at(static_cast<std::size_t>(index)); }
  const DosDrive& Drive(int index) const { return drives.at(static_cast<std::size_t>(index)); }
};

// Whether two host names are one DOS name: they differ at most in the case
// of the letters "a" to "z". Of the host names in a directory that are one
// DOS name, the first in byte order (capitals sort first) is that name's
// file for every open, create, rename and listing, whichever spelling the
// caller used.
bool SameDosName(const std::string& a, const std::string& b);
// The spelling all spellings of a name share, and the first of them in
// byte order: its letters "a" to "z" in capitals.
std::string DosNameInCapitals(std::string name);

// Drive index of a letter (either case), or -1.
int DosDriveIndex(char letter);

// Where a DOS path leads on the host.
struct DosResolvedPath {
  std::string hostPath;       // the file itself (it may not exist yet)
  std::string hostDirectory;  // the directory that holds it
  std::string name;           // the last component as the caller wrote it
  bool exists = false;        // a host entry of that name (any case) exists
  int drive = kDriveC;
  // The same two below the drive's root, host names joined by '/' ("" is
  // the root): what DosOpenResolved opens.
  std::string relativePath;
  std::string relativeDirectory;
};

// Resolves a DOS path naming a file. kOk, or kErrorBadFileName (empty
// names, host separators, wildcards, control characters, a trailing "\"),
// kErrorPathNotFound (a missing directory, an absent drive, ".." above the
// root) or kErrorDiskNotReady (the drive's host directory is gone).
int DosResolveFile(const DosDriveTable& table, const std::string& dosPath,
                   DosResolvedPath* resolved);

// The host directory of the current drive's current directory, walked
// afresh (it may have gone or changed case since CD). kOk, or
// kErrorPathNotFound or kErrorDiskNotReady as DosResolveFile says them.
int DosResolveCurrentDirectory(const DosDriveTable& table, std::string* hostDirectory);

// The same directory opened beneath its drive's root (O_PATH, close-on-exec)
// into *fd: what a program started there is handed, so that no link swapped
// in after the walk can lead it out of the drive. kOk, or the errors of
// DosResolveCurrentDirectory (*fd is then -1).
int DosOpenCurrentDirectory(const DosDriveTable& table, int* fd, std::string* hostDirectory);

// Opens the resolved file (or, when `directory`, the directory that holds
// it) with open(2)'s flags beneath its drive's root, by the kernel's
// guarantee that no link leads out of the drive. The descriptor, or -1 with
// errno: EXDEV when the path would leave the drive.
int DosOpenResolved(const DosDriveTable& table, const DosResolvedPath& resolved, bool directory,
                    int flags, mode_t mode = 0);

// The last component of a DOS path as written ("ZYMMENU.DAT" of
// "c:\zym\menu\ZYMMENU.DAT").
std::string DosLastComponent(const std::string& dosPath);

// Changes the current directory of the path's drive (as CD does); the
// directory must exist. kOk or the errors of DosResolveFile.
int DosChangeDirectory(DosDriveTable* table, const std::string& dosPath);

// Makes `drive` (0 = A:) current; false when the machine has no such drive.
bool DosSelectDrive(DosDriveTable* table, int drive);

}  // namespace machine
