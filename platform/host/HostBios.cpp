// The host machine's answers to the hardware probes' BIOS-level questions.
//
// Asked of the real computer: the processor's flags register and its shift
// (x86 hosts), the x87 coprocessor, diskette drives where the host has
// them, the size and free space of the directories that are drives C: and
// D:, the serial and parallel ports and a joystick (for the game port),
// and the free memory of the host as extended memory.
//
// Not askable on a host, and answered as the machine this host stands for:
// the video adapter is the EGA that the window is; conventional memory is
// 640 KB with a fixed figure free; there is no expanded memory; the DOS
// version is that of the DOS services this back end provides.
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Machine.h"
#include "platform/common/BiosDisk.h"
#include "platform/host/HostDrives.h"

namespace machine {

namespace {

// --- What cannot be asked -------------------------------------------------

// The window is an EGA with 256 KB and an enhanced colour display.
constexpr std::uint8_t kEgaGraphicsMode = 0x10;
constexpr std::uint8_t kEgaMemoryCode = 3;
constexpr std::uint8_t kEgaColourSwitches = 9;
constexpr std::uint16_t kBaseMemory_kb = 640;
// What a 640 KB DOS machine leaves free for the launcher.
constexpr std::uint32_t kFreeConventional_bytes = 577536;
// The DOS services here include the FAT32 free-space call of DOS 7.10.
constexpr std::uint8_t kDosMajor = 7;
constexpr std::uint8_t kDosMinor = 10;
constexpr std::uint8_t kLogicalDrives = 26;
// No expanded memory manager: its vector points at the BIOS's dummy IRET,
// and no memory holds a device name.
constexpr std::uint16_t kDummyVectorSegment = 0xF000;
constexpr std::uint16_t kDummyVectorOffset = 0xFF53;
// The extended memory driver's entry point is a name for this file's own
// answers, not an address.
constexpr std::uint16_t kXmsEntrySegment = 0xC800;
constexpr std::uint16_t kXmsEntryOffset = 0x0010;

constexpr int kFloppyDrives = 2;

// --- Ports and drives of the host -------------------------------------------

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string FloppyDevice(int drive) { return "/dev/fd" + std::to_string(drive); }

bool HasFloppy(int drive) {
  return drive >= 0 && drive < kFloppyDrives && Exists("/sys/block/fd" + std::to_string(drive));
}

// The CMOS drive type, from the kernel's view of the CMOS where it offers
// one; otherwise the 1.44 MB drive almost every PC with a diskette has.
int FloppyCmosType(int drive) {
  constexpr int kDefaultType = 4;
  static const char* const kTypeNames[] = {"none", "360k", "1.2M", "720k", "1.44M", "2.88M"};
  std::ifstream nvram("/proc/driver/nvram");
  const std::string wanted = "Floppy " + std::to_string(drive) + " type";
  for (std::string line; std::getline(nvram, line);) {
    if (line.rfind(wanted, 0) != 0) continue;
    for (int type = static_cast<int>(std::size(kTypeNames)) - 1; type >= 0; --type)
      if (line.find(kTypeNames[type]) != std::string::npos) return type;
  }
  return kDefaultType;
}

std::uint16_t FloppyGeometry(int type) {
  static const std::uint16_t kGeometry[] = {0x0000, 0x2709, 0x4F0F, 0x4F09, 0x4F12, 0x4F24};
  return type >= 0 && type < static_cast<int>(std::size(kGeometry)) ? kGeometry[type] : 0;
}

int CountEntries(const std::string& directory, const std::string& prefix,
                 bool (*counts)(const std::filesystem::path&)) {
  std::error_code ec;
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && counts(entry.path())) ++n;
  return n;
}

// A serial port the kernel found a UART for (type 0 is "unknown": none).
bool IsSerialPort(const std::filesystem::path& tty) {
  std::ifstream type(tty / "type");
  int t = 0;
  return type >> t && t != 0;
}

bool Always(const std::filesystem::path&) { return true; }

std::uint16_t EquipmentWord() {
  const int floppies = HasFloppy(0) + HasFloppy(1);
  const int serial = std::min(CountEntries("/sys/class/tty", "ttyS", IsSerialPort), 7);
  const int parallel = std::min(CountEntries("/proc/sys/dev/parport", "parport", Always), 3);
  const bool game = Exists("/dev/input/js0");
  std::uint16_t word = 0;
  if (floppies > 0) word |= 0x0001 | ((floppies - 1) << 6);
#if defined(__x86_64__) || defined(__i386__)
  word |= 0x0002;  // every x86 host has its x87 unit
#endif
  word |= 2 << 4;  // initial video mode: 80 x 25 colour
  word |= serial << 9;
  word |= (game ? 1 : 0) << 12;
  word |= parallel << 14;
  return word;
}

// Free extended memory: what the host could still give, in kilobytes.
std::uint64_t FreeMemory_kb() {
  std::ifstream meminfo("/proc/meminfo");
  for (std::string key; meminfo >> key;) {
    std::uint64_t kb = 0;
    meminfo >> kb;
    if (key == "MemAvailable:") return kb;
    meminfo.ignore(256, '\n');
  }
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return std::uint64_t{info.freeram} * info.mem_unit / 1024;
}

// The drive's directory, or nullptr when the machine has no such drive.
const DosDrive* DriveOfNumber(int number) {  // 1 = A:
  const DosDriveTable& table = host::Drives();
  const int index = number == 0 ? table.current : number - 1;
  if (index < 0 || index >= kDriveCount || !table.drives[index].present) return nullptr;
  return &table.drives[index];
}

struct DriveSpace {
  std::uint64_t cluster_bytes = 0, total_clusters = 0, free_clusters = 0;
};

// The file system of the drive's directory, in clusters of the smallest
// power-of-two multiple of its block size that keeps the count within
// `maxClusters`.
bool MeasureDrive(const DosDrive& drive, std::uint64_t maxClusters, DriveSpace* space) {
  struct statvfs fs {};
  if (statvfs(drive.hostRoot.c_str(), &fs) != 0) return false;
  const std::uint64_t block = std::max<std::uint64_t>(fs.f_frsize, kSectorBytes);
  const std::uint64_t total = std::uint64_t{fs.f_blocks} * fs.f_frsize;
  const std::uint64_t available = std::uint64_t{fs.f_bavail} * fs.f_frsize;
  space->cluster_bytes = block;
  while (total / space->cluster_bytes > maxClusters) space->cluster_bytes *= 2;
  space->total_clusters = total / space->cluster_bytes;
  space->free_clusters = available / space->cluster_bytes;
  return true;
}

std::uint8_t StatusOfErrno(int error) {
  switch (error) {
    case EROFS: return kDiskWriteProtected;
    case EIO: return kDiskAddressMark;  // unreadable: not formatted
    case EACCES:
    case EPERM: return kDiskBadCommand;  // the host will not let us ask
    default: return kDiskTimeOut;        // ENXIO, ENOMEDIUM, ...: no disk
  }
}

void VideoInterrupt(CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  if (ah == 0x0F) {
    SetLow8(&r->eax, kEgaGraphicsMode);
    SetHigh8(&r->eax, 80);
  } else if (ah == 0x12 && Low8(r->ebx) == 0x10) {
    SetLow8(&r->ebx, kEgaMemoryCode);
    SetHigh8(&r->ebx, 0);
    SetLow8(&r->ecx, kEgaColourSwitches);
    SetHigh8(&r->ecx, 0);
  }
  // The EGA's BIOS has no display combination function (1A00h).
}

void DiskInterrupt(CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  const int drive = Low8(r->edx);
  if (drive >= kFloppyDrives) return SetDiskStatus(r, kDiskBadCommand);
  switch (ah) {
    case 0x00: return SetDiskStatus(r, kDiskOk);
    case 0x08: {
      SetDiskStatus(r, kDiskOk);
      const int type = HasFloppy(drive) ? FloppyCmosType(drive) : 0;
      SetLow8(&r->ebx, static_cast<std::uint8_t>(type));
      SetLow16(&r->ecx, FloppyGeometry(type));
      SetLow8(&r->edx, static_cast<std::uint8_t>(HasFloppy(0) + HasFloppy(1)));
      return;
    }
    case 0x15:
      r->carry = false;
      SetHigh8(&r->eax, HasFloppy(drive) ? 2 : 0);  // a diskette with change line
      return;
    default: return SetDiskStatus(r, kDiskBadCommand);
  }
}

void DosInterrupt(CpuRegisters* r) {
  DosDriveTable& table = host::Drives();
  switch (High8(r->eax)) {
    case 0x0E:
      DosSelectDrive(&table, Low8(r->edx));
      SetLow8(&r->eax, kLogicalDrives);
      return;
    case 0x19: SetLow8(&r->eax, static_cast<std::uint8_t>(table.current)); return;
    case 0x30:
      SetLow8(&r->eax, kDosMajor);
      SetHigh8(&r->eax, kDosMinor);
      SetLow16(&r->ebx, 0);
      SetLow16(&r->ecx, 0);
      return;
    case 0x35:
      r->es = kDummyVectorSegment;
      SetLow16(&r->ebx, kDummyVectorOffset);
      return;
    case 0x36: {
      const DosDrive* drive = DriveOfNumber(Low8(r->edx));
      DriveSpace space;
      // The old call counts at most 65535 clusters of at most 32 KB.
      constexpr std::uint64_t kOldMaxClusterBytes = 32768;
      if (!drive || !MeasureDrive(*drive, UINT16_MAX, &space)) {
        SetLow16(&r->eax, 0xFFFF);
        return;
      }
      const std::uint64_t cluster = std::min(space.cluster_bytes, kOldMaxClusterBytes);
      const std::uint64_t scale = space.cluster_bytes / cluster;
      SetLow16(&r->eax, static_cast<std::uint16_t>(cluster / kSectorBytes));
      SetLow16(&r->ecx, kSectorBytes);
      SetLow16(&r->ebx, static_cast<std::uint16_t>(std::min<std::uint64_t>(space.free_clusters * scale, UINT16_MAX)));
      SetLow16(&r->edx, static_cast<std::uint16_t>(std::min<std::uint64_t>(space.total_clusters * scale, UINT16_MAX)));
      return;
    }
    default: return;
  }
}

void MultiplexInterrupt(CpuRegisters* r) {
  const std::uint16_t ax = Low16(r->eax);
  if (ax == 0x4300) {
    SetLow8(&r->eax, 0x80);
  } else if (ax == 0x4310) {
    r->es = kXmsEntrySegment;
    SetLow16(&r->ebx, kXmsEntryOffset);
  }
}

}  // namespace

void BiosInterrupt(int number, CpuRegisters* registers) {
  switch (number) {
    case 0x10: VideoInterrupt(registers); return;
    case 0x11: SetLow16(&registers->eax, EquipmentWord()); return;
    case 0x12: SetLow16(&registers->eax, kBaseMemory_kb); return;
    case 0x13: DiskInterrupt(registers); return;
    case 0x21: DosInterrupt(registers); return;
    case 0x2F: MultiplexInterrupt(registers); return;
    default: return;  // 67h: no expanded memory manager answers
  }
}

void BiosDiskTransfer(CpuRegisters* r, std::uint8_t* sectorBuffer) {
  const std::uint8_t ah = High8(r->eax);
  const int drive = Low8(r->edx);
  if (!HasFloppy(drive) || (ah != 0x02 && ah != 0x03)) return SetDiskStatus(r, kDiskTimeOut);
  const bool write = ah == 0x03;
  const int fd = open(FloppyDevice(drive).c_str(), (write ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return SetDiskStatus(r, StatusOfErrno(errno));
  const ssize_t n = write ? pwrite(fd, sectorBuffer, kSectorBytes, 0) : pread(fd, sectorBuffer, kSectorBytes, 0);
  const int error = errno;
  const bool synced = !write || fsync(fd) == 0;
  close(fd);
  if (n != static_cast<ssize_t>(kSectorBytes) || !synced) return SetDiskStatus(r, StatusOfErrno(n < 0 ? error : EIO));
  SetLow8(&r->eax, 1);
  SetDiskStatus(r, kDiskOk);
}

void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer, CpuRegisters* r) {
  const int index = rootPath.empty() ? -1 : DosDriveIndex(rootPath[0]);
  const DosDrive* drive = index < 0 ? nullptr : DriveOfNumber(index + 1);
  DriveSpace space;
  if (!drive || !MeasureDrive(*drive, UINT32_MAX, &space)) {
    r->carry = true;
    SetLow16(&r->eax, 0x000F);  // invalid drive
    return;
  }
  const auto sectors = static_cast<std::uint32_t>(space.cluster_bytes / kSectorBytes);
  buffer->sectorsPerCluster = sectors;
  buffer->bytesPerSector = kSectorBytes;
  buffer->availableClusters = static_cast<std::uint32_t>(space.free_clusters);
  buffer->totalClusters = static_cast<std::uint32_t>(space.total_clusters);
  buffer->availablePhysicalSectors = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(space.free_clusters * sectors, UINT32_MAX));
  buffer->totalPhysicalSectors = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(space.total_clusters * sectors, UINT32_MAX));
  buffer->availableAllocationUnits = buffer->availableClusters;
  buffer->totalAllocationUnits = buffer->totalClusters;
  r->carry = false;
}

void BiosFarCall(std::uint16_t segment, std::uint16_t offset, CpuRegisters* r) {
  const std::uint8_t ah = High8(r->eax);
  const bool driver = segment == kXmsEntrySegment && offset == kXmsEntryOffset;
  // The host's free memory is one piece as far as a program can tell.
  const std::uint64_t free_kb = driver ? FreeMemory_kb() : 0;
  if (driver && ah == 0x08) {
    const auto kb = static_cast<std::uint16_t>(std::min<std::uint64_t>(free_kb, UINT16_MAX));
    SetLow16(&r->eax, kb);
    SetLow16(&r->edx, kb);
    SetLow8(&r->ebx, 0);
  } else if (driver && ah == 0x88) {
    r->eax = r->edx = static_cast<std::uint32_t>(std::min<std::uint64_t>(free_kb, UINT32_MAX));
    SetLow8(&r->ebx, 0);
  } else {
    SetLow16(&r->eax, 0);
    SetLow8(&r->ebx, kXmsNotImplemented);
  }
}

// The host has no conventional memory to look into.
std::string BiosReadMemory(std::uint16_t, std::uint16_t, std::size_t length) {
  return std::string(length, '\0');
}

// No adapter answers on the PC's I/O ports here: an open bus reads FFh.
std::uint8_t PortIn(std::uint16_t) { return 0xFF; }
void PortOut(std::uint16_t, std::uint8_t) {}

std::uint32_t DosLargestFreeBlock() { return kFreeConventional_bytes; }

// --- The processor and its coprocessor --------------------------------------

#if defined(__x86_64__)

std::uint16_t CpuLoadFlags16(std::uint16_t value) {
  std::uint16_t result;
  asm volatile(
      "sub $128, %%rsp\n\t"  // keep clear of the red zone
      "pushfq\n\t"           // the caller's flags, restored last
      "pushw %w1\n\t"
      "popfw\n\t"
      "pushfw\n\t"
      "popw %w0\n\t"
      "popfq\n\t"
      "add $128, %%rsp"
      : "=&r"(result)
      : "r"(value)
      : "cc", "memory");
  return result;
}

std::uint16_t CpuShiftLeft16(std::uint16_t value, std::uint8_t count) {
  asm("shlw %%cl, %w0" : "+r"(value) : "c"(count) : "cc");
  return value;
}

bool CpuToggleFlag32(int bit) {
  const std::uint64_t mask = std::uint64_t{1} << bit;
  std::uint64_t before, after;
  asm volatile(
      "mov %%rsp, %%r11\n\t"
      "sub $128, %%rsp\n\t"
      "and $-16, %%rsp\n\t"  // aligned, so that a set alignment-check bit never faults
      "pushfq\n\t"
      "pushfq\n\t"
      "pop %0\n\t"
      "mov %0, %1\n\t"
      "xor %2, %1\n\t"
      "push %1\n\t"
      "popfq\n\t"
      "pushfq\n\t"
      "pop %1\n\t"
      "popfq\n\t"
      "mov %%r11, %%rsp"
      : "=&r"(before), "=&r"(after)
      : "r"(mask)
      : "r11", "cc", "memory");
  return ((before ^ after) & mask) != 0;
}

#else

// Not an x86-64 host: its flags register is not asked, and the answers are
// those of the 80486 class.
std::uint16_t CpuLoadFlags16(std::uint16_t value) { return (value & 0x7FD5) | 0x0002; }
std::uint16_t CpuShiftLeft16(std::uint16_t value, std::uint8_t count) {
  count &= 0x1F;
  return count >= 16 ? 0 : static_cast<std::uint16_t>(value << count);
}
bool CpuToggleFlag32(int) { return true; }

#endif

#if defined(__x86_64__) || defined(__i386__)

// The x87 state of the program is saved around each question and put back.
struct alignas(16) FpuState {
  unsigned char bytes[108];
};

std::uint16_t FpuInitStoreControlWord() {
  std::uint16_t word = 0;
  FpuState saved;
  asm volatile("fnsave %1\n\t"
               "fninit\n\t"
               "fnstcw %0\n\t"
               "frstor %1"
               : "+m"(word), "+m"(saved));
  return word;
}

bool FpuInfinitiesCompareEqual() {
  const std::uint32_t plusInfinity = 0x7F800000;
  std::uint16_t status = 0;
  FpuState saved;
  asm volatile("fnsave %1\n\t"
               "flds %2\n\t"
               "fld %%st(0)\n\t"
               "fchs\n\t"
               "fcompp\n\t"
               "fnstsw %0\n\t"
               "frstor %1"
               : "=m"(status), "+m"(saved)
               : "m"(plusInfinity));
  constexpr std::uint16_t kC0 = 0x0100, kC2 = 0x0400, kC3 = 0x4000;
  return (status & (kC0 | kC2 | kC3)) == kC3;
}

#else

// No x87 unit to ask: answered as a 387-class unit (affine infinities).
std::uint16_t FpuInitStoreControlWord() { return 0x037F; }
bool FpuInfinitiesCompareEqual() { return false; }

#endif

}  // namespace machine
