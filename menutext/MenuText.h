// The names of the menu's text form (TOML), shared by export and import.
#pragma once

#include <array>

#include "files/MenuFiles.h"

namespace zym::menutext {

constexpr int kFormatVersion = 1;

struct SettingKey {
  const char* key;
  int record;
  std::array<const char*, 2> values;  // besides "", an empty record
  bool switchSetting;                 // ON/OFF, written as true/false
};

// The settings file of every earlier build has nine records; a tenth, the
// Maintenance guard, only where it was set.
constexpr int kUsualSettingsRecords = kSettingConfigPassword;

inline constexpr std::array<SettingKey, 7> kSettingKeys = {{
    {"auto_date", kSettingAutoDate, {"ON", "OFF"}, true},
    {"memory", kSettingMemory, {"ON", "OFF"}, true},
    {"program_column", kSettingProgramColumn, {"DATE", "FREQ"}, false},
    {"screen_savers", kSettingScreenSavers, {"ON", "OFF"}, true},
    {"password_config", kSettingPasswordConfig, {"ON", "OFF"}, true},
    {"password_dos", kSettingPasswordDos, {"ON", "OFF"}, true},
    {"maintenance_guard", kSettingMaintenanceGuard, {"ON", "OFF"}, true},
}};

struct PasswordKey {
  const char* digestKey;  // the stored digest, as hexadecimal
  const char* clearKey;   // a password written in clear by a person
  int record;
};

inline constexpr std::array<PasswordKey, 2> kSettingsPasswordKeys = {{
    {"dos_password_digest", "dos_password", kSettingDosPassword},
    {"config_password_digest", "config_password", kSettingConfigPassword},
}};

inline constexpr PasswordKey kProgramPasswordKey = {"password_digest", "password", 0};

}  // namespace zym::menutext
