// TOML text written key by key in the order given, so that an export reads
// in a logical order and two exports of one menu are the same bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zym::menutext {

// Values as TOML writes them.
std::string TomlString(const std::string& utf8);
std::string TomlBool(bool value);
std::string TomlInt(long long value);

// Keys and their written values, in order; `Inline` makes `{ a = 1, b = 2 }`.
class TomlKeys {
 public:
  TomlKeys& Add(const std::string& key, std::string value) {
    keys_.emplace_back(key, std::move(value));
    return *this;
  }
  bool Empty() const { return keys_.empty(); }
  // One "key = value" line each, after `indent`.
  std::string Lines(const std::string& indent) const;
  std::string Inline() const;

 private:
  std::vector<std::pair<std::string, std::string>> keys_;
};

}  // namespace zym::menutext
