// Where the hardware report puts things: text rows and columns of the
// 80 x 43 grid, and the OK button.
#pragma once

#include "core/Mouse.h"
#include "toolkit/MainFrame.h"

namespace zym {

constexpr int kLeftLabelColumn = 5;
constexpr int kLeftValueColumn = 22;
constexpr int kRightLabelColumn = 41;
constexpr int kRightValueColumn = 58;
constexpr int kDriveFreeColumn = 53;
constexpr int kDosMemoryTotalColumn = 25;
constexpr int kDosMemoryFreeColumn = 59;
constexpr int kExtraMemoryFreeColumn = 56;

constexpr int kProcessorRow = 19;
constexpr int kVideoRow = 21;
constexpr int kPortsRow = 23;
constexpr int kFloppyARow = 25;
constexpr int kFloppyBRow = 27;
constexpr int kDriveCRow = 29;
constexpr int kDriveDRow = 31;
constexpr int kDosMemoryRow = 33;
constexpr int kXmsRow = 35;
constexpr int kEmsRow = 37;
constexpr int kVersionRow = 39;

// Each text row sits on a sunken strip of its own.
constexpr int kStripLeft = 20;
constexpr int kStripRight = 618;
constexpr int kFirstStripTop = 140;
constexpr int kStripPitch = 16;
constexpr int kStripCount = 11;

constexpr ButtonPlace kOkButton{252, 323};
constexpr int kOkButtonWidth = 126;
constexpr ClickArea kOkArea{252, 323, 378, 336};

inline const char* const kXmsLabel = "XMS Memory     |";
inline const char* const kXmsPresentLabel =
    "XMS Memory     |            Bytes Continue                    Bytes Free";
inline const char* const kEmsLabel = "EMS Memory     |";
inline const char* const kEmsPresentLabel =
    "EMS Memory     |            Bytes Total                       Bytes Free";

}  // namespace zym
