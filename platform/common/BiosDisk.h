// What both back ends answer through interrupt 13h and the extended memory
// driver: the BIOS disk status bytes, the sector size, and the driver's
// "not implemented" code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Machine.h"

namespace machine {

constexpr std::uint8_t kDiskOk = 0x00;
constexpr std::uint8_t kDiskBadCommand = 0x01;
constexpr std::uint8_t kDiskAddressMark = 0x02;
constexpr std::uint8_t kDiskWriteProtected = 0x03;
constexpr std::uint8_t kDiskChanged = 0x06;
constexpr std::uint8_t kDiskTimeOut = 0x80;

constexpr std::size_t kSectorBytes = 512;

constexpr std::uint8_t kXmsNotImplemented = 0x80;

// An interrupt 13h answer: the status in ah, carry set unless it is kDiskOk.
inline void SetDiskStatus(CpuRegisters* r, std::uint8_t status) {
  SetHigh8(&r->eax, status);
  r->carry = status != kDiskOk;
}

}  // namespace machine
