/*
 * Checks how ProbeCpu and ProbeFpu classify simulated processor and coprocessor pairs. The tests
 * write the cpu, fpu and equipmentOverride fields of bios() and compare the returned codes. The
 * two answers are linked, because the processor class decides whether the equipment word is
 * consulted and which code a unit gets.
 */
#include "BiosFixture.h"
#include "hardware/Probes.h"

namespace {

using sim::CpuKind;
using sim::FpuKind;

class ProcessorProbe : public BiosTest {};

TEST_F(ProcessorProbe, ClassFromFlagsShiftAndAlignmentCheck) {
  const struct {
    CpuKind cpu;
    int code;
  } rows[] = {
      {CpuKind::i8086, zym::kCpu8088},    // shifts 33 times: 0
      {CpuKind::i80186, zym::kCpu80186},  // low five bits of the count: FFFEh
      {CpuKind::i80286, zym::kCpu80286}, {CpuKind::i80386, zym::kCpu80386},
      {CpuKind::i80486, zym::kCpu80486},
  };
  for (const auto& row : rows) {
    bios().cpu = row.cpu;
    EXPECT_EQ(zym::ProbeCpu(), row.code) << static_cast<int>(row.cpu);
  }
}

TEST_F(ProcessorProbe, CoprocessorByProcessorAndUnit) {
  const struct {
    CpuKind cpu;
    FpuKind fpu;
    int code;
  } rows[] = {
      {CpuKind::i8086, FpuKind::None, zym::kFpuNone},  // control word stays 0
      {CpuKind::i8086, FpuKind::i8087, zym::kFpu8087},
      {CpuKind::i80186, FpuKind::i8087, zym::kFpu8087},
      {CpuKind::i80286, FpuKind::None, zym::kFpuNone},     // equipment bit 1 clear
      {CpuKind::i80286, FpuKind::i80287, zym::kFpu80287},  // projective infinities equal
      {CpuKind::i80386, FpuKind::i80287, zym::kFpu80287},
      {CpuKind::i80386, FpuKind::i387, zym::kFpu80387},
      {CpuKind::i80486, FpuKind::i387, zym::kCpu80486},  // the processor's class: 4
      {CpuKind::i80486, FpuKind::None, zym::kFpuNone},
  };
  for (const auto& row : rows) {
    // Both fields are set in each row, since the same unit reads differently by processor: a 387
    // is kFpu80387 beside an 80386 but kCpu80486 beside an 80486.
    bios().cpu = row.cpu;
    bios().fpu = row.fpu;
    EXPECT_EQ(zym::ProbeFpu(), row.code)
        << static_cast<int>(row.cpu) << " " << static_cast<int>(row.fpu);
  }
}

TEST_F(ProcessorProbe, EquipmentWordWithoutCoprocessorBitHidesAUnit) {
  bios().cpu = CpuKind::i80486;
  bios().fpu = FpuKind::i387;
  bios().equipmentOverride = 0x0041;  // diskettes, no coprocessor bit
  EXPECT_EQ(zym::ProbeFpu(), zym::kFpuNone);
}

TEST_F(ProcessorProbe, EightySixClassIgnoresTheEquipmentWord) {
  // Here the unit is found although bit 1 of the word is clear. The same clear bit hides the 387
  // in the test above, so the equipment check must stay limited to the later processors.
  bios().cpu = CpuKind::i8086;
  bios().fpu = FpuKind::i8087;
  bios().equipmentOverride = 0x0000;
  EXPECT_EQ(zym::ProbeFpu(), zym::kFpu8087);
}

}  // namespace
