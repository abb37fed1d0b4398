// The BIOS-level services behind the hardware report: the interrupts,
// ports, processor flags and coprocessor the probes in hardware/ ask, and
// nothing else of the launcher does. Registers in and out as the real
// interrupts take them; the probes' decision rules live in the launcher,
// the answers in the back ends. None of these calls blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Machine.h"

namespace machine {

// The general registers are the 32-bit ones of the 80386: the 16-bit
// services use their low halves (Ax, Al, Ah below), the services of
// today's sizes (XMS 3.0 function 88h) the whole register.
struct CpuRegisters {
  std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
  std::uint16_t si = 0, di = 0, es = 0;
  bool carry = false;
};
// The parts of a general register, as the 16-bit services name them.
inline std::uint16_t Low16(std::uint32_t reg) { return reg & 0xFFFFu; }
inline std::uint8_t Low8(std::uint32_t reg) { return reg & 0xFFu; }
inline std::uint8_t High8(std::uint32_t reg) { return (reg >> 8) & 0xFFu; }
inline void SetLow16(std::uint32_t* reg, std::uint16_t value) {
  *reg = (*reg & 0xFFFF0000u) | value;
}
inline void SetLow8(std::uint32_t* reg, std::uint8_t value) { *reg = (*reg & 0xFFFFFF00u) | value; }
inline void SetHigh8(std::uint32_t* reg, std::uint8_t value) {
  *reg = (*reg & 0xFFFF00FFu) | (std::uint32_t{value} << 8);
}

// Interrupts 10h (0Fh, 1A00h, 12h/BL=10h), 11h, 12h, 13h (00h, 08h, 15h),
// 21h (0Eh, 19h, 30h, 35h, 36h), 2Fh (4300h, 4310h) and 67h (40h, 42h).
// A function the machine does not have leaves the registers as the real
// one would (carry set for int 13h).
void BiosInterrupt(int number, CpuRegisters* registers);
// Interrupt 13h functions 02h (read) and 03h (write) of al sectors of
// kSector_bytes: `sectorBuffer` is the transfer buffer that es:bx points at.
// Status in ah, carry set on failure.
void BiosDiskTransfer(CpuRegisters* registers, std::uint8_t* sectorBuffer);
// Interrupt 21h function 7303h (FAT32 extended free space, DOS 7.10):
// ds:dx the root path ("C:\"), es:di the structure below. Carry set when
// the service or the drive is missing (ax = 7300h: no such service).
struct ExtFreeSpace {
  std::uint16_t size = 0x2C, version = 0;
  std::uint32_t sectorsPerCluster = 0, bytesPerSector = 0;
  std::uint32_t availableClusters = 0, totalClusters = 0;
  std::uint32_t availablePhysicalSectors = 0, totalPhysicalSectors = 0;
  std::uint32_t availableAllocationUnits = 0, totalAllocationUnits = 0;
};
void DosGetExtFreeSpace(const std::string& rootPath, ExtFreeSpace* buffer, CpuRegisters* registers);
// Far call into a driver entry point (the XMS driver: es:bx from 4310h),
// functions 08h (16-bit kilobytes) and 88h (XMS 3.0, 32-bit kilobytes).
void BiosFarCall(std::uint16_t segment, std::uint16_t offset, CpuRegisters* registers);
// Reads `length` bytes of conventional memory at segment:offset.
std::string BiosReadMemory(std::uint16_t segment, std::uint16_t offset, std::size_t length);
std::uint8_t PortIn(std::uint16_t port);
void PortOut(std::uint16_t port, std::uint8_t value);

// The processor's flags register: writes `value` into the 16-bit flags and
// returns what reads back; the caller's flags (the interrupt flag with
// them) are saved first and restored last.
std::uint16_t CpuLoadFlags16(std::uint16_t value);
// Shifts `value` left by `count` as the processor's SHL does.
std::uint16_t CpuShiftLeft16(std::uint16_t value, std::uint8_t count);
// Reads the 32-bit flags, toggles bit `bit`, writes them, and tells whether
// the bit changed on read-back; the caller's flags are restored. Only
// called on 80386-class processors and later.
bool CpuToggleFlag32(int bit);
// Coprocessor: FNINIT then FNSTCW into a word holding 0; the stored word.
std::uint16_t FpuInitStoreControlWord();
// Loads +infinity, duplicates it, negates the copy and compares:
// true when the two compare equal (projective infinity, the 80287).
bool FpuInfinitiesCompareEqual();
// The largest block of conventional memory free to the launcher, in bytes.
std::uint32_t DosLargestFreeBlock();

}  // namespace machine
