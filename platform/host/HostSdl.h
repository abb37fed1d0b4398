// SDL2, loaded when its window or its sound starts rather than at every start: a text
// command (--list, --version, ...) maps no display or sound library. The
// host back end includes this header in place of <SDL.h>; each call of a
// function below goes through the table that DisplayLibraries.h loads. A
// call of one not listed does not link: list it here.
#pragma once

#include <SDL.h>

// Every SDL2 function the host back end calls.
#define ZYM_SDL_FUNCTIONS(F)            \
  F(SDL_ClearQueuedAudio)               \
  F(SDL_CreateRGBSurfaceWithFormatFrom) \
  F(SDL_CreateWindow)                   \
  F(SDL_Delay)                          \
  F(SDL_FillRect)                       \
  F(SDL_FreeSurface)                    \
  F(SDL_GetCurrentVideoDriver)          \
  F(SDL_GetDisplayBounds)               \
  F(SDL_GetDisplayUsableBounds)         \
  F(SDL_GetError)                       \
  F(SDL_GetGlobalMouseState)            \
  F(SDL_GetModState)                    \
  F(SDL_GetMouseState)                  \
  F(SDL_GetTicks)                       \
  F(SDL_GetWindowBordersSize)           \
  F(SDL_GetWindowDisplayIndex)          \
  F(SDL_GetWindowFlags)                 \
  F(SDL_GetWindowFromID)                \
  F(SDL_GetWindowID)                    \
  F(SDL_GetWindowPosition)              \
  F(SDL_GetWindowSize)                  \
  F(SDL_GetWindowSurface)               \
  F(SDL_HideWindow)                     \
  F(SDL_Init)                           \
  F(SDL_InitSubSystem)                  \
  F(SDL_LockSurface)                    \
  F(SDL_MapRGB)                         \
  F(SDL_MaximizeWindow)                 \
  F(SDL_OpenAudioDevice)                \
  F(SDL_PauseAudioDevice)               \
  F(SDL_PollEvent)                      \
  F(SDL_QueueAudio)                     \
  F(SDL_RaiseWindow)                    \
  F(SDL_SetHint)                        \
  F(SDL_SetWindowFullscreen)            \
  F(SDL_SetWindowIcon)                  \
  F(SDL_SetWindowMinimumSize)           \
  F(SDL_SetWindowPosition)              \
  F(SDL_SetWindowSize)                  \
  F(SDL_ShowCursor)                     \
  F(SDL_ShowWindow)                     \
  F(SDL_UnlockSurface)                  \
  F(SDL_UpdateWindowSurfaceRects)       \
  F(SDL_WaitEventTimeout)               \
  F(SDL_WasInit)

namespace machine::host {

// A table of function pointers, one field per name in ZYM_SDL_FUNCTIONS, so the list alone decides
// what the table holds. It has to stand above the defines below: once those are in force, the
// names in the list would expand into calls of Sdl().
struct SdlFunctions {
// The type is taken from SDL's own declaration, so a field cannot differ from the function in
// arguments or calling convention.
#define ZYM_SDL_FIELD(name) decltype(&::name) name;  // NOLINT(bugprone-macro-parentheses): a name
  ZYM_SDL_FUNCTIONS(ZYM_SDL_FIELD)
#undef ZYM_SDL_FIELD
};

// The loaded functions: only after LoadSdlLibraries said true.
const SdlFunctions& Sdl();

}  // namespace machine::host

// The loader (DisplayLibraries.cpp) names the functions themselves.
#ifndef ZYM_DISPLAY_LIBRARIES_LOADER
// NOLINTBEGIN(readability-identifier-naming): each call under its own name
#define SDL_ClearQueuedAudio (::machine::host::Sdl().SDL_ClearQueuedAudio)
// The name appears again in its own replacement, which is sound because the preprocessor does not
// expand a macro inside itself; the inner name stays the field of the table.
#define SDL_CreateRGBSurfaceWithFormatFrom \
  (::machine::host::Sdl().SDL_CreateRGBSurfaceWithFormatFrom)
// A new function needs a define here as well as its entry in the list. With the entry alone, the
// table has the field but calls still name SDL's symbol directly.
#define SDL_CreateWindow (::machine::host::Sdl().SDL_CreateWindow)
// The macros take no arguments, so the caller's own follow the closing bracket: SDL_Delay(10)
// becomes (::machine::host::Sdl().SDL_Delay)(10). The name without a call also works, as a
// function pointer.
#define SDL_Delay (::machine::host::Sdl().SDL_Delay)
#define SDL_FillRect (::machine::host::Sdl().SDL_FillRect)
// A surface made by SDL_CreateRGBSurfaceWithFormatFrom borrows its pixels: this call does not free
// them, and they must outlive the surface.
#define SDL_FreeSurface (::machine::host::Sdl().SDL_FreeSurface)
#define SDL_GetCurrentVideoDriver (::machine::host::Sdl().SDL_GetCurrentVideoDriver)
#define SDL_GetDisplayBounds (::machine::host::Sdl().SDL_GetDisplayBounds)
#define SDL_GetDisplayUsableBounds (::machine::host::Sdl().SDL_GetDisplayUsableBounds)
// Comes from the same table as the rest, so it cannot explain why loading SDL itself failed.
#define SDL_GetError (::machine::host::Sdl().SDL_GetError)
#define SDL_GetGlobalMouseState (::machine::host::Sdl().SDL_GetGlobalMouseState)
// Its result uses the same KMOD_ bits that DosKeyForKeyDown and IsFullScreenToggle test.
#define SDL_GetModState (::machine::host::Sdl().SDL_GetModState)
#define SDL_GetMouseState (::machine::host::Sdl().SDL_GetMouseState)
// Counts milliseconds in 32 bits and wraps after about 49 days; compare times by unsigned
// subtraction.
#define SDL_GetTicks (::machine::host::Sdl().SDL_GetTicks)
#define SDL_GetWindowBordersSize (::machine::host::Sdl().SDL_GetWindowBordersSize)
#define SDL_GetWindowDisplayIndex (::machine::host::Sdl().SDL_GetWindowDisplayIndex)
#define SDL_GetWindowFlags (::machine::host::Sdl().SDL_GetWindowFlags)
#define SDL_GetWindowFromID (::machine::host::Sdl().SDL_GetWindowFromID)
#define SDL_GetWindowID (::machine::host::Sdl().SDL_GetWindowID)
#define SDL_GetWindowPosition (::machine::host::Sdl().SDL_GetWindowPosition)
#define SDL_GetWindowSize (::machine::host::Sdl().SDL_GetWindowSize)
// The surface belongs to the window and must not be freed by the caller. A change of the window's
// size makes it invalid, so it has to be fetched again before drawing.
#define SDL_GetWindowSurface (::machine::host::Sdl().SDL_GetWindowSurface)
#define SDL_HideWindow (::machine::host::Sdl().SDL_HideWindow)
#define SDL_Init (::machine::host::Sdl().SDL_Init)
#define SDL_InitSubSystem (::machine::host::Sdl().SDL_InitSubSystem)
#define SDL_LockSurface (::machine::host::Sdl().SDL_LockSurface)
// The value depends on the pixel format it was made for, so colours must be mapped again when the
// surface's format changes.
#define SDL_MapRGB (::machine::host::Sdl().SDL_MapRGB)
#define SDL_MaximizeWindow (::machine::host::Sdl().SDL_MaximizeWindow)
// Returns 0 on failure, and an opened device starts paused: nothing sounds until
// SDL_PauseAudioDevice is called with 0.
#define SDL_OpenAudioDevice (::machine::host::Sdl().SDL_OpenAudioDevice)
#define SDL_PauseAudioDevice (::machine::host::Sdl().SDL_PauseAudioDevice)
#define SDL_PollEvent (::machine::host::Sdl().SDL_PollEvent)
// Works only on a device opened without a callback.
#define SDL_QueueAudio (::machine::host::Sdl().SDL_QueueAudio)
#define SDL_RaiseWindow (::machine::host::Sdl().SDL_RaiseWindow)
#define SDL_SetHint (::machine::host::Sdl().SDL_SetHint)
#define SDL_SetWindowFullscreen (::machine::host::Sdl().SDL_SetWindowFullscreen)
#define SDL_SetWindowIcon (::machine::host::Sdl().SDL_SetWindowIcon)
#define SDL_SetWindowMinimumSize (::machine::host::Sdl().SDL_SetWindowMinimumSize)
#define SDL_SetWindowPosition (::machine::host::Sdl().SDL_SetWindowPosition)
#define SDL_SetWindowSize (::machine::host::Sdl().SDL_SetWindowSize)
#define SDL_ShowCursor (::machine::host::Sdl().SDL_ShowCursor)
#define SDL_ShowWindow (::machine::host::Sdl().SDL_ShowWindow)
#define SDL_UnlockSurface (::machine::host::Sdl().SDL_UnlockSurface)
// Shows just the rectangles it is given, so what was drawn outside them may not appear until a
// later update.
#define SDL_UpdateWindowSurfaceRects (::machine::host::Sdl().SDL_UpdateWindowSurfaceRects)
#define SDL_WaitEventTimeout (::machine::host::Sdl().SDL_WaitEventTimeout)
// Goes through the table too, so even asking whether SDL was started needs the library loaded
// first.
#define SDL_WasInit (::machine::host::Sdl().SDL_WasInit)
// NOLINTEND(readability-identifier-naming)
#endif
