// Export and import of a full menu (15 groups of 15 programs, every
// program launched and one in three guarded): each must stay under 20 ms,
// in memory and as the commands that read and write the drive (the import
// with its backup, each file flushed and renamed).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "files/MenuFiles.h"
#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "menutext/MenuCommands.h"
#include "menutext/MenuExport.h"
#include "menutext/MenuImport.h"
#include "tests/support/ZymTest.h"

namespace {

using namespace zym::menutext;

// Stands in for a stored digest: eight bytes that are no typeable text.
std::string Digest(int n) { return std::string("\x01\x9F\x02\xFE", 4) + std::to_string(1000 + n); }

MenuImage FullMenu() {
  MenuImage image;
  std::string directory;
  for (int g = 1; g <= zym::kGroupCount; ++g) {
    directory +=
        zymtest::RecordBytes(50, zym::PadRight("Group n\x82" + std::to_string(g), 21) + "1");
    std::string file;
    for (int p = 1; p <= zym::kProgramSlots; ++p) {
      std::string text = zym::PadRight("Program " + std::to_string(p), 21) + "1" +
                         "C:" + zym::PadRight("APPS\\DIR" + std::to_string(p), 21) +
                         zym::PadRight("RUN" + std::to_string(p) + ".EXE", 21) + "12-23-2026" +
                         (p % 3 == 0 ? Digest(g * 16 + p) : zym::kNoPassword) + " " +
                         zym::FormatNumber(p * 7);
      file += zymtest::RecordBytes(125, text);
    }
    image.File(GroupFileIndex(g)) = file;
  }
  image.files[kDirectoryFile] = directory;
  image.files[kSettingsFile] = zym::interpreter::InitialSettings();
  image.files[kLastGroupFile] = zymtest::RecordBytes(10, " 7");
  return image;
}

void BM_ExportFullMenu(benchmark::State& state) {
  MenuImage image = FullMenu();
  for (auto _ : state) benchmark::DoNotOptimize(ExportMenu(image));
}
BENCHMARK(BM_ExportFullMenu)->Unit(benchmark::kMillisecond);

void BM_ImportFullMenu(benchmark::State& state) {
  std::string text = ExportMenu(FullMenu());
  for (auto _ : state) {
    ImportResult result;
    if (!ImportMenu(text, "full.toml", &result)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ImportFullMenu)->Unit(benchmark::kMillisecond);

// Keeps the commands' one-line reports out of the benchmark's table.
struct QuietOutput {
  std::ostringstream sink;
  std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
  ~QuietOutput() { std::cout.rdbuf(saved); }
};

// The commands on a drive in the temporary directory: reading 18 files and
// writing the text; reading the text and checking it; reading the 18 files
// and listing every program; checking the text, backing up 18 files and
// writing 18.
void BM_ExportCommandFullMenu(benchmark::State& state) {
  zymtest::TempDrive c;
  machine::DosDriveTable drives = zym::interpreter::DriveTableFor({c.root, ""});
  std::string text = ExportMenu(FullMenu());
  std::ofstream(c.Path("full.toml")) << text;
  QuietOutput quiet;
  ImportCommand(drives, c.Path("full.toml"), 0);
  for (auto _ : state) ExportCommand(drives, c.Path("out.toml"));
}
BENCHMARK(BM_ExportCommandFullMenu)->Unit(benchmark::kMillisecond);

// --check: the text read from its file and checked, nothing written.
void BM_CheckCommandFullMenu(benchmark::State& state) {
  zymtest::TempDrive c;
  std::ofstream(c.Path("full.toml")) << ExportMenu(FullMenu());
  for (auto _ : state)
    if (CheckCommand(c.Path("full.toml")) != 0) state.SkipWithError("refused");
}
BENCHMARK(BM_CheckCommandFullMenu)->Unit(benchmark::kMillisecond);

void BM_ListCommandFullMenu(benchmark::State& state) {
  zymtest::TempDrive c;
  machine::DosDriveTable drives = zym::interpreter::DriveTableFor({c.root, ""});
  std::ofstream(c.Path("full.toml")) << ExportMenu(FullMenu());
  QuietOutput quiet;
  ImportCommand(drives, c.Path("full.toml"), 0);
  for (auto _ : state) ListCommand(drives, false);
}
BENCHMARK(BM_ListCommandFullMenu)->Unit(benchmark::kMillisecond);

// Two full menus one title apart, in turn: an import that changes nothing
// does nothing, not even its backup.
void BM_ImportCommandFullMenu(benchmark::State& state) {
  zymtest::TempDrive c;
  machine::DosDriveTable drives = zym::interpreter::DriveTableFor({c.root, ""});
  MenuImage other = FullMenu();
  other.File(1)->replace(2, 9, "Programme");
  std::ofstream(c.Path("full.toml")) << ExportMenu(FullMenu());
  std::ofstream(c.Path("other.toml")) << ExportMenu(other);
  std::time_t now = 0;
  QuietOutput quiet;
  for (auto _ : state) {
    ++now;
    ImportCommand(drives, c.Path(now % 2 ? "other.toml" : "full.toml"), now);
    state.PauseTiming();
    std::filesystem::remove_all(c.Menu("BACKUP"));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportCommandFullMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
