// The rows of the setup screen: where each one sits, which setting it
// shows, and how its label and lamp follow from the setting's value.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/SessionState.h"
#include "toolkit/Places.h"

namespace zym {

constexpr int kSettingRowCount = 6;
constexpr int kMenuPrincipaleRow = 6;  // the row after the six settings
constexpr int kNoRow = -1;

constexpr int kSetupButtonX = 40;
constexpr int kSetupButtonWidth = 210;
constexpr int kSetupLabelColumn = 11;
constexpr int kSetupLabelWidth = 20;

// Row k (0 to 6): its button's top y and its label's text row.
constexpr int SetupButtonY(int k) { return 147 + kRowPitch * k; }
constexpr int SetupLabelRow(int k) { return 20 + 2 * k; }

struct SettingRow {
  int record;                        // in the settings file
  std::string SessionState::*value;  // the setting's text in SessionState
  const char* name;                  // the label's left part
  const std::string* onValue;        // "ON", or "FREQ" for the Program row
  const std::string* offValue;       // "OFF", or "DATE"
  int lampWhenDrawnOn;               // the lamp of onValue as the screen opens
  // Password rows: drawn only for "ON" or "OFF"; switching one on asks for
  // the new password, whose digest goes into passwordRecord.
  int passwordRecord;  // 0 for the other rows
};

extern const std::array<SettingRow, kSettingRowCount> kSettingRows;

// Row k's setting, k from 0 to 5; at() stops any other k.
inline const SettingRow& SettingRowAt(int k) {
  return kSettingRows.at(static_cast<std::size_t>(k));
}

// The row (0 to 6) whose click rectangle holds (x, y), first match in row
// order; kNoRow when none does. Bounds are excluded.
int SetupRowAt(int x, int y);

// The 20-character label of `row` showing `value`: the name, then the
// value right-aligned.
std::string SettingLabel(const SettingRow& row, const std::string& value);

// The lamp of a row as the screen is drawn from `value`; 0 when the row is
// not drawn at all (a password setting that is neither "ON" nor "OFF").
int DrawnLamp(const SettingRow& row, const std::string& value);

// The value as the screen shows it: onValue when it equals onValue, else
// offValue (any other text counts as off).
const std::string& ShownValue(const SettingRow& row, const std::string& value);

}  // namespace zym
