// The simulated PC's BIOS, DOS and driver answers behind the hardware
// probes. SimConfigureHardware sets it from the machine keys; tests may
// change any field afterwards to script answers the keys cannot express
// (a BIOS without int 13h function 08h, a coprocessor the equipment word
// hides, a retrace that changes late).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/common/BiosModel.h"

namespace sim {

enum class CpuKind { i8086, i80186, i80286, i80386, i80486 };
enum class FpuKind { None, i8087, i80287, i387 };
enum class VideoKind {
  None,
  Mono,
  Hercules,
  HerculesPlus,
  HerculesColor,
  Ega,
  EgaMonoSwitch,
  Mcga,
  Vga
};
enum class DiskState { Ready, None, Protected, Unformatted, Changed };

constexpr std::uint32_t kSimClusterBytes = 32768;

// The diskette in a drive: what reading and writing back sector 1 meets.
struct SimMedium {
  DiskState state = DiskState::None;
  int changedAnswersLeft = 0;                                 // reads still answering 06h
  std::array<std::uint8_t, machine::kSector_bytes> sector{};  // cylinder 0, head 0, sector 1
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

// The facts the BIOS model answers from, and what only the simulated
// machine has: its processor and coprocessor, the diskettes in its drives,
// the sizes of C: and D:, the state of the monochrome ports and a log.
struct SimBios : machine::BiosFacts {
  CpuKind cpu = CpuKind::i80486;
  FpuKind fpu = FpuKind::i387;
  VideoKind video = VideoKind::Ega;
  std::array<SimMedium, machine::kFloppyDrives> medium;
  int statusReads = 0;              // reads of 3BAh so far
  std::uint8_t herculesConfig = 0;  // last write to 3BFh
  SimDriveSpace driveC{104857600, 52428800};
  SimDriveSpace driveD{104857600, 52428800};
  std::vector<SimBiosCall> calls;  // int 13h and int 21h drive calls, in order
};

// The simulated hardware of the machine running now.
SimBios& SimHardware();

}  // namespace sim
