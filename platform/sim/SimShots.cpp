// Shots of the simulated screen: captured into the result, written out
// as a PNG image and a text file of the cells.
#include "platform/sim/SimShots.h"

#include <png.h>

#include <cstdio>

#include "dos/CodePage437.h"
#include "platform/sim/SimState.h"

namespace sim {
namespace {

// Copies the current screen into a Shot and writes it to disk. TakeShot stores the captured shot
// in the machine state before any file is written, so it survives a failed write, and it stops
// there without an output directory. The writers report failure by returning false, and TakeShot
// keeps the first such failure in shotError. In both screen modes the text passes through here,
// where zero cells become blanks so that columns stay aligned.
std::string CellsToUtf8(const std::uint8_t* cells, int columns) {
  std::string bytes(reinterpret_cast<const char*>(cells), static_cast<std::size_t>(columns));
  for (char& c : bytes)
    if (c == '\0') c = ' ';
  return machine::Cp437ToUtf8(bytes);
}

// The screen now, as a Shot.
Shot CaptureScreen(const std::string& name) {
  const SimMachineState& m = Sim();
  Shot shot;
  shot.name = name;
  shot.graphics = m.graphics;
  if (m.graphics) {
    const machine::FrameBuffer& fb = m.frame;
    shot.colours.resize(fb.pixels.size());
    // Resolves the palette now, so later palette changes leave the shot as it was seen.
    for (std::size_t i = 0; i < fb.pixels.size(); ++i)
      shot.colours[i] = fb.palette[fb.pixels[i] & 15];
    std::uint8_t row[machine::kTextColumns];
    for (int r = 0; r < machine::kTextRows; ++r) {
      for (int c = 0; c < machine::kTextColumns; ++c) {
        // A cell not marked as text gives a blank, whatever its shadow byte holds.
        const std::size_t index = machine::CellIndex(r, c);
        row[c] = fb.shadowIsText[index] ? fb.shadow[index] : ' ';
      }
      shot.text.push_back(CellsToUtf8(row, machine::kTextColumns));
    }
  } else {
    // Rows lie end to end, so row 1 starts at cell 80 and a pointer to column 0 covers the row.
    for (int r = 0; r < kTextModeRows; ++r)
      shot.text.push_back(CellsToUtf8(&m.text.cells[sim::TextCellIndex(r, 0)], kTextModeColumns));
  }
  return shot;
}

// Writes the 640 x 350 RGB picture of a graphics shot; false on failure.
bool WritePng(const std::string& path, const Shot& shot) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  // Created before setjmp, so a jump back does not skip its construction and returning frees it.
  std::vector<png_byte> row(machine::kScreenWidth * 3);
  // With no error handler given, a libpng error in the calls below jumps back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, machine::kScreenWidth, machine::kScreenHeight, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < machine::kScreenHeight; ++y) {
    png_byte* out = row.data();
    for (int x = 0; x < machine::kScreenWidth; ++x) {
      std::uint32_t rgb = machine::kStandardColoursRgb[shot.ColourAt(x, y) & 15];
      *out++ = static_cast<png_byte>(rgb >> 16);
      *out++ = static_cast<png_byte>(rgb >> 8);
      *out++ = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a full disk may show up only now.
  return std::fclose(file) == 0;
}

}  // namespace

void TakeShot(const std::string& name) {
  SimMachineState& m = Sim();
  m.shots.push_back(CaptureScreen(name));
  if (m.outDir.empty()) return;
  const Shot& shot = m.shots.back();
  std::string base = m.outDir + "/" + name;
  bool ok = WriteLines(base + ".txt", shot.text);
  if (shot.graphics) {
    // WritePng comes first in the expression so that the picture is tried even if the text failed.
    ok = WritePng(base + ".png", shot) && ok;
  } else {
    std::remove((base + ".png").c_str());  // no picture of a text screen
  }
  if (!ok && m.shotError.empty()) m.shotError = "cannot write the shot " + base;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = true;
  for (const std::string& line : lines) {
    // Keeps writing after a failure but remembers it in ok.
    ok = std::fwrite(line.data(), 1, line.size(), file) == line.size() && ok;
    ok = std::fputc('\n', file) != EOF && ok;
  }
  // fclose stands first so that the file is closed in either case.
  return std::fclose(file) == 0 && ok;
}

}  // namespace sim
