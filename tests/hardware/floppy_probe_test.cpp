/*
 * Checks how a floppy drive's type and the state of its disk are found through the BIOS. The type
 * comes from the drive parameters if the BIOS gives them, else from the disk type call, else from
 * the equipment word; the tests switch these services off in turn to reach each step. The state
 * comes from reading a sector and writing it back, with a reset after a failure. The simulated
 * BIOS logs its calls, so the tests can compare the order of the disk functions as well as the
 * answer.
 */
#include <vector>

#include "BiosFixture.h"
#include "hardware/Probes.h"

namespace {

using sim::DiskState;

class FloppyProbe : public BiosTest {
 protected:
  // The int 13h functions the probe issued, in order.
  std::vector<int> DiskFunctions() const {
    std::vector<int> functions;
    // The log holds calls to other interrupts too; those are left out so that just the disk
    // traffic is compared.
    for (const sim::SimBiosCall& call : sim::SimHardware().calls)
      if (call.interrupt == 0x13) functions.push_back(call.function);
    return functions;
  }
};

// The geometry has the last track in its high byte and the sectors per track in its low byte:
// 0x4F12 is track 79 with 18 sectors, a 1.44 MB drive. A zero geometry means no drive even with a
// CMOS type set, and one that matches no known format, such as 0x1234, counts as 360 KB.
TEST_F(FloppyProbe, ParametersGiveTheCmosTypeOrTheGeometry) {
  const struct {
    int cmos;
    std::uint16_t geometry;
    int code;
  } rows[] = {
      {0, 0x0000, zym::kFloppyNone},  // no drive, whatever the type
      {4, 0x0000, zym::kFloppyNone}, {1, 0x2709, zym::kFloppy360},
      {2, 0x4F0F, zym::kFloppy1200}, {3, 0x4F09, zym::kFloppy720},
      {4, 0x4F12, zym::kFloppy1440}, {6, 0x4F24, 6},  // other CMOS types pass through
      {0, 0x4F12, zym::kFloppy1440},                  // no CMOS type: the geometry decides
      {0, 0x4F09, zym::kFloppy720},  {0, 0x4F0F, zym::kFloppy1200},
      {0, 0x2709, zym::kFloppy360},  {0, 0x1234, zym::kFloppy360},
  };
  for (const auto& row : rows) {
    bios().floppy[1].cmosType = row.cmos;
    bios().floppy[1].geometry = row.geometry;
    EXPECT_EQ(zym::ProbeFloppyType(1), row.code) << row.cmos << " " << row.geometry;
  }
}

TEST_F(FloppyProbe, WithoutParametersTheDiskTypeIsTheCode) {
  bios().diskParameters = false;
  const int types[] = {0, 1, 2, 3};  // none, no change line, change line, fixed disk
  for (int type : types) {
    bios().floppy[0].diskType = static_cast<std::uint8_t>(type);
    EXPECT_EQ(zym::ProbeFloppyType(0), type);
  }
}

TEST_F(FloppyProbe, DefaultMachineWithoutParametersReportsChangeLineDrivesAsType2) {
  bios().diskParameters = false;
  EXPECT_EQ(zym::ProbeFloppyType(0), 2);  // the 1.44 MB drive
  EXPECT_EQ(zym::ProbeFloppyType(1), 0);
}

// Bit 0 says that there are diskette drives and bits 6 and 7 hold their number less one. 0x0041
// therefore means two drives, and 0x0040 none, as bit 0 is clear. This source tells no type, just
// 1 for present.
TEST_F(FloppyProbe, LastResortIsTheEquipmentWord) {
  bios().diskParameters = false;
  bios().diskType = false;
  const struct {
    std::uint16_t equipment;
    int drive;
    int code;
  } rows[] = {
      {0x0000, 0, 0}, {0x0040, 0, 0},  // bit 0 clear: no diskettes
      {0x0001, 0, 1}, {0x0001, 1, 0},  // one drive
      {0x0041, 0, 1}, {0x0041, 1, 1},  // two drives
  };
  for (const auto& row : rows) {
    bios().equipmentOverride = row.equipment;
    EXPECT_EQ(zym::ProbeFloppyType(row.drive), row.code) << row.equipment << " " << row.drive;
  }
}

// Function 2 reads, 3 writes and 0 resets. A failed read ends the probe before the write; a
// changed disk is read a second time, and then written like a ready one.
TEST_F(FloppyProbe, DriveStatusReadsWritesBackAndResetsAfterAFailure) {
  const struct {
    DiskState state;
    int status;
    std::vector<int> functions;
  } rows[] = {
      {DiskState::Ready, zym::kDiskReady, {0x02, 0x03}},
      {DiskState::Protected, zym::kDiskWriteProtected, {0x02, 0x03, 0x00}},
      {DiskState::None, zym::kDiskTimeOut, {0x02, 0x00}},
      {DiskState::Unformatted, zym::kDiskAddressMarkNotFound, {0x02, 0x00}},
      {DiskState::Changed, zym::kDiskReady, {0x02, 0x02, 0x03}},
  };
  for (const auto& row : rows) {
    // Each row needs a newly configured machine, or the calls of the row before would be counted
    // too. The cache is not renewed and carries over.
    SetUp();
    bios().medium[0].state = row.state;
    bios().medium[0].changedAnswersLeft = row.state == DiskState::Changed ? 1 : 0;
    EXPECT_EQ(zym::ProbeDriveStatus(cache, 0), row.status) << static_cast<int>(row.state);
    EXPECT_EQ(DiskFunctions(), row.functions) << static_cast<int>(row.state);
  }
}

TEST_F(FloppyProbe, ADriveTheBiosDoesNotKnowAnswersBadCommand) {
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 2), zym::kDiskBadCommand);
  EXPECT_EQ(DiskFunctions(), (std::vector<int>{0x02, 0x00}));
}

TEST_F(FloppyProbe, ChangedAnswersOnceOnTheConfiguredMachine) {
  std::string error;
  ASSERT_TRUE(sim::SimConfigureHardware({{"disk.b", "changed"}}, &error)) << error;
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 1), zym::kDiskReady);
  // The first visit used up the one changed answer. With the log emptied, the second must show a
  // single read and no retry.
  bios().calls.clear();
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 1), zym::kDiskReady);
  EXPECT_EQ(DiskFunctions(), (std::vector<int>{0x02, 0x03}));
}

TEST_F(FloppyProbe, WriteBackLeavesTheSectorAsItWas) {
  bios().medium[0].state = DiskState::Ready;
  for (std::size_t i = 0; i < bios().medium[0].sector.size(); ++i)
    bios().medium[0].sector[i] = static_cast<std::uint8_t>(i * 7);
  const auto before = bios().medium[0].sector;
  // If the probe wrote without filling the buffer from the disk first, these bytes would land in
  // the sector and the comparison below would fail.
  cache.sectorBuffer.fill(0xEE);  // left over from an earlier visit
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 0), zym::kDiskReady);
  EXPECT_EQ(bios().medium[0].sector, before);
}

TEST_F(FloppyProbe, ADriveThatKeepsAnsweringChangedIsNeverWritten) {
  bios().medium[0].state = DiskState::Changed;
  // Far more changed answers than the probe has retries, so it has to give up by itself.
  bios().medium[0].changedAnswersLeft = 1000;
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 0), zym::kDiskChanged);
  const std::vector<int> functions = DiskFunctions();
  ASSERT_FALSE(functions.empty());
  EXPECT_EQ(functions.back(), 0x00);  // reset after the final failure
  for (int f : functions) EXPECT_NE(f, 0x03);
}

}  // namespace
