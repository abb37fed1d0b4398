// The window's input in the menu's terms, for either window system.
#include "platform/host/WindowInput.h"

#include "platform/common/MouseDriver.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"
#include "platform/host/HostWindow.h"
#include "platform/host/WindowSystem.h"

namespace machine::host {
namespace {

void MoveMouse(int windowX, int windowY) {
  int x = 0, y = 0;
  WindowToScreen(windowX, windowY, &x, &y);
  MouseMoveTo(&State().mouse, x, y);
}

// A button's event carries the place of the pointer's last motion; after
// a change of the window's size, scale or place that is another screen
// pixel until the pointer moves again, so its place is read afresh then
// and the clicks keep it.
bool g_pointerReadAfresh = false;

void ReadPointerAfresh() {
  WindowSystem* system = CurrentWindowSystem();
  if (!system) return;
  int x = 0, y = 0;
  system->PointerInWindow(&x, &y);
  MoveMouse(x, y);
  g_pointerReadAfresh = true;
}

void MoveMouseForButton(int windowX, int windowY) {
  if (!g_pointerReadAfresh) MoveMouse(windowX, windowY);
}

}  // namespace

void PointerMoved(int windowX, int windowY) {
  NoteInput();
  g_pointerReadAfresh = false;
  MoveMouse(windowX, windowY);
}

void ButtonPressed(int driverButton, int windowX, int windowY) {
  NoteInput();
  MoveMouseForButton(windowX, windowY);
  MousePress(&State().mouse, driverButton);
  State().mousePressedAt_ms = MonotonicMilliseconds();
}

void ButtonReleased(int driverButton, int windowX, int windowY) {
  NoteInput();
  MoveMouseForButton(windowX, windowY);
  MouseRelease(&State().mouse, driverButton);
}

bool ButtonHeld(int driverButton) { return (State().mouse.buttons & driverButton) != 0; }

void KeyPressed(const std::vector<std::string>& keys) {
  NoteInput();
  for (const std::string& key : keys) PushKey(key);
}

void FullScreenKeyPressed(bool repeat) {
  NoteInput();
  if (!repeat) ToggleFullScreen();
}

void CloseClicked() {
  NoteInput();
  CloseRequestArrived(&State().close);
}

void WindowExposed() { InvalidateWindow(); }

void WindowResizedOrShown() {
  InvalidateWindow();
  NoteInput();
  ReadPointerAfresh();
}

void WindowMoved() {
  NoteInput();
  ReadPointerAfresh();
}

}  // namespace machine::host
