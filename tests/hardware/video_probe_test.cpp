/*
 * Checks how ProbeVideo names the display adapter of the simulated machine. The kind comes from
 * the "video" key through Use, or single fields of bios() are changed directly. What ProbeVideo
 * finds may be stored in the ProbeCache it is given: EGA and Hercules answers are kept, while
 * plain monochrome and display combination answers are worked out again. For that reason the tests
 * choose with care between the fixture's cache and a fresh one.
 */
#include "BiosFixture.h"
#include "hardware/Probes.h"

namespace {

using sim::VideoKind;

class VideoProbe : public BiosTest {
 protected:
  // Sets the adapter through the same text key a configuration would use. A failed ASSERT_TRUE
  // leaves only this helper, so the calling test goes on and may report further mismatches.
  void Use(VideoKind kind) {
    std::string name;
    switch (kind) {
      case VideoKind::None: name = "none"; break;
      case VideoKind::Mono: name = "mono"; break;
      case VideoKind::Hercules: name = "hercules"; break;
      case VideoKind::HerculesPlus: name = "hercules-plus"; break;
      case VideoKind::HerculesColor: name = "hercules-color"; break;
      case VideoKind::Ega: name = "ega"; break;
      case VideoKind::EgaMonoSwitch: name = "ega-mono-switch"; break;
      case VideoKind::Mcga: name = "mcga"; break;
      case VideoKind::Vga: name = "vga"; break;
    }
    std::string error;
    ASSERT_TRUE(sim::SimConfigureHardware({{"video", name}}, &error)) << error;
  }
};

TEST_F(VideoProbe, EachAdapterOfTheMachineKeys) {
  const struct {
    VideoKind kind;
    int code;
  } rows[] = {
      {VideoKind::None, zym::kVideoNone},
      {VideoKind::Mono, zym::kVideoMonochrome},
      {VideoKind::Hercules, zym::kVideoHercules},
      {VideoKind::HerculesPlus, zym::kVideoHercules + 0x10},
      {VideoKind::HerculesColor, zym::kVideoHercules + 0x50},
      {VideoKind::Ega, zym::kVideoEga},
      {VideoKind::EgaMonoSwitch, zym::kVideoNone},
      {VideoKind::Mcga, zym::kVideoMcga},
      {VideoKind::Vga, zym::kVideoVga},
  };
  for (const auto& row : rows) {
    Use(row.kind);
    // A new cache for each row, because a kept EGA or Hercules answer would otherwise be returned
    // for the adapters after it.
    zym::ProbeCache fresh;
    EXPECT_EQ(zym::ProbeVideo(fresh), row.code) << static_cast<int>(row.kind);
  }
}

TEST_F(VideoProbe, EgaMonitorTypeBySwitchSetting) {
  // Monitor types -1, 1, 0, -1, 1, 0 for settings 0-1, 2-3, ... 10-11;
  // only type 0 is refused. Settings past the table have an unknown type.
  const int expected[] = {1, 1, 1, 1, -1, -1, 1, 1, 1, 1, -1, -1, 1, 1, 1, 1};
  // Half the setting picks the monitor type: 11 / 2 is 5, the sixth entry, type 0, so the result
  // is -1. Setting 12 gives 6, past the table, and is accepted.
  for (int switches = 0; switches < 16; ++switches) {
    bios().egaSwitches = static_cast<std::uint8_t>(switches);
    zym::ProbeCache fresh;
    EXPECT_EQ(zym::ProbeVideo(fresh), expected[switches]) << switches;
  }
}

TEST_F(VideoProbe, EgaMemorySizeIsKeptWithTheMonitorType) {
  bios().egaMemoryCode = 1;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoEga);
  EXPECT_TRUE(cache.egaKnown);
  EXPECT_EQ(cache.egaMemory_kb, 128);
  // The kept answer is returned unchanged by later calls.
  bios().egaSwitches = 11;
  // Setting 11 would be refused with an empty cache, so getting EGA here shows that the switches
  // weren't read again.
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoEga);
}

TEST_F(VideoProbe, DisplayCodeFromTenOnIsMcga) {
  bios().displayCombination = true;
  bios().activeDisplayCode = 0x09;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoVga);
  // The cache is the one that just answered VGA, so this also shows that the display code is asked
  // for at each call.
  bios().activeDisplayCode = 0x0A;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoMcga);
}

TEST_F(VideoProbe, MonochromeGraphicsModeAlsoAsksThePorts) {
  Use(VideoKind::Hercules);
  bios().videoMode = 8;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoHercules);
  EXPECT_EQ(bios().herculesConfig, 1);  // graphics page 0 allowed before the id is read
}

TEST_F(VideoProbe, HerculesAnswerIsKeptButPlainMonochromeIsMeasuredAgain) {
  Use(VideoKind::Mono);
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoMonochrome);
  // The status bit now changes at each read, which marks a Hercules card, and the id 0x50 is added
  // to the base code. This works with the used cache only because plain monochrome isn't stored.
  bios().retraceReadsPerChange = 1;
  bios().herculesId = 0x50;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoHercules + 0x50);
  bios().retraceReadsPerChange = 0;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoHercules + 0x50);
}

TEST_F(VideoProbe, RetraceTestReadsThePortAtMost32768MoreTimes) {
  Use(VideoKind::Mono);
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoMonochrome);
  // One read gives the starting value, and up to 32768 more look for a change of bit 7. The limit
  // ends the loop on a card whose bit never changes.
  EXPECT_EQ(bios().statusReads, 1 + 32768);

  // Bit 7 changing at the last allowed read still counts.
  Use(VideoKind::Mono);
  bios().retraceReadsPerChange = 1 + 32768;
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoHercules);

  Use(VideoKind::Mono);
  bios().retraceReadsPerChange = 2 + 32768;
  // The Hercules answer just above is kept in the fixture's cache and would hide this result. With
  // the change due at read 32770, one past the last read, the card must count as plain monochrome.
  zym::ProbeCache fresh;
  EXPECT_EQ(zym::ProbeVideo(fresh), zym::kVideoMonochrome);
}

}  // namespace
