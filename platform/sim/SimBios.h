// The simulated PC's BIOS, DOS and driver answers behind the hardware
// probes. SimConfigureHardware sets it from the machine keys; tests may
// change any field afterwards to script answers the keys cannot express
// (a BIOS without int 13h function 08h, a coprocessor the equipment word
// hides, a retrace that changes late).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class CpuKind { i8086, i80186, i80286, i80386, i80486 };
enum class FpuKind { None, i8087, i80287, i387 };
enum class VideoKind { None, Mono, Hercules, HerculesPlus, HerculesColor, Ega, EgaMonoSwitch, Mcga, Vga };
enum class DiskState { Ready, None, Protected, Unformatted, Changed };

constexpr int kFloppyDrives = 2;  // A: and B:
constexpr std::uint32_t kSimClusterBytes = 32768;

struct SimFloppy {
  int cmosType = 0;                // BL of int 13h 08h; 0 = no drive
  std::uint16_t geometry = 0;      // CX of int 13h 08h (CH last cylinder, CL last sector)
  std::uint8_t diskType = 0;       // AH of int 13h 15h
  DiskState disk = DiskState::None;
  int changedAnswersLeft = 0;      // reads still answering 06h
  std::array<std::uint8_t, 512> sector{};  // cylinder 0, head 0, sector 1
};

struct SimDriveSpace {
  std::uint64_t total_bytes = 0;
  std::uint64_t free_bytes = 0;
};

// One BIOS or DOS call as the machine saw it.
struct SimBiosCall {
  int interrupt;  // 0x13, 0x21, ...
  int function;   // AH (AX for 2Fh)
  int drive;      // DL where the call names a drive, else -1
};

struct SimBios {
  CpuKind cpu = CpuKind::i80486;
  FpuKind fpu = FpuKind::i387;

  VideoKind video = VideoKind::Ega;
  std::uint8_t videoMode = 0x10;          // int 10h 0Fh
  bool displayCombination = false;        // int 10h 1A00h exists
  std::uint8_t activeDisplayCode = 0;     // its BL
  bool ega = true;                        // int 10h 12h/BL=10h answers
  std::uint8_t egaMemoryCode = 3;         // its BL: 64 KB x (BL + 1)
  std::uint8_t egaSwitches = 9;           // its CL
  bool monochromePorts = false;           // ports 3BAh/3BFh answer
  int retraceReadsPerChange = 0;          // 0: bit 7 of 3BAh never changes
  std::uint8_t herculesId = 0;            // bits 4-6 of 3BAh
  std::uint8_t herculesConfig = 0;        // last write to 3BFh
  int statusReads = 0;                    // reads of 3BAh so far

  bool diskParameters = true;             // int 13h 08h exists
  bool diskType = true;                   // int 13h 15h exists
  std::array<SimFloppy, kFloppyDrives> floppy;

  int parallel = 1, serial = 2, game = 0;
  std::optional<std::uint16_t> equipmentOverride;  // int 11h, when set

  std::uint16_t baseMemory_kb = 640;
  std::uint32_t freeMemory_bytes = 577536;

  bool xms = false;
  bool xms3 = true;                       // function 88h exists
  std::uint32_t xmsLargest_kb = 0, xmsTotal_kb = 0;

  bool ems = false;
  std::string emsDeviceName = "EMMXXXX0";
  std::uint8_t emsStatus = 0;             // AH of int 67h 40h
  std::uint16_t emsTotalPages = 0, emsFreePages = 0;

  std::uint8_t dosMajor = 6, dosMinor = 22;
  bool extFreeSpace = true;               // int 21h 7303h exists
  SimDriveSpace driveC{104857600, 52428800};
  SimDriveSpace driveD{104857600, 52428800};

  std::vector<SimBiosCall> calls;         // int 13h and int 21h drive calls, in order
};

// The simulated hardware of the machine running now.
SimBios& SimHardware();

// Where the simulated drivers sit in conventional memory.
constexpr std::uint16_t kSimXmsEntrySegment = 0xC800;
constexpr std::uint16_t kSimXmsEntryOffset = 0x0010;
constexpr std::uint16_t kSimEmsSegment = 0x0C40;
constexpr std::uint16_t kSimDummyVectorSegment = 0xF000;
constexpr std::uint16_t kSimDummyVectorOffset = 0xFF53;

}  // namespace sim
