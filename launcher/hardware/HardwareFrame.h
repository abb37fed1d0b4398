// The fixed parts of the hardware report.
#pragma once

namespace zym {

// The command lamps, the cleared work area, the report panel and title,
// every strip with its labels, and the OK button (lamp red).
void DrawHardwareFrame();

}  // namespace zym
