// PLACEHOLDER: replaced when this screen is built.
#include "maintenance/Maintenance.h"
#include "toolkit/MainFrame.h"
namespace zym {
Next RunMaintenance(SessionState& s) { ResetCommandLeds(s); return Next::RedrawWorkArea; }
}  // namespace zym
