// The BIOS model both machines answer through, fed the facts a host and a
// simulated machine gather: the encodings the probes decode.
#include <gtest/gtest.h>

#include "platform/common/BiosModel.h"

namespace {

using machine::BiosFacts;

TEST(BiosModel, EquipmentWordPacksTheCountsAndClampsThemToTheirBits) {
  BiosFacts host;  // no diskette, an x87 unit, one UART
  host.coprocessor = true;
  host.serial = 1;

  BiosFacts full;
  full.floppy = {machine::FloppyOfType(4), machine::FloppyOfType(2)};
  full.monochromePorts = true;
  full.serial = 9;
  full.game = 1;
  full.parallel = 5;

  BiosFacts overridden;
  overridden.equipmentOverride = 0x1234;

  const struct {
    const BiosFacts& facts;
    std::uint16_t word;
  } rows[] = {
      {BiosFacts{}, 0x0020},  // colour display only
      {host, 0x0222},
      {full, 0xDE71},
      {overridden, 0x1234},
  };
  for (const auto& row : rows) EXPECT_EQ(machine::EquipmentWord(row.facts), row.word);
}

// A host file system of 4 KB blocks as drive C:.
BiosFacts HostDriveC(std::uint64_t total_bytes, std::uint64_t free_bytes) {
  BiosFacts f;
  f.space[machine::kDriveC] = {true, 4096, total_bytes, free_bytes};
  return f;
}

TEST(BiosModel, TheOldFreeSpaceCallFitsAHostDiskIntoItsClusterCount) {
  const BiosFacts f = HostDriveC(1ull << 30, 256ull << 20);
  machine::DosDriveTable drives;
  machine::CpuRegisters r;
  machine::SetHigh8(&r.eax, 0x36);
  machine::SetLow8(&r.edx, 3);  // C:
  machine::AnswerInterrupt(f, &drives, 0x21, &r);
  EXPECT_EQ(machine::Low16(r.eax), 64);  // 32 KB clusters
  EXPECT_EQ(machine::Low16(r.ecx), 512);
  EXPECT_EQ(machine::Low16(r.edx), 32768);
  EXPECT_EQ(machine::Low16(r.ebx), 8192);

  machine::SetHigh8(&r.eax, 0x36);
  machine::SetLow8(&r.edx, 4);  // D: was not measured
  machine::AnswerInterrupt(f, &drives, 0x21, &r);
  EXPECT_EQ(machine::Low16(r.eax), 0xFFFF);
}

TEST(BiosModel, TheFat32CallKeepsTheHostBlockUntilTheCountWouldWrap) {
  machine::ExtFreeSpace ext;
  machine::CpuRegisters r;
  machine::AnswerExtFreeSpace(HostDriveC(100ull << 30, 1ull << 30), "C:\\", &ext, &r);
  ASSERT_FALSE(r.carry);
  EXPECT_EQ(ext.sectorsPerCluster, 8u);
  EXPECT_EQ(ext.totalClusters, 100u << 18);
  EXPECT_EQ(ext.availableClusters, 1u << 18);

  machine::AnswerExtFreeSpace(HostDriveC(1ull << 44, 1ull << 40), "c:\\", &ext, &r);
  ASSERT_FALSE(r.carry);
  EXPECT_EQ(ext.sectorsPerCluster, 16u);
  EXPECT_EQ(ext.totalClusters, 1u << 31);
}

}  // namespace
