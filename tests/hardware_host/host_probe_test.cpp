// The probes against the host back end: what this computer answers.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hardware/Probes.h"
#include "platform/BiosServices.h"
#include "platform/host/HostDrives.h"

namespace {

#if defined(__x86_64__)
TEST(HostProbes, AnX86_64IsOfThe80486ClassWithItsOwnUnit) {
  // Bits 12-15 never stick at one, the nested-task bit can be set, and the
  // alignment-check bit toggles.
  EXPECT_EQ(machine::CpuLoadFlags16(0) & 0xF000, 0);
  EXPECT_NE(machine::CpuLoadFlags16(0x7000) & 0x7000, 0);
  EXPECT_TRUE(machine::CpuToggleFlag32(18));
  EXPECT_EQ(machine::CpuShiftLeft16(0xFFFF, 33), 0xFFFE);
  EXPECT_EQ(zym::ProbeCpu(), zym::kCpu80486);

  EXPECT_EQ(machine::FpuInitStoreControlWord(), 0x037F);
  // Plus and minus infinity differ on this unit, while a projective one such as the 80287 holds
  // them equal.
  EXPECT_FALSE(machine::FpuInfinitiesCompareEqual());
  EXPECT_EQ(zym::ProbeFpu(), zym::kCpu80486);
}

TEST(HostProbes, FlagsAndCoprocessorStateAreGivenBack) {
  // volatile keeps the compiler from working out the result in advance. The long double product
  // runs on the x87 unit, since plain doubles use SSE on x86-64, so the check goes through the
  // state that the calls have touched.
  volatile double x = 1.0 / 3.0;
  machine::CpuLoadFlags16(0);
  machine::CpuToggleFlag32(18);
  machine::FpuInitStoreControlWord();
  machine::FpuInfinitiesCompareEqual();
  volatile long double y = static_cast<long double>(x) * 3;
  EXPECT_NEAR(static_cast<double>(y), 1.0, 1e-15);
}
#endif

TEST(HostProbes, TheWindowIsAnEgaAndNoMonochromeCardAnswers) {
  zym::ProbeCache cache;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoEga);
  EXPECT_EQ(cache.egaMemory_kb, 256);
}

TEST(HostProbes, MemoryOfTheHost) {
  EXPECT_EQ(zym::ProbeBaseMemory(), 640);
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeNo);
  zym::ProbeCache cache;
  ASSERT_EQ(zym::ProbeXmsPresent(cache), zym::kProbeYes);
  std::uint32_t largest = 0, total = 0;
  zym::ProbeXmsFree(cache, largest, total);
  EXPECT_GT(total, 0u);
  EXPECT_EQ(largest, total);
}

TEST(HostProbes, DrivesAreTheirDirectoriesFileSystems) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zym-hostprobe-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  // This is a reference to the host's own drive table, so the copy must be taken before the drives
  // are changed and written back at the end, or later tests in this process would see the
  // temporary drive C.
  machine::DosDriveTable& table = machine::host::Drives();
  const machine::DosDriveTable kept = table;
  for (auto& d : table.drives) d.present = false;
  table.drives[machine::kDriveC] = {true, root.string(), {}};
  table.current = machine::kDriveC;

  EXPECT_EQ(zym::ProbeDriveExists("c"), zym::kProbeYes);
  EXPECT_EQ(zym::ProbeDriveExists("d"), zym::kProbeNo);
  // Asking about a drive must leave the current one as it was.
  EXPECT_EQ(table.current, machine::kDriveC);

  std::uint64_t total = 0, free = 0;
  int error = 1;
  zym::ProbeFreeSpace("c", total, free, error);
  struct statvfs fs {};
  ASSERT_EQ(statvfs(root.c_str(), &fs), 0);
  // f_blocks counts units of f_frsize bytes; it is widened first so that the product is worked out
  // in 64 bits.
  const std::uint64_t hostTotal = std::uint64_t{fs.f_blocks} * fs.f_frsize;
  EXPECT_EQ(error, zym::kProbeNo);
  // Rounding to whole clusters may cost less than a thousandth of the disk. Free space is held
  // only against the total, as it can change between the two queries.
  EXPECT_LE(total, hostTotal);
  EXPECT_GT(total, hostTotal - hostTotal / 1000);  // whole clusters only
  EXPECT_LE(free, total);

  table = kept;
  std::filesystem::remove_all(root);
}

TEST(HostProbes, DosVersion) {
  int major = 0, minor = 0;
  zym::ProbeDosVersion(major, minor);
  EXPECT_EQ(major, 7);
  EXPECT_EQ(minor, 10);
}

}  // namespace
