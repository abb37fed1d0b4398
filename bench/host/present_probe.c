/* Preloaded into an SDL program by the bench: logs the monotonic time of
 * every presented frame and a hash of its pixels (the clock's text row left
 * out, so the running clock does not make a screen look new). */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static uint64_t NowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

static uint64_t HashSurface(SDL_Surface* s) {
  int scale = s->w / 640 > 0 ? s->w / 640 : 1;
  uint64_t h = 1469598103934665603u;
  for (int y = 0; y < s->h; ++y) {
    if (y >= 8 * scale && y < 16 * scale) continue; /* the clock's row */
    const uint8_t* row = (const uint8_t*)s->pixels + (size_t)y * s->pitch;
    for (int x = 0; x < s->w * s->format->BytesPerPixel; ++x) {
      h ^= row[x];
      h *= 1099511628211u;
    }
  }
  return h;
}

static void LogPresent(SDL_Window* window) {
  uint64_t now = NowNs();
  const char* log = getenv("ZYM_BENCH_PRESENT_LOG");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (log && surface) {
    FILE* f = fopen(log, "a");
    if (f) {
      fprintf(f, "%llu %016llx\n", (unsigned long long)now,
              (unsigned long long)HashSurface(surface));
      fclose(f);
    }
  }
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  if (!real) real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  int result = real(window);
  LogPresent(window);
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real)
    real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT,
                                                             "SDL_UpdateWindowSurfaceRects");
  int result = real(window, rects, count);
  LogPresent(window);
  return result;
}
