#include "platform/host/LostDisplay.h"

#include <X11/Xlib.h>

namespace machine::host {
namespace {

void (*g_end)(const char* display) = nullptr;

int OnBrokenConnection(Display* display) {
  g_end(DisplayString(display));
  return 0;  // not reached
}

}  // namespace

void EndSessionOnLostDisplay(void (*end)(const char* display)) {
  g_end = end;
  XSetIOErrorHandler(OnBrokenConnection);
}

}  // namespace machine::host
