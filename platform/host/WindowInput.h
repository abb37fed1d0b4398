// What a window system reports of its window, in the menu's terms: the
// implementations of WindowSystem.h call these from TakeEvents and
// WaitForEvents, and the rules of what follows (the mouse driver's place,
// the latch of a press, the poll rule's news) are kept here for both.
#pragma once

#include <string>
#include <vector>

namespace machine::host {

// Positions are in window pixels.
void PointerMoved(int windowX, int windowY);
// `driverButton` is the mouse driver's (kLeftButton, kRightButton).
void ButtonPressed(int driverButton, int windowX, int windowY);
void ButtonReleased(int driverButton, int windowX, int windowY);
// A key press, with the DOS key codes it gives (none for a bare modifier),
// or typed text's.
void KeyPressed(const std::vector<std::string>& keys);
// The key combination that toggles full screen; a repeat of it does not.
void FullScreenKeyPressed(bool repeat);
// The window's close button (or the desktop's close).
void CloseClicked();
// The window was exposed: drawn again whole.
void WindowExposed();
// The window's size changed, or it was shown: laid out and drawn again,
// and the pointer's place read afresh.
void WindowResizedOrShown();
// The window moved: the pointer's place read afresh.
void WindowMoved();
// Whether the driver holds `driverButton` down.
bool ButtonHeld(int driverButton);

}  // namespace machine::host
