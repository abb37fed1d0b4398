// Helpers for tests that run the launcher on the simulated machine.
//
//   zymtest::TempDrive c;                       // <tmp>/ZYM/MENU, removed at the end
//   zymtest::WriteRecords(c.Menu("ZYMMENU.CFG"), zym::kSettingsRecordLength,
//                         {"", "OFF", "ON", "DATE"});
//   sim::Result r = zymtest::Run(c, "wait 2\nclick 100 50\nwait 1\n");
//   EXPECT_EQ(r.status, sim::kStatusScriptUsedUp);  // the launcher was stopped
//   const sim::Shot& s = zymtest::FinalShot(r);
//   EXPECT_EQ(s.ColourAt(20, 33), 14);          // colour index after the palette
//   EXPECT_EQ(zymtest::Cells(s, 1, 2, 8), "ZYM Menu");  // row 1, column 2, 8 cells
//   EXPECT_TRUE(zymtest::HasEvent(r, "tone 1000 55"));
//   EXPECT_EQ(zymtest::ReadRecord(c.Menu("ZYMMENU.DAT"), zym::kGroupDirectoryRecordLength, 1),
//             "...");
//
// Record texts are code page 437 bytes, as in the files; shot text is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/SimMachine.h"

namespace zymtest {

// A fresh host directory standing for a drive, with ZYM/MENU in it;
// removed with everything in it when the object goes.
struct TempDrive {
  std::string root;  // the drive's host directory
  TempDrive();
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;
  // Host path of `name` in ZYM/MENU, and of a path below the root.
  std::string Menu(const std::string& name) const;
  std::string Path(const std::string& relative) const;
};

// --- Files -----------------------------------------------------------------

// One record: 16-bit little-endian length, the text, zeros to `recordLength`.
std::string RecordBytes(int recordLength, const std::string& text);
// Writes texts[i] as record i + 1, replacing the file.
void WriteRecords(const std::string& hostPath, int recordLength,
                  const std::vector<std::string>& texts);
// The text of record n (from 1) as the launcher reads it: empty beyond the
// end, a length word too large is cut at the record's end.
std::string ReadRecord(const std::string& hostPath, int recordLength, int n);
// Every record of the file (a partial last one counts).
std::vector<std::string> ReadRecords(const std::string& hostPath, int recordLength);
void WriteBytes(const std::string& hostPath, const std::string& bytes);
// The whole file; "" when missing (see FileExists).
std::string ReadBytes(const std::string& hostPath);
bool FileExists(const std::string& hostPath);

// --- Scenarios -------------------------------------------------------------

// Runs zym::RunLauncher on a fresh simulated machine under `script`, with
// `drive` as C: (options.driveC is replaced). No output files are written
// unless options.outDir is set.
sim::Result Run(const TempDrive& drive, const std::string& script, sim::Options options = {});
// Runs with the options as given (drives included).
sim::Result RunWith(const sim::Options& options, const std::string& script);

// --- Results ---------------------------------------------------------------

// The shot of that name; fails the test (and returns a blank shot) when
// there is none.
const sim::Shot& ShotNamed(const sim::Result& result, const std::string& name);
const sim::Shot& FinalShot(const sim::Result& result);
// `count` cells of the text grid from row, column (both from 1), as UTF-8.
std::string Cells(const sim::Shot& shot, int row, int column, int count);
// True when every pixel of the rectangle shows `colour`.
bool AreaIs(const sim::Shot& shot, int x1, int y1, int x2, int y2, int colour);

// Events without their time stamps ("graphics", "tone 1000 55", ...).
std::vector<std::string> EventNames(const sim::Result& result);
bool HasEvent(const sim::Result& result, const std::string& event);
int CountEvents(const sim::Result& result, const std::string& event);
// Milliseconds since midnight of an events.log line's time stamp.
std::int64_t EventTime_ms(const std::string& eventLine);

}  // namespace zymtest
