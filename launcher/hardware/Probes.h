// The machine-level probes behind the hardware report. Each asks the BIOS,
// DOS or a driver through the machine's BIOS-level services and turns the
// answers into one of the result codes below; none reports an error of its
// own. What they keep between calls is hardware's ProbeCache (ProbeCache.h).
#pragma once

#include <cstdint>
#include <string>

#include "hardware/ProbeCache.h"

namespace zym {

// ProbeCpu: processor class.
constexpr int kCpu8088 = 0;
constexpr int kCpu80186 = 1;
constexpr int kCpu80286 = 2;
constexpr int kCpu80386 = 3;
constexpr int kCpu80486 = 4;

// ProbeFpu: coprocessor (3 and 4 are the processor classes of a 387-class unit).
constexpr int kFpuNone = 0;
constexpr int kFpu8087 = 1;
constexpr int kFpu80287 = 2;
constexpr int kFpu80387 = 3;

// ProbeVideo: adapter; Hercules cards answer kVideoHercules + their
// identification bits.
constexpr int kVideoNone = -1;
constexpr int kVideoMonochrome = 0;
constexpr int kVideoEga = 1;
constexpr int kVideoMcga = 2;
constexpr int kVideoVga = 3;
constexpr int kVideoHercules = 128;

// ProbeFloppyType: the CMOS drive type.
constexpr int kFloppyNone = 0;
constexpr int kFloppy360 = 1;
constexpr int kFloppy1200 = 2;
constexpr int kFloppy720 = 3;
constexpr int kFloppy1440 = 4;

// ProbeDriveStatus: the BIOS disk status byte.
constexpr int kDiskReady = 0x00;
constexpr int kDiskBadCommand = 0x01;
constexpr int kDiskAddressMarkNotFound = 0x02;
constexpr int kDiskWriteProtected = 0x03;
constexpr int kDiskChanged = 0x06;
constexpr int kDiskTimeOut = 0x80;

// The yes and no of ProbeDriveExists, ProbeEmsPresent and ProbeXmsPresent,
// and the error flag of ProbeFreeSpace.
constexpr int kProbeYes = -1;
constexpr int kProbeNo = 0;

constexpr std::uint32_t kEmsPage_bytes = 16384;

int ProbeCpu();
int ProbeFpu();
int ProbeVideo(ProbeCache& cache);

// drive: the BIOS drive number, 0 = A:, 1 = B:.
int ProbeFloppyType(int drive);
int ProbeDriveStatus(ProbeCache& cache, int drive);

// letter: a text whose first character is the drive letter, either case.
int ProbeDriveExists(const std::string& letter);
// Only for a letter ProbeDriveExists accepted. Sizes in bytes, 64-bit so
// that today's disks do not wrap; error 0 measured, -1 invalid drive (the
// sizes are then left as they were).
void ProbeFreeSpace(const std::string& letter, std::uint64_t& total_bytes,
                    std::uint64_t& free_bytes, int& error);

void ProbeDosVersion(int& major, int& minor);
int ProbeBaseMemory();  // kilobytes
void ProbeEquipment(int& parallel, int& serial, int& gamePort);

int ProbeEmsPresent();
// Only after ProbeEmsPresent answered kProbeYes. Bytes.
std::uint64_t ProbeEmsTotal();
std::uint64_t ProbeEmsFree();

int ProbeXmsPresent(ProbeCache& cache);
// Only after ProbeXmsPresent answered kProbeYes. Kilobytes.
void ProbeXmsFree(const ProbeCache& cache, std::uint32_t& largest_kb, std::uint32_t& total_kb);

}  // namespace zym
