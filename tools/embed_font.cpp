// Build-time tool: turns a PSF1 console font of 256 glyphs into the C++
// table of 8 x 8 glyphs (the top eight rows of each glyph).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed_font FONT.psf OUT.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<unsigned char> psf((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  // The size test comes first so the header bytes can be indexed; a file that cannot be opened
  // reads as empty and stops here too. With height 16, at least 4 + 256 * 16 = 4100 bytes are
  // needed.
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04 || psf[3] < 8 ||
      psf.size() < 4u + 256u * psf[3]) {
    std::fprintf(stderr, "embed_font: %s is not a PSF1 font of 256 glyphs\n", argv[1]);
    return 1;
  }
  const std::size_t height = psf[3];
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  std::fprintf(out,
               "// Generated from %s at build time.\n"
               "#include \"platform/common/FrameBuffer.h\"\n"
               "namespace machine {\nnamespace {\n"
               "const std::uint8_t kGlyphs[256][8] = {\n",
               argv[1]);
  for (std::size_t g = 0; g < 256; ++g) {
    std::fprintf(out, "  {");
    // Glyphs lie `height` bytes apart after the 4-byte header: at height 16, glyph 65 starts at
    // byte 1044 and its rows 8 to 15 are skipped.
    for (std::size_t r = 0; r < 8; ++r)
      std::fprintf(out, "0x%02X%s", psf[4 + g * height + r], r < 7 ? "," : "");
    std::fprintf(out, "},\n");
  }
  std::fprintf(out,
               "};\n}  // namespace\n"
               "const std::uint8_t* Font8x8Glyph(std::uint8_t c) { return kGlyphs[c]; }\n"
               "}  // namespace machine\n");
  // Closing flushes buffered output, so a write that fails then still gives status 1.
  return std::fclose(out) == 0 ? 0 : 1;
}
