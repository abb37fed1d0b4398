#include "files/PasswordForm.h"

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

}  // namespace

StoredForm StoredFormOf(const std::string& stored) {
  if (stored.size() != kPasswordLength) return StoredForm::Unmatchable;
  if (stored[kDigestMarkIndex] == kDigestMark) return StoredForm::Digest;
  return StoredForm::ClearText;
}

std::string PasswordDigest(const std::string& typed) {
  std::string upper = UpperCase(typed);
  std::string hash = Hash(upper);
  std::string digest = DigestFromHash(hash);
  machine::WipeSecret(&upper);
  machine::WipeSecret(&hash);
  return digest;
}

bool PasswordMatches(const std::string& typed, const std::string& stored) {
  const StoredForm form = StoredFormOf(stored);
  if (form == StoredForm::Unmatchable) return false;
  std::string upperTyped = UpperCase(typed);
  std::string hash = Hash(upperTyped);
  std::string digest = DigestFromHash(hash);
  bool equal = machine::SecretsEqual(stored, digest);
  // A digest is never compared byte for byte: its bytes are no password.
  if (!equal && form == StoredForm::ClearText && upperTyped.size() == kPasswordLength) {
    std::string upperStored = UpperCase(stored);
    equal = machine::SecretsEqual(upperStored, upperTyped);
    machine::WipeSecret(&upperStored);
  }
  machine::WipeSecret(&hash);
  machine::WipeSecret(&digest);
  machine::WipeSecret(&upperTyped);
  return equal;
}

}  // namespace zym
