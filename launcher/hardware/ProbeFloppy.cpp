// The diskette drives: their type from the BIOS, and the state of the
// disk in them from reading and writing back its first sector.
#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

namespace {

constexpr std::uint16_t kGeometry1440 = 0x4F12;  // CH last cylinder, CL last sector
constexpr std::uint16_t kGeometry720 = 0x4F09;
constexpr std::uint16_t kGeometry1200 = 0x4F0F;
constexpr std::uint16_t kEquipmentDiskettes = 0x0001;
constexpr int kEquipmentDisketteCountShift = 6;

// A drive that answered "changed" is read again; one that kept answering
// so would otherwise hold the report for ever.
constexpr int kMaxChangedRereads = 16;

machine::CpuRegisters DiskCall(std::uint8_t function, int drive) {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, function);
  machine::SetLow8(&r.edx, static_cast<std::uint8_t>(drive));
  return r;
}

// Cylinder 0, head 0, sector 1, one sector.
machine::CpuRegisters BootSectorCall(std::uint8_t function, int drive) {
  machine::CpuRegisters r = DiskCall(function, drive);
  machine::SetLow8(&r.eax, 1);
  machine::SetLow16(&r.ecx, 0x0001);
  return r;
}

}  // namespace

int ProbeFloppyType(int drive) {
  machine::CpuRegisters r = DiskCall(0x08, drive);
  machine::BiosInterrupt(0x13, &r);
  if (!r.carry) {
    const std::uint16_t geometry = machine::Low16(r.ecx);
    if (geometry == 0) return kFloppyNone;
    const std::uint8_t cmosType = machine::Low8(r.ebx);
    if (cmosType != 0) return cmosType;
    switch (geometry) {
      case kGeometry1440: return kFloppy1440;
      case kGeometry720: return kFloppy720;
      case kGeometry1200: return kFloppy1200;
      default: return kFloppy360;
    }
  }

  r = DiskCall(0x15, drive);
  machine::BiosInterrupt(0x13, &r);
  if (!r.carry) return machine::High8(r.eax);

  r = {};
  machine::BiosInterrupt(0x11, &r);
  const std::uint16_t equipment = machine::Low16(r.eax);
  if (!(equipment & kEquipmentDiskettes)) return kFloppyNone;
  const int drives = ((equipment >> kEquipmentDisketteCountShift) & 3) + 1;
  return drive < drives ? kFloppy360 : kFloppyNone;
}

int ProbeDriveStatus(ProbeCache& cache, int drive) {
  machine::CpuRegisters r;
  int rereads = 0;
  do {
    r = BootSectorCall(0x02, drive);
    machine::BiosDiskTransfer(&r, cache.sectorBuffer.data());
  } while (r.carry && machine::High8(r.eax) == kDiskChanged && rereads++ < kMaxChangedRereads);

  // Only a sector this call has just read is written back: the disk stays
  // as it was, and a write-protected one says so.
  if (!r.carry) {
    r = BootSectorCall(0x03, drive);
    machine::BiosDiskTransfer(&r, cache.sectorBuffer.data());
  }
  const int status = machine::High8(r.eax);
  if (r.carry) {
    machine::CpuRegisters reset = DiskCall(0x00, drive);
    machine::BiosInterrupt(0x13, &reset);
  }
  return status;
}

}  // namespace zym
