// The one-way hash behind the stored form of passwords (Argon2id through
// libsodium), kept on this side of the seam so that the launcher's rooms
// never include the library.
#pragma once

#include <string>

namespace machine {

constexpr std::size_t kPasswordHashBytes = 16;

// Argon2id of `password` with the launcher's fixed salt and limits:
// kPasswordHashBytes bytes in *hash, any byte values. Returns kOk, or
// kErrorOutOfMemory when the hash could not get its memory (then *hash is
// left empty).
int HashPassword(const std::string& password, std::string* hash);

// Byte-for-byte equality whose time does not depend on where the texts
// first differ.
bool SecretsEqual(const std::string& a, const std::string& b);

// Overwrites the characters of a secret before its memory is let go.
void WipeSecret(std::string* secret);

}  // namespace machine
