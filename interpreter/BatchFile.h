// Reading a batch file the way DOS does: one line at a time, reopening the
// file for each line and going on from the byte offset after the previous
// one, so a script rewritten while one of its lines runs goes on with the
// new content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/common/DosPath.h"

namespace zym::interpreter {

// The longest line a batch file may hold, its line end not counted (the
// DOS command line's limit).
constexpr std::size_t kMaxBatchLine_chars = 127;

enum class BatchRead { Line, End, Missing, NotAFile, Unreadable, TooLong };

// Reads the line that starts at byte `offset` of the file `script` resolved
// on `drives` (opened beneath its drive's root: a link out of the drive is
// Missing):
// its text without the line end (carriage return and line feed, or a line
// feed alone) and the offset of the next line. The last line may lack a
// line end. End when `offset` is at or past the end of the file.
BatchRead ReadBatchLine(const machine::DosDriveTable& drives,
                        const machine::DosResolvedPath& script, std::uint64_t offset,
                        std::string* line, std::uint64_t* nextOffset);

}  // namespace zym::interpreter
