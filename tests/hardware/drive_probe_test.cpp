/*
 * Asks the drive probes about a simulated machine on which C: is the one drive present, and checks
 * both the answers and what the probes leave behind. Two parts of the simulation feed them: the
 * DOS drive table decides which drives exist and which is current, and the BIOS settings give the
 * size of C: and say whether the FAT32 free-space service answers. The fixture sets the table up
 * before each test, and a test then changes what it needs before it calls a probe.
 */
#include "BiosFixture.h"
#include "hardware/Probes.h"
#include "platform/sim/SimState.h"

namespace {

class DriveProbe : public BiosTest {
 protected:
  void SetUp() override {
    BiosTest::SetUp();
    machine::DosDriveTable& drives = sim::ResetSim().drives;
    for (auto& d : drives.drives) d.present = false;
    drives.drives[machine::kDriveC].present = true;  // C: only
    drives.current = machine::kDriveC;
  }
};

TEST_F(DriveProbe, ExistsByLetterInEitherCaseAndKeepsTheCurrentDrive) {
  const struct {
    const char* letter;
    int answer;
  } rows[] = {
      {"c", zym::kProbeYes}, {"C", zym::kProbeYes}, {"C:\\", zym::kProbeYes},
      {"d", zym::kProbeNo},  {"D", zym::kProbeNo},  {"a", zym::kProbeNo},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(zym::ProbeDriveExists(row.letter), row.answer) << row.letter;
    EXPECT_EQ(sim::Sim().drives.current, machine::kDriveC) << row.letter;
  }
}

// With D: current, asking about C: must still end on D:, whichever drive the probe selects in
// between.
TEST_F(DriveProbe, ExistsRestoresAnotherCurrentDrive) {
  sim::Sim().drives.drives[machine::kDriveC + 1].present = true;
  sim::Sim().drives.current = machine::kDriveC + 1;
  EXPECT_EQ(zym::ProbeDriveExists("c"), zym::kProbeYes);
  EXPECT_EQ(sim::Sim().drives.current, machine::kDriveC + 1);
}

TEST_F(DriveProbe, FreeSpaceInBytes) {
  std::uint64_t total = 0, free = 0;
  int error = 1;
  zym::ProbeFreeSpace("c", total, free, error);
  EXPECT_EQ(error, zym::kProbeNo);
  EXPECT_EQ(total, 104857600u);
  EXPECT_EQ(free, 52428800u);
}

TEST_F(DriveProbe, InvalidDriveLeavesTheSizesAlone) {
  for (bool extended : {true, false}) {
    bios().extFreeSpace = extended;
    // 11 and 22 are marks: they must survive the failed call, through the FAT32 service and
    // through the old one alike.
    std::uint64_t total = 11, free = 22;
    int error = 0;
    zym::ProbeFreeSpace("d", total, free, error);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(total, 11u);
    EXPECT_EQ(free, 22u);
  }
}

TEST_F(DriveProbe, TodaysDisksDoNotWrap) {
  // Neither 2 TB nor 1 TB fits in 32 bits, so a 32-bit step in the calculation would show here.
  const std::uint64_t two_tb = 2ull << 40, one_tb = 1ull << 40;
  bios().driveC = {two_tb, one_tb};
  std::uint64_t total = 0, free = 0;
  int error = 0;
  zym::ProbeFreeSpace("C", total, free, error);
  EXPECT_EQ(total, two_tb);
  EXPECT_EQ(free, one_tb);
}

TEST_F(DriveProbe, WithoutTheFat32ServiceTheOldOneIsAsked) {
  bios().extFreeSpace = false;
  std::uint64_t total = 0, free = 0;
  int error = 1;
  zym::ProbeFreeSpace("c", total, free, error);
  EXPECT_EQ(error, zym::kProbeNo);
  EXPECT_EQ(total, 104857600u);
  // The old service counts at most 65535 clusters of 32 KB.
  bios().driveC = {2ull << 40, 1ull << 40};
  // Both sizes exceed the old service's limit, so total and free come out equal, at 2,147,450,880
  // bytes.
  zym::ProbeFreeSpace("c", total, free, error);
  EXPECT_EQ(total, 65535ull * 32768);
  EXPECT_EQ(free, 65535ull * 32768);
}

}  // namespace
