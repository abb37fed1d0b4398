// Scenario scripts' key names turned into DOS key codes.
#include "platform/sim/SimKeys.h"

#include <strings.h>
#include <cstdlib>

#include "platform/common/ExtendedKey.h"

namespace sim {
namespace {

// Turns a key name from a script into the bytes DOS would deliver for it. KeyCodeFromName looks in
// the name table first, then tries the hex and the extended number forms, both read by ParseByte;
// the code is written only on success.
struct NamedKey {
  const char* name;
  bool extended;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", false, 13}, {"Backspace", false, 8}, {"Tab", false, 9},  {"Esc", false, 27},
    {"Del", true, 83},    {"Ins", true, 82},       {"Home", true, 71}, {"End", true, 79},
    {"PgUp", true, 73},   {"PgDn", true, 81},      {"Left", true, 75}, {"Right", true, 77},
    {"Up", true, 72},     {"Down", true, 80},      {"F1", true, 59},   {"F2", true, 60},
    {"F3", true, 61},     {"F4", true, 62},        {"F5", true, 63},   {"F6", true, 64},
    {"F7", true, 65},     {"F8", true, 66},        {"F9", true, 67},   {"F10", true, 68},
};

constexpr int kMaxByte = 255;

// Whole-string number in `base`, 0..255.
bool ParseByte(const std::string& digits, int base, int* value) {
  // Three digits are enough for 255 and keep strtol far from overflow.
  if (digits.empty() || digits.size() > 3) return false;
  char* end = nullptr;
  long n = std::strtol(digits.c_str(), &end, base);
  // strtol stops at the first character that is no digit of the base, so "4G" in hex leaves end at
  // the G and fails.
  if (*end != '\0' || n < 0 || n > kMaxByte) return false;
  // strtol itself accepts a leading sign or blank, so "+5" would otherwise pass as 5.
  for (char c : digits)
    if (c == '+' || c == '-' || c == ' ') return false;
  *value = static_cast<int>(n);
  return true;
}

}  // namespace

bool KeyCodeFromName(const std::string& name, std::string* code) {
  for (const NamedKey& key : kNamedKeys) {
    if (strcasecmp(name.c_str(), key.name) == 0) {
      *code = key.extended ? machine::ExtendedKey(key.code)
                           : std::string(1, static_cast<char>(key.code));
      return true;
    }
  }
  int value = 0;
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    // At most two hex digits fit: "0x41" gives the single byte 65, while "0x041" fails.
    if (name.size() > 4 || !ParseByte(name.substr(2), 16, &value)) return false;
    *code = std::string(1, static_cast<char>(value));
    return true;
  }
  if (name.size() > 2 && name[0] == '0' && name[1] == ',') {
    // "0,59" gives the same code as "F1".
    if (!ParseByte(name.substr(2), 10, &value)) return false;
    *code = machine::ExtendedKey(value);
    return true;
  }
  return false;
}

}  // namespace sim
