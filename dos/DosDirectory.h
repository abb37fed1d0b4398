// Directories and whole files of a DOS drive, for the tools that keep the
// menu as text (export, import, backup, restore): made, listed, read,
// renamed and removed through the same resolution as the launcher's own
// files, every step beneath the drive's root (DosOpenResolved), so no path
// or link leaves its drive.
#pragma once

#include <string>
#include <vector>

#include "dos/DosPath.h"

namespace machine {

// Creates the directory a DOS path names (its parent must exist); an
// existing directory is no error. kOk or a run-time error code.
int DosMakeDirectory(const DosDriveTable& drives, const std::string& dosPath);

// The names of the plain files (files == true) or of the directories in a
// DOS directory, sorted, one for each DOS name (SameDosName); "." and ".."
// left out. kOk or an error code.
int DosListDirectory(const DosDriveTable& drives, const std::string& dosPath, bool files,
                     std::vector<std::string>* names);

// Reads up to `max_bytes` of a file that exists, without creating or
// changing anything (nothing to flush on close). *exists is false, and
// kOk returned, when there is no such file or only a link out of the drive.
int DosReadWholeFile(const DosDriveTable& drives, const std::string& dosPath, std::size_t max_bytes,
                     bool* exists, std::string* bytes);

// Renames a file or a directory to a name that is not taken, both paths
// on the same drive; the rename is flushed.
int DosRenameEntry(const DosDriveTable& drives, const std::string& fromDosPath,
                   const std::string& toDosPath);

// Removes a file; a file that is not there is no error. The removal is
// not flushed: DosSyncDirectory, or the removal of the emptied directory,
// makes the removals in one directory durable with one flush (a flush for
// each file of a backup being removed took 8 ms of an import's 25).
int DosRemoveFile(const DosDriveTable& drives, const std::string& dosPath);

// Flushes the directory `dosPath` itself: its entries (the renames and
// removals in it) survive a crash once this returns kOk.
int DosSyncDirectory(const DosDriveTable& drives, const std::string& dosPath);

// Removes a directory that is empty; one that is not there is no error.
// The removal is flushed.
int DosRemoveDirectory(const DosDriveTable& drives, const std::string& dosPath);

// Finishes a record write that a kill or a power cut broke off in a file
// (RecordJournal.h), as the launcher's next open of it would; nothing for
// a file without one. kOk or the run-time error.
int DosSettleRecordWrite(const DosDriveTable& drives, const std::string& dosPath);

}  // namespace machine
