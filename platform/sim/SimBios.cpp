// The simulated machine's facts for the BIOS model, the machine keys that
// set them, and what only this machine has: a processor and coprocessor of
// the chosen kind, diskettes, and a log of the drive calls.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "platform/BiosServices.h"
#include "platform/common/BiosModel.h"
#include "platform/sim/SimBios.h"
#include "platform/sim/SimDrives.h"
#include "platform/sim/SimHardware.h"
#include "platform/sim/SimState.h"

namespace sim {

namespace {

constexpr std::uint8_t kLogicalDrives = 5;  // LASTDRIVE=E

// Declared ahead of its definition because DefaultMachine calls it.
void SetVideo(SimBios& b, VideoKind kind);

// Processor, coprocessor, drive sizes and media keep SimBios's own initialisers, so both drives
// start with no diskette in them. The video facts have to go through SetVideo, as setting the kind
// alone would leave the mode and the adapter flags unset. Floppy types count as in ParseFloppy: 4
// is 1440 KB for A:, 0 is no drive for B:.
SimBios DefaultMachine() {
  SimBios b;
  SetVideo(b, VideoKind::Ega);
  b.floppy[0] = machine::FloppyOfType(4);
  b.floppy[1] = machine::FloppyOfType(0);
  b.parallel = 1;
  b.serial = 2;
  b.game = 0;
  b.logicalDrives = kLogicalDrives;
  return b;
}

// The one machine that every function here reads and changes, built on the first call. SimHardware
// hands out the same object, so a field a test changes counts from the next call on.
SimBios& State() {
  static SimBios bios = DefaultMachine();
  return bios;
}

// ---------------------------------------------------------------------------
// Machine keys.

bool ParseUnsigned(const std::string& text, std::uint64_t max, std::uint64_t* value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars takes digits only: a sign or a leading blank is an error, and
  // so is a number too large for 64 bits.
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  // The end test refuses trailing text, such as "12k". A number above max has already been stored
  // in *value by now, so callers may use it only after true.
  return ec == std::errc() && ptr == end && *value <= max;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  // A character that is not blank exists here, so the search from the end cannot fail. For " a "
  // both ends are 1 and the length is 1 - 1 + 1 = 1.
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Clears the adapter flags before the switch, so that changing from one kind to another leaves
// none of the first one's set. The EGA codes and the display code are not cleared; they are set in
// the same cases that raise ega or displayCombination.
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
    case VideoKind::Mono:
      b.videoMode = 0x07;
      b.monochromePorts = true;
      break;
    case VideoKind::Hercules:
    case VideoKind::HerculesPlus:
    case VideoKind::HerculesColor:
      b.videoMode = 0x07;
      b.monochromePorts = true;
      // Mono leaves this at 0. For the plain Hercules, whose id equals the reset value, it is the
      // only difference from Mono apart from the kind itself.
      b.retraceReadsPerChange = 1;
      b.herculesId = kind == VideoKind::Hercules       ? 0x00
                     : kind == VideoKind::HerculesPlus ? 0x10
                                                       : 0x50;
      break;
    case VideoKind::Ega:
      b.ega = true;
      b.egaMemoryCode = 3;  // 256 KB
      b.egaSwitches = 9;    // enhanced colour display
      break;
    case VideoKind::EgaMonoSwitch:
      b.ega = true;
      b.egaMemoryCode = 3;
      b.egaSwitches = 11;  // monochrome monitor
      break;
    case VideoKind::Mcga:
      // Mcga and Vga leave ega false and set the display combination with its code instead.
      b.displayCombination = true;
      b.activeDisplayCode = 0x0C;
      break;
    case VideoKind::Vga:
      b.displayCombination = true;
      b.activeDisplayCode = 0x08;
      break;
  }
}

// A changed diskette refuses one transfer and then works, which the count of 1 stands for. The
// state stays Changed afterwards, so BiosDiskTransfer goes by the count. The sector's bytes are
// left as they are.
void SetDisk(SimMedium& m, DiskState state) {
  m.state = state;
  m.changedAnswersLeft = state == DiskState::Changed ? 1 : 0;
}

template <typename T>
bool Lookup(const std::string& value, std::initializer_list<std::pair<const char*, T>> table,
            T* out) {
  // The match is exact, capitals included, and *out stays untouched when no name fits, so a
  // refused value leaves the old setting in place.
  for (const auto& [name, v] : table)
    if (value == name) {
      *out = v;
      return true;
    }
  return false;
}

bool ParseFloppy(const std::string& v, int* type) {
  // The numbers are the types FloppyOfType takes and do not follow capacity: 1200 is type 2, 720
  // is type 3.
  return Lookup<int>(v, {{"none", 0}, {"360", 1}, {"1200", 2}, {"720", 3}, {"1440", 4}}, type);
}

bool ParseDisk(const std::string& v, DiskState* state) {
  return Lookup<DiskState>(v,
                           {{"ready", DiskState::Ready},
                            {"none", DiskState::None},
                            {"protected", DiskState::Protected},
                            {"unformatted", DiskState::Unformatted},
                            {"changed", DiskState::Changed}},
                           state);
}

// "none" or a number up to max; *present tells which.
bool ParseOptional(const std::string& v, std::uint64_t max, bool* present, std::uint64_t* n) {
  *present = v != "none";
  *n = 0;
  // "none" and "0" both give 0 in *n; only *present tells a missing driver from one with nothing
  // to give.
  return !*present || ParseUnsigned(v, max, n);
}

bool ParseSpace(const std::string& v, SimDriveSpace* space) {
  const auto slash = v.find('/');
  if (slash == std::string::npos) return false;
  // The form is total/free in bytes, as in "104857600/52428800". An empty part fails, and so does
  // a second slash, which ends up in the free part.
  return ParseUnsigned(v.substr(0, slash), UINT64_MAX, &space->total_bytes) &&
         ParseUnsigned(v.substr(slash + 1), UINT64_MAX, &space->free_bytes);
}

// DOS names its versions as decimals: 3.3 is 3.30, which function 30h
// answers with minor 30; two digits after the point stand as they are.
bool ParseDos(const std::string& v, SimBios& b) {
  const auto dot = v.find('.');
  if (dot == std::string::npos) return false;
  const std::string decimals = v.substr(dot + 1);
  std::uint64_t major = 0, minor = 0;
  // Both parts are checked before b is touched, and the limits 255 and 99 keep the casts below
  // from losing bits.
  if (decimals.empty() || decimals.size() > 2 || !ParseUnsigned(v.substr(0, dot), 255, &major) ||
      !ParseUnsigned(decimals, 99, &minor))
    return false;
  // Only a single digit is scaled: "3.3" gives 30, while "3.31" gives 31 and "3.05" gives 5.
  if (decimals.size() == 1) minor *= 10;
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
    return Lookup<CpuKind>(v,
                           {{"8086", CpuKind::i8086},
                            {"80186", CpuKind::i80186},
                            {"80286", CpuKind::i80286},
                            {"80386", CpuKind::i80386},
                            {"80486", CpuKind::i80486}},
                           &b.cpu);
  if (key == "fpu")
    return Lookup<FpuKind>(v,
                           {{"none", FpuKind::None},
                            {"8087", FpuKind::i8087},
                            {"80287", FpuKind::i80287},
                            {"387", FpuKind::i387}},
                           &b.fpu);
  if (key == "video") {
    // Read into a local first, because the kind must be applied by SetVideo together with the
    // facts that depend on it.
    VideoKind kind{};
    if (!Lookup<VideoKind>(v,
                           {{"none", VideoKind::None},
                            {"mono", VideoKind::Mono},
                            {"hercules", VideoKind::Hercules},
                            {"hercules-plus", VideoKind::HerculesPlus},
                            {"hercules-color", VideoKind::HerculesColor},
                            {"ega", VideoKind::Ega},
                            {"ega-mono-switch", VideoKind::EgaMonoSwitch},
                            {"mcga", VideoKind::Mcga},
                            {"vga", VideoKind::Vga}},
                           &kind))
      return false;
    SetVideo(b, kind);
    return true;
  }
  if (key == "floppy.a" || key == "floppy.b") {
    if (!ParseFloppy(v, &type)) return false;
    b.floppy[key == "floppy.a" ? 0 : 1] = machine::FloppyOfType(type);
    return true;
  }
  if (key == "disk.a" || key == "disk.b") {
    if (!ParseDisk(v, &state)) return false;
    SetDisk(b.medium[key == "disk.a" ? 0 : 1], state);
    return true;
  }
  if (key == "parallel" || key == "serial" || key == "game") {
    // The limits are what the BIOS equipment word can hold: two bits for parallel ports, three for
    // serial ports, one for the game adapter.
    const std::uint64_t max = key == "parallel" ? 3 : key == "serial" ? 7 : 1;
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
    // Each key comes once, after the reset to no driver: the driver is there
    // when either of its keys holds a number.
    b.xms = b.xms || present;
    return true;
  }
  if (key == "ems.total" || key == "ems.free") {
    // EMS functions answer page counts in 16-bit registers, hence the smaller limit than for XMS.
    if (!ParseOptional(v, UINT16_MAX, &present, &n)) return false;
    (key == "ems.total" ? b.emsTotalPages : b.emsFreePages) = static_cast<std::uint16_t>(n);
    b.ems = b.ems || present;  // as for XMS
    return true;
  }
  if (key == "dos") return ParseDos(v, b);
  if (key == "free.c") return ParseSpace(v, &b.driveC);
  if (key == "free.d") return ParseSpace(v, &b.driveD);
  *known = false;
  // Reached only when no key matched. Every other false return leaves *known true, which is how
  // SimConfigureHardware chooses between its two messages.
  return false;
}

// ---------------------------------------------------------------------------
// Facts.

int CpuClass() { return static_cast<int>(State().cpu); }

// Sizes are passed on whether or not the drive exists; measured says whether it does. With
// 32768-byte units the default C: has 3200 units, 1600 of them free.
machine::DriveSpaceFacts SpaceOf(char letter, const SimDriveSpace& space) {
  machine::DriveSpaceFacts f;
  f.measured = SimDriveExists(letter);
  f.unit_bytes = kSimClusterBytes;
  f.total_bytes = space.total_bytes;
  f.free_bytes = space.free_bytes;
  return f;
}

// What the BIOS model answers from now: the machine's facts with those that
// follow from its coprocessor and drives.
machine::BiosFacts FactsNow() {
  const SimBios& b = State();
  // Copies only the BiosFacts part of the state. The coprocessor flag and the drive space are
  // worked out anew on each call, so a change of fpu, driveC or driveD shows at the next
  // interrupt, and values put straight into those two facts are overwritten here.
  machine::BiosFacts f = b;
  f.coprocessor = b.fpu != FpuKind::None;
  f.space = {};
  f.space[machine::kDriveC] = SpaceOf('C', b.driveC);
  f.space[machine::kDriveC + 1] = SpaceOf('D', b.driveD);
  return f;
}

// The drive calls the tests follow: all of int 13h, and the drive
// selection, current drive and free space of int 21h.
void LogCall(int number, const machine::CpuRegisters& r) {
  const std::uint8_t ah = machine::High8(r.eax);
  const int dl = machine::Low8(r.edx);
  if (number == 0x13) State().calls.push_back({0x13, ah, dl});
  if (number != 0x21) return;
  if (ah == 0x0E || ah == 0x36) State().calls.push_back({0x21, ah, dl});
  // Function 19h asks for the current drive and takes none in DL, so whatever DL holds is not
  // logged.
  if (ah == 0x19) State().calls.push_back({0x21, ah, -1});
}

}  // namespace

SimBios& SimHardware() { return State(); }

bool SimConfigureHardware(const std::map<std::string, std::string>& keys, std::string* error) {
  SimBios& b = State();
  // Assigning a whole new machine also empties the call log, the sectors and the port state, and
  // keys not given fall back to their defaults. The object stays the same one, so references from
  // SimHardware remain valid.
  b = DefaultMachine();
  for (const auto& [rawKey, rawValue] : keys) {
    const std::string key = Trim(rawKey), value = Trim(rawValue);
    bool known = false;
    // Stops at the first refused key, with those before it in the map's order already applied. The
    // error text is optional: error may be null.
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
  // Logged before answering, because the answer goes into the same registers that hold the
  // function and the drive.
  sim::LogCall(number, *registers);
  AnswerInterrupt(sim::FactsNow(), &sim::Sim().drives, number, registers);
}

// Sector 1 of the diskette in the drive, read or written back.
void BiosDiskTransfer(CpuRegisters* r, std::uint8_t* sectorBuffer) {
  sim::SimBios& b = State();
  const std::uint8_t ah = High8(r->eax);
  const int drive = Low8(r->edx);
  // This path does not pass through BiosInterrupt, so it logs its own call, refused ones included.
  b.calls.push_back({0x13, ah, drive});
  // AL is the sector count, CH the cylinder, CL the sector and DH the head. AX=0201h, CX=0001h,
  // DX=0000h is therefore a read of A: that passes.
  const bool firstSector =
      Low8(r->eax) == 1 && High8(r->ecx) == 0 && Low8(r->ecx) == 1 && High8(r->edx) == 0;
  // The drive test must come before medium is indexed: DL can be any byte, such as 80h for a hard
  // disk.
  if (drive >= kFloppyDrives || !firstSector || (ah != 0x02 && ah != 0x03))
    return SetDiskStatus(r, kDiskBadCommand);
  sim::SimMedium& m = b.medium[static_cast<std::size_t>(drive)];  // a byte, below 2
  switch (m.state) {
    case sim::DiskState::None: return SetDiskStatus(r, kDiskTimeOut);
    case sim::DiskState::Unformatted: return SetDiskStatus(r, kDiskAddressMark);
    case sim::DiskState::Changed:
      // A read or a write uses up the answer. After SetDisk the first transfer takes the count
      // from 1 to 0 and reports the change; the next one goes on to the copy.
      if (m.changedAnswersLeft > 0) {
        --m.changedAnswersLeft;
        return SetDiskStatus(r, kDiskChanged);
      }
      break;
    case sim::DiskState::Protected:
      if (ah == 0x03) return SetDiskStatus(r, kDiskWriteProtected);
      break;
    case sim::DiskState::Ready: break;
  }
  // Either way a whole sector is copied without a length check, so sectorBuffer must have room for
  // m.sector.size() bytes.
  if (ah == 0x02)
    std::copy(m.sector.begin(), m.sector.end(), sectorBuffer);
  else
    std::copy(sectorBuffer, sectorBuffer + m.sector.size(), m.sector.begin());
  SetLow8(&r->eax, 1);  // sectors transferred
  SetDiskStatus(r, kDiskOk);
}

void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer, CpuRegisters* r) {
  sim::SimBios& b = State();
  // Logged only when the machine has the function, though AnswerExtFreeSpace is asked in both
  // cases.
  if (b.extFreeSpace) {
    // The log gets the capital letter's character code here, not a drive number: "c:\" gives 67,
    // an empty path 0. The cast is needed because toupper is undefined for negative characters.
    const int letter = rootPath.empty() ? 0 : std::toupper(static_cast<unsigned char>(rootPath[0]));
    b.calls.push_back({0x21, 0x73, letter});
  }
  AnswerExtFreeSpace(sim::FactsNow(), rootPath, buffer, r);
}

void BiosFarCall(std::uint16_t segment, std::uint16_t offset, CpuRegisters* r) {
  AnswerXmsCall(State(), segment, offset, r);
}

std::string BiosReadMemory(std::uint16_t segment, std::uint16_t offset, std::size_t length) {
  return ReadDriverMemory(State(), segment, offset, length);
}

// The count of status reads is kept in the state because a retrace that changes shows only across
// several reads, each a separate call.
std::uint8_t PortIn(std::uint16_t port) { return ReadPort(State(), &State().statusReads, port); }

void PortOut(std::uint16_t port, std::uint8_t value) {
  WritePort(&State().herculesConfig, port, value);
}

std::uint16_t CpuLoadFlags16(std::uint16_t value) {
  constexpr std::uint16_t kArithmeticAndControl = 0x0FD5;  // CF PF AF ZF SF TF IF DF OF
  constexpr std::uint16_t kReservedOne = 0x0002;
  const std::uint16_t kept = value & kArithmeticAndControl;
  // The cases rely on the order of CpuKind: 0 is the 8086, 1 the 80186, 2 the 80286, and the
  // default takes the 80386 and 80486. Loading 0x7000 gives 0xF002, 0x0002 and 0x7002 for the
  // three groups. The 8086 and 80186 look alike here; CpuShiftLeft16 tells them apart.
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
  // The guard is needed because an 8086 count can reach 255, and shifting an int by its width or
  // more is undefined.
  return effective >= 16 ? std::uint16_t{0} : static_cast<std::uint16_t>(value << effective);
}

bool CpuToggleFlag32(int bit) {
  constexpr int kAlignmentCheck = 18;
  // Only the 80486 can change the alignment check flag. Other bits answer false, among them bit
  // 21, so this processor shows no CPUID.
  return bit == kAlignmentCheck && sim::CpuClass() >= 4;
}

std::uint16_t FpuInitStoreControlWord() {
  constexpr std::uint16_t kInitialControlWord = 0x037F;
  // All kinds of coprocessor give the same word, so this tells only whether one is there.
  return State().fpu == sim::FpuKind::None ? 0 : kInitialControlWord;
}

bool FpuInfinitiesCompareEqual() {
  const sim::FpuKind fpu = State().fpu;
  // The 8087 and 80287 start with projective infinity, where plus and minus infinity are equal;
  // the 387 keeps them apart. No coprocessor also gives false, so its presence has to be settled
  // first.
  return fpu == sim::FpuKind::i8087 || fpu == sim::FpuKind::i80287;
}

std::uint32_t DosLargestFreeBlock() { return State().freeMemory_bytes; }

}  // namespace machine
