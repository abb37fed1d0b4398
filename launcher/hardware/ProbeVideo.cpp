// The video adapter: monochrome and Hercules cards by their status port,
// MCGA and VGA by the display combination, the EGA by its information.
#include <array>

#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

namespace {

constexpr std::uint8_t kMonochromeTextMode = 7;
constexpr std::uint8_t kMonochromeGraphicsMode = 8;
constexpr std::uint8_t kDisplayCombinationAnswer = 0x1A;
constexpr std::uint8_t kFirstMcgaDisplayCode = 0x0A;
constexpr std::uint8_t kNoEgaAnswer = 0x10;
constexpr int kEgaMemoryUnit_kb = 64;
constexpr int kMonitorUnknown = -1;
constexpr int kMonitorMonochrome = 0;

// Monitor type by switch setting / 2 (settings 0-1, 2-3, ... 10-11).
constexpr std::array<int, 6> kMonitorBySwitches{-1, 1, 0, -1, 1, 0};

constexpr std::uint16_t kMonochromeStatusPort = 0x3BA;
constexpr std::uint16_t kHerculesConfigPort = 0x3BF;
constexpr std::uint8_t kVerticalRetrace = 0x80;
constexpr std::uint8_t kHerculesIdBits = 0x70;
constexpr std::uint8_t kAllowGraphicsPage0 = 1;
// Bounds the wait on a card whose bit 7 never moves; the loop ends earlier at the first change.
constexpr int kRetraceReads = 32768;

// Answers for a machine in a monochrome mode. Only a Hercules answer is remembered: the plain
// adapter's answer is 0, which the cache also uses for "not known", so that card is watched again
// on each call.
int MonochromeAnswer(ProbeCache& cache) {
  if (cache.herculesAnswer != 0) return cache.herculesAnswer;
  // A Hercules card shows vertical retrace in bit 7; the plain monochrome
  // adapter never changes it.
  const std::uint8_t first = machine::PortIn(kMonochromeStatusPort) & kVerticalRetrace;
  bool changed = false;
  for (int i = 0; i < kRetraceReads && !changed; ++i)
    changed = (machine::PortIn(kMonochromeStatusPort) & kVerticalRetrace) != first;
  if (!changed) return kVideoMonochrome;
  machine::PortOut(kHerculesConfigPort, kAllowGraphicsPage0);
  // The identification bits are added to the base of 128, so a card showing 10h there answers 144.
  cache.herculesAnswer =
      kVideoHercules + (machine::PortIn(kMonochromeStatusPort) & kHerculesIdBits);
  return cache.herculesAnswer;
}

// Fills the EGA part of the cache. egaKnown is set before the presence test, so a missing EGA is
// remembered too and not asked for again.
void MeasureEga(ProbeCache& cache) {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x12);
  machine::SetLow8(&r.ebx, 0x10);
  machine::BiosInterrupt(0x10, &r);
  cache.egaKnown = true;
  // BL went in as 10h, and a BIOS without this service leaves it so; an EGA replaces it with a
  // memory code.
  const std::uint8_t memory = machine::Low8(r.ebx);
  cache.egaPresent = memory != kNoEgaAnswer;
  if (!cache.egaPresent) return;
  // The code counts 64 KB steps from 0, so 3 means 256 KB.
  cache.egaMemory_kb = kEgaMemoryUnit_kb * (memory + 1);
  // Each pair of switch settings shares an entry: 9 gives index 4, type 1, and 11 gives index 5,
  // monochrome. Settings from 12 up fall outside the table and count as unknown.
  const std::size_t index = machine::Low8(r.ecx) / 2;
  cache.egaMonitorType =
      index < kMonitorBySwitches.size() ? kMonitorBySwitches[index] : kMonitorUnknown;
}

}  // namespace

// The order of the questions matters. The current mode settles the monochrome cards first, and the
// display combination comes before the EGA call because a VGA BIOS answers that call as well.
int ProbeVideo(ProbeCache& cache) {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x0F);
  machine::BiosInterrupt(0x10, &r);
  const std::uint8_t mode = machine::Low8(r.eax);
  if (mode == kMonochromeTextMode || mode == kMonochromeGraphicsMode)
    return MonochromeAnswer(cache);

  r = {};
  machine::SetLow16(&r.eax, 0x1A00);
  machine::BiosInterrupt(0x10, &r);
  if (machine::Low8(r.eax) == kDisplayCombinationAnswer)
    return machine::Low8(r.ebx) >= kFirstMcgaDisplayCode ? kVideoMcga : kVideoVga;

  if (!cache.egaKnown) MeasureEga(cache);
  // An EGA with a monochrome monitor gets the same answer as no EGA; one whose monitor type is
  // unknown (-1) still counts as an EGA.
  if (!cache.egaPresent || cache.egaMonitorType == kMonitorMonochrome) return kVideoNone;
  return kVideoEga;
}

}  // namespace zym
