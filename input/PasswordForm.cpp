#include "input/PasswordForm.h"

#include <cstddef>

#include "files/MenuFiles.h"
#include "platform/common/PasswordHash.h"
#include "session/Flow.h"

namespace zym {
namespace {

constexpr std::size_t kPasswordLength = kPasswordWidth;

// Only "a" to "z": accented letters must be typed in the case they were set.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The first 8 bytes of the hash; a hash machinery without memory is a
// run-time error, never an unhashed result.
std::string CutHash(const std::string& text) {
  std::string hash;
  ThrowIfFailed(machine::HashPassword(text, &hash));
  std::string digest = hash.substr(0, kPasswordLength);
  machine::WipeSecret(&hash);
  return digest;
}

}  // namespace

std::string PasswordDigest(const std::string& typed) {
  std::string upper = UpperCase(typed);
  std::string digest = CutHash(upper);
  machine::WipeSecret(&upper);
  // Eight blanks in a program's slot mean "no password".
  while (digest == kNoPassword) digest = CutHash(digest);
  return digest;
}

bool PasswordMatches(const std::string& typed, const std::string& stored) {
  std::string upperTyped = UpperCase(typed);
  bool equal = false;
  if (stored.size() == kPasswordLength)
    equal = machine::SecretsEqual(stored, PasswordDigest(upperTyped));
  // A value still stored in clear form, from before passwords were hashed.
  if (!equal && stored.size() == kPasswordLength &&
      upperTyped.size() == kPasswordLength)
    equal = machine::SecretsEqual(UpperCase(stored), upperTyped);
  machine::WipeSecret(&upperTyped);
  return equal;
}

}  // namespace zym
