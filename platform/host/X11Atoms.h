// The atoms the X11 window speaks in (ICCCM's and the desktop's), interned
// in one batch: one round trip for all of them.
#pragma once

#include "platform/host/HostXcb.h"

#include <array>

namespace machine::host {

enum class X11Atom {
  WmProtocols,
  WmDeleteWindow,
  WmState,
  NetWmName,
  Utf8String,
  NetWmIcon,
  NetWmPid,
  NetWmState,
  NetWmStateFullScreen,
  NetWmStateMaximisedVert,
  NetWmStateMaximisedHorz,
  NetSupportingWmCheck,
  NetWorkArea,
  NetFrameExtents,
  NetActiveWindow,
  Count
};

using X11Atoms = std::array<xcb_atom_t, static_cast<std::size_t>(X11Atom::Count)>;

// The requests of the batch, sent; X11AtomsReceived reads their answers.
using X11AtomRequests =
    std::array<xcb_intern_atom_cookie_t, static_cast<std::size_t>(X11Atom::Count)>;
X11AtomRequests X11AtomsAsked(xcb_connection_t* c);
// XCB_ATOM_NONE for any the server did not answer.
X11Atoms X11AtomsReceived(xcb_connection_t* c, const X11AtomRequests& asked);

inline xcb_atom_t AtomOf(const X11Atoms& atoms, X11Atom atom) {
  return atoms[static_cast<std::size_t>(atom)];
}

}  // namespace machine::host
