// The launch counts and dates a menu gathers as it runs, kept apart from
// the menu an import brings.
#pragma once

#include "menutext/MenuImage.h"

namespace zym::menutext {

// Each program of `imported` that `current` (the drive's menu) also has
// at the same group and slot takes the current one's launch date and
// count; the remembered group stays when `imported` has none.
void KeepLaunchStats(const MenuImage& current, MenuImage* imported);

}  // namespace zym::menutext
