// The seven ways the list screen is used: where its rows come from, its
// prompt, and how the left column answers clicks.
#pragma once

namespace zym {

enum class SlotVariant {
  ModifyGroup,
  DeleteGroup,
  AddProgramGroup,
  ModifyProgramGroup,
  DeleteProgramGroup,
  ModifyProgramProgram,
  DeleteProgramProgram,
};

enum class SlotSource { GroupDirectory, OpenGroupFile };

struct SlotVariantRow {
  SlotSource source;
  const char* prompt;  // code page 437, on text row 15
  int promptColumn;
  int leftBandTop;      // y of the left column's band; it ends at 273
  int leftFormulaBase;  // slot = floor((y - base) / 16) + first
  int leftFormulaFirst;
  bool slot1LedRed;
  bool slot1Refused;
};

const SlotVariantRow& RowOf(SlotVariant variant);

// The left column's slot for a click at y inside the band, which may be a
// row above the first slot (floor of a negative quotient).
int LeftSlotAt(const SlotVariantRow& row, int y);

}  // namespace zym
