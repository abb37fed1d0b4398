/*
 * Checks the text keys that describe the simulated machine to sim::SimConfigureHardware. Values go
 * in as strings, and the tests look at the success flag, at the error message or at what the zym
 * probes then report. A configuration starts from the defaults and not from the previous one, so
 * keys that must hold together have to be passed in one call.
 */
#include "BiosFixture.h"
#include "hardware/Probes.h"

namespace {

class SimHardwareKeys : public BiosTest {
 protected:
  // Passes a single pair, which puts the other keys back to their defaults. The caller's error
  // string is overwritten on success too, so a message from an earlier failure doesn't linger.
  bool Configure(const std::string& key, const std::string& value, std::string* error = nullptr) {
    std::string message;
    const bool ok = sim::SimConfigureHardware({{key, value}}, &message);
    if (error) *error = message;
    return ok;
  }
};

TEST_F(SimHardwareKeys, EveryValueOfTheTableIsTaken) {
  // Numeric keys are tried at their ends: memory.base takes 65535, the largest 16-bit number, and
  // memory.free 4294967295, the largest 32-bit one. The free keys take two numbers joined by a
  // slash, and zero is accepted for both.
  const struct {
    const char* key;
    std::vector<const char*> values;
  } rows[] = {
      {"cpu", {"8086", "80186", "80286", "80386", "80486"}},
      {"fpu", {"none", "8087", "80287", "387"}},
      {"video",
       {"none", "mono", "hercules", "hercules-plus", "hercules-color", "ega", "ega-mono-switch",
        "mcga", "vga"}},
      {"floppy.a", {"none", "360", "1200", "720", "1440"}},
      {"floppy.b", {"none", "360", "1200", "720", "1440"}},
      {"disk.a", {"ready", "none", "protected", "unformatted", "changed"}},
      {"disk.b", {"ready", "none", "protected", "unformatted", "changed"}},
      {"parallel", {"0", "3"}},
      {"serial", {"0", "7"}},
      {"game", {"0", "1"}},
      {"memory.base", {"0", "640", "65535"}},
      {"memory.free", {"0", "577536", "4294967295"}},
      {"xms.largest", {"none", "15360", "4294967295"}},
      {"xms.total", {"none", "15360"}},
      {"ems.total", {"none", "64", "65535"}},
      {"ems.free", {"none", "0"}},
      {"dos", {"6.22", "5.0", "3.30", "7.10"}},
      {"free.c", {"104857600/52428800", "0/0", "35184372088832/1"}},
      {"free.d", {"1/1"}},
  };
  for (const auto& row : rows)
    for (const char* value : row.values)
      EXPECT_TRUE(Configure(row.key, value)) << row.key << " " << value;
}

TEST_F(SimHardwareKeys, UnknownKeysAndValuesAreRefusedWithTheirName) {
  std::string error;
  EXPECT_FALSE(Configure("sound", "adlib", &error));
  EXPECT_NE(error.find("sound"), std::string::npos);
  // Numbers one past the limit are refused, not clipped: 65536 for memory.base, 4 for parallel. A
  // DOS version needs digits on both sides of the point and at most two after it, so "6", "6.",
  // ".5" and "6.022" all fail.
  const struct {
    const char* key;
    const char* value;
  } bad[] = {
      {"cpu", "80586"},         {"fpu", "80387"},
      {"video", "cga"},         {"floppy.a", "2880"},
      {"disk.b", "missing"},    {"parallel", "4"},
      {"serial", "8"},          {"game", "2"},
      {"memory.base", "65536"}, {"memory.base", "-1"},
      {"memory.free", "lots"},  {"xms.total", "15 MB"},
      {"ems.total", "65536"},   {"dos", "6"},
      {"dos", "6.100"},         {"dos", "6."},
      {"dos", "6.022"},         {"dos", ".5"},
      {"free.c", "100"},        {"free.d", "1/x"},
  };
  for (const auto& row : bad) {
    EXPECT_FALSE(Configure(row.key, row.value, &error)) << row.key << " " << row.value;
    // The message must contain the key, so that a user who set several can tell which one was
    // refused.
    EXPECT_NE(error.find(row.key), std::string::npos) << error;
  }
}

TEST_F(SimHardwareKeys, DefaultsAreRestoredAtEveryConfiguration) {
  // The processor is moved off its default first; otherwise the empty configuration below would
  // pass without restoring anything.
  ASSERT_TRUE(Configure("cpu", "8086"));
  std::string error;
  ASSERT_TRUE(sim::SimConfigureHardware({}, &error));
  EXPECT_EQ(zym::ProbeCpu(), zym::kCpu80486);
  // The processor constant is intended: a 387-class unit beside an 80486 is reported with the
  // processor's code.
  EXPECT_EQ(zym::ProbeFpu(), zym::kCpu80486);
  EXPECT_EQ(zym::ProbeVideo(cache), zym::kVideoEga);
  EXPECT_EQ(zym::ProbeFloppyType(0), zym::kFloppy1440);
  EXPECT_EQ(zym::ProbeFloppyType(1), zym::kFloppyNone);
  EXPECT_EQ(zym::ProbeDriveStatus(cache, 0), zym::kDiskTimeOut);
  EXPECT_EQ(zym::ProbeXmsPresent(cache), zym::kProbeNo);
  EXPECT_EQ(zym::ProbeEmsPresent(), zym::kProbeNo);
}

TEST_F(SimHardwareKeys, FloppyKeysSetTheCmosTypeAndGeometry) {
  const struct {
    const char* value;
    int code;
  } rows[] = {{"none", 0}, {"360", 1}, {"1200", 2}, {"720", 3}, {"1440", 4}};
  for (const auto& row : rows) {
    ASSERT_TRUE(Configure("floppy.b", row.value));
    EXPECT_EQ(zym::ProbeFloppyType(1), row.code);
    bios().floppy[1].cmosType = 0;  // the geometry alone says the same
    EXPECT_EQ(zym::ProbeFloppyType(1), row.code);
  }
}

TEST_F(SimHardwareKeys, DosVersionIsADecimalNumber) {
  // The minor version counts hundredths, so a single digit after the point means tens: "3.3" and
  // "3.30" both give 30, and "10.1" gives 10. A leading zero keeps its place, so "4.01" gives 1.
  const struct {
    const char* value;
    int major, minor;
  } rows[] = {{"6.22", 6, 22}, {"5.0", 5, 0},  {"3.30", 3, 30}, {"3.3", 3, 30},
              {"6.2", 6, 20},  {"4.01", 4, 1}, {"4.00", 4, 0},  {"10.1", 10, 10}};
  for (const auto& row : rows) {
    ASSERT_TRUE(Configure("dos", row.value));
    int major = 0, minor = 0;
    zym::ProbeDosVersion(major, minor);
    EXPECT_EQ(major, row.major);
    EXPECT_EQ(minor, row.minor);
  }
}

}  // namespace
