// DOS files on the host: the shared file layer over the interpreter's
// drives.
#include "platform/Machine.h"
#include "platform/host/HostDrives.h"

namespace machine {
namespace host {

// Keeps the process's one drive table and one open-file table, and passes each DOS file call on to
// the shared layer with them. Opening and creating take both tables, because they start from a DOS
// path; later calls need only the handle and the file table. Result codes go back to the caller
// unchanged.
DosDriveTable& Drives() {
  static DosDriveTable drives;
  return drives;
}

// Built on the first call and the same object ever after, so a handle meets the table it was
// opened in.
DosFileTable& Files() {
  static DosFileTable files;
  return files;
}

}  // namespace host

void DosSetDefaultDrive(int drive) { DosSelectDrive(&host::Drives(), drive); }

int DosOpenRecordFile(const std::string& dosPath, FileHandle* handle) {
  return DosFilesOpenRecord(&host::Files(), host::Drives(), dosPath, handle);
}

int DosCreateTextFile(const std::string& dosPath, FileHandle* handle) {
  return DosFilesCreateText(&host::Files(), host::Drives(), dosPath, handle);
}

// The caller gives the offset each time; no position is kept here.
int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer,
              std::size_t length, std::size_t* bytesRead) {
  return DosFilesReadAt(&host::Files(), handle, offset, buffer, length, bytesRead);
}

int DosWriteAt(FileHandle handle, std::uint64_t offset, const std::uint8_t* buffer,
               std::size_t length) {
  return DosFilesWriteAt(&host::Files(), handle, offset, buffer, length);
}

int DosWriteText(FileHandle handle, const std::string& bytes) {
  return DosFilesWriteText(&host::Files(), handle, bytes);
}

int DosCloseFile(FileHandle handle) { return DosFilesClose(&host::Files(), handle); }

void DosCloseAllFiles() { DosFilesCloseAll(&host::Files()); }

void DosAbandonAllFiles() { DosFilesAbandonAll(&host::Files()); }

}  // namespace machine
