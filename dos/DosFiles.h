// The DOS file layer over POSIX, shared by both back ends: a table of open
// files behind the handles of Machine.h, whole-record positioned reads and
// writes, text files written under a temporary name and renamed into place
// on close, and host errors turned into the run-time's error codes.
//
// A back end owns one DosFileTable and one DosDriveTable and forwards the
// machine::Dos... file calls to these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dos/DosPath.h"
#include "platform/Machine.h"

namespace machine {

// As many files as a DOS program gets with FILES=20 (five are taken by the
// standard devices).
constexpr int kMaxOpenFiles = 15;

struct DosOpenFile {
  bool open = false;
  bool text = false;
  int fd = -1;
  std::string name;      // the last path component the launcher gave
  std::string hostPath;  // the real name on the host
  // Text files: the content is written first under tempName in the
  // directory directoryFd (resolved beneath the drive's root), then renamed
  // over hostName there. tempPath is the same file by its host path.
  // Record files keep directoryFd for the journal of a straddling record.
  int directoryFd = -1;
  // Created or written through this handle: its close commits it. A
  // record file only read has nothing to commit.
  bool changed = false;
  bool flushed = false;  // already on the disk (DosFilesFlushTexts)
  std::string hostName;
  std::string tempName;
  std::string tempPath;
};

struct DosFileTable {
  std::vector<DosOpenFile> files;  // index = handle
  // A text file's rename is flushed with its directory at its close; a
  // writer of many files in one directory may flush it once at the end
  // instead (DosSyncDirectory).
  bool syncDirectoryOnClose = true;
};

// The run-time error code of a host errno. `missingIsPath`: ENOENT means a
// missing directory (76) rather than a missing file (53).
int DosErrorFromErrno(int error, bool missingIsPath = false);

// A run-time error code in words, for messages on the terminal: "path not
// found", "too many open files", ...
std::string DosErrorText(int code);

int DosFilesOpenRecord(DosFileTable* table, const DosDriveTable& drives, const std::string& dosPath,
                       FileHandle* handle);
int DosFilesCreateText(DosFileTable* table, const DosDriveTable& drives, const std::string& dosPath,
                       FileHandle* handle);
int DosFilesReadAt(DosFileTable* table, FileHandle handle, std::uint64_t offset,
                   std::uint8_t* buffer, std::size_t length, std::size_t* bytesRead);
int DosFilesWriteAt(DosFileTable* table, FileHandle handle, std::uint64_t offset,
                    const std::uint8_t* buffer, std::size_t length);
// True when a write at `offset` covers parts of two sectors.
bool DosWriteStraddlesSector(std::uint64_t offset, std::size_t length);
// Such a write goes through the record's journal (RecordJournal.h), so
// that no power cut can tear the record; the file is written in place.
bool DosWriteJournaled(const DosOpenFile& file, std::uint64_t offset, std::size_t length);

// Flushes every open text file, their writeback all started before the
// first flush, so that the disk's journal takes them in one commit; their
// closes then only rename them.
int DosFilesFlushTexts(DosFileTable* table);

// Starts the writeback of a file written whole and not yet flushed: of
// several files started so, the first flush commits them all, where files
// flushed in turn take a commit of the disk's journal each. Only a start:
// a file system without it flushes all at the flush.
void DosStartWriteback(int fd);

int DosFilesWriteText(DosFileTable* table, FileHandle handle, const std::string& bytes);
int DosFilesClose(DosFileTable* table, FileHandle handle);
void DosFilesCloseAll(DosFileTable* table);
// Record files are flushed and closed; text files being written are
// discarded, leaving the previous content whole.
void DosFilesAbandonAll(DosFileTable* table);

// The open file behind a handle, or nullptr.
const DosOpenFile* DosFilesFind(const DosFileTable& table, FileHandle handle);

}  // namespace machine
