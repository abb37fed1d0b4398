// The stored form of passwords and the comparison rule: pure rules over
// texts, shared by the launcher's checks and by the menu's text form.
//
// A digest is 7 bytes of the password's hash followed by a carriage return
// at position 8. The entry fields can never store a carriage return (it is
// Enter), so no typed text is a digest of this form, and a digest is only
// ever matched by hashing. Earlier builds stored the hash's first 8 bytes
// with no mark; those digests are still matched by hashing, and one that
// happens to hold the mark at position 8 is already of the new form (its 7
// bytes are the same). Only a value of eight printable ASCII characters may
// also be a password kept in clear form: that is the one kind matched by
// typing it.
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
  Digest,                    // 8 bytes with the mark: matched by hashing only
  EarlierDigest,             // 8 bytes, no mark, some byte not printable
                             // ASCII: an earlier build's digest, by hashing only
  EarlierDigestOrClearText,  // 8 printable ASCII bytes, no mark: an earlier
                             // digest or a password in clear form
  Unmatchable,               // not 8 bytes: nothing matches it
};
StoredForm StoredFormOf(const std::string& stored);

// The stored form of a typed password (upper-cased first, "a" to "z" only):
// 8 bytes, the last one the mark, so never eight blanks.
std::string PasswordDigest(const std::string& typed);
// The form earlier builds stored for the same text: the hash's first 8
// bytes (hashed again in the case of eight blanks).
std::string EarlierPasswordDigest(const std::string& typed);

// The comparison rule of typed text against a stored value: by the form's
// hash, or, for a value that may be clear text, also byte for byte after
// upper-casing both.
bool PasswordMatches(const std::string& typed, const std::string& stored);

}  // namespace zym
