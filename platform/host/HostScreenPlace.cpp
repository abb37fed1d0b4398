#include "platform/host/HostScreenPlace.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace machine::host {

int ShownHeight(int scale, bool fourByThree) {
  return fourByThree ? kScreenWidth * scale * 3 / 4 : kScreenHeight * scale;
}

int WholeFactorThatFits(int width, int height, bool fourByThree) {
  int factor = std::min(width / kScreenWidth, height / ShownHeight(1, fourByThree));
  return std::max(1, factor);
}

ScreenPlace PlaceScreen(int width, int height, bool fourByThree) {
  ScreenPlace place;
  place.fourByThree = fourByThree;
  place.scale = WholeFactorThatFits(width, height, fourByThree);
  place.shownHeight = ShownHeight(place.scale, fourByThree);
  place.offsetX = (width - kScreenWidth * place.scale) / 2;
  place.offsetY = (height - place.shownHeight) / 2;
  return place;
}

int RowStart(const ScreenPlace& place, int y) {
  int twice = 2 * y * place.shownHeight - kScreenHeight;
  return twice <= 0 ? 0 : (twice + 2 * kScreenHeight - 1) / (2 * kScreenHeight);
}

void FillScaledPixel(SDL_Surface* surface, const ScreenPlace& place, int x, int y, Uint32 colour) {
  SDL_Rect r{place.offsetX + x * place.scale, place.offsetY + RowStart(place, y), place.scale,
             RowStart(place, y + 1) - RowStart(place, y)};
  SDL_FillRect(surface, &r, colour);  // cut to the surface by SDL
}

void DrawScreenRows(SDL_Surface* surface, const ScreenPlace& place, const FrameBuffer& fb,
                    int firstRow, int lastRow) {
  Uint32 colours[16];
  for (std::size_t a = 0; a < 16; ++a) {
    std::uint32_t rgb = kStandardColoursRgb[fb.palette[a] & 15];
    colours[a] = SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  if (surface->format->BytesPerPixel != 4) {
    for (int y = firstRow; y <= lastRow; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        FillScaledPixel(surface, place, x, y, colours[fb.pixels[PixelIndex(x, y)] & 15]);
    return;
  }
  // The window columns the screen covers, cut to the surface.
  const int left = std::max(0, place.offsetX);
  const int right = std::min(surface->w, place.offsetX + kScreenWidth * place.scale);
  if (right <= left) return;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t rowBytes = sizeof(Uint32) * static_cast<std::size_t>(right - left);
  for (int y = firstRow; y <= lastRow; ++y) {
    int top = std::max(0, place.offsetY + RowStart(place, y));
    int bottom = std::min(surface->h, place.offsetY + RowStart(place, y + 1));
    if (top >= bottom) continue;
    auto* first = reinterpret_cast<Uint32*>(base + top * surface->pitch) + left;
    Uint32* out = first;
    const std::uint8_t* in = &fb.pixels[PixelIndex(0, y)];
    for (int column = left; column < right;) {
      int x = (column - place.offsetX) / place.scale;
      int end = std::min(right, place.offsetX + (x + 1) * place.scale);
      Uint32 c = colours[in[x] & 15];
      for (; column < end; ++column) *out++ = c;
    }
    for (int row = 1; row < bottom - top; ++row)
      std::memcpy(reinterpret_cast<std::uint8_t*>(first) + row * surface->pitch, first, rowBytes);
  }
}

void FillBars(SDL_Surface* surface, const ScreenPlace& place) {
  const int right = place.offsetX + kScreenWidth * place.scale;
  const int bottom = place.offsetY + place.shownHeight;
  const SDL_Rect bars[] = {
      {0, 0, surface->w, place.offsetY},
      {0, bottom, surface->w, surface->h - bottom},
      {0, place.offsetY, place.offsetX, place.shownHeight},
      {right, place.offsetY, surface->w - right, place.shownHeight},
  };
  Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
}

SDL_Rect WindowRowsOf(const SDL_Surface* surface, const ScreenPlace& place, int firstRow,
                      int lastRow) {
  int top = std::max(0, place.offsetY + RowStart(place, firstRow));
  int bottom = std::min(surface->h, place.offsetY + RowStart(place, lastRow + 1));
  return SDL_Rect{0, top, surface->w, std::max(0, bottom - top)};
}

void WindowPixelToScreen(const ScreenPlace& place, int windowX, int windowY, int* x, int* y) {
  int column = windowX - place.offsetX;
  *x = std::clamp(column < 0 ? -1 : column / place.scale, 0, kScreenWidth - 1);
  // The screen row under the window row's centre, as drawn.
  int row = windowY - place.offsetY;
  int y0 = row < 0 ? -1 : (2 * row + 1) * kScreenHeight / (2 * place.shownHeight);
  *y = std::clamp(y0, 0, kScreenHeight - 1);
}

}  // namespace machine::host
