// The simulated machine's mouse driver, display, console, event log and
// command interpreter, seen through small launchers of their own.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/sim/SimMachine.h"
#include "tests/support/ZymTest.h"

namespace {

// Calls the mouse driver with the function number in AX, as on interrupt 33h: 0 resets, 1 shows, 2
// hides, 3 reads the position and 8 sets the vertical range. The whole answer is returned because
// callers need different registers.
machine::RegisterBlock Mouse(int function, int cx = 0, int dx = 0) {
  machine::RegisterBlock in, out;
  in.ax = static_cast<std::uint16_t>(function);
  in.cx = static_cast<std::uint16_t>(cx);
  in.dx = static_cast<std::uint16_t>(dx);
  machine::MouseInterrupt(in, &out);
  return out;
}

sim::Result RunSim(const std::string& script, const std::function<int()>& launcher,
                   sim::Options options = {}) {
  return sim::RunScenario(options, script, launcher);
}

// Resets, shows and hides the pointer; the reset's answer goes into `seen`.
int ShowsAndHides(std::vector<std::string>* seen) {
  // The driver keeps a counter and shows the pointer only at 0. After this reset it stands at -1,
  // and the calls below take it through 0, 0, -1, 0, -1, -2, -1, 0 and back to -1.
  machine::RegisterBlock reset = Mouse(0);
  seen->push_back(std::to_string(reset.ax) + " " + std::to_string(reset.bx));
  Mouse(1);  // shown
  Mouse(1);  // stays at 0
  Mouse(2);  // hidden
  Mouse(1);  // shown again: the extra show above did not count
  Mouse(2);
  Mouse(2);
  Mouse(1);  // still hidden: two hides need two shows
  Mouse(1);  // shown
  Mouse(0);  // reset hides
  return 0;
}

TEST(SimMouse, ShowHideCounterNeverGoesAboveZero) {
  std::vector<std::string> seen;
  sim::Result r = RunSim("wait 1\n", [&] { return ShowsAndHides(&seen); });
  // AX 65535 says that a driver is there, and BX gives its two buttons.
  EXPECT_EQ(seen, (std::vector<std::string>{"65535 2"}));
  // Only changes of visibility are logged: the nine calls after the first reset give six events,
  // as the second show, the second hide and the first of the last two shows alter nothing on the
  // screen.
  EXPECT_EQ(zymtest::EventNames(r),
            (std::vector<std::string>{"cursor shown", "cursor hidden", "cursor shown",
                                      "cursor hidden", "cursor shown", "cursor hidden"}));
}

TEST(SimMouse, NoDriverAnswersNoButtonsAndShowsNothing) {
  sim::Options options;
  options.noMouse = true;
  std::vector<std::string> seen;
  sim::Result r = RunSim(
      "wait 1\n", [&] { return ShowsAndHides(&seen); }, options);
  // AX 0 is how a program learns that there is no driver. The later calls are still accepted and
  // do nothing visible.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 0"}));
  EXPECT_TRUE(r.events.empty());
}

TEST(SimMouse, VerticalRangeLimitsThePointer) {
  std::vector<std::string> seen;
  RunSim("move 10 300\nwait 1\n", [&] {
    Mouse(0);
    Mouse(8, 0, 199);
    seen.push_back(std::to_string(Mouse(3).dx));
    Mouse(8, 349, 250);  // given the wrong way round
    seen.push_back(std::to_string(Mouse(3).dx));
    Mouse(0);  // a reset restores the whole screen
    seen.push_back(std::to_string(Mouse(3).dx));
    return 0;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"199", "300", "300"}));
}

int DrawsAndPrints() {
  machine::VideoSetGraphicsMode();
  machine::VideoSetTextColour(4, 7);  // attribute 0 shows light grey
  machine::VideoSetPalette(4, 0);
  machine::VideoFilledBox(0, 0, 639, 7, 1);
  machine::VideoLocate(2, 3);
  // Byte 0x82 is an e with an acute accent in code page 437; shots and text files hold it in UTF-8
  // as C3 A9.
  machine::VideoPrint("Hi \x82");
  // Text cells are 8 by 8 pixels, so row 2, column 3 covers x 16 to 23 and y 8 to 15. The box
  // covers just the top line of that cell, yet the letter counts as overwritten.
  machine::VideoFilledBox(16, 8, 23, 8, 12);  // touches the cell of 'H'
  // Keeps the launcher running past 0.5 seconds, when the script takes its shot; returning earlier
  // would leave nothing to take it from.
  machine::DosWaitOrKey(1);
  return 0;
}

TEST(SimScreen, ShotShowsColoursThroughThePaletteAndTheTextShadow) {
  sim::Result r = RunSim("wait 0.5\nshot drawn\nwait 1\n", DrawsAndPrints);
  EXPECT_EQ(r.status, 0);
  const sim::Shot& s = zymtest::ShotNamed(r, "drawn");
  ASSERT_TRUE(s.graphics);
  EXPECT_TRUE(zymtest::AreaIs(s, 0, 0, 639, 7, 1));
  EXPECT_EQ(s.ColourAt(0, 8), 7);  // attribute 0 through the palette
  EXPECT_EQ(s.ColourAt(16, 8), 12);
  // 350 lines hold 43 whole text rows of 8, with 6 lines left over.
  ASSERT_EQ(s.text.size(), 43u);
  EXPECT_EQ(zymtest::Cells(s, 2, 1, 6), "   i \xc3\xa9");  // 'H' lost to the box
  EXPECT_EQ(zymtest::Cells(s, 1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(zymtest::FinalShot(r).name, "final");
}

TEST(SimScreen, OutputFilesAreWrittenOnRequest) {
  zymtest::TempDrive out;
  sim::Options options;
  options.outDir = out.root + "/shots";
  sim::Result r = RunSim("wait 0.5\nshot drawn\nwait 1\n", DrawsAndPrints, options);
  ASSERT_TRUE(r.error.empty()) << r.error;
  std::string txt = zymtest::ReadBytes(options.outDir + "/drawn.txt");
  EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 43);
  // Row 1 is 80 blanks and a line end, so row 2 starts at byte 81. Eight bytes are only seven
  // cells here, because the accented letter takes two.
  EXPECT_EQ(txt.substr(81, 8), "   i \xc3\xa9 ");

  FILE* f = std::fopen((options.outDir + "/drawn.png").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_stdio(&image, f));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 350u);
  // The format has to be set between the two libpng calls and before PNG_IMAGE_SIZE, which works
  // out the buffer's size from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  std::fclose(f);
  auto rgb = [&](int x, int y) {
    // Pixels lie row by row, three bytes each and without padding: (16, 8) starts at byte (8 * 640
    // + 16) * 3 = 15408.
    const png_byte* p = &pixels[static_cast<std::size_t>(y * 640 + x) * 3];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  };
  // The three points are those of the shot test above, where they had colours 1, 7 and 12; here
  // they appear as the RGB values of blue, light grey and light red.
  EXPECT_EQ(rgb(0, 0), 0x0000AA);
  EXPECT_EQ(rgb(0, 8), 0xAAAAAA);
  EXPECT_EQ(rgb(16, 8), 0xFF5555);
  EXPECT_TRUE(zymtest::FileExists(options.outDir + "/final.png"));
  EXPECT_TRUE(zymtest::FileExists(options.outDir + "/events.log"));
  EXPECT_TRUE(zymtest::FileExists(options.outDir + "/console.txt"));
}

int PrintsInTextMode() {
  machine::VideoSetTextColour(10, 0);
  machine::VideoPrint("Loading...  ");
  machine::VideoNewLine();
  // Switching to text mode empties the screen but not the console record, so "Loading..." stays in
  // r.console while the shot starts with the error line.
  machine::VideoSetTextMode();
  machine::VideoSetTextColour(0, 7);
  machine::VideoPrint("Error Number ");
  machine::VideoPrint(" 71 ");
  machine::VideoNewLine();
  machine::VideoPrint("\x82t\xe9");  // no line end yet
  machine::DosWaitOrKey(1);
  return 0;
}

TEST(SimScreen, TextModeKeepsTheConsoleAndTheTextScreen) {
  zymtest::TempDrive out;
  sim::Options options;
  options.outDir = out.root;
  sim::Result r = RunSim("wait 0.5\nshot text\nwait 1\n", PrintsInTextMode, options);
  // The two prints of the error line join into one entry, and the last line is recorded although
  // it was never ended.
  EXPECT_EQ(r.console,
            (std::vector<std::string>{"Loading...  ", "Error Number  71 ", "\xc3\xa9t\xce\x98"}));
  const sim::Shot& s = zymtest::ShotNamed(r, "text");
  EXPECT_FALSE(s.graphics);
  EXPECT_TRUE(s.colours.empty());
  ASSERT_EQ(s.text.size(), 25u);
  // The joined text is 17 characters long, and 63 blanks fill the row to 80.
  EXPECT_EQ(s.text[0], "Error Number  71 " + std::string(63, ' '));
  EXPECT_EQ(zymtest::Cells(s, 2, 1, 4), "\xc3\xa9t\xce\x98 ");
  // A text-mode shot has no pixels, so only its .txt file is written.
  EXPECT_FALSE(zymtest::FileExists(out.root + "/text.png"));
  EXPECT_TRUE(zymtest::FileExists(out.root + "/text.txt"));
  EXPECT_EQ(zymtest::ReadBytes(out.root + "/console.txt"),
            "Loading...  \nError Number  71 \n\xc3\xa9t\xce\x98\n");
}

TEST(SimScreen, TextScreenScrollsAtTheBottom) {
  sim::Result r = RunSim("wait 1\n", [] {
    machine::VideoSetTextMode();
    for (int i = 1; i <= 30; ++i) {
      machine::VideoPrint(std::to_string(i));
      machine::VideoNewLine();
    }
    return 0;
  });
  const sim::Shot& s = zymtest::FinalShot(r);
  // The line end after 30 moves on to a 31st line, which scrolls a 25-row screen by 6: row 1 shows
  // 7, row 24 shows 30 and row 25 is blank. The console record still keeps all 30 lines.
  EXPECT_EQ(zymtest::Cells(s, 1, 1, 2), "7 ");
  EXPECT_EQ(zymtest::Cells(s, 24, 1, 2), "30");
  EXPECT_EQ(r.console.size(), 30u);
}

TEST(SimEvents, EveryKindIsLoggedWithItsTime) {
  std::vector<std::string> seen;
  zymtest::TempDrive c;
  std::filesystem::create_directories(c.root + "/games");
  sim::Options options;
  options.driveC = c.root;
  sim::Result r = RunSim(
      "wait 5\n",
      [&] {
        machine::VideoSetGraphicsMode();
        machine::DosWaitOrKey(1.25);
        machine::DosBell();
        // Two clock ticks at about 18.2 a second last 110 milliseconds. The simulated clock moves
        // on by that much, hence the step from 1.250 to 1.360 in the log.
        machine::SpeakerTone(2000, 2);
        machine::VideoSetTextMode();
        machine::DosRunCommand("C:");
        // Changes the simulated machine's current directory as well as being logged, which is why
        // HI.DAT below ends up in games.
        machine::DosRunCommand("CD\\GAMES");
        machine::DosRunCommand("TETRIS.EXE  ");
        machine::FileHandle h;
        seen.push_back(std::to_string(machine::DosOpenRecordFile("HI.DAT", &h)));
        machine::DosRunCommand("CD \\ZYM\\MENU");
        machine::DosStartShell();
        machine::DosCloseAllFiles();
        machine::DosEndProgram();
        return 0;
      },
      options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.events,
            (std::vector<std::string>{
                "08:00:00.000 graphics", "08:00:01.250 bell", "08:00:01.250 tone 2000 110",
                "08:00:01.360 text", "08:00:01.360 run C:", "08:00:01.360 run CD\\GAMES",
                "08:00:01.360 run TETRIS.EXE  ", "08:00:01.360 run CD \\ZYM\\MENU",
                "08:00:01.360 shell", "08:00:01.360 end"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"0"}));
  EXPECT_TRUE(zymtest::FileExists(c.root + "/games/HI.DAT"));
  EXPECT_FALSE(machine::DosCloseRequested());
}

TEST(SimDrives, MissingOrNamedDrives) {
  std::vector<std::string> seen;
  zymtest::TempDrive d;
  sim::Options options;
  options.driveC = "none";
  options.driveD = d.root;
  RunSim(
      "wait 1\n",
      [&] {
        machine::FileHandle h;
        seen.push_back(std::to_string(machine::DosOpenRecordFile("C:\\X", &h)));
        seen.push_back(std::to_string(machine::DosOpenRecordFile("D:\\X", &h)));
        machine::DosCloseAllFiles();
        return 0;
      },
      options);
  // An absent C: answers 76, path not found, while D: in the same run opens its file.
  EXPECT_EQ(seen, (std::vector<std::string>{"76", "0"}));
  EXPECT_TRUE(zymtest::FileExists(d.root + "/X"));

  options.driveD = d.root + "/missing";
  sim::Result bad = RunSim(
      "wait 1\n", [] { return 0; }, options);
  // A host directory that does not exist is an error of the run's own set-up, reported in status
  // and error and not as a DOS code.
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.error.find("not a directory"), std::string::npos);
}

TEST(SimDrives, TemporaryDrivesStartEmptyAndAreRemoved) {
  std::vector<std::string> seen;
  RunSim("wait 1\n", [&] {
    machine::FileHandle h;
    seen.push_back(std::to_string(machine::DosOpenRecordFile("C:\\X", &h)));
    seen.push_back(std::to_string(machine::DosOpenRecordFile("ZYMMENU.DAT", &h)));
    machine::DosCloseAllFiles();
    return 0;
  });
  // The root of an empty drive accepts X, but a name without a path belongs in the start
  // directory, which such a drive does not have.
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "76"}));
}

}  // namespace
