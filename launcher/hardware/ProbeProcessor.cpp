// The processor and coprocessor, told apart by what their flags register
// and their arithmetic allow.
#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

namespace {

constexpr std::uint16_t kFlagsHighNibble = 0xF000;  // bits 12-15
constexpr std::uint16_t kFlagsIoplAndNt = 0x7000;   // bits 12-14
constexpr std::uint8_t kOversizedShiftCount = 33;
constexpr int kAlignmentCheckBit = 18;
constexpr std::uint16_t kPrecisionControl = 0x0300;  // bits 8-9 of the control word
constexpr std::uint16_t kEquipmentCoprocessor = 0x0002;

// The 8086 class keeps bits 12-15 of the flags at one whatever is loaded.
bool IsEightySixClass() {
  return (machine::CpuLoadFlags16(0) & kFlagsHighNibble) == kFlagsHighNibble;
}

}  // namespace

int ProbeCpu() {
  if (IsEightySixClass()) {
    // The 8088 and 8086 shift by the whole count and end at 0; the 80186
    // uses the count's low five bits, a shift by 1.
    return machine::CpuShiftLeft16(0xFFFF, kOversizedShiftCount) == 0 ? kCpu8088 : kCpu80186;
  }
  if ((machine::CpuLoadFlags16(kFlagsIoplAndNt) & kFlagsIoplAndNt) == 0) return kCpu80286;
  return machine::CpuToggleFlag32(kAlignmentCheckBit) ? kCpu80486 : kCpu80386;
}

int ProbeFpu() {
  if (IsEightySixClass()) {
    // Initialisation sets the precision control to 11b; with no unit the
    // word keeps its 0. The store has completed when the call returns, so
    // the wait the 8087 needed is not repeated here.
    const std::uint16_t control = machine::FpuInitStoreControlWord();
    return (control & kPrecisionControl) == kPrecisionControl ? kFpu8087 : kFpuNone;
  }
  machine::CpuRegisters r;
  machine::BiosInterrupt(0x11, &r);
  if (!(machine::Low16(r.eax) & kEquipmentCoprocessor)) return kFpuNone;
  // The 80287 defaults to projective infinity, where +inf equals -inf.
  if (machine::FpuInfinitiesCompareEqual()) return kFpu80287;
  return ProbeCpu();
}

}  // namespace zym
