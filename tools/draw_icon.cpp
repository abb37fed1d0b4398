// Build-time tool: draws the desktop icon from the menu's own pixels. It
// runs the launcher once on the simulated machine (a first start: the
// initial menu files on an empty drive C:), takes the main screen's
// top-left corner (the title, the first command buttons and the first
// group with its lamps) and scales that square down by area averaging to
// each size asked for: a PNG, or for OUT.cpp the window's icon as a
// source file (platform/host/WindowIcon.h).
//
//   draw_icon SCRATCH_DIR SIZE=OUT.png|OUT.cpp...
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "platform/common/FrameBuffer.h"
#include "platform/sim/SimMachine.h"
#include "session/Launcher.h"

namespace {

// The square of the main screen the icon shows, in screen pixels.
constexpr int kCropSize_px = 192;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The part of source pixel `s` (one pixel wide) inside output pixel `d`,
// where one output pixel covers `scale` source pixels.
double Overlap(int s, int d, double scale) {
  double low = std::max<double>(s, d * scale);
  double high = std::min<double>(s + 1, (d + 1) * scale);
  return high > low ? high - low : 0;
}

std::vector<png_byte> Scale(const sim::Shot& shot, int size_px) {
  const double scale = static_cast<double>(kCropSize_px) / size_px;
  const auto size = static_cast<std::size_t>(size_px);  // 1 or more (main checks)
  std::vector<png_byte> rgb(size * size * 3);
  png_byte* out = rgb.data();  // row by row, as the loops go
  for (int dy = 0; dy < size_px; ++dy) {
    for (int dx = 0; dx < size_px; ++dx) {
      Rgb sum;
      double area = 0;
      for (int sy = static_cast<int>(dy * scale); sy < kCropSize_px && sy < (dy + 1) * scale;
           ++sy) {
        for (int sx = static_cast<int>(dx * scale); sx < kCropSize_px && sx < (dx + 1) * scale;
             ++sx) {
          double w = Overlap(sx, dx, scale) * Overlap(sy, dy, scale);
          std::uint32_t c = machine::kStandardColoursRgb[shot.ColourAt(sx, sy) & 15];
          sum.r += w * ((c >> 16) & 0xFF);
          sum.g += w * ((c >> 8) & 0xFF);
          sum.b += w * (c & 0xFF);
          area += w;
        }
      }
      *out++ = static_cast<png_byte>(sum.r / area + 0.5);
      *out++ = static_cast<png_byte>(sum.g / area + 0.5);
      *out++ = static_cast<png_byte>(sum.b / area + 0.5);
    }
  }
  return rgb;
}

bool WritePng(const std::string& path, const std::vector<png_byte>& rgb, int size_px) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  const auto size = static_cast<png_uint_32>(size_px);  // 1 or more (main checks)
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::size_t row_bytes = std::size_t{size} * 3;
  for (std::size_t y = 0; y < size; ++y)
    png_write_row(png, const_cast<png_byte*>(&rgb[y * row_bytes]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

bool WriteSource(const std::string& path, const std::vector<png_byte>& rgb, int size_px) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  std::fprintf(file,
               "// Drawn by tools/draw_icon from the menu's main screen.\n"
               "#include \"platform/host/WindowIcon.h\"\n\n"
               "namespace machine::host {\n\n"
               "static_assert(kWindowIconSize_px == %d);\n"
               "const std::uint32_t kWindowIconArgb[kWindowIconSize_px * kWindowIconSize_px] = {",
               size_px);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    std::fprintf(file, "%s0xFF%02X%02X%02Xu,", i % 24 == 0 ? "\n    " : " ", rgb[i], rgb[i + 1],
                 rgb[i + 2]);
  std::fprintf(file, "\n};\n\n}  // namespace machine::host\n");
  return std::fclose(file) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: draw_icon SCRATCH_DIR SIZE=OUT.png|OUT.cpp...\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path drive = fs::path(argv[1]) / "C";
  std::error_code ignored;
  fs::remove_all(drive, ignored);
  fs::create_directories(drive);
  std::string problem =
      zym::interpreter::LayDownInitialFiles(zym::interpreter::DriveTableFor({drive.string(), ""}));
  if (!problem.empty()) {
    std::fprintf(stderr, "draw_icon: %s\n", problem.c_str());
    return 1;
  }

  sim::Options options;
  options.driveC = drive.string();
  options.driveD = "none";
  sim::Result result = sim::RunScenario(options, "wait 1\nshot main\n", &zym::RunLauncher);
  const sim::Shot* main = result.Find("main");
  if (main == nullptr || !main->graphics) {
    std::fprintf(stderr, "draw_icon: the menu did not reach its main screen (%s)\n",
                 result.error.c_str());
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    std::size_t equals = arg.find('=');
    int size_px = equals == std::string::npos ? 0 : std::atoi(arg.substr(0, equals).c_str());
    if (size_px <= 0 || size_px > kCropSize_px) {
      std::fprintf(stderr, "draw_icon: expected SIZE=OUT.png or SIZE=OUT.cpp, not %s\n",
                   arg.c_str());
      return 2;
    }
    std::string path = arg.substr(equals + 1);
    std::vector<png_byte> rgb = Scale(*main, size_px);
    if (!(EndsWith(path, ".cpp") ? WriteSource(path, rgb, size_px)
                                 : WritePng(path, rgb, size_px))) {
      std::fprintf(stderr, "draw_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  fs::remove_all(drive, ignored);
  return 0;
}
