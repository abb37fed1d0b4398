// The stored form of passwords and the comparison rule: pure rules over
// texts, shared by the launcher's checks and by the menu's text form.
//
// A digest is 7 bytes of the password's hash followed by a carriage return
// at position 8. The entry fields can never store a carriage return (it is
// Enter), so no typed text is a digest of this form, and a digest is only
// ever matched by hashing. Any other 8-byte value is a password kept in
// clear form, whatever its bytes, and is matched by typing it.
#pragma once

#include <cstddef>
#include <string>

namespace zym {

// Where the mark stands in a digest (from 0) and what it is.
constexpr std::size_t kDigestMarkIndex = 7;
constexpr char kDigestMark = '\r';

// What a stored password value (a program's slot, settings record 8 or 9)
// is, judged by its bytes alone.
enum class StoredForm {
  Digest,       // 8 bytes with the mark: matched by hashing only
  ClearText,    // 8 bytes without the mark: the typed characters themselves
  Unmatchable,  // not 8 bytes: nothing matches it
};
StoredForm StoredFormOf(const std::string& stored);

// The stored form of a typed password (upper-cased first, "a" to "z" only):
// 8 bytes, the last one the mark, so never eight blanks.
std::string PasswordDigest(const std::string& typed);

// The comparison rule of typed text against a stored value: equal to the
// typed text's digest, or byte for byte equal after upper-casing both.
bool PasswordMatches(const std::string& typed, const std::string& stored);

}  // namespace zym
