// The password hash of the seam (platform/Machine.h), for both machines.
#include <sodium.h>

#include <array>
#include <cstdint>

#include "platform/Machine.h"

namespace machine {
namespace {

// A fixed application salt. It is not a secret: it only keeps this
// launcher's digests apart from those of any other program hashing the
// same texts. It never changes, or every stored password stops matching.
constexpr std::array<std::uint8_t, crypto_pwhash_SALTBYTES> kSalt = {
    'Z', 'Y', 'M', ' ', 'M', 'e', 'n', 'u', ' ', 'p', 'a', 's', 's', 'w', 'd', '1'};
static_assert(crypto_pwhash_SALTBYTES == 16);

// Work limits. A check hashes once per typed password, so one digest must
// stay well under 100 ms on a 2-core machine while still costing an
// attacker real memory per guess. Measured with libsodium 1.0.18 on an AMD
// EPYC host (one lane; Argon2id in libsodium does not use threads):
//   ops 1, 19 MiB: 14 ms    ops 2, 19 MiB: 19 ms    ops 3, 19 MiB: 25 ms
//   ops 2, 32 MiB: 35 ms    ops 2, 64 MiB: 74 ms    ops 3, 64 MiB: 97 ms
// Chosen: 2 passes over 32 MiB, about 35 ms: more memory than the common
// minimum recommendation for Argon2id (19 MiB, 2 passes), with room to
// spare under 100 ms on a loaded or slower machine.
// bench/bench_password_digest.cpp measures it.
constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit_bytes = std::size_t{32} << 20;

}  // namespace

int HashPassword(const std::string& password, std::string* hash) {
  hash->clear();
  // A library that cannot start has no memory to hash with either.
  if (sodium_init() < 0) return kErrorOutOfMemory;
  std::array<unsigned char, kPasswordHash_bytes> out{};
  if (crypto_pwhash(out.data(), out.size(), password.data(), password.size(), kSalt.data(),
                    kOpsLimit, kMemLimit_bytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return kErrorOutOfMemory;
  hash->assign(out.begin(), out.end());
  sodium_memzero(out.data(), out.size());
  return kOk;
}

bool SecretsEqual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

void WipeSecret(std::string* secret) {
  if (!secret->empty()) sodium_memzero(secret->data(), secret->size());
  secret->clear();
}

}  // namespace machine
