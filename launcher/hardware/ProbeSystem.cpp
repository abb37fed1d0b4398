// The DOS version and the equipment list.
#include "hardware/Probes.h"
#include "platform/BiosServices.h"

namespace zym {

void ProbeDosVersion(int& major, int& minor) {
  machine::CpuRegisters r;
  machine::SetLow16(&r.eax, 0x3000);
  machine::BiosInterrupt(0x21, &r);
  // The minor number is binary hundredths: DOS 6.22 answers 1606h, which gives 6 from AL and 22
  // from AH.
  major = machine::Low8(r.eax);
  minor = machine::High8(r.eax);
}

void ProbeEquipment(int& parallel, int& serial, int& gamePort) {
  machine::CpuRegisters r;
  machine::BiosInterrupt(0x11, &r);
  const std::uint16_t equipment = machine::Low16(r.eax);
  // A word of 4400h gives one parallel port, two serial ports and no game port.
  parallel = (equipment >> 14) & 3;
  serial = (equipment >> 9) & 7;
  gamePort = (equipment >> 12) & 1;
}

}  // namespace zym
