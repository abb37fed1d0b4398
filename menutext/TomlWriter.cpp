/*
 * Turns values into TOML text and joins them with their keys, which are written unquoted and so
 * must be valid bare keys.
 */
#include "menutext/TomlWriter.h"

namespace zym::menutext {

std::string TomlString(const std::string& utf8) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : utf8) {
    // Unsigned, because a negative char from a UTF-8 sequence would otherwise pass the control
    // character test.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      out += "\\u00";
      out += kDigits[b >> 4];
      out += kDigits[b & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string TomlBool(bool value) { return value ? "true" : "false"; }

std::string TomlInt(long long value) { return std::to_string(value); }

std::string TomlKeys::Lines(const std::string& indent) const {
  std::string out;
  for (const auto& [key, value] : keys_) out += indent + key + " = " + value + "\n";
  return out;
}

std::string TomlKeys::Inline() const {
  std::string out = "{ ";
  for (std::size_t i = 0; i < keys_.size(); ++i)
    out += (i ? ", " : "") + keys_[i].first + " = " + keys_[i].second;
  return out + " }";
}

}  // namespace zym::menutext
