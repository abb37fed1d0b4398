// How a maintenance operation ends: refused at once with the menu left as
// it is, or run to its end, after which the menu is drawn again.
#pragma once

namespace zym {

enum class OperationEnd { Refused, Ran };

}  // namespace zym
