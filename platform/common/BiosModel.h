// The PC's BIOS, DOS and driver answers behind the hardware probes, for
// both machines: small pure functions over a plain struct of facts. The
// host fills the facts from the real computer (/proc, /sys, the file
// systems of its drives), the simulated machine from its machine keys; each
// then hands the probes' calls to these functions and adds only what is its
// own (the host's real diskette and processor, the simulated medium and
// call log).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dos/DosPath.h"
#include "platform/BiosServices.h"

namespace machine {

// BIOS disk status bytes (interrupt 13h, ah).
constexpr std::uint8_t kDiskOk = 0x00;
constexpr std::uint8_t kDiskBadCommand = 0x01;
constexpr std::uint8_t kDiskAddressMark = 0x02;
constexpr std::uint8_t kDiskWriteProtected = 0x03;
constexpr std::uint8_t kDiskChanged = 0x06;
constexpr std::uint8_t kDiskTimeOut = 0x80;

constexpr int kFloppyDrives = 2;  // A: and B:

// Where the drivers sit in conventional memory. The extended memory
// driver's entry point is a name for the model's answers, not an address;
// without an expanded memory manager interrupt 67h points at the BIOS's
// dummy IRET.
constexpr std::uint16_t kXmsEntrySegment = 0xC800;
constexpr std::uint16_t kXmsEntryOffset = 0x0010;
constexpr std::uint8_t kXmsNotImplemented = 0x80;
constexpr std::uint16_t kEmsSegment = 0x0C40;
constexpr std::uint16_t kDummyVectorSegment = 0xF000;
constexpr std::uint16_t kDummyVectorOffset = 0xFF53;

// An interrupt 13h answer: the status in ah, carry set unless it is kDiskOk.
inline void SetDiskStatus(CpuRegisters* r, std::uint8_t status) {
  SetHigh8(&r->eax, status);
  r->carry = status != kDiskOk;
}

struct FloppyFacts {
  int cmosType = 0;            // bl of int 13h 08h; 0 = no drive
  std::uint16_t geometry = 0;  // cx of int 13h 08h (ch last cylinder, cl last sector)
  std::uint8_t diskType = 0;   // ah of int 13h 15h
};
// A drive of that CMOS type as the BIOS describes it (0 = none, 1 = 360 KB
// ... 5 = 2.88 MB), with a change line.
FloppyFacts FloppyOfType(int cmosType);

struct DriveSpaceFacts {
  bool measured = false;         // false: no such drive, or it cannot be asked
  std::uint64_t unit_bytes = 0;  // the file system's allocation unit
  std::uint64_t total_bytes = 0;
  std::uint64_t free_bytes = 0;
};

struct BiosFacts {
  // Interrupt 10h.
  std::uint8_t videoMode = 0x10;       // 0Fh: the EGA graphics mode
  bool displayCombination = false;     // 1A00h exists
  std::uint8_t activeDisplayCode = 0;  // its bl
  bool ega = true;                     // 12h/bl=10h answers
  std::uint8_t egaMemoryCode = 3;      // its bl: 64 KB x (bl + 1)
  std::uint8_t egaSwitches = 9;        // its cl: enhanced colour display
  // Ports 3BAh and 3BFh.
  bool monochromePorts = false;
  int retraceReadsPerChange = 0;  // 0: bit 7 of 3BAh never changes
  std::uint8_t herculesId = 0;    // bits 4-6 of 3BAh
  // Interrupt 11h.
  std::array<FloppyFacts, kFloppyDrives> floppy;
  bool coprocessor = false;
  int parallel = 0, serial = 0, game = 0;
  std::optional<std::uint16_t> equipmentOverride;  // the word itself, when set
  // Interrupt 12h and the memory free to the launcher.
  std::uint16_t baseMemory_kb = 640;
  std::uint32_t freeMemory_bytes = 577536;
  // Interrupt 13h.
  bool diskParameters = true;  // 08h exists
  bool diskType = true;        // 15h exists
  // Interrupt 21h.
  std::uint8_t dosMajor = 6, dosMinor = 22;
  std::uint8_t logicalDrives = 5;                  // what 0Eh answers (LASTDRIVE)
  bool extFreeSpace = true;                        // 7303h exists
  std::array<DriveSpaceFacts, kDriveCount> space;  // 0 = A:
  // The extended memory driver (multiplex interrupt 2Fh and its entry).
  bool xms = false;
  bool xms3 = true;  // function 88h exists
  std::uint32_t xmsLargest_kb = 0, xmsTotal_kb = 0;
  // The expanded memory manager (interrupt 67h).
  bool ems = false;
  std::string emsDeviceName = "EMMXXXX0";
  std::uint8_t emsStatus = 0;  // ah of 40h
  std::uint16_t emsTotalPages = 0, emsFreePages = 0;
};

// The BIOS equipment word (interrupt 11h).
std::uint16_t EquipmentWord(const BiosFacts& facts);

// Interrupts 10h, 11h, 12h, 13h (00h, 08h, 15h), 21h (0Eh, 19h, 30h, 35h,
// 36h), 2Fh and 67h. Drive selection and the current drive are `drives`'s.
void AnswerInterrupt(const BiosFacts& facts, DosDriveTable* drives, int number, CpuRegisters* r);
// Interrupt 21h function 7303h for the drive of `rootPath`'s letter.
void AnswerExtFreeSpace(const BiosFacts& facts, const std::string& rootPath, ExtFreeSpace* buffer,
                        CpuRegisters* r);
// A far call into the extended memory driver's entry point.
void AnswerXmsCall(const BiosFacts& facts, std::uint16_t segment, std::uint16_t offset,
                   CpuRegisters* r);
// Conventional memory: the expanded memory manager's device header.
std::string ReadDriverMemory(const BiosFacts& facts, std::uint16_t segment, std::uint16_t offset,
                             std::size_t length);

// The monochrome adapter's ports; `statusReads` counts reads of 3BAh (the
// retrace bit changes every retraceReadsPerChange of them), `herculesConfig`
// keeps the last write to 3BFh.
std::uint8_t ReadPort(const BiosFacts& facts, int* statusReads, std::uint16_t port);
void WritePort(std::uint8_t* herculesConfig, std::uint16_t port, std::uint8_t value);

}  // namespace machine
