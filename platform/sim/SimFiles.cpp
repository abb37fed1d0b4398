// DOS files of the simulated machine: the shared DOS file layer over the
// scenario's drive directories, with the script's injected failures.
#include <strings.h>

#include "platform/Machine.h"
#include "platform/common/DosFiles.h"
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

int TakeFault(sim::FileOp op, FileHandle handle) {
  if (sim::Sim().faults.empty()) return kOk;
  const DosOpenFile* file = DosFilesFind(sim::Sim().files, handle);
  return file == nullptr ? kOk : TakeFault(op, file->name);
}

}  // namespace

int DosOpenRecordFile(const std::string& dosPath, FileHandle* handle) {
  *handle = -1;
  if (int code = TakeFault(sim::FileOp::Open, DosLastComponent(dosPath)))
    return code;
  return DosFilesOpenRecord(&sim::Sim().files, sim::Sim().drives, dosPath, handle);
}

int DosCreateTextFile(const std::string& dosPath, FileHandle* handle) {
  *handle = -1;
  if (int code = TakeFault(sim::FileOp::Open, DosLastComponent(dosPath)))
    return code;
  return DosFilesCreateText(&sim::Sim().files, sim::Sim().drives, dosPath, handle);
}

int DosReadAt(FileHandle handle, std::uint64_t offset, std::uint8_t* buffer,
              std::size_t length, std::size_t* bytesRead) {
  *bytesRead = 0;
  if (int code = TakeFault(sim::FileOp::Read, handle)) return code;
  return DosFilesReadAt(&sim::Sim().files, handle, offset, buffer, length,
                        bytesRead);
}

int DosWriteAt(FileHandle handle, std::uint64_t offset,
               const std::uint8_t* buffer, std::size_t length) {
  if (int code = TakeFault(sim::FileOp::Write, handle)) return code;
  return DosFilesWriteAt(&sim::Sim().files, handle, offset, buffer, length);
}

int DosWriteText(FileHandle handle, const std::string& bytes) {
  if (int code = TakeFault(sim::FileOp::Write, handle)) return code;
  return DosFilesWriteText(&sim::Sim().files, handle, bytes);
}

int DosCloseFile(FileHandle handle) {
  return DosFilesClose(&sim::Sim().files, handle);
}

void DosCloseAllFiles() { DosFilesCloseAll(&sim::Sim().files); }

void DosAbandonAllFiles() { DosFilesAbandonAll(&sim::Sim().files); }

}  // namespace machine
