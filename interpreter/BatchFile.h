// Reading a batch file the way DOS does: one line at a time, reopening the
// file for each line and going on from the byte offset after the previous
// one, so a script rewritten while one of its lines runs goes on with the
// new content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "dos/DosPath.h"

namespace zym::interpreter {

// The longest line a batch file may hold, its line end not counted (the
// DOS command line's limit).
constexpr std::size_t kMaxBatchLine_chars = 127;

enum class BatchRead { Line, End, Missing, NotAFile, Unreadable, TooLong };

// The script kept open from one line to the next while only the
// interpreter's own lines run (drive, CD, MODE): nothing else can rewrite
// it then, so it need not be found and opened again.
struct KeptBatchFile {
  int fd = -1;
  KeptBatchFile() = default;
  KeptBatchFile(const KeptBatchFile&) = delete;
  KeptBatchFile& operator=(const KeptBatchFile&) = delete;
  ~KeptBatchFile() { Close(); }
  bool IsOpen() const { return fd >= 0; }
  void Close();
};

// Reads the line that starts at byte `offset` of the file `script` resolved
// on `drives` (opened beneath its drive's root: a link out of the drive is
// Missing):
// its text without the line end (carriage return and line feed, or a line
// feed alone) and the offset of the next line. The last line may lack a
// line end. End when `offset` is at or past the end of the file. With
// `kept`, an open file there is read instead, and the file read is left
// open there.
BatchRead ReadBatchLine(const machine::DosDriveTable& drives,
                        const machine::DosResolvedPath& script, std::uint64_t offset,
                        std::string* line, std::uint64_t* nextOffset,
                        KeptBatchFile* kept = nullptr);

}  // namespace zym::interpreter
