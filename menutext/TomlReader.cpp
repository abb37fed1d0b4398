/*
 * Pulls typed values out of a parsed TOML table key by key and records a complaint, with its
 * position, for a value that fails its check. The getters return nothing both for an absent key
 * and for a value already reported, so HasErrors is what tells a flawed file from a sparse one.
 * Complaints and the places of clear passwords gather in found_ and clear_ until Finish sorts them
 * and hands them out, so Finish belongs after the last read.
 */
#include "menutext/TomlReader.h"

#include <algorithm>
#include <cstdio>

#include "files/MenuFiles.h"
#include "menutext/RecordForms.h"

namespace zym::menutext {
namespace {

// Enough to show what is wrong with a file; more would only bury it.
constexpr std::size_t kMaxErrors = 50;

std::string Place(const std::string& source, const toml::source_position& at) {
  return source + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

}  // namespace

void TomlReader::Error(const toml::source_region& where, const std::string& message) {
  found_.emplace_back(where.begin, message);
}

// Replaces whatever the two output lists held before. found_ and clear_ are kept, so a second call
// gives the same lists again.
void TomlReader::Finish() {
  // In the file's order, whatever order the file is read in.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  errors_->clear();
  for (std::size_t i = 0; i < found_.size() && i < kMaxErrors; ++i)
    errors_->push_back(Place(source_, found_[i].first) + ": " + found_[i].second);
  // With 53 complaints the list gets 50 lines and then "... and 3 more", 51 entries in all.
  if (found_.size() > kMaxErrors)
    errors_->push_back("... and " + std::to_string(found_.size() - kMaxErrors) + " more");
  std::sort(clear_.begin(), clear_.end());
  clearPasswords_->clear();
  for (const toml::source_position& at : clear_) clearPasswords_->push_back(Place(source_, at));
}

void TomlReader::ClearPasswordAt(const toml::source_region& where) {
  clear_.push_back(where.begin);
}

std::optional<std::string> TomlReader::Date(const toml::table& table, std::string_view key) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return std::nullopt;
  if (const toml::value<toml::date>* date = node->as_date()) {
    const toml::date& d = date->get();
    // Room for the widest values the fields' types can hold: 3 + 1 + 3 + 1 + 5 characters and the
    // closing zero make 14.
    char text[16];
    // Month first, as the record has it: the TOML date 1993-05-07 becomes "05-07-1993".
    std::snprintf(text, sizeof text, "%02u-%02u-%04u", static_cast<unsigned>(d.month),
                  static_cast<unsigned>(d.day), static_cast<unsigned>(d.year));
    return std::string(text);
  }
  if (!node->is_string()) {
    // The empty text is passed only to borrow DateProblem's wording for a value of the wrong type.
    Error(node->source(), "\"" + std::string(key) + "\" " + DateProblem(""));
    return std::nullopt;
  }
  return Text(table, key, DateProblem);
}

std::optional<std::string> TomlReader::Setting(const toml::table& table, const SettingKey& key) {
  const toml::node* node = table.get(key.key);
  std::string allowed = std::string("must be ") + (key.switchSetting ? "true or false (or " : "") +
                        "\"" + key.values[0] + "\" or \"" + key.values[1] + "\"" +
                        (key.switchSetting ? ")" : "");
  if (node == nullptr) return std::nullopt;
  // True picks values[0] and false values[1], so the order of the pair matters. For a setting that
  // is no switch, a boolean falls through to the type complaint below.
  if (const toml::value<bool>* on = node->as_boolean(); on && key.switchSetting)
    return std::string(on->get() ? key.values[0] : key.values[1]);
  if (!node->is_string()) {
    Error(node->source(), "\"" + std::string(key.key) + "\" " + allowed);
    return std::nullopt;
  }
  return Text(table, key.key, [&](const std::string& s) -> std::string {
    // An empty text passes and is returned empty; otherwise the match is exact, including upper
    // and lower case.
    return s.empty() || s == key.values[0] || s == key.values[1] ? "" : allowed;
  });
}

void TomlReader::OnlyKeys(const toml::table& table, std::initializer_list<std::string_view> allowed,
                          const std::string& what) {
  for (auto&& [key, value] : table) {
    bool known = false;
    for (std::string_view a : allowed) known = known || key.str() == a;
    // Points at the key itself rather than its value, since the name is what is wrong.
    if (!known) Error(key.source(), "unknown key \"" + std::string(key.str()) + "\" in " + what);
  }
}

// The reference points into the parsed document, so it must not outlive it.
const toml::source_region& TomlReader::Where(const toml::table& table, std::string_view key) {
  const toml::node* node = table.get(key);
  return node ? node->source() : table.source();
}

std::optional<std::int64_t> TomlReader::Number(const toml::table& table, std::string_view key,
                                               std::int64_t low, std::int64_t high) {
  std::optional<std::int64_t> n = Get<std::int64_t>(table, key, "a whole number");
  // Both bounds are allowed values. When the type was wrong, Get has already complained and n is
  // empty, so the range test is skipped.
  if (n && (*n < low || *n > high)) {
    Error(Where(table, key), "\"" + std::string(key) + "\" must be " + std::to_string(low) +
                                 " to " + std::to_string(high) + ", not " + std::to_string(*n));
    return std::nullopt;
  }
  return n;
}

std::optional<std::string> TomlReader::Raw(const toml::table& table, std::string_view key,
                                           int recordLength, int fewest_bytes) {
  std::optional<std::string> hex = Get<std::string>(table, key, "a string");
  if (!hex) return std::nullopt;
  std::string bytes;
  if (!FromHex(*hex, &bytes)) {
    Error(Where(table, key), "\"" + std::string(key) + "\" must be hexadecimal bytes");
    return std::nullopt;
  }
  // The limits count bytes, not digits: 4 hexadecimal digits are 2 bytes. Both limits must not be
  // negative, because the cast would turn them into huge numbers.
  if (bytes.size() < static_cast<std::size_t>(fewest_bytes) ||
      bytes.size() > static_cast<std::size_t>(recordLength)) {
    Error(Where(table, key),
          "\"" + std::string(key) + "\" must be " + std::to_string(fewest_bytes) + " to " +
              std::to_string(recordLength) + " bytes, not " + std::to_string(bytes.size()));
    return std::nullopt;
  }
  return bytes;
}

// *clear is written only when a non-empty clear password is accepted, so the caller should pass it
// in empty.
std::optional<std::string> TomlReader::Password(const toml::table& table, const PasswordKey& key,
                                                std::optional<std::string>* clear) {
  bool hasDigest = table.contains(key.digestKey), hasClear = table.contains(key.clearKey);
  if (hasDigest && hasClear) {
    Error(Where(table, key.clearKey), std::string("give either \"") + key.digestKey + "\" or \"" +
                                          key.clearKey + "\", not both");
    return std::nullopt;
  }
  if (hasDigest) {
    std::optional<std::string> hex = Get<std::string>(table, key.digestKey, "a string");
    if (!hex) return std::nullopt;
    std::string bytes;
    if (!FromHex(*hex, &bytes) || bytes.size() != kStoredPasswordLength) {
      Error(Where(table, key.digestKey),
            std::string("\"") + key.digestKey + "\" must be 16 hexadecimal digits");
      return std::nullopt;
    }
    // Digest bytes equal to kNoPassword would be stored as a record without a password, so they
    // are refused.
    if (bytes == kNoPassword) {
      Error(Where(table, key.digestKey),
            std::string("\"") + key.digestKey + "\" is eight blanks, which means no password");
      return std::nullopt;
    }
    return bytes;
  }
  if (!hasClear) return std::nullopt;
  std::optional<std::string> typed = Text(table, key.clearKey, [](const std::string& t) {
    return WidthProblem(t, kStoredPasswordLength);
  });
  if (!typed) return std::nullopt;
  // Returns before the place is noted, so an empty password is not listed among the clear ones.
  if (typed->empty()) return kNoPassword;
  ClearPasswordAt(Where(table, key.clearKey));
  *clear = PadRight(*typed, kStoredPasswordLength);
  // The empty text sends the caller to *clear; no digest is computed here.
  return std::string();
}

bool TomlReader::FirstTime(std::map<int, toml::source_region>* seen, int slot,
                           const toml::source_region& where, const std::string& what) {
  // emplace leaves an existing entry alone, so a third use of a slot also names the line of the
  // first.
  auto [it, fresh] = seen->emplace(slot, where);
  if (!fresh)
    Error(where, what + " " + std::to_string(slot) + " is given twice (first at line " +
                     std::to_string(it->second.begin.line) + ")");
  return fresh;
}

const toml::table* TomlReader::TableAt(const toml::node& node, const char* what) {
  const toml::table* t = node.as_table();
  if (t == nullptr) Error(node.source(), std::string(what) + " must be a table");
  return t;
}

std::vector<const toml::table*> TomlReader::TablesOf(const toml::table& parent,
                                                     std::string_view key, const char* what) {
  std::vector<const toml::table*> tables;
  const toml::node* node = parent.get(key);
  if (node == nullptr) return tables;
  const toml::array* array = node->as_array();
  if (array == nullptr) {
    Error(node->source(), "\"" + std::string(key) + "\" must be an array of tables ([[" +
                              std::string(what) + "]])");
    return tables;
  }
  // Elements that are not tables are reported and left out, so an index into the result may differ
  // from the one in the file. The pointers belong to the parsed document.
  for (const toml::node& element : *array)
    if (const toml::table* t = TableAt(element, what)) tables.push_back(t);
  return tables;
}

std::string TomlReader::CodePoint(char32_t c) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // Starts at the top digit: U+20AC takes shifts 12 to 0 and gives "20AC", while 1F600 starts at
  // 20 and gives six digits, "01F600".
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    out.push_back(kDigits[(c >> shift) & 0xF]);
  return out;
}

}  // namespace zym::menutext
