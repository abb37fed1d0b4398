// The simulated machine's BIOS, DOS and driver answers for the hardware
// probes, and the machine keys that set them.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "platform/Machine.h"
#include "platform/common/BiosDisk.h"
#include "platform/sim/SimBios.h"
#include "platform/sim/SimDrives.h"
#include "platform/sim/SimHardware.h"

namespace sim {

namespace {

constexpr std::uint16_t kSectorsPerCluster = 64;
constexpr std::uint16_t kMonochromeStatusPort = 0x3BA;
constexpr std::uint16_t kHerculesConfigPort = 0x3BF;
constexpr std::uint8_t kRetraceBit = 0x80;
constexpr std::uint8_t kLogicalDrives = 5;  // LASTDRIVE=E

void SetVideo(SimBios& b, VideoKind kind);
void SetFloppy(SimFloppy& f, int cmosType);

SimBios DefaultMachine() {
  SimBios b;
  SetVideo(b, VideoKind::Ega);
  SetFloppy(b.floppy[0], 4);
  SetFloppy(b.floppy[1], 0);
  return b;
}

SimBios& State() {
  static SimBios bios = DefaultMachine();
  return bios;
}

// ---------------------------------------------------------------------------
// Machine keys.

bool ParseUnsigned(const std::string& text, std::uint64_t max, std::uint64_t* value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end && *value <= max;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

void SetVideo(SimBios& b, VideoKind kind) {
  b.video = kind;
  b.videoMode = 0x10;  // the EGA graphics mode the launcher runs in
  b.displayCombination = false;
  b.ega = false;
  b.monochromePorts = false;
  b.retraceReadsPerChange = 0;
  b.herculesId = 0;
  switch (kind) {
    case VideoKind::None: b.videoMode = 0x06; break;  // a CGA's graphics mode
    case VideoKind::Mono: b.videoMode = 0x07; b.monochromePorts = true; break;
    case VideoKind::Hercules:
    case VideoKind::HerculesPlus:
    case VideoKind::HerculesColor:
      b.videoMode = 0x07;
      b.monochromePorts = true;
      b.retraceReadsPerChange = 1;
      b.herculesId = kind == VideoKind::Hercules ? 0x00 : kind == VideoKind::HerculesPlus ? 0x10 : 0x50;
      break;
    case VideoKind::Ega:
      b.ega = true;
      b.egaMemoryCode = 3;  // 256 KB
      b.egaSwitches = 9;    // enhanced colour display
      break;
    case VideoKind::EgaMonoSwitch:
      b.ega = true;
      b.egaMemoryCode = 3;
      b.egaSwitches = 11;   // monochrome monitor
      break;
    case VideoKind::Mcga: b.displayCombination = true; b.activeDisplayCode = 0x0C; break;
    case VideoKind::Vga: b.displayCombination = true; b.activeDisplayCode = 0x08; break;
  }
}

void SetFloppy(SimFloppy& f, int cmosType) {
  static const std::uint16_t kGeometry[] = {0x0000, 0x2709, 0x4F0F, 0x4F09, 0x4F12};
  f.cmosType = cmosType;
  f.geometry = kGeometry[cmosType];
  f.diskType = cmosType == 0 ? 0 : 2;  // diskette with change line
}

void SetDisk(SimFloppy& f, DiskState state) {
  f.disk = state;
  f.changedAnswersLeft = state == DiskState::Changed ? 1 : 0;
}

template <typename T>
bool Lookup(const std::string& value, std::initializer_list<std::pair<const char*, T>> table, T* out) {
  for (const auto& [name, v] : table)
    if (value == name) { *out = v; return true; }
  return false;
}

bool ParseFloppy(const std::string& v, int* type) {
  return Lookup<int>(v, {{"none", 0}, {"360", 1}, {"1200", 2}, {"720", 3}, {"1440", 4}}, type);
}

bool ParseDisk(const std::string& v, DiskState* state) {
  return Lookup<DiskState>(v, {{"ready", DiskState::Ready}, {"none", DiskState::None},
                               {"protected", DiskState::Protected},
                               {"unformatted", DiskState::Unformatted},
                               {"changed", DiskState::Changed}}, state);
}

// "none" or a number up to max; *present tells which.
bool ParseOptional(const std::string& v, std::uint64_t max, bool* present, std::uint64_t* n) {
  *present = v != "none";
  *n = 0;
  return !*present || ParseUnsigned(v, max, n);
}

bool ParseSpace(const std::string& v, SimDriveSpace* space) {
  const auto slash = v.find('/');
  if (slash == std::string::npos) return false;
  return ParseUnsigned(v.substr(0, slash), UINT64_MAX, &space->total_bytes) &&
         ParseUnsigned(v.substr(slash + 1), UINT64_MAX, &space->free_bytes);
}

bool ParseDos(const std::string& v, SimBios& b) {
  const auto dot = v.find('.');
  std::uint64_t major = 0, minor = 0;
  if (dot == std::string::npos || !ParseUnsigned(v.substr(0, dot), 255, &major) ||
      !ParseUnsigned(v.substr(dot + 1), 99, &minor))
    return false;
  b.dosMajor = static_cast<std::uint8_t>(major);
  b.dosMinor = static_cast<std::uint8_t>(minor);
  return true;
}

// Applies one key; false when the value is not one the key takes.
bool ApplyKey(SimBios& b, const std::string& key, const std::string& v, bool* known) {
  *known = true;
  std::uint64_t n = 0;
  bool present = false;
  int type = 0;
  DiskState state{};
  if (key == "cpu")
    return Lookup<CpuKind>(v, {{"8086", CpuKind::i8086}, {"80186", CpuKind::i80186},
                               {"80286", CpuKind::i80286}, {"80386", CpuKind::i80386},
                               {"80486", CpuKind::i80486}}, &b.cpu);
  if (key == "fpu")
    return Lookup<FpuKind>(v, {{"none", FpuKind::None}, {"8087", FpuKind::i8087},
                               {"80287", FpuKind::i80287}, {"387", FpuKind::i387}}, &b.fpu);
  if (key == "video") {
    VideoKind kind{};
    if (!Lookup<VideoKind>(v, {{"none", VideoKind::None}, {"mono", VideoKind::Mono},
                               {"hercules", VideoKind::Hercules},
                               {"hercules-plus", VideoKind::HerculesPlus},
                               {"hercules-color", VideoKind::HerculesColor},
                               {"ega", VideoKind::Ega}, {"ega-mono-switch", VideoKind::EgaMonoSwitch},
                               {"mcga", VideoKind::Mcga}, {"vga", VideoKind::Vga}}, &kind))
      return false;
    SetVideo(b, kind);
    return true;
  }
  if (key == "floppy.a" || key == "floppy.b") {
    if (!ParseFloppy(v, &type)) return false;
    SetFloppy(b.floppy[key == "floppy.a" ? 0 : 1], type);
    return true;
  }
  if (key == "disk.a" || key == "disk.b") {
    if (!ParseDisk(v, &state)) return false;
    SetDisk(b.floppy[key == "disk.a" ? 0 : 1], state);
    return true;
  }
  if (key == "parallel" || key == "serial" || key == "game") {
    const int max = key == "parallel" ? 3 : key == "serial" ? 7 : 1;
    if (!ParseUnsigned(v, max, &n)) return false;
    (key == "parallel" ? b.parallel : key == "serial" ? b.serial : b.game) = static_cast<int>(n);
    return true;
  }
  if (key == "memory.base") {
    // Interrupt 12h answers in a 16-bit register.
    if (!ParseUnsigned(v, UINT16_MAX, &n)) return false;
    b.baseMemory_kb = static_cast<std::uint16_t>(n);
    return true;
  }
  if (key == "memory.free") {
    if (!ParseUnsigned(v, UINT32_MAX, &n)) return false;
    b.freeMemory_bytes = static_cast<std::uint32_t>(n);
    return true;
  }
  if (key == "xms.largest" || key == "xms.total") {
    if (!ParseOptional(v, UINT32_MAX, &present, &n)) return false;
    (key == "xms.largest" ? b.xmsLargest_kb : b.xmsTotal_kb) = static_cast<std::uint32_t>(n);
    b.xms = b.xms || present;
    return true;
  }
  if (key == "ems.total" || key == "ems.free") {
    if (!ParseOptional(v, UINT16_MAX, &present, &n)) return false;
    (key == "ems.total" ? b.emsTotalPages : b.emsFreePages) = static_cast<std::uint16_t>(n);
    b.ems = b.ems || present;
    return true;
  }
  if (key == "dos") return ParseDos(v, b);
  if (key == "free.c") return ParseSpace(v, &b.driveC);
  if (key == "free.d") return ParseSpace(v, &b.driveD);
  *known = false;
  return false;
}

// ---------------------------------------------------------------------------
// Answers.

int CpuClass() { return static_cast<int>(State().cpu); }

std::uint16_t EquipmentWord() {
  const SimBios& b = State();
  if (b.equipmentOverride) return *b.equipmentOverride;
  const int floppies = (b.floppy[0].cmosType != 0) + (b.floppy[1].cmosType != 0);
  std::uint16_t word = 0;
  if (floppies > 0) word |= 0x0001 | ((floppies - 1) << 6);
  if (b.fpu != FpuKind::None) word |= 0x0002;
  word |= (b.monochromePorts ? 3 : 2) << 4;  // initial video mode
  word |= (b.serial & 7) << 9;
  word |= (b.game & 1) << 12;
  word |= (b.parallel & 3) << 14;
  return word;
}

void VideoInterrupt(machine::CpuRegisters* r) {
  const SimBios& b = State();
  const std::uint8_t ah = machine::High8(r->eax);
  if (ah == 0x0F) {
    machine::SetLow8(&r->eax, b.videoMode);
    machine::SetHigh8(&r->eax, 80);  // columns
  } else if (machine::Low16(r->eax) == 0x1A00) {
    if (!b.displayCombination) return;
    machine::SetLow8(&r->eax, 0x1A);
    machine::SetLow8(&r->ebx, b.activeDisplayCode);
    machine::SetHigh8(&r->ebx, 0);
  } else if (ah == 0x12 && machine::Low8(r->ebx) == 0x10) {
    if (!b.ega) return;
    machine::SetLow8(&r->ebx, b.egaMemoryCode);
    const bool monochrome = (b.egaSwitches / 2) % 3 == 2;  // settings 4-5 and 10-11
    machine::SetHigh8(&r->ebx, monochrome ? 1 : 0);
    machine::SetLow8(&r->ecx, b.egaSwitches);
    machine::SetHigh8(&r->ecx, 0);
  }
}

void DiskInterrupt(machine::CpuRegisters* r) {
  SimBios& b = State();
  const std::uint8_t ah = machine::High8(r->eax);
  const int drive = machine::Low8(r->edx);
  b.calls.push_back({0x13, ah, drive});
  const bool floppy = drive < kFloppyDrives;
  switch (ah) {
    case 0x00:
      machine::SetDiskStatus(r, floppy ? machine::kDiskOk : machine::kDiskBadCommand);
      return;
    case 0x08: {
      if (!b.diskParameters || !floppy) return machine::SetDiskStatus(r, machine::kDiskBadCommand);
      const SimFloppy& f = b.floppy[drive];
      machine::SetDiskStatus(r, machine::kDiskOk);
      machine::SetLow8(&r->ebx, static_cast<std::uint8_t>(f.cmosType));
      machine::SetLow16(&r->ecx, f.geometry);
      machine::SetHigh8(&r->edx, f.cmosType ? 1 : 0);  // last head
      machine::SetLow8(&r->edx, static_cast<std::uint8_t>((b.floppy[0].cmosType != 0) +
                                                         (b.floppy[1].cmosType != 0)));
      return;
    }
    case 0x15:
      if (!b.diskType || !floppy) return machine::SetDiskStatus(r, machine::kDiskBadCommand);
      r->carry = false;
      machine::SetHigh8(&r->eax, b.floppy[drive].diskType);
      return;
    default:
      machine::SetDiskStatus(r, machine::kDiskBadCommand);
  }
}

SimDriveSpace* DriveSpace(int letter) {
  SimBios& b = State();
  if (!SimDriveExists(static_cast<char>(letter))) return nullptr;
  if (letter == 'C') return &b.driveC;
  if (letter == 'D') return &b.driveD;
  return nullptr;
}

std::uint32_t Clusters(std::uint64_t bytes, std::uint32_t max) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes / kSimClusterBytes, max));
}

void DosInterrupt(machine::CpuRegisters* r) {
  SimBios& b = State();
  const std::uint8_t ah = machine::High8(r->eax);
  switch (ah) {
    case 0x0E:
      b.calls.push_back({0x21, ah, machine::Low8(r->edx)});
      SimSelectDrive(machine::Low8(r->edx));
      machine::SetLow8(&r->eax, kLogicalDrives);
      return;
    case 0x19:
      b.calls.push_back({0x21, ah, -1});
      machine::SetLow8(&r->eax, static_cast<std::uint8_t>(SimCurrentDrive()));
      return;
    case 0x30:
      machine::SetLow8(&r->eax, b.dosMajor);
      machine::SetHigh8(&r->eax, b.dosMinor);
      machine::SetLow16(&r->ebx, 0);
      machine::SetLow16(&r->ecx, 0);
      return;
    case 0x35:
      if (machine::Low8(r->eax) == 0x67 && b.ems) {
        r->es = kSimEmsSegment;
        machine::SetLow16(&r->ebx, 0);
      } else {
        r->es = kSimDummyVectorSegment;
        machine::SetLow16(&r->ebx, kSimDummyVectorOffset);
      }
      return;
    case 0x36: {
      const int dl = machine::Low8(r->edx);
      b.calls.push_back({0x21, ah, dl});
      const int letter = dl == 0 ? 'A' + SimCurrentDrive() : 'A' + dl - 1;
      const SimDriveSpace* space = DriveSpace(letter);
      if (!space) {
        machine::SetLow16(&r->eax, 0xFFFF);
        return;
      }
      // DOS before FAT32 counts at most 65535 clusters, as here.
      machine::SetLow16(&r->eax, kSectorsPerCluster);
      machine::SetLow16(&r->ecx, machine::kSectorBytes);
      machine::SetLow16(&r->ebx, static_cast<std::uint16_t>(Clusters(space->free_bytes, UINT16_MAX)));
      machine::SetLow16(&r->edx, static_cast<std::uint16_t>(Clusters(space->total_bytes, UINT16_MAX)));
      return;
    }
    default:
      return;
  }
}

void MultiplexInterrupt(machine::CpuRegisters* r) {
  const SimBios& b = State();
  const std::uint16_t ax = machine::Low16(r->eax);
  if (ax == 0x4300) {
    if (b.xms) machine::SetLow8(&r->eax, 0x80);
  } else if (ax == 0x4310 && b.xms) {
    r->es = kSimXmsEntrySegment;
    machine::SetLow16(&r->ebx, kSimXmsEntryOffset);
  }
}

void EmsInterrupt(machine::CpuRegisters* r) {
  const SimBios& b = State();
  if (!b.ems) return;  // nothing answers: the vector is a dummy
  const std::uint8_t ah = machine::High8(r->eax);
  if (ah == 0x40) {
    machine::SetHigh8(&r->eax, b.emsStatus);
  } else if (ah == 0x42) {
    machine::SetHigh8(&r->eax, 0);
    machine::SetLow16(&r->ebx, b.emsFreePages);
    machine::SetLow16(&r->edx, b.emsTotalPages);
  } else {
    machine::SetHigh8(&r->eax, 0x84);  // function not defined
  }
}

std::uint16_t ClampKb(std::uint32_t kb) { return static_cast<std::uint16_t>(std::min<std::uint32_t>(kb, UINT16_MAX)); }

}  // namespace

SimBios& SimHardware() { return State(); }

bool SimConfigureHardware(const std::map<std::string, std::string>& keys, std::string* error) {
  SimBios& b = State();
  b = DefaultMachine();
  for (const auto& [rawKey, rawValue] : keys) {
    const std::string key = Trim(rawKey), value = Trim(rawValue);
    bool known = false;
    if (!ApplyKey(b, key, value, &known)) {
      if (error)
        *error = known ? "bad value '" + value + "' for machine key '" + key + "'"
                       : "unknown machine key '" + key + "'";
      return false;
    }
  }
  return true;
}

}  // namespace sim

namespace machine {

using sim::State;

void BiosInterrupt(int number, CpuRegisters* registers) {
  switch (number) {
    case 0x10: sim::VideoInterrupt(registers); return;
    case 0x11: SetLow16(&registers->eax, sim::EquipmentWord()); return;
    case 0x12: SetLow16(&registers->eax, State().baseMemory_kb); return;
    case 0x13: sim::DiskInterrupt(registers); return;
    case 0x21: sim::DosInterrupt(registers); return;
    case 0x2F: sim::MultiplexInterrupt(registers); return;
    case 0x67: sim::EmsInterrupt(registers); return;
    default: return;
  }
}

void BiosDiskTransfer(CpuRegisters* r, std::uint8_t* sectorBuffer) {
  sim::SimBios& b = State();
  const std::uint8_t ah = High8(r->eax);
  const int drive = Low8(r->edx);
  b.calls.push_back({0x13, ah, drive});
  const bool firstSector = Low8(r->eax) == 1 && High8(r->ecx) == 0 && Low8(r->ecx) == 1 &&
                           High8(r->edx) == 0;
  if (drive >= sim::kFloppyDrives || !firstSector || (ah != 0x02 && ah != 0x03))
    return SetDiskStatus(r, kDiskBadCommand);
  sim::SimFloppy& f = b.floppy[drive];
  switch (f.disk) {
    case sim::DiskState::None: return SetDiskStatus(r, kDiskTimeOut);
    case sim::DiskState::Unformatted: return SetDiskStatus(r, kDiskAddressMark);
    case sim::DiskState::Changed:
      if (f.changedAnswersLeft > 0) {
        --f.changedAnswersLeft;
        return SetDiskStatus(r, kDiskChanged);
      }
      break;
    case sim::DiskState::Protected:
      if (ah == 0x03) return SetDiskStatus(r, kDiskWriteProtected);
      break;
    case sim::DiskState::Ready: break;
  }
  if (ah == 0x02)
    std::copy(f.sector.begin(), f.sector.end(), sectorBuffer);
  else
    std::copy(sectorBuffer, sectorBuffer + f.sector.size(), f.sector.begin());
  SetLow8(&r->eax, 1);  // sectors transferred
  SetDiskStatus(r, kDiskOk);
}

void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer, CpuRegisters* r) {
  sim::SimBios& b = State();
  r->carry = true;
  if (!b.extFreeSpace) {
    SetLow16(&r->eax, 0x7300);
    return;
  }
  const int letter = rootPath.empty() ? 0 : std::toupper(static_cast<unsigned char>(rootPath[0]));
  b.calls.push_back({0x21, 0x73, letter});
  const sim::SimDriveSpace* space = sim::DriveSpace(letter);
  if (!space) {
    SetLow16(&r->eax, 0x000F);  // invalid drive
    return;
  }
  const std::uint32_t sectorsPerCluster = sim::kSectorsPerCluster;
  buffer->version = 0;
  buffer->sectorsPerCluster = sectorsPerCluster;
  buffer->bytesPerSector = kSectorBytes;
  buffer->availableClusters = sim::Clusters(space->free_bytes, UINT32_MAX);
  buffer->totalClusters = sim::Clusters(space->total_bytes, UINT32_MAX);
  buffer->availablePhysicalSectors = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{buffer->availableClusters} * sectorsPerCluster, UINT32_MAX));
  buffer->totalPhysicalSectors = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{buffer->totalClusters} * sectorsPerCluster, UINT32_MAX));
  buffer->availableAllocationUnits = buffer->availableClusters;
  buffer->totalAllocationUnits = buffer->totalClusters;
  r->carry = false;
}

void BiosFarCall(std::uint16_t segment, std::uint16_t offset, CpuRegisters* r) {
  const sim::SimBios& b = State();
  const std::uint8_t ah = High8(r->eax);
  const bool driver = b.xms && segment == sim::kSimXmsEntrySegment && offset == sim::kSimXmsEntryOffset;
  if (driver && ah == 0x08) {
    SetLow16(&r->eax, sim::ClampKb(b.xmsLargest_kb));
    SetLow16(&r->edx, sim::ClampKb(b.xmsTotal_kb));
    SetLow8(&r->ebx, 0);
  } else if (driver && ah == 0x88 && b.xms3) {
    r->eax = b.xmsLargest_kb;
    r->edx = b.xmsTotal_kb;
    SetLow8(&r->ebx, 0);
  } else {
    SetLow16(&r->eax, 0);
    SetLow8(&r->ebx, kXmsNotImplemented);
  }
}

std::string BiosReadMemory(std::uint16_t segment, std::uint16_t offset, std::size_t length) {
  const sim::SimBios& b = State();
  std::string bytes(length, '\0');
  if (!b.ems || segment != sim::kSimEmsSegment) return bytes;
  // The device header: the driver's name at offset 0Ah.
  constexpr std::size_t kNameOffset = 0x0A;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t at = offset + i;
    if (at >= kNameOffset && at - kNameOffset < b.emsDeviceName.size())
      bytes[i] = b.emsDeviceName[at - kNameOffset];
  }
  return bytes;
}

std::uint8_t PortIn(std::uint16_t port) {
  sim::SimBios& b = State();
  if (!b.monochromePorts || port != sim::kMonochromeStatusPort) return 0xFF;  // nothing there
  ++b.statusReads;
  bool retrace = false;
  if (b.retraceReadsPerChange > 0) retrace = (b.statusReads / b.retraceReadsPerChange) % 2 == 1;
  return static_cast<std::uint8_t>((retrace ? sim::kRetraceBit : 0) | (b.herculesId & 0x70));
}

void PortOut(std::uint16_t port, std::uint8_t value) {
  if (port == sim::kHerculesConfigPort) State().herculesConfig = value;
}

std::uint16_t CpuLoadFlags16(std::uint16_t value) {
  constexpr std::uint16_t kArithmeticAndControl = 0x0FD5;  // CF PF AF ZF SF TF IF DF OF
  constexpr std::uint16_t kReservedOne = 0x0002;
  const std::uint16_t kept = value & kArithmeticAndControl;
  switch (sim::CpuClass()) {
    case 0:
    case 1: return kept | kReservedOne | 0xF000;  // bits 12-15 stuck at one
    case 2: return kept | kReservedOne;           // real mode: IOPL and NT stay clear
    default: return kept | kReservedOne | (value & 0x7000);
  }
}

std::uint16_t CpuShiftLeft16(std::uint16_t value, std::uint8_t count) {
  // The 8088 and 8086 shift by the whole count; later processors by its low five bits.
  const unsigned effective = sim::CpuClass() == 0 ? count : (count & 0x1F);
  return effective >= 16 ? 0 : static_cast<std::uint16_t>(value << effective);
}

bool CpuToggleFlag32(int bit) {
  constexpr int kAlignmentCheck = 18;
  return bit == kAlignmentCheck && sim::CpuClass() >= 4;
}

std::uint16_t FpuInitStoreControlWord() {
  constexpr std::uint16_t kInitialControlWord = 0x037F;
  return State().fpu == sim::FpuKind::None ? 0 : kInitialControlWord;
}

bool FpuInfinitiesCompareEqual() {
  const sim::FpuKind fpu = State().fpu;
  return fpu == sim::FpuKind::i8087 || fpu == sim::FpuKind::i80287;
}

std::uint32_t DosLargestFreeBlock() { return State().freeMemory_bytes; }

}  // namespace machine
