#include "groups/GroupList.h"

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "toolkit/Draw.h"
#include "toolkit/MainFrame.h"

namespace zym {
namespace {
constexpr int kGroupNameColumn = 7;
}

void DrawGroupList(SessionState& s) {
  for (int n = 2; n <= kListRows; ++n) {
    machine::VideoSetTextColour(kAttrBlue, -1);
    std::string& record = SlotEntry(s.RowRecord, n);
    std::string& name = SlotEntry(s.RowName, n);
    std::int16_t& inUse = SlotEntry(s.RowInUse, n);
    record = ReadRecordText(s.GroupDirectory, n);
    name = FieldText(record, kNameField);
    inUse = static_cast<std::int16_t>(InUseNumber(record));
    DrawLed(kGroupSlotX, SlotY(n), inUse == 1 ? kLampGreen : kLampRed);
    // Slot 1's lamp does not depend on its record.
    DrawLed(kGroupSlotX, SlotY(1), s.CurrentGroup == 1 ? kLampYellow : kLampGreen);
    if (n == s.CurrentGroup) DrawLed(kGroupSlotX, SlotY(n), kLampYellow);
    PutText(kAttrBlue, SlotRow(n), kGroupNameColumn, name);
  }
}

Next SelectGroup(SessionState& s, int row) {
  // From the file at the moment of the click: the row tables may hold the
  // program list by now.
  std::string record = ReadRecordText(s.GroupDirectory, row);
  if (InUseNumber(record) == 0) return Next::MainLoop;
  if (row == s.CurrentGroup) return Next::MainLoop;
  s.CurrentGroup = static_cast<std::int16_t>(row);
  CallMouseDriver(s, kMouseHideCursor);
  return Next::RedrawLists;
}

}  // namespace zym
