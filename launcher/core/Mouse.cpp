/*
 * Each mouse call goes through the one pair of register blocks in SessionState, and a reading is
 * copied out of them by value.
 */
#include "core/Mouse.h"

namespace zym {

void CallMouseDriver(SessionState& s, int function, int cx, int dx) {
  MouseRegisters& r = s.mouseRegisters;
  r.in.ax = static_cast<std::uint16_t>(function);
  r.in.cx = static_cast<std::uint16_t>(cx);
  r.in.dx = static_cast<std::uint16_t>(dx);
  machine::MouseInterrupt(r.in, &r.out);
}

MouseReading ReadMouse(SessionState& s) {
  CallMouseDriver(s, kMouseRead);
  const machine::RegisterBlock& out = s.mouseRegisters.out;
  return {out.bx, static_cast<std::int16_t>(out.cx), static_cast<std::int16_t>(out.dx)};
}

bool IsFreshClick(ClickGate& gate, const MouseReading& m) {
  // A reading of 2 also arms the gate; 3 neither arms it nor counts as a click.
  if (!(m.buttons & kLeftButtonAlone)) gate.armed = true;
  return gate.armed && m.buttons == kLeftButtonAlone;
}

}  // namespace zym
