#include "maintenance/SelectSlot.h"

#include <array>

#include "core/Mouse.h"
#include "files/MenuFiles.h"
#include "maintenance/MaintenanceDialogs.h"
#include "maintenance/MaintenanceLayout.h"
#include "toolkit/Clock.h"
#include "toolkit/Draw.h"

namespace zym {
namespace {

constexpr int kPromptRow = 15;
constexpr int kLeftNameColumn = 18;
constexpr int kRightNameColumn = 47;

// Click bands, bounds inclusive.
constexpr int kLeftClickLeft = 103, kLeftClickRight = 306;
constexpr int kRightClickLeft = 338, kRightClickRight = 534;
constexpr int kBandBottom = 273;
constexpr int kRightSlotsTop = 149, kRightSlotsBottom = 257;
constexpr int kRightSlotsBase = 148;
constexpr int kCancelTop = 261, kCancelBottom = 273;

constexpr int NameRow(int slot) { return slot <= kLeftColumnSlots ? 2 * slot + 18 : 2 * slot + 2; }

// Reads one slot's record, lights its lamp and prints its name.
int ShowSlot(const RecordFile& source, int slot) {
  std::string record = ReadRecordText(source, slot);
  int inUse = SlotInUseValue(record);
  DrawLed(SlotButtonX(slot), SlotButtonY(slot), inUse == 1 ? kLampGreen : kLampRed);
  PutText(kAttrBlue, NameRow(slot), slot <= kLeftColumnSlots ? kLeftNameColumn : kRightNameColumn,
          FieldText(record, kNameField));
  return inUse;
}

enum class Pick { Nothing, Slot, Cancel };

struct ClickAnswer {
  Pick pick = Pick::Nothing;
  int slot = 0;
};

bool Within(int v, int low, int high) { return low <= v && v <= high; }

ClickAnswer AnswerTo(const SlotVariantRow& row, int x, int y) {
  if (Within(x, kLeftClickLeft, kLeftClickRight) && Within(y, row.leftBandTop, kBandBottom))
    return {Pick::Slot, LeftSlotAt(row, y)};
  if (Within(x, kRightClickLeft, kRightClickRight)) {
    if (Within(y, kRightSlotsTop, kRightSlotsBottom))
      return {Pick::Slot, (y - kRightSlotsBase) / kRowPitch + kLeftColumnSlots + 1};
    if (Within(y, kCancelTop, kCancelBottom)) return {Pick::Cancel, 0};
  }
  return {};
}

}  // namespace

int SlotInUseValue(const std::string& record) {
  std::string flag = FieldText(record, kInUseField);
  if (flag.empty() || flag[0] < '0' || flag[0] > '9') return 0;
  return flag[0] - '0';
}

std::optional<int> SelectSlot(SessionState& s, SlotVariant variant, const RecordFile* groupFile) {
  const SlotVariantRow& row = RowOf(variant);
  const RecordFile& source =
      row.source == SlotSource::OpenGroupFile ? *groupFile : s.GroupDirectory;
  std::array<int, kListSlots + 1> inUse{};

  MouseCall(kMouseHideCursor);
  DrawSelectionScreen();
  PutText(kAttrBlack, kPromptRow, row.promptColumn, row.prompt);
  for (int slot = 1; slot <= kLeftColumnSlots; ++slot)
    SlotEntry(inUse, slot) = ShowSlot(source, slot);
  if (row.slot1LedRed) DrawLed(SlotButtonX(1), SlotButtonY(1), kLampRed);
  if (row.slot1Refused) SlotEntry(inUse, 1) = 0;
  for (int slot = kLeftColumnSlots + 1; slot <= kListSlots; ++slot)
    SlotEntry(inUse, slot) = ShowSlot(source, slot);
  MouseCall(kMouseShowCursor);

  // The press that opened this screen must not also pick a slot on it.
  ClickGate gate;
  for (;;) {
    KeepClockRunning(s.ClockText);
    MouseReading m = ReadMouse(s);
    if (!IsFreshClick(gate, m)) continue;
    ClickAnswer answer = AnswerTo(row, m.x, m.y);
    if (answer.pick == Pick::Cancel) return std::nullopt;
    if (answer.pick == Pick::Slot && answer.slot >= 1 && answer.slot <= kListSlots &&
        SlotEntry(inUse, answer.slot) != 0)
      return answer.slot;
  }
}

}  // namespace zym
