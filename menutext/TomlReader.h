// Reading a parsed TOML document the way the menu's import checks it:
// every value of the type and range it must have, every key known, every
// complaint with the file's name, line and column.
#pragma once

#include "menutext/Toml.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dos/CodePage437.h"
#include "menutext/MenuText.h"

namespace zym::menutext {

class TomlReader {
 public:
  // Complaints go to *errors ("NAME:LINE:COLUMN: what") in the file's
  // order at Finish; the places of the passwords written in clear to
  // *clearPasswords.
  TomlReader(std::string source, std::vector<std::string>* errors,
             std::vector<std::string>* clearPasswords)
      : source_(std::move(source)), errors_(errors), clearPasswords_(clearPasswords) {}

  void Error(const toml::source_region& where, const std::string& message);
  bool HasErrors() const { return !found_.empty(); }
  // The complaints in line order, the first kMaxErrors of them and a line
  // "... and N more" for the rest; the clear passwords in line order.
  void Finish();

  // Reports every key of `table` not in `allowed`.
  void OnlyKeys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                const std::string& what);

  // Where a key's value stands, or the table's own place when it is absent.
  const toml::source_region& Where(const toml::table& table, std::string_view key);

  // The value of an optional key of one type; a wrong type is an error.
  template <typename T>
  std::optional<T> Get(const toml::table& table, std::string_view key, const char* typeName) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return std::nullopt;
    if (auto value = node->value_exact<T>()) return *value;
    Error(node->source(), "\"" + std::string(key) + "\" must be " + typeName);
    return std::nullopt;
  }

  // A text key as code page 437 bytes, checked by `problem` (which says
  // what is wrong, or "").
  template <typename Check>
  std::optional<std::string> Text(const toml::table& table, std::string_view key, Check problem,
                                  std::string (*utf8Problem)(const std::string&) = nullptr) {
    std::optional<std::string> utf8 = Get<std::string>(table, key, "a string");
    if (!utf8) return std::nullopt;
    if (std::string why = utf8Problem ? utf8Problem(*utf8) : ""; !why.empty()) {
      Error(Where(table, key), "\"" + std::string(key) + "\" " + why);
      return std::nullopt;
    }
    std::string bytes;
    char32_t missing = 0;
    if (!machine::Utf8ToCp437(*utf8, &bytes, &missing)) {
      Error(Where(table, key), "\"" + std::string(key) + "\" holds the character U+" +
                                   CodePoint(missing) + ", which the PC's code page 437 lacks");
      return std::nullopt;
    }
    std::string why = problem(bytes);
    if (!why.empty()) {
      Error(Where(table, key), "\"" + std::string(key) + "\" " + why);
      return std::nullopt;
    }
    return bytes;
  }

  // A date as the record stores it ("mm-dd-yyyy"), from a TOML local date
  // or that string.
  std::optional<std::string> Date(const toml::table& table, std::string_view key);
  // A setting's stored text: ON/OFF from true/false or the text itself.
  std::optional<std::string> Setting(const toml::table& table, const SettingKey& key);

  std::optional<std::int64_t> Number(const toml::table& table, std::string_view key,
                                     std::int64_t low, std::int64_t high);

  // Raw record bytes: hexadecimal, `fewest_bytes` to `recordLength` bytes.
  std::optional<std::string> Raw(const toml::table& table, std::string_view key, int recordLength,
                                 int fewest_bytes = 1);

  // A password given as its digest or in clear: the stored 8 bytes, or ""
  // with the typed form (blank-padded) in *clear; kNoPassword for an empty
  // one, as an empty password typed into the menu is none.
  std::optional<std::string> Password(const toml::table& table, const PasswordKey& key,
                                      std::optional<std::string>* clear);

  // Remembers a slot number, reporting one given twice.
  bool FirstTime(std::map<int, toml::source_region>* seen, int slot,
                 const toml::source_region& where, const std::string& what);

  const toml::table* TableAt(const toml::node& node, const char* what);
  // The tables of an array of tables ([[what]]).
  std::vector<const toml::table*> TablesOf(const toml::table& parent, std::string_view key,
                                           const char* what);

 private:
  static std::string CodePoint(char32_t c);
  void ClearPasswordAt(const toml::source_region& where);

  std::string source_;
  std::vector<std::string>* errors_;
  std::vector<std::string>* clearPasswords_;
  std::vector<std::pair<toml::source_position, std::string>> found_;
  std::vector<toml::source_position> clear_;
};

}  // namespace zym::menutext
