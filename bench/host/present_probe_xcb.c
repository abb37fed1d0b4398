/* Preloaded into zymmenu by the bench beside present_probe.so, for the X11
 * window of its own: logs the monotonic time at which the server has each
 * presented frame (the answer of the round trip that follows the put) and a
 * hash of the frame's pixels, the clock's text row left out, as
 * present_probe.so logs SDL's. Follows the shared-memory segments from
 * their attaching to the server. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/shm.h>
#include <time.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

enum { kSegments = 8 };
static struct {
  int shmid;
  void* at;
  uint32_t segment;
} segments[kSegments];
static int segmentCount;
/* A put that waits for its round trip: the image it put, hashed once the
 * time is taken (the next frame is drawn only after the answer). */
static const uint32_t* pendingPixels;
static int pendingWidth, pendingHeight;

static uint64_t NowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

void* shmat(int shmid, const void* address, int flags) {
  static void* (*real)(int, const void*, int);
  if (!real) real = (void* (*)(int, const void*, int))dlsym(RTLD_NEXT, "shmat");
  void* at = real(shmid, address, flags);
  if (at != (void*)-1 && segmentCount < kSegments) {
    segments[segmentCount].shmid = shmid;
    segments[segmentCount++].at = at;
  }
  return at;
}

xcb_void_cookie_t xcb_shm_attach_checked(xcb_connection_t* c, xcb_shm_seg_t segment, uint32_t shmid,
                                         uint8_t readOnly) {
  static xcb_void_cookie_t (*real)(xcb_connection_t*, xcb_shm_seg_t, uint32_t, uint8_t);
  if (!real)
    real = (xcb_void_cookie_t(*)(xcb_connection_t*, xcb_shm_seg_t, uint32_t, uint8_t))dlsym(
        RTLD_NEXT, "xcb_shm_attach_checked");
  for (int i = 0; i < segmentCount; ++i)
    if (segments[i].shmid == (int)shmid) segments[i].segment = segment;
  return real(c, segment, shmid, readOnly);
}

static uint64_t Hash(const uint32_t* pixels, int width, int height) {
  int scale = width / 640 > 0 ? width / 640 : 1;
  uint64_t h = 1469598103934665603u;
  for (int y = 0; y < height; ++y) {
    if (y >= 8 * scale && y < 16 * scale) continue; /* the clock's row */
    const uint8_t* row = (const uint8_t*)(pixels + (size_t)y * (size_t)width);
    for (int x = 0; x < width * 4; ++x) {
      h ^= row[x];
      h *= 1099511628211u;
    }
  }
  return h;
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, xcb_shm_seg_t segment, uint32_t offset) {
  static xcb_void_cookie_t (*real)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t,
                                   uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, int16_t,
                                   int16_t, uint8_t, uint8_t, uint8_t, xcb_shm_seg_t, uint32_t);
  if (!real) real = dlsym(RTLD_NEXT, "xcb_shm_put_image");
  for (int i = 0; i < segmentCount; ++i)
    if (segments[i].segment == segment) {
      pendingPixels = segments[i].at;
      pendingWidth = totalWidth;
      pendingHeight = totalHeight;
    }
  return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
              depth, format, sendEvent, segment, offset);
}

xcb_get_input_focus_reply_t* xcb_get_input_focus_reply(xcb_connection_t* c,
                                                       xcb_get_input_focus_cookie_t cookie,
                                                       xcb_generic_error_t** error) {
  static xcb_get_input_focus_reply_t* (*real)(xcb_connection_t*, xcb_get_input_focus_cookie_t,
                                              xcb_generic_error_t**);
  if (!real) real = dlsym(RTLD_NEXT, "xcb_get_input_focus_reply");
  xcb_get_input_focus_reply_t* reply = real(c, cookie, error);
  const char* log = getenv("ZYM_BENCH_PRESENT_LOG");
  if (pendingPixels && log) {
    uint64_t now = NowNs();
    uint64_t hash = Hash(pendingPixels, pendingWidth, pendingHeight);
    FILE* f = fopen(log, "a");
    if (f) {
      fprintf(f, "%llu %016llx\n", (unsigned long long)now, (unsigned long long)hash);
      fclose(f);
    }
  }
  pendingPixels = NULL;
  return reply;
}
