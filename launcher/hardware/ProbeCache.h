// What the hardware probes keep between calls: the hardware room's own
// state. The session holds one beside SessionState, made afresh with it at
// every error restart, and hands it to the report.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Machine.h"

namespace zym {

struct ProbeCache {
  bool egaKnown = false;
  bool egaPresent = false;
  int egaMemory_kb = 0;
  int egaMonitorType = 0;
  int herculesAnswer = 0;  // 0: not known yet (a 0 answer is measured again)
  std::uint16_t xmsEntrySegment = 0;
  std::uint16_t xmsEntryOffset = 0;
  // One sector, for the drive-status read and write-back.
  std::array<std::uint8_t, machine::kSector_bytes> sectorBuffer{};
};

}  // namespace zym
