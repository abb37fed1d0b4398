// DOS paths that try to leave a drive (climbing above its root, host
// paths, other drive letters, control characters) never reach outside the
// drive's directory: the shared path layer on its own, and the simulated
// machine's files as the launcher calls them.
#include <gtest/gtest.h>

#include "dos/DosPath.h"
#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"
#include "tests/reliability/Containment.h"

namespace reliability {
namespace {

TEST(Containment, ResolvedPathsStayInsideTheirDrive) {
  OuterDirectory outer;
  machine::DosDriveTable table = outer.Table();
  for (const HostilePath& p : HostilePaths()) {
    machine::DosResolvedPath resolved;
    int code = machine::DosResolveFile(table, p.dos, &resolved);
    if (p.refused) {
      EXPECT_NE(code, machine::kOk) << p.label;
    }
    if (code == machine::kOk) {
      EXPECT_TRUE(outer.InsideADrive(resolved.hostPath)) << p.label << " -> " << resolved.hostPath;
    }
  }
}

TEST(Containment, ChangedDirectoriesStayInsideTheirDrive) {
  OuterDirectory outer;
  for (const HostilePath& p : HostilePaths()) {
    machine::DosDriveTable table = outer.Table();
    machine::DosChangeDirectory(&table, p.dos);
    for (int drive : {machine::kDriveC, machine::kDriveC + 1}) {
      table.current = drive;
      machine::DosResolvedPath here;
      ASSERT_EQ(machine::DosResolveFile(table, "X", &here), machine::kOk) << p.label;
      EXPECT_TRUE(outer.InsideADrive(here.hostDirectory))
          << p.label << " -> " << here.hostDirectory;
    }
  }
}

// What the launcher could ask of the simulated machine's files with each
// path: open it as a record file and write a record, create it as a text
// file and write a line.
int LauncherTryingEveryPath(const std::vector<HostilePath>& paths) {
  const std::uint8_t record[4] = {2, 0, 'H', 'I'};
  for (const HostilePath& p : paths) {
    machine::FileHandle handle = -1;
    if (machine::DosOpenRecordFile(p.dos, &handle) == machine::kOk) {
      machine::DosWriteAt(handle, 0, record, sizeof record);
      machine::DosCloseFile(handle);
    }
    if (machine::DosCreateTextFile(p.dos, &handle) == machine::kOk) {
      machine::DosWriteText(handle, "HI\r\n");
      machine::DosCloseFile(handle);
    }
  }
  machine::DosEndProgram();
  return 0;
}

TEST(Containment, TheSimulatedMachinesFilesStayInsideTheirDrive) {
  OuterDirectory outer;
  const std::vector<HostilePath> paths = HostilePaths();
  sim::Options options;
  options.driveC = outer.c;
  options.driveD = outer.d;
  sim::Result r =
      sim::RunScenario(options, "wait 1\n", [&] { return LauncherTryingEveryPath(paths); });
  ASSERT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(outer.EntriesOutsideTheDrives(), outer.planted);
  EXPECT_EQ(zymtest::ReadBytes(outer.secret), kSecret);
}

}  // namespace
}  // namespace reliability
