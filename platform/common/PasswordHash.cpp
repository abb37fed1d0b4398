// The password hash of the seam (platform/Machine.h), for both machines.
// libsodium is loaded at the first password hashed, through
// zymmenu-sodium.so (LibraryModules.h), so that a run which hashes none (a
// listing, the export of a menu whose passwords are digests, a session
// without passwords) never maps it.
#include <dlfcn.h>
#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/Machine.h"
#include "platform/common/LibraryModules.h"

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

const LibraryModule kSodiumModule{"zymmenu-sodium.so", "crypto_pwhash", {"libsodium.so.23"}};

struct Sodium {
  decltype(&sodium_init) init = nullptr;
  decltype(&crypto_pwhash) pwhash = nullptr;
};

// The library's two functions, looked up once; null when it cannot be
// loaded (said once on standard error).
const Sodium* LoadedSodium() {
  static const Sodium* const loaded = []() -> const Sodium* {
    static Sodium sodium;
    std::string problem;
    if (OpenLibraryModule(kSodiumModule, &problem)) {
      sodium.init = reinterpret_cast<decltype(sodium.init)>(dlsym(RTLD_DEFAULT, "sodium_init"));
      sodium.pwhash =
          reinterpret_cast<decltype(sodium.pwhash)>(dlsym(RTLD_DEFAULT, "crypto_pwhash"));
      if (sodium.init == nullptr || sodium.pwhash == nullptr) problem = "no crypto_pwhash in it";
    }
    if (problem.empty()) return &sodium;
    std::fprintf(stderr, "zymmenu: cannot load the password library: %s\n", problem.c_str());
    return nullptr;
  }();
  return loaded;
}

}  // namespace

int HashPassword(const std::string& password, std::string* hash) {
  hash->clear();
  // A library that cannot be loaded or start has no memory to hash with
  // either.
  const Sodium* sodium = LoadedSodium();
  if (sodium == nullptr || sodium->init() < 0) return kErrorOutOfMemory;
  std::array<unsigned char, kPasswordHash_bytes> out{};
  if (sodium->pwhash(out.data(), out.size(), password.data(), password.size(), kSalt.data(),
                     kOpsLimit, kMemLimit_bytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return kErrorOutOfMemory;
  hash->assign(out.begin(), out.end());
  explicit_bzero(out.data(), out.size());
  return kOk;
}

bool SecretsEqual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // Every byte is read whatever the ones before held: through a volatile
  // the compiler can neither stop at the first difference nor skip any.
  volatile unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    differ = static_cast<unsigned char>(differ | (a[i] ^ b[i]));
  return differ == 0;
}

void WipeSecret(std::string* secret) {
  // explicit_bzero, unlike memset, is not dropped for memory about to go.
  if (!secret->empty()) explicit_bzero(secret->data(), secret->size());
  secret->clear();
}

}  // namespace machine
