// The X11 window and its frame: made, shown, hidden, in full screen or
// maximised as the window manager (or, without one, the window itself)
// has it, and its pixels put on the screen.
#include "platform/host/X11Window.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/MouseDriver.h"
#include "platform/host/HostPrefault.h"
#include "platform/host/LostDisplay.h"
#include "platform/host/WindowIcon.h"
#include "platform/host/WindowInput.h"

namespace machine::host {
namespace {

const char kWindowTitle[] = "ZYM Menu";
// WM_CLASS: the instance's name and the class's, each ended by a NUL.
const char kWindowClass[] = "zymmenu\0ZYM Menu";

// A window manager sets the extents soon after it takes the window on.
constexpr int kFrameExtentsTries = 20;
constexpr long kFrameExtentsTry_ns = 5'000'000;

// How long a change of full screen waits for the window manager to move
// the window, and in what steps.
constexpr int kFullScreenWait_ms = 100;
constexpr int kFullScreenWaitStep_ms = 5;

// _NET_WM_STATE's actions, and the source that says an application asks.
constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kFromApplication = 1;

// ICCCM's WM_NORMAL_HINTS: the flags of a place the program chose and a
// smallest size, and the hints' length in 32-bit words.
constexpr std::uint32_t kProgramPosition = 1u << 2;
constexpr std::uint32_t kMinimumSize = 1u << 4;
constexpr std::size_t kSizeHintsWords = 18;
// WM_HINTS: input wanted, and the normal (not iconic) state.
constexpr std::uint32_t kInputHint = 1u << 0;
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::uint32_t kNormalState = 1;
constexpr std::size_t kWmHintsWords = 9;

void Nap(long nanoseconds) {
  const timespec pause = {0, nanoseconds};
  nanosleep(&pause, nullptr);
}

}  // namespace

// Asked once before the window shows (its first size and place), and
// afresh after (a panel may have come or gone).
bool X11WindowSystem::UsableArea(WindowRect* area) {
  if (mapped_ || !workAreaKnown_) {
    workArea_ = Screen();
    std::vector<std::uint32_t> v = CardinalProperty(screen_->root, Atom(X11Atom::NetWorkArea), 4);
    if (v.size() == 4 && v[2] > 0 && v[3] > 0)
      workArea_ = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                   static_cast<int>(v[3])};
    workAreaKnown_ = true;
  }
  *area = workArea_;
  return true;
}

bool X11WindowSystem::ScreenArea(WindowRect* area) {
  *area = Screen();
  return true;
}

bool X11WindowSystem::Maximised() {
  std::vector<std::uint32_t> states =
      CardinalProperty(window_, Atom(X11Atom::NetWmState), 32, XCB_ATOM_ATOM);
  auto has = [&](X11Atom a) {
    return std::find(states.begin(), states.end(), Atom(a)) != states.end();
  };
  return has(X11Atom::NetWmStateMaximisedVert) && has(X11Atom::NetWmStateMaximisedHorz);
}

void X11WindowSystem::MaximiseAgain() {
  AskState(kStateAdd, X11Atom::NetWmStateMaximisedVert, X11Atom::NetWmStateMaximisedHorz);
}

bool X11WindowSystem::WindowManagerCanFullScreen() {
  xcb_atom_t check = Atom(X11Atom::NetSupportingWmCheck);
  std::vector<std::uint32_t> named = CardinalProperty(screen_->root, check, 1, XCB_ATOM_WINDOW);
  if (named.size() != 1 || named[0] == XCB_WINDOW_NONE) return false;
  // A window manager that has quit leaves the root's word behind, naming
  // a window that is gone: its own word is then not there.
  std::vector<std::uint32_t> self = CardinalProperty(named[0], check, 1, XCB_ATOM_WINDOW);
  return self.size() == 1 && self[0] == named[0];
}

void X11WindowSystem::SetFullScreen(bool on) {
  if (mapped_) {
    // The pointer keeps its place inside the window across the change,
    // as SDL's window keeps it: put back once the window manager has
    // moved the window.
    int x = 0, y = 0;
    const bool inside = PointerInside(&x, &y);
    const unsigned configures = configures_;
    AskState(on ? kStateAdd : kStateRemove, X11Atom::NetWmStateFullScreen, X11Atom::Count);
    for (int waited_ms = 0; configures_ == configures && waited_ms < kFullScreenWait_ms;
         waited_ms += kFullScreenWaitStep_ms)
      WaitForEvents(kFullScreenWaitStep_ms);
    if (inside) {
      xcb_warp_pointer(c_, XCB_WINDOW_NONE, window_, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                       static_cast<std::int16_t>(y));
      xcb_flush(c_);
    }
    return;
  }
  // A window not yet shown says it in its own property, read when the
  // window manager takes it on.
  xcb_atom_t full = Atom(X11Atom::NetWmStateFullScreen);
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, Atom(X11Atom::NetWmState), XCB_ATOM_ATOM,
                      32, on ? 1 : 0, &full);
}

bool X11WindowSystem::Frame(int* top, int* left, int* bottom, int* right) {
  if (!WindowManagerCanFullScreen()) return false;
  for (int i = 0; i < kFrameExtentsTries; ++i) {
    std::vector<std::uint32_t> v = CardinalProperty(window_, Atom(X11Atom::NetFrameExtents), 4);
    if (v.size() == 4) {
      *left = frameLeft_ = static_cast<int>(v[0]);
      *right = static_cast<int>(v[1]);
      *top = frameTop_ = static_cast<int>(v[2]);
      *bottom = static_cast<int>(v[3]);
      return *top + *left + *bottom + *right > 0;
    }
    Nap(kFrameExtentsTry_ns);
  }
  return false;
}

WindowRect X11WindowSystem::Placement() {
  WindowRect r{0, 0, width_, height_};
  xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
      c_, xcb_translate_coordinates(c_, window_, screen_->root, 0, 0), nullptr);
  if (at) {
    r.x = at->dst_x;
    r.y = at->dst_y;
  }
  std::free(at);
  return r;
}

// The window manager places the frame where the window is asked to be:
// the inside goes where it is asked for once the frame is taken off.
void X11WindowSystem::MoveTo(int x, int y) {
  const bool framed = WindowManagerCanFullScreen();
  const std::uint32_t at[] = {static_cast<std::uint32_t>(x - (framed ? frameLeft_ : 0)),
                              static_cast<std::uint32_t>(y - (framed ? frameTop_ : 0))};
  xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
  xcb_flush(c_);
}

void X11WindowSystem::Resize(int width, int height) {
  const std::uint32_t size[] = {static_cast<std::uint32_t>(width),
                                static_cast<std::uint32_t>(height)};
  xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  xcb_flush(c_);
  width_ = width;
  height_ = height;
}

void X11WindowSystem::Size(int* width, int* height) {
  *width = width_;
  *height = height_;
}

bool X11WindowSystem::Pixels(WindowPixels* pixels) {
  // Nothing reaches a window before its first exposure: it is drawn
  // whole then.
  if (!window_ || !exposed_) return false;
  std::uint32_t* memory = image_->PixelsFor(width_, height_);
  if (!memory) return false;
  *pixels = {reinterpret_cast<std::uint8_t*>(memory), width_, height_, width_ * 4, 4};
  return true;
}

void X11WindowSystem::Present(const WindowRect* rows, int count) {
  if (!exposed_ || image_->Width() != width_ || image_->Height() != height_) return;
  if (count == 0) image_->Put(window_, gc_, 0, height_);
  for (int i = 0; i < count; ++i) image_->Put(window_, gc_, rows[i].y, rows[i].h);
  EndIfLost();
}

// Where the pointer is in the window, and whether it is inside it.
bool X11WindowSystem::PointerInside(int* x, int* y) {
  xcb_query_pointer_reply_t* p =
      xcb_query_pointer_reply(c_, xcb_query_pointer(c_, window_), nullptr);
  bool inside = p && p->same_screen && p->win_x >= 0 && p->win_y >= 0 && p->win_x < width_ &&
                p->win_y < height_;
  if (p) {
    *x = p->win_x;
    *y = p->win_y;
  }
  std::free(p);
  return inside;
}

void X11WindowSystem::PointerInWindow(int* x, int* y) {
  xcb_query_pointer_reply_t* p =
      xcb_query_pointer_reply(c_, xcb_query_pointer(c_, window_), nullptr);
  if (p) {
    *x = p->win_x;
    *y = p->win_y;
  }
  std::free(p);
}

void X11WindowSystem::ReleaseButtonsLetGo() {
  if (!ButtonHeld(kLeftButton) && !ButtonHeld(kRightButton)) return;
  xcb_query_pointer_reply_t* p =
      xcb_query_pointer_reply(c_, xcb_query_pointer(c_, window_), nullptr);
  if (!p) return;
  const int x = p->win_x, y = p->win_y;
  const std::uint16_t mask = p->mask;
  std::free(p);
  if (ButtonHeld(kLeftButton) && !(mask & XCB_BUTTON_MASK_1)) ButtonReleased(kLeftButton, x, y);
  if (ButtonHeld(kRightButton) && !(mask & XCB_BUTTON_MASK_3)) ButtonReleased(kRightButton, x, y);
}

WindowRect X11WindowSystem::Screen() const {
  return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
}

// Up to `words` 32-bit values of `property` of `window`, of `type`;
// empty when it is not there (or the window is gone).
std::vector<std::uint32_t> X11WindowSystem::CardinalProperty(xcb_window_t window,
                                                             xcb_atom_t property,
                                                             std::uint32_t words, xcb_atom_t type) {
  std::vector<std::uint32_t> values;
  if (property == XCB_ATOM_NONE || window == XCB_WINDOW_NONE) return values;
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c_, xcb_get_property(c_, 0, window, property, type, 0, words), nullptr);
  if (r && r->type == type && r->format == 32) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    values.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return values;
}

// _NET_WM_STATE's change of one or two states, asked of the window
// manager (X11Atom::Count: no second).
void X11WindowSystem::AskState(std::uint32_t action, X11Atom first, X11Atom second) {
  TellWindowManager(
      X11Atom::NetWmState,
      {action, Atom(first), second == X11Atom::Count ? 0 : Atom(second), kFromApplication});
}

void X11WindowSystem::TellWindowManager(X11Atom type, const std::array<std::uint32_t, 4>& data) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = window_;
  m.type = Atom(type);
  std::copy(data.begin(), data.end(), m.data.data32);
  SendToRoot(&m);
}

void X11WindowSystem::SendToRoot(const void* event) {
  xcb_send_event(c_, 0, screen_->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 static_cast<const char*>(event));
  xcb_flush(c_);
}

void X11WindowSystem::EndIfLost() {
  if (xcb_connection_has_error(c_)) EndSessionForLostX11Display(display_.c_str());
}
void X11WindowSystem::SetProperties(int x, int y, int minWidth, int minHeight) {
  auto set = [&](xcb_atom_t property, xcb_atom_t type, std::uint8_t format, std::size_t count,
                 const void* data) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, property, type, format,
                        static_cast<std::uint32_t>(count), data);
  };
  set(XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, std::strlen(kWindowTitle), kWindowTitle);
  set(Atom(X11Atom::NetWmName), Atom(X11Atom::Utf8String), 8, std::strlen(kWindowTitle),
      kWindowTitle);
  set(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kWindowClass, kWindowClass);
  const xcb_atom_t protocols[] = {Atom(X11Atom::WmDeleteWindow)};
  set(Atom(X11Atom::WmProtocols), XCB_ATOM_ATOM, 32, 1, protocols);
  const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
  set(Atom(X11Atom::NetWmPid), XCB_ATOM_CARDINAL, 32, 1, &pid);
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0)
    set(XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8, std::strlen(host), host);
  std::array<std::uint32_t, kSizeHintsWords> size{};
  size[0] = kProgramPosition | kMinimumSize;
  size[1] = static_cast<std::uint32_t>(x);
  size[2] = static_cast<std::uint32_t>(y);
  size[5] = static_cast<std::uint32_t>(minWidth);
  size[6] = static_cast<std::uint32_t>(minHeight);
  set(XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, size.size(), size.data());
  std::array<std::uint32_t, kWmHintsWords> hints{};
  hints[0] = kInputHint | kStateHint;
  hints[1] = 1;
  hints[2] = kNormalState;
  set(XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(), hints.data());
  std::vector<std::uint32_t> icon(2 + kWindowIconSize_px * kWindowIconSize_px);
  icon[0] = icon[1] = kWindowIconSize_px;
  std::copy(std::begin(kWindowIconArgb), std::end(kWindowIconArgb), icon.begin() + 2);
  set(Atom(X11Atom::NetWmIcon), XCB_ATOM_CARDINAL, 32, icon.size(), icon.data());
}

bool X11WindowSystem::CreateWindow(int width, int height, int minWidth, int minHeight) {
  WindowRect area;
  UsableArea(&area);
  const int x = area.x + std::max(0, (area.w - width) / 2);
  const int y = area.y + std::max(0, (area.h - height) / 2);
  // The menu draws its own pointer: the system's is an empty cursor.
  xcb_pixmap_t empty = xcb_generate_id(c_);
  xcb_create_pixmap(c_, 1, empty, screen_->root, 1, 1);
  xcb_gcontext_t clear = xcb_generate_id(c_);
  const std::uint32_t zero[] = {0};
  xcb_create_gc(c_, clear, empty, XCB_GC_FOREGROUND, zero);
  const xcb_rectangle_t all{0, 0, 1, 1};
  xcb_poly_fill_rectangle(c_, empty, clear, 1, &all);
  xcb_free_gc(c_, clear);
  xcb_cursor_t hidden = xcb_generate_id(c_);
  xcb_create_cursor(c_, hidden, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
  xcb_free_pixmap(c_, empty);

  window_ = xcb_generate_id(c_);
  const std::uint32_t values[] = {screen_->black_pixel,
                                  XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                      XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                      XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_FOCUS_CHANGE,
                                  hidden};
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen_->root, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen_->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_CURSOR,
                    values);
  SetProperties(x, y, minWidth, minHeight);
  gc_ = xcb_generate_id(c_);
  xcb_create_gc(c_, gc_, window_, 0, nullptr);
  xcb_flush(c_);
  width_ = width;
  height_ = height;
  // The image for the first frame, its pages found while the launcher
  // starts up rather than as the frame is drawn.
  if (std::uint32_t* pixels = image_->PixelsFor(width, height))
    PrefaultInBackground(pixels, static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * sizeof(std::uint32_t));
  x_ = x;
  y_ = y;
  if (xcb_connection_has_error(c_)) {
    std::fprintf(stderr,
                 "zymmenu: cannot open the menu's window: the X server closed the "
                 "connection\n");
    window_ = XCB_WINDOW_NONE;
    return false;
  }
  return true;
}

void X11WindowSystem::Show() {
  xcb_map_window(c_, window_);
  xcb_flush(c_);
  mapped_ = true;
}

void X11WindowSystem::Raise() {
  const std::uint32_t above[] = {XCB_STACK_MODE_ABOVE};
  xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_STACK_MODE, above);
  // Focus is a window manager's to give: asked for as a pager would
  // (without one, the message goes nowhere).
  TellWindowManager(X11Atom::NetActiveWindow, {kFromApplication, 0, 0, 0});
}

void X11WindowSystem::Hide() {
  xcb_unmap_window(c_, window_);
  // Withdrawn (ICCCM): the window manager lets the window go, and takes it
  // on afresh when it is shown again.
  xcb_unmap_notify_event_t u{};
  u.response_type = XCB_UNMAP_NOTIFY;
  u.event = screen_->root;
  u.window = window_;
  SendToRoot(&u);
  mapped_ = false;
  exposed_ = false;
}

}  // namespace machine::host
