/* The yardstick: a bare SDL2 program that opens a window of the menu's size
 * the way zymmenu does and presents one frame. */
#include <SDL.h>

int main(void) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    int w = usable.w / 640, h = usable.h / 350;
    scale = w < h ? w : h;
    if (scale < 1) scale = 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640 * scale, 350 * scale, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0xAA, 0xAA, 0xAA));
  SDL_UpdateWindowSurface(window);
  SDL_Delay(300);
  return 0;
}
