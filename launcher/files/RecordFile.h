// Fixed-length record files: every record holds one text, a 16-bit
// little-endian length followed by the characters (code page 437 bytes).
#pragma once

#include <cstddef>
#include <string>

#include "platform/Machine.h"

namespace zym {

// The length word before each record's text.
constexpr int kLengthWord_bytes = 2;

// The length word of a record's bytes as stored; 0 for fewer bytes than
// the word.
std::size_t LengthWord(const std::string& record);
// The text of a record's bytes as the launcher reads it: a length word
// larger than the record reads only up to the record's end.
std::string RecordTextOf(const std::string& record);

struct RecordFile {
  machine::FileHandle handle = -1;
  int recordLength = 0;
  std::string dosPath;  // as it was opened, for the error it may meet
  bool IsOpen() const { return handle >= 0; }
};

// Opens (creating it empty when missing) a record file of `recordLength`.
RecordFile OpenRecordFile(const std::string& dosPath, int recordLength);
void CloseRecordFile(RecordFile* file);

// The text of record n (from 1); empty beyond the end of the file. A length
// word larger than the record reads only up to the record's end.
std::string ReadRecordText(const RecordFile& file, int n);
// Writes the length word and the text into record n, in one write; the rest
// of the record is zero. A text longer than the record allows is refused
// with "Bad record length".
void WriteRecordText(const RecordFile& file, int n, const std::string& text);

}  // namespace zym
