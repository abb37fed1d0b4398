// DOS drives: whether a letter exists, and its size and free space.
#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

namespace {

constexpr int kDriveNumberBits = 0x1F;  // 'c' and 'C' both give 3
constexpr std::uint16_t kInvalidDrive = 0xFFFF;

int DriveNumber(const std::string& letter) {
  return letter.empty() ? 0 : (static_cast<unsigned char>(letter[0]) & kDriveNumberBits);
}

int CurrentDrive() {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x19);
  machine::BiosInterrupt(0x21, &r);
  return machine::Low8(r.eax);
}

void SelectDrive(int drive) {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x0E);
  machine::SetLow8(&r.edx, static_cast<std::uint8_t>(drive));
  machine::BiosInterrupt(0x21, &r);
}

}  // namespace

int ProbeDriveExists(const std::string& letter) {
  const int remembered = CurrentDrive();
  const int wanted = DriveNumber(letter) - 1;  // 0 = A:
  SelectDrive(wanted);
  const bool exists = CurrentDrive() == wanted;
  SelectDrive(remembered);
  return exists ? kProbeYes : kProbeNo;
}

void ProbeFreeSpace(const std::string& letter, std::uint64_t& total_bytes,
                    std::uint64_t& free_bytes, int& error) {
  // The FAT32 service counts clusters in 32 bits; products are taken in 64
  // bits so that no disk of today wraps.
  machine::CpuRegisters r;
  machine::ExtFreeSpace ext;
  const std::string root = letter.substr(0, 1) + ":\\";
  machine::DosGetExtFreeSpace(root, &ext, &r);
  if (!r.carry) {
    const std::uint64_t cluster_bytes = std::uint64_t{ext.sectorsPerCluster} * ext.bytesPerSector;
    free_bytes = cluster_bytes * ext.availableClusters;
    total_bytes = cluster_bytes * ext.totalClusters;
    error = kProbeNo;
    return;
  }

  // DOS before FAT32: interrupt 21h function 36h.
  r = {};
  machine::SetHigh8(&r.eax, 0x36);
  machine::SetLow8(&r.edx, static_cast<std::uint8_t>(DriveNumber(letter)));
  machine::BiosInterrupt(0x21, &r);
  if (machine::Low16(r.eax) == kInvalidDrive) {
    error = kProbeYes;
    return;
  }
  const std::uint64_t cluster_bytes = std::uint64_t{machine::Low16(r.eax)} * machine::Low16(r.ecx);
  free_bytes = cluster_bytes * machine::Low16(r.ebx);
  total_bytes = cluster_bytes * machine::Low16(r.edx);
  error = kProbeNo;
}

}  // namespace zym
