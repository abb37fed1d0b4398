// A record that lies across two disk sectors, written whole or not at all.
//
// A disk writes one sector whole or not at all, but of a write over two a
// power cut can leave one done. Such a record is first written, with where
// it goes, into a small journal beside its file (".NAME.jrn"), flushed;
// then in place, flushed; then the journal is removed. The next open of
// the file finds a journal that is still there and writes its record again,
// so the record is the old one (journal never complete) or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace machine {

// The journal's name for a file of that host name.
std::string RecordJournalName(const std::string& hostName);

// What the journal of a record at `offset` holds.
std::string RecordJournalBytes(std::uint64_t offset, const std::string& record);

// Writes `length` bytes at `offset` of the open file `fd`, named `hostName`
// in the directory `directoryFd`, through the journal. kOk or the run-time
// error of the first step that failed (no journal is left then).
int WriteThroughJournal(int directoryFd, const std::string& hostName, int fd, std::uint64_t offset,
                        const std::uint8_t* buffer, std::size_t length);

// Finishes the write a journal beside `hostName` holds, if any: a whole
// journal is written into the file, flushed, and removed; a partial one
// (cut before it was flushed, so the file was never touched) is removed.
// kOk, or the run-time error that keeps the journal for the next try.
int SettleRecordJournal(int directoryFd, const std::string& hostName, int fd);

}  // namespace machine
