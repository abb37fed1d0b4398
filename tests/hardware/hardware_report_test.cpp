// The hardware report on simulated machines: the launcher is started, the
// Hardware button clicked, and the report read off the screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/ZymTest.h"

namespace {

// The click lands on the Hardware button; the second before the shot gives the report time to be
// drawn completely.
constexpr const char* kOpenReport = "wait 1\nclick 400 67\nwait 1\nshot report\n";
constexpr int kOkLampX = 262, kOkLampY = 329;  // inside the OK lamp
// The lamp of the Hardware button: yellow while the report is open, green once the main screen is
// back.
constexpr int kHardwareLampX = 330, kHardwareLampY = 65;

// Runs the launcher on a machine with the given settings; what is not named keeps its default.
// Each run gets its own temporary drive C:. An empty driveD leaves the simulated D: in place, and
// "none" removes it.
sim::Result RunReport(const std::map<std::string, std::string>& machine,
                      const std::string& script = kOpenReport, const std::string& driveD = "") {
  zymtest::TempDrive c;
  sim::Options options;
  options.hardware = machine;
  options.driveD = driveD;
  return zymtest::Run(c, script, options);
}

// Rows and columns count from 1, and a cell is 8 by 8 pixels.
std::string Cell(const sim::Shot& shot, int row, int column, int count) {
  return zymtest::Cells(shot, row, column, count);
}

// The cells a text takes.
int Width(const std::string& text) { return static_cast<int>(text.size()); }

// The title stands in cells that the main screen fills differently, so it tells which of the two
// is showing.
bool ReportOpen(const sim::Shot& shot) { return Cell(shot, 15, 32, 18) == "HardWare Detection"; }

TEST(HardwareReport, DefaultMachine) {
  const sim::Result r = RunReport({});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 15, 32, 18), "HardWare Detection");
  EXPECT_EQ(Cell(s, 19, 5, 17), "Processor      | ");
  EXPECT_EQ(Cell(s, 19, 22, 6), "80486 ");
  EXPECT_EQ(Cell(s, 19, 41, 17), "Co-Processor   | ");
  // The coprocessor of an 80486 has no name of its own in the report, so this is the expected text
  // on the default machine.
  EXPECT_EQ(Cell(s, 19, 58, 7), "Unknow ");
  EXPECT_EQ(Cell(s, 21, 22, 4), "EGA ");
  EXPECT_EQ(Cell(s, 21, 58, 3), "N/D");
  EXPECT_EQ(Cell(s, 23, 5, 16), "Parallel  Adap.|");
  EXPECT_EQ(Cell(s, 23, 22, 2), " 1");
  EXPECT_EQ(Cell(s, 23, 41, 16), "Serial Adapter |");
  EXPECT_EQ(Cell(s, 23, 58, 2), " 2");
  // The count is in cells, not bytes: ½ fills one cell but takes two bytes in UTF-8, so Width
  // would give 17 here instead of 16.
  EXPECT_EQ(Cell(s, 25, 22, 16), "(3½) 1.44 Kbytes");
  EXPECT_EQ(Cell(s, 25, 58, 17), "Not Disk in Drive");
  EXPECT_EQ(Cell(s, 27, 22, 13), "Not Installed");
  EXPECT_EQ(Cell(s, 27, 58, 17), "Not Disk in Drive");
  // The figure is right-aligned in 13 cells, before the blank and its caption. The free space
  // beside it has a field of the same width.
  EXPECT_EQ(Cell(s, 29, 22, 25), "  104,857,600 Bytes total");
  EXPECT_EQ(Cell(s, 29, 53, 24), "   52,428,800 Bytes free");
  EXPECT_EQ(Cell(s, 31, 22, 25), "  104,857,600 Bytes total");
  // 640 KB and 564 KB, written out in bytes.
  EXPECT_EQ(Cell(s, 33, 5, 72),
            "DOS Memory     |    655,360 Bytes Total               577,536 Bytes Free");
  EXPECT_EQ(Cell(s, 35, 5, 31), "XMS Memory     | Not Installed ");
  EXPECT_EQ(Cell(s, 37, 5, 31), "EMS Memory     | Not Installed ");
  EXPECT_EQ(Cell(s, 39, 5, 21), "Version DOS    | 6.22");
  EXPECT_EQ(Cell(s, 39, 41, 22), "Version Menu   | 2.60f");
  EXPECT_EQ(Cell(s, 42, 40, 2), "OK");

  // Lamps: the report's command yellow, the others red, OK green (complete).
  EXPECT_EQ(s.ColourAt(kHardwareLampX, kHardwareLampY), 14);
  EXPECT_EQ(s.ColourAt(20, 33), 12);
  EXPECT_EQ(s.ColourAt(175, 49), 12);
  EXPECT_EQ(s.ColourAt(kOkLampX, kOkLampY), 10);
  // Values blue, labels black, "N/D" red, on grey cells; the work area blue.
  EXPECT_EQ(s.ColourAt(5, 90), 1);
  EXPECT_TRUE(zymtest::AreaIs(s, 12, 102, 627, 105, 7));
}

TEST(HardwareReport, AttributesOfLabelsValuesAndNotDefined) {
  const sim::Result r = RunReport({});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  // Counts the pixels of each colour in one cell. Row 19, column 5 covers x 32 to 39 and y 144 to
  // 151. A colour that does not occur counts as 0.
  auto inks = [&](int row, int column) {
    std::map<int, int> count;
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
      for (int x = 8 * (column - 1); x < 8 * column; ++x) ++count[s.ColourAt(x, y)];
    return count;
  };
  EXPECT_GT(inks(19, 5)[0], 0);   // "P": black ink
  EXPECT_GT(inks(19, 22)[1], 0);  // "8": blue
  EXPECT_GT(inks(21, 58)[4], 0);  // "N": red
  // "N/D" is in the place of a value but must not take the blue of one.
  EXPECT_EQ(inks(21, 58)[1], 0);
}

// The coprocessor's text depends on the processor as well: the same "387" is named beside an 80386
// and is "Unknow" beside an 80486. An 8086 is reported as 8088.
TEST(HardwareReport, ProcessorsAndCoprocessors) {
  const struct {
    const char* cpu;
    const char* fpu;
    const char* processor;
    const char* coprocessor;
  } rows[] = {
      {"80486", "387", "80486", "Unknow"},  {"80386", "387", "80386", "80387"},
      {"8086", "8087", "8088 ", "8087 "},   {"80186", "none", "80186", "Absent"},
      {"80286", "80287", "80286", "80287"},
  };
  for (const auto& row : rows) {
    const sim::Result r = RunReport({{"cpu", row.cpu}, {"fpu", row.fpu}});
    const sim::Shot& s = zymtest::ShotNamed(r, "report");
    // Five cells are compared, so the shorter "8088" is expected with the blank that follows it.
    EXPECT_EQ(Cell(s, 19, 22, 5), row.processor) << row.cpu;
    EXPECT_EQ(Cell(s, 19, 58, Width(row.coprocessor)), row.coprocessor) << row.fpu;
  }
}

TEST(HardwareReport, VideoFloppiesAndPorts) {
  const sim::Result r = RunReport({{"video", "hercules-color"},
                                   {"floppy.a", "360"},
                                   {"disk.a", "protected"},
                                   {"floppy.b", "1200"},
                                   {"disk.b", "unformatted"},
                                   {"parallel", "3"},
                                   {"serial", "0"}});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  // This adapter code has no text, so the number itself is shown, with a blank in the place of the
  // sign.
  EXPECT_EQ(Cell(s, 21, 22, 4), " 208");
  EXPECT_EQ(Cell(s, 25, 22, 16), "(5¼) 360  Kbytes");
  EXPECT_EQ(Cell(s, 25, 58, 13), "Write Protect");
  EXPECT_EQ(Cell(s, 27, 22, 16), "(5¼) 1.2  Mbytes");
  EXPECT_EQ(Cell(s, 27, 58, 12), "Not Formated");
  EXPECT_EQ(Cell(s, 23, 22, 2), " 3");
  EXPECT_EQ(Cell(s, 23, 58, 2), " 0");

  // Drive A: is not set here and stays the default one. A disk that answers "changed" still ends
  // as ready, as the status probe reads again after that answer.
  const sim::Result changed =
      RunReport({{"floppy.b", "720"}, {"disk.a", "ready"}, {"disk.b", "changed"}});
  const sim::Shot& c = zymtest::ShotNamed(changed, "report");
  EXPECT_EQ(Cell(c, 25, 58, 11), "Drive Ready");
  EXPECT_EQ(Cell(c, 27, 22, 16), "(3½) 720  Kbytes");
  EXPECT_EQ(Cell(c, 27, 58, 11), "Drive Ready");
}

// Codes without a text appear as numbers: -1 with its sign, 128 and 144 with a blank before them.
// The blanks after -1 are part of the check, so nothing else may stand in the four cells.
TEST(HardwareReport, VideoAdapterCodesWithAndWithoutTexts) {
  const struct {
    const char* video;
    const char* text;
  } rows[] = {
      {"mono", "EGA "},  // the plain monochrome adapter shares the EGA's text
      {"ega", "EGA "},           {"mcga", "MCGA"},
      {"vga", "VGA "},           {"ega-mono-switch", "-1  "},
      {"none", "-1  "},          {"hercules", " 128"},
      {"hercules-plus", " 144"},
  };
  for (const auto& row : rows) {
    const sim::Result r = RunReport({{"video", row.video}});
    const sim::Shot& s = zymtest::ShotNamed(r, "report");
    EXPECT_EQ(Cell(s, 21, 22, 4), row.text) << row.video;
    EXPECT_EQ(Cell(s, 21, 58, 3), "N/D") << row.video;
  }
}

// A missing drive gets one text in place of both figures, while the row of C: stays as it was.
TEST(HardwareReport, DriveCPresentAndDAbsent) {
  const sim::Result r = RunReport({}, kOpenReport, "none");
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 29, 5, 42), "HardDrive C:   |   104,857,600 Bytes total");
  EXPECT_EQ(Cell(s, 29, 53, 24), "   52,428,800 Bytes free");
  EXPECT_EQ(Cell(s, 31, 5, 30), "HardDrive D:   | Not Installed");
}

TEST(HardwareReport, TodaysDiskSizesDoNotWrapAndTakeAUnitWhereTheirFieldNeedsOne) {
  // 1,000,000 and 100,000 clusters of 32 KB.
  const sim::Result r = RunReport({{"free.c", "32768000000/3276800000"}});
  // 32,768,000,000 would take 14 cells and the field has 13, so the total is divided by 1024 and
  // marked K. The free space, 3,276,800,000, fills the 13 cells exactly and stays in bytes.
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 29, 22, 25), "  32,000,000K Bytes total");
  EXPECT_EQ(Cell(s, 29, 53, 24), "3,276,800,000 Bytes free");
}

// Each row gives total and free bytes for C: and a number of KB for both XMS figures. In the
// second row the total is first cut down to whole clusters, which gives 264,212,064K instead of
// 264,212,084K. The XMS field has ten cells: 23,451,724K would need eleven, so it becomes 22,902M
// with the remainder dropped. In the last row 2 to the 63rd bytes are 8,388,608T, since the figure
// in G would need 14 cells.
TEST(HardwareReport, NoFigureUpToTwoToTheSixtyThirdOverwritesACaptionOrTheStrip) {
  const struct {
    const char* space;
    const char* xms;
    const char* rowC;
    const char* rowXms;
  } rows[] = {
      {"0/0", "0", "HardDrive C:   |             0 Bytes total                  0 Bytes free",
       "XMS Memory     |          0 Bytes Continue                  0 Bytes Free"},
      // The drive answers in whole clusters of 32 KB.
      {"270553174016/74657296384", "23451724",
       "HardDrive C:   |  264,212,064K Bytes total        72,907,488K Bytes free",
       "XMS Memory     |    22,902M Bytes Continue            22,902M Bytes Free"},
      {"9223372036854775808/9223372036854775808", "4294967295",
       "HardDrive C:   |    8,388,608T Bytes total         8,388,608T Bytes free",
       "XMS Memory     | 4,194,303M Bytes Continue         4,194,303M Bytes Free"},
  };
  for (const auto& row : rows) {
    const sim::Result r =
        RunReport({{"free.c", row.space}, {"xms.largest", row.xms}, {"xms.total", row.xms}});
    const sim::Shot& s = zymtest::ShotNamed(r, "report");
    // The 72 cells from column 5 reach to column 76 and hold both figures with their captions, so
    // a caption moved or overwritten by a long figure fails here.
    EXPECT_EQ(Cell(s, 29, 5, 72), row.rowC) << row.space;
    EXPECT_EQ(Cell(s, 35, 5, 72), row.rowXms) << row.xms;
    // Nothing is written past the strip's last whole cell.
    EXPECT_EQ(Cell(s, 29, 77, 4), "    ") << row.space;
    EXPECT_EQ(Cell(s, 35, 77, 4), "    ") << row.xms;
  }
}

// 15360 KB are 15,728,640 bytes, ten characters: the widest figure that the XMS field takes
// without a unit.
TEST(HardwareReport, ExtendedMemoryFifteenMegabytesInOneBlock) {
  const sim::Result r = RunReport({{"xms.largest", "15360"}, {"xms.total", "15360"}});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 35, 5, 72),
            "XMS Memory     | 15,728,640 Bytes Continue         15,728,640 Bytes Free");
  EXPECT_EQ(Cell(s, 35, 22, 10), "15,728,640");
  EXPECT_EQ(Cell(s, 35, 56, 10), "15,728,640");
  EXPECT_EQ(Cell(s, 35, 33, 14), "Bytes Continue");
}

TEST(HardwareReport, ExtendedMemoryOfTodayKeepsItsCaption) {
  // The largest block and the total are set apart, which shows that "Continue" takes the first and
  // "Free" the second. 16,777,216K is one character too wide, so the block is shown as 16,384M.
  const sim::Result r = RunReport({{"xms.largest", "16777216"}, {"xms.total", "33554432"}});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 35, 22, 25), "   16,384M Bytes Continue");
  EXPECT_EQ(Cell(s, 35, 56, 21), "   32,768M Bytes Free");
}

// Expanded memory is set in pages of 16 KB: 64 pages are 1,048,576 bytes and 32 are 524,288.
TEST(HardwareReport, ExpandedMemory) {
  const sim::Result r = RunReport({{"ems.total", "64"}, {"ems.free", "32"}});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 37, 5, 72),
            "EMS Memory     |  1,048,576 Bytes Total               524,288 Bytes Free");
}

// The digits after the point are a decimal part: "3.3" means 3.30, not 3.03, and "4.01" keeps its
// zero. A major version of two digits is too wide for its column, so 10.00 is printed in full with
// a % before it.
TEST(HardwareReport, DosVersions) {
  const struct {
    const char* dos;
    const char* text;
  } rows[] = {{"5.0", "5.00"}, {"3.30", "3.30"}, {"6.22", "6.22"}, {"10.0", "%10.00"},
              {"3.3", "3.30"}, {"6.2", "6.20"},  {"4.01", "4.01"}};
  for (const auto& row : rows) {
    const sim::Result r = RunReport({{"dos", row.dos}});
    EXPECT_EQ(Cell(zymtest::ShotNamed(r, "report"), 39, 22, Width(row.text)), row.text);
  }
}

TEST(HardwareReport, ConventionalMemoryTooWideForItsFieldTakesAUnit) {
  // The base memory is set in KB but the free memory in bytes. 1,048,576 needs nine cells where
  // the field has seven, so it is shown as 1,024K; 123,456 just fits.
  const sim::Result r = RunReport({{"memory.base", "1024"}, {"memory.free", "123456"}});
  const sim::Shot& s = zymtest::ShotNamed(r, "report");
  EXPECT_EQ(Cell(s, 33, 25, 19), " 1,024K Bytes Total");
  EXPECT_EQ(Cell(s, 33, 59, 7), "123,456");
}

TEST(HardwareReport, LeftClickOnOkCloses) {
  const sim::Result r =
      RunReport({}, std::string(kOpenReport) + "click 300 330\nwait 1\nshot after\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "after");
  EXPECT_FALSE(ReportOpen(s));
  // Green again on this lamp and on another one: the main screen takes commands once more.
  EXPECT_EQ(s.ColourAt(kHardwareLampX, kHardwareLampY), 10);
  EXPECT_EQ(s.ColourAt(20, 33), 10);
}

TEST(HardwareReport, ClosingRedrawsTheWorkAreaUnderTheSameTopBar) {
  const sim::Result r = RunReport({}, std::string(kOpenReport) + "key Esc\nwait 1\nshot after\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "after");
  EXPECT_FALSE(ReportOpen(s));
  // One mode set for the whole run, the one at the start. Another would clear the screen, and the
  // top bar with it.
  EXPECT_EQ(zymtest::CountEvents(r, "graphics"), 1);  // the mode is never set again
  EXPECT_EQ(Cell(s, 2, 3, 23), "ZYM Menu Version 2.60 E");
  EXPECT_NE(Cell(s, 19, 5, 17), "Processor      | ");  // the main screen's panels are back
  EXPECT_EQ(s.ColourAt(kHardwareLampX, kHardwareLampY), 10);
}

TEST(HardwareReport, CursorIsHiddenWhileTheReportIsDrawnAndShownWhenComplete) {
  const sim::Result r = RunReport({});
  const std::vector<std::string> names = zymtest::EventNames(r);
  // The main screen's cursor shows, the click opens the report: one hide
  // for the whole drawing, one show once the OK lamp is green.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], "graphics");
  EXPECT_EQ(names[1], "cursor shown");
  EXPECT_EQ(names[2], "cursor hidden");
  EXPECT_EQ(names[3], "cursor shown");
  // A fifth event would mean that the cursor was hidden or shown again during the drawing, which
  // is visible as flicker.
  EXPECT_EQ(names.size(), 4u);
}

// The four clicks land on the left, right, top and bottom edge. A point counts as on the button
// just when it lies inside them, as 300, 330 does.
TEST(HardwareReport, ClicksOnTheOkButtonsEdgeDoNotClose) {
  const sim::Result r =
      RunReport({}, std::string(kOpenReport) +
                        "click 252 330\nclick 378 330\nclick 300 323\nclick 300 336\n"
                        "wait 1\nshot after\n");
  EXPECT_TRUE(ReportOpen(zymtest::ShotNamed(r, "after")));
}

// The buttons are let go between the two presses, so the right one counts as a press of its own
// and not as what remains of the first.
TEST(HardwareReport, BothButtonsOrTheRightOneOnOkDoNotClose) {
  const sim::Result r = RunReport({}, std::string(kOpenReport) +
                                          "move 300 330\npress both\nwait 0.5\nrelease\nwait 0.5\n"
                                          "press right\nwait 0.5\nrelease\nwait 0.5\nshot after\n");
  const sim::Shot& s = zymtest::ShotNamed(r, "after");
  EXPECT_TRUE(ReportOpen(s));
  EXPECT_EQ(s.ColourAt(kOkLampX, kOkLampY), 10);
}

// The click after the release does close the report, which shows that the earlier press was passed
// over because it was still held and not because of where it was.
TEST(HardwareReport, ThePressThatOpenedTheReportIsNoClickOnOk) {
  // Held from the Hardware button onto OK: nothing until it is let go.
  const sim::Result r =
      RunReport({},
                "wait 1\nmove 400 67\npress\nwait 0.2\nmove 300 330\nwait 1\n"
                "shot held\nrelease\nwait 0.2\nclick 300 330\nwait 1\nshot after\n");
  EXPECT_TRUE(ReportOpen(zymtest::ShotNamed(r, "held")));
  EXPECT_FALSE(ReportOpen(zymtest::ShotNamed(r, "after")));
}

TEST(HardwareReport, AnyKeyCloses) {
  const sim::Result r = RunReport({}, std::string(kOpenReport) + "key Esc\nwait 1\nshot after\n");
  EXPECT_FALSE(ReportOpen(zymtest::ShotNamed(r, "after")));
}

TEST(HardwareReport, KeyPressedWhileOpeningClosesOnceAllIsShown) {
  // The key is typed together with the press that opens the report, and
  // the button stays down a while: the main screen does not take that same
  // press again. The key must have been taken by that report: a second
  // visit stays open.
  const sim::Result r = RunReport({},
                                  "wait 1\nmove 400 67\npress\ntype a\n"
                                  "wait 1\nrelease\nwait 0.5\nshot after\n"
                                  "click 400 67\nwait 1\nshot again\n");
  const sim::Shot& after = zymtest::ShotNamed(r, "after");
  EXPECT_FALSE(ReportOpen(after));
  EXPECT_EQ(after.ColourAt(kHardwareLampX, kHardwareLampY), 10);
  EXPECT_TRUE(ReportOpen(zymtest::ShotNamed(r, "again")));
}

// The opening script has already waited one second with the report on screen. The shots therefore
// come about 58 and 61 seconds after the click, on either side of the limit, with a little room
// for the drawing, as the time counts from completion.
TEST(HardwareReport, ClosesByItselfSixtySecondsAfterCompletion) {
  const sim::Result r =
      RunReport({}, std::string(kOpenReport) + "wait 57\nshot before\nwait 3\nshot after\n");
  EXPECT_TRUE(ReportOpen(zymtest::ShotNamed(r, "before")));
  EXPECT_FALSE(ReportOpen(zymtest::ShotNamed(r, "after")));
}

// The eight cells at column 37 of the top bar show the time. Two shots five seconds apart must
// differ there, so the report's wait for input has to keep updating it.
TEST(HardwareReport, ClockKeepsRunningWhileOpen) {
  const sim::Result r = RunReport({}, std::string(kOpenReport) + "wait 5\nshot later\n");
  EXPECT_NE(Cell(zymtest::ShotNamed(r, "report"), 2, 37, 8),
            Cell(zymtest::ShotNamed(r, "later"), 2, 37, 8));
}

}  // namespace
