/*
 * Turns the registers of a hardware probe into the answer a PC would give, working from a
 * BiosFacts and the caller's registers. AnswerInterrupt picks a helper by interrupt number; the
 * helper reads the function from ah or ax and overwrites just the registers its answer defines.
 * Video, DOS and multiplex calls that go unanswered therefore return with the registers as they
 * came, which is how a probe sees that a service is absent, while disk calls report a bad command.
 * Nothing is kept between calls: the current drive, the count of status reads and the last
 * configuration byte belong to the caller.
 */
#include "platform/common/BiosModel.h"

#include <algorithm>
#include <cctype>

namespace machine {
namespace {

constexpr std::uint16_t kMonochromeStatusPort = 0x3BA;
constexpr std::uint16_t kHerculesConfigPort = 0x3BF;
constexpr std::uint8_t kRetraceBit = 0x80;
constexpr std::uint8_t kNothingOnThePort = 0xFF;
constexpr std::uint8_t kEmsVector = 0x67;
constexpr std::uint16_t kInvalidDrive = 0xFFFF;
constexpr std::uint16_t kInvalidDriveError = 0x000F;
constexpr std::uint64_t kOldMaxCluster_bytes = 32768;

// ---------------------------------------------------------------------------
// Interrupt 10h: the video BIOS.

void VideoAnswer(const BiosFacts& f, CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  if (ah == 0x0F) {
    SetLow8(&r->eax, f.videoMode);
    SetHigh8(&r->eax, 80);  // columns
  } else if (Low16(r->eax) == 0x1A00) {
    // The caller's al of 0 stays in place, so the probe does not find the 1Ah that confirms the
    // function.
    if (!f.displayCombination) return;
    SetLow8(&r->eax, 0x1A);
    SetLow8(&r->ebx, f.activeDisplayCode);
    SetHigh8(&r->ebx, 0);
  } else if (ah == 0x12 && Low8(r->ebx) == 0x10) {
    // Without an EGA, bl keeps the 10h the caller passed in.
    if (!f.ega) return;
    SetLow8(&r->ebx, f.egaMemoryCode);
    // Setting 9 gives 9 / 2 = 4 and 4 % 3 = 1, colour; setting 11 gives 5 and 5 % 3 = 2,
    // monochrome.
    const bool monochrome = (f.egaSwitches / 2) % 3 == 2;  // settings 4-5 and 10-11
    SetHigh8(&r->ebx, monochrome ? 1 : 0);
    SetLow8(&r->ecx, f.egaSwitches);
    SetHigh8(&r->ecx, 0);
  }
}

// ---------------------------------------------------------------------------
// Interrupt 13h: the diskette BIOS, apart from the transfers.

int FloppyCount(const BiosFacts& f) {
  return static_cast<int>(std::count_if(f.floppy.begin(), f.floppy.end(),
                                        [](const FloppyFacts& d) { return d.cmosType != 0; }));
}

void DiskAnswer(const BiosFacts& f, CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  // Read before any answer is written, because function 08h replaces dl with the number of drives.
  // Fixed disks start at 80h and so fail the floppy test.
  const std::size_t drive = Low8(r->edx);
  const bool floppy = drive < static_cast<std::size_t>(kFloppyDrives);
  switch (ah) {
    case 0x00: return SetDiskStatus(r, floppy ? kDiskOk : kDiskBadCommand);
    case 0x08: {
      if (!f.diskParameters || !floppy) return SetDiskStatus(r, kDiskBadCommand);
      const FloppyFacts& d = f.floppy[drive];
      SetDiskStatus(r, kDiskOk);
      SetLow8(&r->ebx, static_cast<std::uint8_t>(d.cmosType));
      SetLow16(&r->ecx, d.geometry);
      SetHigh8(&r->edx, d.cmosType ? 1 : 0);  // last head
      SetLow8(&r->edx, static_cast<std::uint8_t>(FloppyCount(f)));
      return;
    }
    case 0x15:
      if (!f.diskType || !floppy) return SetDiskStatus(r, kDiskBadCommand);
      // Here ah carries the drive type and not a status, so SetDiskStatus would not do: type 2
      // would set carry.
      r->carry = false;
      SetHigh8(&r->eax, f.floppy[drive].diskType);
      return;
    default: SetDiskStatus(r, kDiskBadCommand);
  }
}

// ---------------------------------------------------------------------------
// Interrupt 21h.

const DriveSpaceFacts* SpaceOf(const BiosFacts& f, int index) {
  // Also catches the -1 that callers pass for a drive they cannot name. A drive that was not
  // measured gets the same null answer as one that does not exist.
  if (index < 0 || index >= kDriveCount) return nullptr;
  const DriveSpaceFacts& space = f.space[static_cast<std::size_t>(index)];
  return space.measured ? &space : nullptr;
}

struct Clusters {
  std::uint64_t bytes = 0, total = 0, free = 0;
};

// The drive in clusters of the smallest power-of-two multiple of its
// allocation unit that keeps the count within `maxClusters`.
Clusters ClustersOf(const DriveSpaceFacts& space, std::uint64_t maxClusters) {
  Clusters c;
  // Starting from at least one sector keeps the divisor above zero even when the unit is 0. With 4
  // KB units, 1 GB and a limit of 65535, the counts run 262144, 131072, 65536, 32768, so the loop
  // stops at 32 KB.
  c.bytes = std::max<std::uint64_t>(space.unit_bytes, kSector_bytes);
  while (space.total_bytes / c.bytes > maxClusters) c.bytes *= 2;
  c.total = space.total_bytes / c.bytes;
  c.free = space.free_bytes / c.bytes;
  return c;
}

// Saturates where a plain cast would wrap: 65536 becomes 65535, not 0.
std::uint16_t Clamp16(std::uint64_t n) {
  return static_cast<std::uint16_t>(std::min<std::uint64_t>(n, UINT16_MAX));
}
std::uint32_t Clamp32(std::uint64_t n) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX));
}

// Function 36h: DOS before FAT32 counts at most 65535 clusters of at most
// 32 KB.
void FreeSpaceAnswer(const BiosFacts& f, const DosDriveTable& drives, CpuRegisters* r) {
  const int dl = Low8(r->edx);
  // In dl 0 means the current drive and 1 means A:, while the facts count A: as 0.
  const DriveSpaceFacts* space = SpaceOf(f, dl == 0 ? drives.current : dl - 1);
  if (!space) return SetLow16(&r->eax, kInvalidDrive);
  const Clusters c = ClustersOf(*space, UINT16_MAX);
  // Clusters above 32 KB are split to fit the old limit and the counts scaled up to match. For 8
  // GB the units grow to 256 KB, 32768 of them; scale is 8, and the 262144 clusters are then
  // clamped to 65535.
  const std::uint64_t cluster = std::min(c.bytes, kOldMaxCluster_bytes);
  const std::uint64_t scale = c.bytes / cluster;
  SetLow16(&r->eax, static_cast<std::uint16_t>(cluster / kSector_bytes));
  SetLow16(&r->ecx, kSector_bytes);
  SetLow16(&r->ebx, Clamp16(c.free * scale));
  SetLow16(&r->edx, Clamp16(c.total * scale));
}

void DosAnswer(const BiosFacts& f, DosDriveTable* drives, CpuRegisters* r) {
  switch (High8(r->eax)) {
    case 0x0E:
      DosSelectDrive(drives, Low8(r->edx));
      // The answer is the configured number of drives, whatever drive dl asked for.
      SetLow8(&r->eax, f.logicalDrives);
      return;
    case 0x19: SetLow8(&r->eax, static_cast<std::uint8_t>(drives->current)); return;
    case 0x30:
      SetLow8(&r->eax, f.dosMajor);
      SetHigh8(&r->eax, f.dosMinor);
      SetLow16(&r->ebx, 0);
      SetLow16(&r->ecx, 0);
      return;
    case 0x35:
      // For this vector es must be the segment ReadDriverMemory answers for, since a probe looks
      // for the driver's name there.
      if (Low8(r->eax) == kEmsVector && f.ems) {
        r->es = kEmsSegment;
        SetLow16(&r->ebx, 0);
      } else {
        r->es = kDummyVectorSegment;
        SetLow16(&r->ebx, kDummyVectorOffset);
      }
      return;
    case 0x36: return FreeSpaceAnswer(f, *drives, r);
    default: return;
  }
}

// ---------------------------------------------------------------------------
// The memory drivers.

void MultiplexAnswer(const BiosFacts& f, CpuRegisters* r) {
  const std::uint16_t ax = Low16(r->eax);
  if (!f.xms) return;
  if (ax == 0x4300) {
    SetLow8(&r->eax, 0x80);
  } else if (ax == 0x4310) {
    // AnswerXmsCall recognises the driver by this same segment and offset pair, so both places
    // must use the same constants.
    r->es = kXmsEntrySegment;
    SetLow16(&r->ebx, kXmsEntryOffset);
  }
}

void EmsAnswer(const BiosFacts& f, CpuRegisters* r) {
  if (!f.ems) return;  // nothing answers: the vector is a dummy
  const std::uint8_t ah = High8(r->eax);
  if (ah == 0x40) {
    SetHigh8(&r->eax, f.emsStatus);
  } else if (ah == 0x42) {
    SetHigh8(&r->eax, 0);
    SetLow16(&r->ebx, f.emsFreePages);
    SetLow16(&r->edx, f.emsTotalPages);
  } else {
    SetHigh8(&r->eax, 0x84);  // function not defined
  }
}

}  // namespace

FloppyFacts FloppyOfType(int cmosType) {
  static constexpr std::uint16_t kGeometry[] = {0x0000, 0x2709, 0x4F0F, 0x4F09, 0x4F12, 0x4F24};
  FloppyFacts d;
  d.cmosType = cmosType;
  // The type indexes the table: type 4 gives 4F12h, last cylinder 79 and last sector 18. A type
  // outside the table gets geometry 0 but still counts as a drive, because its cmosType is not 0.
  d.geometry =
      cmosType >= 0 && cmosType < static_cast<int>(std::size(kGeometry)) ? kGeometry[cmosType] : 0;
  d.diskType = cmosType == 0 ? 0 : 2;  // a diskette with change line
  return d;
}

std::uint16_t EquipmentWord(const BiosFacts& f) {
  // An override replaces the whole word; no other fact is merged into it.
  if (f.equipmentOverride) return *f.equipmentOverride;
  const int floppies = FloppyCount(f);
  unsigned word = 0;
  // Bit 0 says that there are drives and bits 6-7 hold their number less one, so two drives give
  // 0041h.
  if (floppies > 0) word |= 0x0001u | static_cast<unsigned>(floppies - 1) << 6;
  if (f.coprocessor) word |= 0x0002u;
  word |= (f.monochromePorts ? 3u : 2u) << 4;  // initial video mode: 80 x 25 mono or colour
  // Clamping keeps a large or negative count from spilling into the neighbouring bits. Two drives,
  // colour, two serial ports and one parallel port make 4461h.
  word |= static_cast<unsigned>(std::clamp(f.serial, 0, 7)) << 9;
  word |= static_cast<unsigned>(std::clamp(f.game, 0, 1)) << 12;
  word |= static_cast<unsigned>(std::clamp(f.parallel, 0, 3)) << 14;
  return static_cast<std::uint16_t>(word);
}

void AnswerInterrupt(const BiosFacts& facts, DosDriveTable* drives, int number, CpuRegisters* r) {
  switch (number) {
    case 0x10: return VideoAnswer(facts, r);
    case 0x11: return SetLow16(&r->eax, EquipmentWord(facts));
    case 0x12: return SetLow16(&r->eax, facts.baseMemory_kb);
    case 0x13: return DiskAnswer(facts, r);
    case 0x21: return DosAnswer(facts, drives, r);
    case 0x2F: return MultiplexAnswer(facts, r);
    case 0x67: return EmsAnswer(facts, r);
    default: return;
  }
}

void AnswerExtFreeSpace(const BiosFacts& facts, const std::string& rootPath, ExtFreeSpace* buffer,
                        CpuRegisters* r) {
  // Carry is set first so that both early returns report failure, and is cleared once the buffer
  // is filled. On failure the buffer is left untouched.
  r->carry = true;
  if (!facts.extFreeSpace) return SetLow16(&r->eax, 0x7300);  // no such service
  const DriveSpaceFacts* space = SpaceOf(facts, rootPath.empty() ? -1 : DosDriveIndex(rootPath[0]));
  if (!space) return SetLow16(&r->eax, kInvalidDriveError);
  const Clusters c = ClustersOf(*space, UINT32_MAX);
  const std::uint64_t sectors = c.bytes / kSector_bytes;
  buffer->version = 0;
  buffer->sectorsPerCluster = Clamp32(sectors);
  buffer->bytesPerSector = kSector_bytes;
  buffer->availableClusters = Clamp32(c.free);
  buffer->totalClusters = Clamp32(c.total);
  // The product is formed in 64 bits from the unclamped count, so it saturates and does not wrap.
  buffer->availablePhysicalSectors = Clamp32(c.free * sectors);
  buffer->totalPhysicalSectors = Clamp32(c.total * sectors);
  buffer->availableAllocationUnits = buffer->availableClusters;
  buffer->totalAllocationUnits = buffer->totalClusters;
  r->carry = false;
}

void AnswerXmsCall(const BiosFacts& facts, std::uint16_t segment, std::uint16_t offset,
                   CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  const bool driver = facts.xms && segment == kXmsEntrySegment && offset == kXmsEntryOffset;
  if (driver && ah == 0x08) {
    // Function 08h has 16-bit results, so 100000 KB is reported as 65535; function 88h below
    // returns the full 32-bit sizes.
    SetLow16(&r->eax, Clamp16(facts.xmsLargest_kb));
    SetLow16(&r->edx, Clamp16(facts.xmsTotal_kb));
    SetLow8(&r->ebx, 0);
  } else if (driver && ah == 0x88 && facts.xms3) {
    r->eax = facts.xmsLargest_kb;
    r->edx = facts.xmsTotal_kb;
    SetLow8(&r->ebx, 0);
  } else {
    // Reached for a wrong address, an absent driver, an unknown function, and 88h on a driver
    // without it.
    SetLow16(&r->eax, 0);
    SetLow8(&r->ebx, kXmsNotImplemented);
  }
}

std::string ReadDriverMemory(const BiosFacts& facts, std::uint16_t segment, std::uint16_t offset,
                             std::size_t length) {
  // The result has the requested length whatever the address; bytes outside the name read as zero.
  std::string bytes(length, '\0');
  if (!facts.ems || segment != kEmsSegment) return bytes;
  // The device header: the driver's name at offset 0Ah.
  constexpr std::size_t kNameOffset = 0x0A;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t at = offset + i;
    // The first test must come first, as the unsigned subtraction would wrap below the name.
    // Reading 18 bytes from offset 0 puts EMMXXXX0 in bytes 10 to 17.
    if (at >= kNameOffset && at - kNameOffset < facts.emsDeviceName.size())
      bytes[i] = facts.emsDeviceName[at - kNameOffset];
  }
  return bytes;
}

std::uint8_t ReadPort(const BiosFacts& facts, int* statusReads, std::uint16_t port) {
  if (!facts.monochromePorts || port != kMonochromeStatusPort) return kNothingOnThePort;
  ++*statusReads;
  // With 3 reads per change, reads 1-2 have the bit clear, 3-5 set and 6-8 clear. The test for 0
  // comes first and prevents a division by zero.
  const bool retrace =
      facts.retraceReadsPerChange > 0 && (*statusReads / facts.retraceReadsPerChange) % 2 == 1;
  // The mask keeps the identity bits from disturbing the retrace bit.
  return static_cast<std::uint8_t>((retrace ? kRetraceBit : 0) | (facts.herculesId & 0x70));
}

void WritePort(std::uint8_t* herculesConfig, std::uint16_t port, std::uint8_t value) {
  if (port == kHerculesConfigPort) *herculesConfig = value;
}

}  // namespace machine
