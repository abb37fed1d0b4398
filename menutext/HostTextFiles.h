// The text files the menu commands read and write on the host (not on a
// DOS drive), with the host's own words for what went wrong.
#pragma once

#include <cstddef>
#include <string>

namespace zym::menutext {

// The whole of `source` ("-": standard input), up to `limit_bytes`; false
// with *error ("cannot read menu.toml: No such file or directory", or "...
// is far too large to be a menu" with *tooLarge set) otherwise.
bool ReadHostText(const std::string& source, std::size_t limit_bytes, std::string* text,
                  std::string* error, bool* tooLarge);

// `text` into `target` whole or not at all: written under a temporary name
// beside it, flushed, then renamed over it, so a failed write leaves the
// old file as it was. False with *error ("cannot write /x/y.toml: ...").
bool WriteHostTextAtomically(const std::string& target, const std::string& text,
                             std::string* error);

// `text` to standard output, flushed; false with *error when it does not
// all get there (a full disk, a closed pipe).
bool WriteStandardOutput(const std::string& text, std::string* error);

}  // namespace zym::menutext
