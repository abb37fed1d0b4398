// The host machine's facts for the BIOS model behind the hardware probes.
//
// Asked of the real computer: diskette drives where the host has them, the
// size and free space of the directories that are drives C: and D:, the
// serial and parallel ports and a joystick (for the game port), the free
// memory of the host as extended memory, and the processor's flags
// register, its shift and the x87 coprocessor (x86 hosts).
//
// Not askable on a host, and answered as the machine this host stands for:
// the video adapter is the EGA that the window is (the model's default);
// conventional memory is 640 KB with a fixed figure free; there is no
// expanded memory; the DOS version is that of the DOS services this back
// end provides.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/BiosServices.h"
#include "platform/common/BiosModel.h"
#include "platform/host/HostDrives.h"

namespace machine {

namespace {

// The DOS services here include the FAT32 free-space call of DOS 7.10.
constexpr std::uint8_t kDosMajor = 7;
constexpr std::uint8_t kDosMinor = 10;
constexpr std::uint8_t kLogicalDrives = 26;

// --- Ports, drives and memory of the host -----------------------------------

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

// The file system of the drive's directory.
DriveSpaceFacts MeasureDrive(const DosDrive& drive) {
  DriveSpaceFacts space;
  struct statvfs fs {};
  if (!drive.present || statvfs(drive.hostRoot.c_str(), &fs) != 0) return space;
  space.measured = true;
  space.unit_bytes = fs.f_frsize;
  space.total_bytes = std::uint64_t{fs.f_blocks} * fs.f_frsize;
  space.free_bytes = std::uint64_t{fs.f_bavail} * fs.f_frsize;
  return space;
}

// What the model answers from. The fixed part is this host's standing in
// for a PC; the rest is asked afresh, and only where a call can need it.
BiosFacts FixedFacts() {
  BiosFacts f;
#if defined(__x86_64__) || defined(__i386__)
  f.coprocessor = true;  // every x86 host has its x87 unit
#endif
  f.dosMajor = kDosMajor;
  f.dosMinor = kDosMinor;
  f.logicalDrives = kLogicalDrives;
  f.xms = true;
  return f;
}

void AskEquipment(BiosFacts* f) {
  int drive = 0;
  for (FloppyFacts& floppy : f->floppy) {
    floppy = FloppyOfType(HasFloppy(drive) ? FloppyCmosType(drive) : 0);
    ++drive;
  }
  f->serial = CountEntries("/sys/class/tty", "ttyS", IsSerialPort);
  f->parallel = CountEntries("/proc/sys/dev/parport", "parport", Always);
  f->game = Exists("/dev/input/js0") ? 1 : 0;
}

void AskDriveSpace(BiosFacts* f) {
  const DosDriveTable& table = host::Drives();
  for (std::size_t drive = 0; drive < f->space.size(); ++drive)
    f->space[drive] = MeasureDrive(table.drives[drive]);
}

void AskFreeMemory(BiosFacts* f) {
  // The host's free memory is one piece as far as a program can tell.
  f->xmsLargest_kb = f->xmsTotal_kb =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(FreeMemory_kb(), UINT32_MAX));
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

}  // namespace

void BiosInterrupt(int number, CpuRegisters* registers) {
  BiosFacts facts = FixedFacts();
  if (number == 0x11 || number == 0x13) AskEquipment(&facts);
  if (number == 0x21) AskDriveSpace(&facts);
  AnswerInterrupt(facts, &host::Drives(), number, registers);
}

// Sector 1 of the host's own diskette device, read or written back.
void BiosDiskTransfer(CpuRegisters* r, std::uint8_t* sectorBuffer) {
  const std::uint8_t ah = High8(r->eax);
  const int drive = Low8(r->edx);
  if (!HasFloppy(drive) || (ah != 0x02 && ah != 0x03)) return SetDiskStatus(r, kDiskTimeOut);
  const bool write = ah == 0x03;
  const int fd = open(FloppyDevice(drive).c_str(), (write ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return SetDiskStatus(r, StatusOfErrno(errno));
  const ssize_t n = write ? pwrite(fd, sectorBuffer, kSector_bytes, 0)
                          : pread(fd, sectorBuffer, kSector_bytes, 0);
  const int error = errno;
  const bool synced = !write || fsync(fd) == 0;
  close(fd);
  if (n != static_cast<ssize_t>(kSector_bytes) || !synced)
    return SetDiskStatus(r, StatusOfErrno(n < 0 ? error : EIO));
  SetLow8(&r->eax, 1);
  SetDiskStatus(r, kDiskOk);
}

void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer, CpuRegisters* r) {
  BiosFacts facts = FixedFacts();
  AskDriveSpace(&facts);
  AnswerExtFreeSpace(facts, rootPath, buffer, r);
}

void BiosFarCall(std::uint16_t segment, std::uint16_t offset, CpuRegisters* r) {
  BiosFacts facts = FixedFacts();
  AskFreeMemory(&facts);
  AnswerXmsCall(facts, segment, offset, r);
}

std::string BiosReadMemory(std::uint16_t segment, std::uint16_t offset, std::size_t length) {
  return ReadDriverMemory(FixedFacts(), segment, offset, length);
}

// No adapter answers on the PC's I/O ports here.
std::uint8_t PortIn(std::uint16_t port) {
  int reads = 0;
  return ReadPort(FixedFacts(), &reads, port);
}
void PortOut(std::uint16_t, std::uint8_t) {}

std::uint32_t DosLargestFreeBlock() { return FixedFacts().freeMemory_bytes; }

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
  asm volatile(
      "fnsave %1\n\t"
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
  asm volatile(
      "fnsave %1\n\t"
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
