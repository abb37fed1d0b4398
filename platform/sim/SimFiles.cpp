// DOS files and drives of the simulated machine: the shared DOS file layer
// over the scenario's drive directories, with the script's injected
// failures.
#include <strings.h>
#include <unistd.h>

#include "dos/DosFiles.h"
#include "dos/DosPath.h"
#include "dos/RecordJournal.h"
#include "platform/Machine.h"
#include "platform/sim/SimDrives.h"
#include "platform/sim/SimPageCache.h"
#include "platform/sim/SimState.h"

namespace machine {
namespace {

// The code of a pending failure of `op` on a file of that name, consumed;
// kOk when none is pending.
int TakeFault(sim::FileOp op, const std::string& name) {
  std::vector<sim::Fault>& faults = sim::Sim().faults;
  for (auto it = faults.begin(); it != faults.end(); ++it) {
    if (it->op == op && strcasecmp(it->name.c_str(), name.c_str()) == 0) {
      if (it->skip > 0) {
        --it->skip;
        return kOk;
      }
      int code = it->code;
      faults.erase(it);
      return code;
    }
  }
  return kOk;
}

// The page cache's trace of what the file layer changes (SimPageCache.h):
// the calls below note their steps while a test records them.
bool Tracing() { return sim::PageCache().record; }

void NoteCreateIfNew(const std::string& dosPath) {
  DosResolvedPath path;
  if (DosResolveFile(sim::Sim().drives, dosPath, &path) == kOk && !path.exists)
    sim::NoteCacheEvent(sim::CacheStep::Create, path.hostPath);
}

int TakeFault(sim::FileOp op, FileHandle handle) {
  if (sim::Sim().faults.empty()) return kOk;
  const DosOpenFile* file = DosFilesFind(sim::Sim().files, handle);
  return file == nullptr ? kOk : TakeFault(op, file->name);
}

}  // namespace

void DosSetDefaultDrive(int drive) { DosSelectDrive(&sim::Sim().drives, drive); }

int DosOpenRecordFile(const std::string& dosPath, FileHandle* handle) {
  *handle = -1;
  if (int code = TakeFault(sim::FileOp::Open, DosLastComponent(dosPath))) return code;
  if (Tracing()) NoteCreateIfNew(dosPath);
  return DosFilesOpenRecord(&sim::Sim().files, sim::Sim().drives, dosPath, handle);
}

int DosCreateTextFile(const std::string& dosPath, FileHandle* handle) {
  *handle = -1;
  if (int code = TakeFault(sim::FileOp::Open, DosLastComponent(dosPath))) return code;
  int code = DosFilesCreateText(&sim::Sim().files, sim::Sim().drives, dosPath, handle);
  if (code == kOk && Tracing())
    sim::NoteCacheEvent(sim::CacheStep::Create, DosFilesFind(sim::Sim().files, *handle)->tempPath);
  return code;
}

int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer, std::size_t length,
              std::size_t* bytesRead) {
  *bytesRead = 0;
  if (int code = TakeFault(sim::FileOp::Read, handle)) return code;
  return DosFilesReadAt(&sim::Sim().files, handle, offset, buffer, length, bytesRead);
}

int DosWriteAt(FileHandle handle, std::uint64_t offset, const std::uint8_t* buffer,
               std::size_t length) {
  if (int code = TakeFault(sim::FileOp::Write, handle)) return code;
  const DosOpenFile* file = DosFilesFind(sim::Sim().files, handle);
  bool journaled = file != nullptr && DosWriteJournaled(*file, offset, length);
  int code = DosFilesWriteAt(&sim::Sim().files, handle, offset, buffer, length);
  if (code != kOk || !Tracing()) return code;
  std::string bytes(reinterpret_cast<const char*>(buffer), length);
  if (!journaled) {
    sim::NoteCacheEvent(sim::CacheStep::Write, file->hostPath, offset, bytes);
    return code;
  }
  // The layer wrote the record into its journal, flushed with its name,
  // then in place, flushed, and removed the journal (RecordJournal.h).
  std::string directory = file->hostPath.substr(0, file->hostPath.rfind('/'));
  std::string journal = directory + "/" + RecordJournalName(file->hostName);
  sim::NoteCacheEvent(sim::CacheStep::Create, journal);
  sim::NoteCacheEvent(sim::CacheStep::Write, journal, 0, RecordJournalBytes(offset, bytes));
  sim::NoteCacheEvent(sim::CacheStep::FlushFile, journal);
  sim::NoteCacheEvent(sim::CacheStep::FlushDirectory, directory);
  sim::NoteCacheEvent(sim::CacheStep::Write, file->hostPath, offset, bytes);
  sim::NoteCacheEvent(sim::CacheStep::FlushFile, file->hostPath);
  sim::NoteCacheEvent(sim::CacheStep::Remove, journal);
  sim::NoteCacheEvent(sim::CacheStep::FlushDirectory, directory);
  return code;
}

int DosWriteText(FileHandle handle, const std::string& bytes) {
  if (int code = TakeFault(sim::FileOp::Write, handle)) return code;
  const DosOpenFile* file = DosFilesFind(sim::Sim().files, handle);
  off_t at = file != nullptr && Tracing() ? lseek(file->fd, 0, SEEK_CUR) : 0;
  int code = DosFilesWriteText(&sim::Sim().files, handle, bytes);
  if (code == kOk && Tracing())
    sim::NoteCacheEvent(sim::CacheStep::Write, file->tempPath, static_cast<std::uint64_t>(at),
                        bytes);
  return code;
}

int DosCloseFile(FileHandle handle) {
  const DosOpenFile* open = DosFilesFind(sim::Sim().files, handle);
  if (open == nullptr || !Tracing()) return DosFilesClose(&sim::Sim().files, handle);
  DosOpenFile file = *open;
  int code = DosFilesClose(&sim::Sim().files, handle);
  if (code != kOk) return code;
  // A close flushes the file it changed; a text file is then renamed into
  // place and its directory flushed.
  if (file.text || file.changed)
    sim::NoteCacheEvent(sim::CacheStep::FlushFile, file.text ? file.tempPath : file.hostPath);
  if (file.text) {
    sim::NoteCacheEvent(sim::CacheStep::Rename, file.tempPath, 0, "", file.hostPath);
    sim::NoteCacheEvent(sim::CacheStep::FlushDirectory,
                        file.hostPath.substr(0, file.hostPath.rfind('/')));
  }
  return code;
}

void DosCloseAllFiles() {
  for (std::size_t i = 0; i < sim::Sim().files.files.size(); ++i)
    DosCloseFile(static_cast<FileHandle>(i));
  DosFilesCloseAll(&sim::Sim().files);
}

void DosAbandonAllFiles() {
  // Record files are flushed and closed; text files dropped unrenamed.
  for (std::size_t i = 0; i < sim::Sim().files.files.size(); ++i) {
    const DosOpenFile* file = DosFilesFind(sim::Sim().files, static_cast<FileHandle>(i));
    if (file != nullptr && !file->text) DosCloseFile(static_cast<FileHandle>(i));
  }
  DosFilesAbandonAll(&sim::Sim().files);
}

}  // namespace machine

namespace sim {

bool SimDriveExists(char letter) {
  int drive = machine::DosDriveIndex(letter);
  return drive >= 0 && Sim().drives.Drive(drive).present;
}

}  // namespace sim
