/*
 * Turns record numbers into byte offsets and moves one whole record per call through a zero-filled
 * buffer whose first two bytes are the text's length. Reads and writes need a file from
 * OpenRecordFile, which keeps the record length and the path that DOS failures are reported with.
 */
#include "files/RecordFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "files/RunTimeError.h"

namespace zym {
namespace {

std::uint64_t RecordOffset(const RecordFile& file, int n) {
  if (n < 1) throw RunTimeError{kErrorBadRecordNumber};
  // With 50-byte records, record 3 starts at byte 100; widening before the multiplication keeps a
  // large n from overflowing int.
  return static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(file.recordLength);
}

}  // namespace

std::size_t LengthWord(const std::string& record) {
  if (record.size() < static_cast<std::size_t>(kLengthWord_bytes)) return 0;
  // Going through unsigned char keeps a byte of 0x80 or more from turning negative; the bytes 2C
  // 01 give 300.
  return static_cast<unsigned char>(record[0]) |
         (static_cast<std::size_t>(static_cast<unsigned char>(record[1])) << 8);
}

std::string RecordTextOf(const std::string& record) {
  if (record.size() < static_cast<std::size_t>(kLengthWord_bytes)) return "";
  return record.substr(kLengthWord_bytes,
                       std::min(LengthWord(record), record.size() - kLengthWord_bytes));
}

RecordFile OpenRecordFile(const std::string& dosPath, int recordLength) {
  RecordFile file;
  file.recordLength = recordLength;
  file.dosPath = dosPath;
  ThrowIfFailed(machine::DosOpenRecordFile(dosPath, &file.handle), dosPath);
  return file;
}

void CloseRecordFile(RecordFile* file) {
  if (!file->IsOpen()) return;
  machine::FileHandle handle = file->handle;
  // Marked closed before the close that may throw, so a repeated call does nothing.
  file->handle = -1;
  ThrowIfFailed(machine::DosCloseFile(handle), file->dosPath);
}

std::string ReadRecordText(const RecordFile& file, int n) {
  // The record length must be at least 2, since both length bytes are read from this buffer and
  // the unsigned room below would wrap.
  std::vector<std::uint8_t> record(static_cast<std::size_t>(file.recordLength), 0);
  std::size_t got = 0;  // the rest stays zero
  ThrowIfFailed(
      machine::DosReadAt(file.handle, RecordOffset(file, n), record.data(), record.size(), &got),
      file.dosPath);
  // Bytes past the end of the file read as zero, as DOS gives them; a
  // damaged length word never reaches past the record.
  std::size_t length = record[0] | (static_cast<std::size_t>(record[1]) << 8);
  std::size_t room = record.size() - kLengthWord_bytes;
  if (length > room) length = room;
  return std::string(reinterpret_cast<const char*>(record.data()) + kLengthWord_bytes, length);
}

void WriteRecordText(const RecordFile& file, int n, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(file.recordLength - kLengthWord_bytes))
    throw RunTimeError{kErrorBadRecordLength};
  // A record number below 1 throws here, before the write, so a refused call leaves the file as it
  // was.
  std::uint64_t offset = RecordOffset(file, n);
  // A fresh zeroed buffer is written whole, so a shorter text leaves nothing of a longer one it
  // replaces.
  std::vector<std::uint8_t> record(static_cast<std::size_t>(file.recordLength), 0);
  record[0] = static_cast<std::uint8_t>(text.size() & 0xFF);
  record[1] = static_cast<std::uint8_t>(text.size() >> 8);
  for (std::size_t i = 0; i < text.size(); ++i)
    record[kLengthWord_bytes + i] = static_cast<std::uint8_t>(text[i]);
  ThrowIfFailed(machine::DosWriteAt(file.handle, offset, record.data(), record.size()),
                file.dosPath);
}

}  // namespace zym
