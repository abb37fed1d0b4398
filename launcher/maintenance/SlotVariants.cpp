#include "maintenance/SlotVariants.h"

#include "maintenance/MaintenanceLayout.h"

namespace zym {
namespace {

// Bands starting at 165 leave slot 1 out of reach; the formula with 164
// over a band from 149 puts y 149..163 on slot 1 and 164 on slot 2.
constexpr SlotVariantRow kVariants[] = {
    // ModifyGroup
    {SlotSource::GroupDirectory, "Select the group for modifying", 25, 165, 164, 2, true, false},
    // DeleteGroup
    {SlotSource::GroupDirectory, "Select the group for deleting.", 25, 165, 164, 2, true, false},
    // AddProgramGroup; 0x82 is the code page's e acute.
    {SlotSource::GroupDirectory, "S\x82lection the propert group.", 27, 165, 164, 2, true, false},
    // ModifyProgramGroup
    {SlotSource::GroupDirectory, "Selectionnez le groupe cible.", 27, 149, 164, 2, true, true},
    // DeleteProgramGroup: the one list that offers group 1.
    {SlotSource::GroupDirectory, "Select the proper group.", 27, 149, 148, 1, false, false},
    // ModifyProgramProgram
    {SlotSource::OpenGroupFile, "Select the proper program.", 25, 149, 148, 1, false, false},
    // DeleteProgramProgram
    {SlotSource::OpenGroupFile, "Select the proper program.", 25, 149, 148, 1, false, false},
};

int FloorDiv(int value, int divisor) {
  int q = value / divisor;
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

}  // namespace

const SlotVariantRow& RowOf(SlotVariant variant) { return kVariants[static_cast<int>(variant)]; }

int LeftSlotAt(const SlotVariantRow& row, int y) {
  return FloorDiv(y - row.leftFormulaBase, kRowPitch) + row.leftFormulaFirst;
}

}  // namespace zym
