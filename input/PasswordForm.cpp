#include "input/PasswordForm.h"

#include <algorithm>

#include "files/MenuFiles.h"
#include "files/RunTimeError.h"
#include "platform/Machine.h"

namespace zym {
namespace {

constexpr std::size_t kPasswordLength = kStoredPasswordLength;

// Only "a" to "z": accented letters must be typed in the case they were set.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool IsPrintableAscii(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b <= 0x7E;
}

// The whole hash of a text; a hash machinery without memory is a run-time
// error, never an unhashed result.
std::string Hash(const std::string& text) {
  std::string hash;
  ThrowIfFailed(machine::HashPassword(text, &hash));
  return hash;
}

std::string DigestFromHash(const std::string& hash) {
  std::string digest = hash.substr(0, kDigestMarkIndex);
  digest += kDigestMark;
  return digest;
}

std::string EarlierDigestFromHash(const std::string& hash) {
  std::string digest = hash.substr(0, kPasswordLength);
  // Eight blanks in a program's slot mean "no password".
  while (digest == kNoPassword) {
    std::string again = Hash(digest);
    digest = again.substr(0, kPasswordLength);
    machine::WipeSecret(&again);
  }
  return digest;
}

// The hash of the upper-cased text, made into a digest by `form`.
template <typename Form>
std::string DigestOf(const std::string& typed, Form form) {
  std::string upper = UpperCase(typed);
  std::string hash = Hash(upper);
  std::string digest = form(hash);
  machine::WipeSecret(&upper);
  machine::WipeSecret(&hash);
  return digest;
}

}  // namespace

StoredForm StoredFormOf(const std::string& stored) {
  if (stored.size() != kPasswordLength) return StoredForm::Unmatchable;
  if (stored[kDigestMarkIndex] == kDigestMark) return StoredForm::Digest;
  if (std::all_of(stored.begin(), stored.end(), IsPrintableAscii))
    return StoredForm::EarlierDigestOrClearText;
  return StoredForm::EarlierDigest;
}

std::string PasswordDigest(const std::string& typed) {
  return DigestOf(typed, DigestFromHash);
}

std::string EarlierPasswordDigest(const std::string& typed) {
  return DigestOf(typed, EarlierDigestFromHash);
}

bool PasswordMatches(const std::string& typed, const std::string& stored) {
  StoredForm form = StoredFormOf(stored);
  if (form == StoredForm::Unmatchable) return false;
  std::string upperTyped = UpperCase(typed);
  // One hash gives both digest forms.
  std::string hash = Hash(upperTyped);
  std::string digest =
      form == StoredForm::Digest ? DigestFromHash(hash) : EarlierDigestFromHash(hash);
  bool equal = machine::SecretsEqual(stored, digest);
  if (!equal && form == StoredForm::EarlierDigestOrClearText &&
      upperTyped.size() == kPasswordLength)
    equal = machine::SecretsEqual(UpperCase(stored), upperTyped);
  machine::WipeSecret(&hash);
  machine::WipeSecret(&digest);
  machine::WipeSecret(&upperTyped);
  return equal;
}

}  // namespace zym
