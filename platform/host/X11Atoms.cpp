/*
 * Turns the table of atom names into the server's numbers in two passes: the first sends the
 * requests, the second collects the replies by the same index.
 */
#include "platform/host/X11Atoms.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace machine::host {
namespace {

// In X11Atom's order.
constexpr const char* kAtomNames[] = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "WM_STATE",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_WM_ICON",
    "_NET_WM_PID",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WORKAREA",
    "_NET_FRAME_EXTENTS",
    "_NET_ACTIVE_WINDOW",
};
// Checks the count only: names out of the enum's order would still compile and give the wrong
// atoms.
static_assert(sizeof kAtomNames / sizeof kAtomNames[0] == static_cast<std::size_t>(X11Atom::Count));

}  // namespace

X11AtomRequests X11AtomsAsked(xcb_connection_t* c) {
  X11AtomRequests asked{};
  for (std::size_t i = 0; i < asked.size(); ++i)
    asked[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])),
                               kAtomNames[i]);
  return asked;
}

X11Atoms X11AtomsReceived(xcb_connection_t* c, const X11AtomRequests& asked) {
  X11Atoms atoms{};
  for (std::size_t i = 0; i < asked.size(); ++i) {
    // Waits for this reply if it is not in yet; an error leaves it null, which gives XCB_ATOM_NONE
    // and is fine for free.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, asked[i], nullptr);
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
  }
  return atoms;
}

}  // namespace machine::host
