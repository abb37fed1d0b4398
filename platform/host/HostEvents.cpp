// The window's input events and the polling rule of HostEvents.h: every
// poll pumps events and presents the screen, and an idling loop sleeps
// until input or the next second boundary.
#include "platform/host/HostEvents.h"

#include <poll.h>
#include <time.h>

#include "platform/host/HostSdl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/host/HostDesktop.h"
#include "platform/host/HostKeys.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"
#include "platform/host/LostDisplay.h"

namespace machine::host {
namespace {

// After input or a new answer the launcher has work to do (a click to
// act on, a screen to draw) and its polls answer at once for a while.
constexpr std::uint64_t kAwakePollsAfterChange = 32;
// Those polls come microseconds apart; asking the display for its events
// at most this often costs no one a noticeable moment and keeps an idle
// second's burst of polls from becoming a burst of socket reads.
constexpr double kPumpInterval_s = 0.001;
double g_pumpedAt_s = -1.0;

struct PollRecord {
  std::optional<std::string> answer;
};
std::array<PollRecord, static_cast<int>(PollKind::Count)> g_polls;
std::uint64_t g_pollSequence = 0;
std::uint64_t g_lastChangeAt = 0;  // poll sequence number of the last news

void MoveMouse(int windowX, int windowY) {
  int x = 0, y = 0;
  WindowToScreen(windowX, windowY, &x, &y);
  MouseMoveTo(&State().mouse, x, y);
}

// SDL gives a button event the place of the pointer's last motion; after
// a change of the window's size, scale or place that is another screen
// pixel until the pointer moves again, so its place is read afresh then
// and the clicks keep it.
bool g_pointerReadAfresh = false;

void ReadPointerAfresh() {
  SDL_Window* window = SDL_GetWindowFromID(WindowId());
  if (!window) return;
  int x = 0, y = 0;
  PointerInWindow(window, &x, &y);
  MoveMouse(x, y);
  g_pointerReadAfresh = true;
}

void MoveMouseForButton(const SDL_MouseButtonEvent& e) {
  if (!g_pointerReadAfresh) MoveMouse(e.x, e.y);
}

int DriverButton(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return kLeftButton;
  if (sdlButton == SDL_BUTTON_RIGHT) return kRightButton;
  return 0;
}

void HandleKeyDown(const SDL_KeyboardEvent& e) {
  if (IsFullScreenToggle(e.keysym.sym, e.keysym.mod)) {
    if (!e.repeat) ToggleFullScreen();
    return;
  }
  std::string key = DosKeyForKeyDown(e.keysym.sym, e.keysym.mod);
  if (!key.empty()) PushKey(key);
}

void HandleText(const SDL_TextInputEvent& e) {
  // Alt and Ctrl combinations were taken as key presses already.
  if (SDL_GetModState() & (KMOD_LALT | KMOD_CTRL)) return;
  for (const std::string& key : DosKeysForText(e.text)) PushKey(key);
}

void NoteInput() { g_lastChangeAt = g_pollSequence; }

bool VideoDriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, name) == 0;
}

// A close of the window since the last quit: SDL's quit after it is the
// same click.
bool g_closeBeforeQuit = false;

void HandleEvent(const SDL_Event& e) {
  HostState& s = State();
  switch (e.type) {
    // The close button comes as the window's close event; SDL_QUIT, which
    // follows it for the last window, is the same click and is not a
    // second request. On Wayland a quit by itself is the compositor gone.
    case SDL_QUIT:
      if (!g_closeBeforeQuit && VideoDriverIs("wayland")) EndSessionForLostWaylandDisplay();
      g_closeBeforeQuit = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        NoteInput();
        g_closeBeforeQuit = true;
        CloseRequestArrived(&s.close);
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN)
        InvalidateWindow();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
        NoteInput();
        ReadPointerAfresh();
      }
      break;
    case SDL_MOUSEMOTION:
      NoteInput();
      g_pointerReadAfresh = false;
      MoveMouse(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      NoteInput();
      MoveMouseForButton(e.button);
      MousePress(&s.mouse, DriverButton(e.button.button));
      s.mousePressedAt_ms = e.button.timestamp;
      break;
    case SDL_MOUSEBUTTONUP:
      NoteInput();
      MoveMouseForButton(e.button);
      MouseRelease(&s.mouse, DriverButton(e.button.button));
      break;
    case SDL_KEYDOWN:
      NoteInput();
      HandleKeyDown(e.key);
      break;
    case SDL_TEXTINPUT:
      NoteInput();
      HandleText(e.text);
      break;
    default:
      break;
  }
}

int MillisecondsToNextSecond() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return 1000 - static_cast<int>(now.tv_nsec / 1000000);
}

void WaitForInput(int timeout_ms) {
  PresentIfChanged(true);
  if (timeout_ms <= 0) return;
  if (State().mode == DisplayMode::Graphics) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeout_ms)) HandleEvent(e);
    return;
  }
  HideWindowIfPending();
  int fd = TerminalInputFd();
  struct pollfd p{fd, POLLIN, 0};
  poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, timeout_ms);
}

}  // namespace

double MonotonicSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void PumpEvents() {
  double now_s = MonotonicSeconds();
  if (SDL_WasInit(SDL_INIT_VIDEO) && now_s - g_pumpedAt_s >= kPumpInterval_s) {
    g_pumpedAt_s = now_s;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }
  PresentIfChanged(false);
}

std::string Poll(PollKind kind, std::string (*read)()) {
  PumpEvents();
  std::uint64_t sequence = ++g_pollSequence;
  PollRecord& record = g_polls[static_cast<std::size_t>(kind)];
  std::string answer = read();
  bool unchanged = record.answer && *record.answer == answer;
  if (unchanged && sequence - g_lastChangeAt > kAwakePollsAfterChange) {
    WaitForInput(MillisecondsToNextSecond());
    PumpEvents();
    answer = read();
    unchanged = *record.answer == answer;
  }
  if (!unchanged) g_lastChangeAt = sequence;
  record.answer = answer;
  return answer;
}

void NoteBusy() { NoteInput(); }

void ForgetPolls() {
  g_polls = {};
  g_lastChangeAt = g_pollSequence;
}

void SleepUntilInputOr(double seconds) {
  int timeout_ms = static_cast<int>(std::ceil(seconds * 1000.0));
  WaitForInput(std::min(timeout_ms, MillisecondsToNextSecond()));
  PumpEvents();
}

}  // namespace machine::host
