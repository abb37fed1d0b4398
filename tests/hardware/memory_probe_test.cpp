/*
 * Checks what the zym probes read from a simulated PC about base memory, DOS version, ports,
 * expanded memory and extended memory. A test changes fields of bios(), or goes through
 * sim::SimConfigureHardware, and then calls a probe, which has to see the new state. The extended
 * memory probes also take the fixture's cache: ProbeXmsPresent stores the driver entry there, and
 * ProbeXmsFree is called afterwards with the same cache.
 */
#include "BiosFixture.h"
#include "hardware/Probes.h"

namespace {

class MemoryProbe : public BiosTest {};

TEST_F(MemoryProbe, BaseMemoryDosVersionAndEquipment) {
  EXPECT_EQ(zym::ProbeBaseMemory(), 640);
  int major = 0, minor = 0;
  zym::ProbeDosVersion(major, minor);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 22);

  // Bits 14-15 hold the parallel ports, bits 9-11 the serial ports and bit 12 the game port. In
  // 0x4443 these are 01, 010 and 0, giving 1, 2 and 0; its low bits must not count.
  const struct {
    std::uint16_t word;
    int parallel, serial, game;
  } rows[] = {
      {0x0000, 0, 0, 0}, {0xC000, 3, 0, 0}, {0x0E00, 0, 7, 0},
      {0x1000, 0, 0, 1}, {0x4443, 1, 2, 0}, {0xFFFF, 3, 7, 1},
  };
  for (const auto& row : rows) {
    bios().equipmentOverride = row.word;
    // Starting from -1 makes an output the probe forgot to write fail even in the rows that expect
    // 0.
    int parallel = -1, serial = -1, game = -1;
    zym::ProbeEquipment(parallel, serial, game);
    EXPECT_EQ(parallel, row.parallel) << row.word;
    EXPECT_EQ(serial, row.serial) << row.word;
    EXPECT_EQ(game, row.game) << row.word;
  }
}

TEST_F(MemoryProbe, EquipmentOfTheMachineKeys) {
  std::string error;
  ASSERT_TRUE(
      sim::SimConfigureHardware({{"parallel", "3"}, {"serial", "7"}, {"game", "1"}}, &error));
  int parallel = 0, serial = 0, game = 0;
  zym::ProbeEquipment(parallel, serial, game);
  EXPECT_EQ(parallel, 3);
  EXPECT_EQ(serial, 7);
  EXPECT_EQ(game, 1);
}

TEST_F(MemoryProbe, ExpandedMemoryNeedsTheDeviceNameAndStatusZero) {
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeNo);
  bios().ems = true;
  bios().emsTotalPages = 64;
  bios().emsFreePages = 3;
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeYes);
  EXPECT_EQ(zym::ProbeEmsTotal(), 64u * 16384);
  EXPECT_EQ(zym::ProbeEmsFree(), 3u * 16384);
  bios().emsStatus = 0x80;
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeNo);
  // The status goes back to 0 so that only the device name, one letter off, can cause the refusal.
  bios().emsStatus = 0;
  bios().emsDeviceName = "EMMQXXX0";
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeNo);
}

TEST_F(MemoryProbe, ExpandedMemoryAtItsLargest) {
  bios().ems = true;
  bios().emsTotalPages = 65535;
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeYes);
  EXPECT_EQ(zym::ProbeEmsTotal(), 65535ull * 16384);
}

TEST_F(MemoryProbe, ExtendedMemoryDriverEntryIsKept) {
  EXPECT_EQ(zym::ProbeXmsPresent(cache), zym::kProbeNo);
  bios().xms = true;
  EXPECT_EQ(zym::ProbeXmsPresent(cache), zym::kProbeYes);
  EXPECT_EQ(cache.xmsEntrySegment, machine::kXmsEntrySegment);
  EXPECT_EQ(cache.xmsEntryOffset, machine::kXmsEntryOffset);
}

TEST_F(MemoryProbe, ExtendedMemoryFreeInKilobytes) {
  const struct {
    bool xms3;
    std::uint32_t largest, total, wantLargest, wantTotal;
  } rows[] = {
      {true, 15360, 15360, 15360, 15360},  // 15 MB in one piece
      {false, 15360, 15360, 15360, 15360},
      {true, 16777216, 33554432, 16777216, 33554432},  // 16 and 32 GB: XMS 3.0
      {false, 16777216, 33554432, 65535, 65535},       // an older driver's cap
  };
  for (const auto& row : rows) {
    bios().xms = true;
    bios().xms3 = row.xms3;
    bios().xmsLargest_kb = row.largest;
    bios().xmsTotal_kb = row.total;
    // One cache serves rows with and without XMS 3.0, so the cap of 65535 must follow the current
    // driver and not an earlier row.
    ASSERT_EQ(zym::ProbeXmsPresent(cache), zym::kProbeYes);
    std::uint32_t largest = 0, total = 0;
    zym::ProbeXmsFree(cache, largest, total);
    EXPECT_EQ(largest, row.wantLargest);
    EXPECT_EQ(total, row.wantTotal);
  }
}

}  // namespace
