// Conventional, expanded and extended memory.
#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

namespace {

constexpr std::uint8_t kEmsVector = 0x67;
constexpr std::uint16_t kDeviceNameOffset = 0x0A;
inline const char* const kEmsDeviceName = "EMMXXXX0";
constexpr std::size_t kDeviceNameLength = 8;
constexpr std::uint8_t kXmsInstalled = 0x80;
// The same value as kXmsInstalled but another meaning: this one is an error code in BL, that one
// the installation answer in AL.
constexpr std::uint8_t kXmsNotImplemented = 0x80;

// Hands back all registers, since the callers need different ones: the status in AH, or page
// counts in BX and DX.
machine::CpuRegisters EmsCall(std::uint8_t function) {
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, function);
  machine::BiosInterrupt(0x67, &r);
  return r;
}

}  // namespace

int ProbeBaseMemory() {
  machine::CpuRegisters r;
  machine::BiosInterrupt(0x12, &r);
  return machine::Low16(r.eax);
}

int ProbeEmsPresent() {
  machine::CpuRegisters r;
  // Function 35h fetches the vector in ES:BX without calling through it. With no manager loaded
  // the vector may lead anywhere, so interrupt 67h is not raised until the device name has
  // matched.
  machine::SetHigh8(&r.eax, 0x35);
  machine::SetLow8(&r.eax, kEmsVector);
  machine::BiosInterrupt(0x21, &r);
  // The manager is a device driver: its name sits in the header at the
  // start of the vector's segment.
  if (machine::BiosReadMemory(r.es, kDeviceNameOffset, kDeviceNameLength) != kEmsDeviceName)
    return kProbeNo;
  // The name shows that a manager is loaded; function 40h then asks whether it works, with 0 in AH
  // for yes.
  return machine::High8(EmsCall(0x40).eax) == 0 ? kProbeYes : kProbeNo;
}

std::uint64_t ProbeEmsTotal() {
  // Function 42h gives all pages in DX and the unallocated ones in BX; 256 pages make 4194304
  // bytes.
  return std::uint64_t{machine::Low16(EmsCall(0x42).edx)} * kEmsPage_bytes;
}

std::uint64_t ProbeEmsFree() {
  return std::uint64_t{machine::Low16(EmsCall(0x42).ebx)} * kEmsPage_bytes;
}

int ProbeXmsPresent(ProbeCache& cache) {
  machine::CpuRegisters r;
  machine::SetLow16(&r.eax, 0x4300);
  machine::BiosInterrupt(0x2F, &r);
  if (machine::Low8(r.eax) != kXmsInstalled) return kProbeNo;
  r = {};
  machine::SetLow16(&r.eax, 0x4310);
  machine::BiosInterrupt(0x2F, &r);
  // The driver is reached by a far call to this address, so it is kept for ProbeXmsFree, which
  // must not run before it is set.
  cache.xmsEntrySegment = r.es;
  cache.xmsEntryOffset = machine::Low16(r.ebx);
  return kProbeYes;
}

void ProbeXmsFree(const ProbeCache& cache, std::uint32_t& largest_kb, std::uint32_t& total_kb) {
  // XMS 3.0 answers in 32-bit registers; an older driver caps at 64 MB.
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x88);
  machine::BiosFarCall(cache.xmsEntrySegment, cache.xmsEntryOffset, &r);
  // A driver without function 88h puts 80h in BL, and the older function 08h is asked instead.
  if (machine::Low8(r.ebx) != kXmsNotImplemented) {
    largest_kb = r.eax;
    total_kb = r.edx;
    return;
  }
  r = {};
  machine::SetHigh8(&r.eax, 0x08);
  machine::BiosFarCall(cache.xmsEntrySegment, cache.xmsEntryOffset, &r);
  // Function 08h answers in 16-bit halves, so neither figure can exceed 65535 kilobytes.
  largest_kb = machine::Low16(r.eax);
  total_kb = machine::Low16(r.edx);
}

}  // namespace zym
