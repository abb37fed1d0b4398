/*
 * Gives the window one buffer of 32-bit pixels and sends rows of it to the server. PixelsFor makes
 * or reuses the buffer, trying shared memory first and plain memory when that fails; the caller
 * draws into it, and Put sends rows from whichever kind is in use. A pointer from PixelsFor lasts
 * until a call with another positive size, or the destructor.
 */
#include "platform/host/X11Image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>

namespace machine::host {

X11Image::X11Image(xcb_connection_t* c, bool shm, std::uint8_t depth)
    : c_(c), shm_(shm), depth_(depth) {}

X11Image::~X11Image() { Release(); }

void X11Image::Release() {
  if (shared_) {
    xcb_shm_detach(c_, segment_);
    shmdt(shared_);
    shared_ = nullptr;
  }
  plain_.clear();
  plain_.shrink_to_fit();
  width_ = height_ = 0;
}

// A segment the server has attached; removed at once, so that it goes
// with the process however that ends.
bool X11Image::AttachShared(std::size_t bytes) {
  int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return false;
  void* at = shmat(id, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return false;
  }
  segment_ = xcb_generate_id(c_);
  xcb_generic_error_t* error = xcb_request_check(
      c_, xcb_shm_attach_checked(c_, segment_, static_cast<std::uint32_t>(id), 0));
  // Removal waits until the check above has its answer, as the server must find the segment by its
  // id to attach; existing attachments keep the memory alive.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(at);
    return false;
  }
  shared_ = static_cast<std::uint32_t*>(at);
  return true;
}

std::uint32_t* X11Image::PixelsFor(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (width == width_ && height == height_) return shared_ ? shared_ : plain_.data();
  Release();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A server that shares no memory with us once shares none after.
  if (shm_ && !AttachShared(count * sizeof(std::uint32_t))) shm_ = false;
  if (!shared_) plain_.assign(count, 0);
  width_ = width;
  height_ = height;
  return shared_ ? shared_ : plain_.data();
}

void X11Image::Put(xcb_window_t window, xcb_gcontext_t gc, int y, int h) {
  y = std::max(0, y);
  // Cuts the span at the bottom: with a height of 480, y 470 and h 20 leave 10 rows.
  h = std::min(h, height_ - y);
  if (h <= 0) return;
  const auto width = static_cast<std::uint16_t>(width_);
  if (shared_) {
    xcb_shm_put_image(c_, window, gc, width, static_cast<std::uint16_t>(height_), 0,
                      static_cast<std::uint16_t>(y), width, static_cast<std::uint16_t>(h), 0,
                      static_cast<std::int16_t>(y), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_,
                      0);
  } else {
    // In bands that fit a request (the server's longest, in 4-byte units,
    // less the request's own header).
    const std::size_t rowUnits = static_cast<std::size_t>(width_);
    const std::size_t longest = xcb_get_maximum_request_length(c_);
    // At least one row; with a limit of 65535 units and a width of 1920, (65535 - 8) / 1920 gives
    // 34 rows a band.
    const int band = static_cast<int>(std::max<std::size_t>(1, (longest - 8) / rowUnits));
    for (int top = y; top < y + h; top += band) {
      const int rows = std::min(band, y + h - top);
      xcb_put_image(
          c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, static_cast<std::uint16_t>(rows), 0,
          static_cast<std::int16_t>(top), 0, depth_, static_cast<std::uint32_t>(rows * width_ * 4),
          reinterpret_cast<const std::uint8_t*>(&plain_[static_cast<std::size_t>(top) * rowUnits]));
    }
  }
  // The server handles a connection's requests in order, so this reply, otherwise unused, shows
  // that the image requests before it are done.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

}  // namespace machine::host
