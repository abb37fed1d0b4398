#include "toolkit/EntryPanel.h"

#include "toolkit/Draw.h"

namespace zym {

void DrawEntryPanel() {
  FillRect(0, 88, 639, 349, kAttrBlue);
  DrawRaisedPanel(200, 135, 400, 235);
  DrawSunkenPanel(210, 147, 390, 180);  // the message
  DrawSunkenPanel(210, 203, 390, 219);  // the entry box, text row 27
}

}  // namespace zym
