// DOS files on the host: the shared file layer over the session's
// drives, with the temporaries of text files noted where the signals that
// end the session find them.
#include <signal.h>

#include "platform/Machine.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostSession.h"
#include "platform/host/HostTemporaries.h"

namespace machine {
namespace host {

namespace {

DosDriveTable* g_sessionDrives = nullptr;

}  // namespace

DosDriveTable& Drives() {
  static DosDriveTable own;
  return g_sessionDrives ? *g_sessionDrives : own;
}

void UseDrives(DosDriveTable* drives) { g_sessionDrives = drives; }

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
  // A signal between the file's creation and its note would leave it: it
  // waits for the note.
  sigset_t saved;
  host::BlockEndingSignals(&saved);
  int code = DosFilesCreateText(&host::Files(), host::Drives(), dosPath, handle);
  if (const DosOpenFile* file = DosFilesFind(host::Files(), *handle))
    host::NoteTemporary(*handle, file->tempPath.c_str());
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  return code;
}

int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer, std::size_t length,
              std::size_t* bytesRead) {
  return DosFilesReadAt(&host::Files(), handle, offset, buffer, length, bytesRead);
}

int DosWriteAt(FileHandle handle, std::uint64_t offset, const std::uint8_t* buffer,
               std::size_t length) {
  return DosFilesWriteAt(&host::Files(), handle, offset, buffer, length);
}

int DosWriteText(FileHandle handle, const std::string& bytes) {
  return DosFilesWriteText(&host::Files(), handle, bytes);
}

// A temporary is forgotten once it is renamed or removed, never before.
int DosCloseFile(FileHandle handle) {
  int code = DosFilesClose(&host::Files(), handle);
  host::ForgetTemporary(handle);
  return code;
}

void DosCloseAllFiles() {
  DosFilesCloseAll(&host::Files());
  host::ForgetAllTemporaries();
}

void DosAbandonAllFiles() {
  DosFilesAbandonAll(&host::Files());
  host::ForgetAllTemporaries();
}

}  // namespace machine
