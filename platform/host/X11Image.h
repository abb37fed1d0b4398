// The window's pixels on the X11 path: a shared-memory segment the server
// reads from (MIT-SHM), or where the server cannot share memory (a remote
// display) plain memory sent in requests. Sized to the window; made again
// when the window's size changes.
#pragma once

#include "platform/host/HostXcb.h"

#include <cstdint>
#include <vector>

namespace machine::host {

class X11Image {
 public:
  // `shm`: whether the server offers the extension at all.
  X11Image(xcb_connection_t* c, bool shm, std::uint8_t depth);
  ~X11Image();
  X11Image(const X11Image&) = delete;
  X11Image& operator=(const X11Image&) = delete;

  // The pixels for a window `width` x `height` (32 bits each, rows of
  // width * 4 bytes); null when no memory could be had.
  std::uint32_t* PixelsFor(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Puts window rows y..y+h-1 on `window` and waits until the server has
  // read them, so that the next frame may be drawn over them.
  void Put(xcb_window_t window, xcb_gcontext_t gc, int y, int h);

 private:
  void Release();
  bool AttachShared(std::size_t bytes);

  xcb_connection_t* c_;
  bool shm_;
  std::uint8_t depth_;
  int width_ = 0;
  int height_ = 0;
  xcb_shm_seg_t segment_ = 0;
  std::uint32_t* shared_ = nullptr;
  std::vector<std::uint32_t> plain_;
};

}  // namespace machine::host
