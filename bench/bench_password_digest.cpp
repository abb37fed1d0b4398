// The time of one password digest: the cost every password check pays once
// and an attacker pays per guess. It must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "input/Passwords.h"

namespace {

void BM_PasswordDigest(benchmark::State& state) {
  std::string typed = "Secret12";
  for (auto _ : state) {
    std::string digest = zym::PasswordDigest(typed);
    benchmark::DoNotOptimize(digest);
    typed[7] = static_cast<char>('0' + (typed[7] - '0' + 1) % 10);
  }
}
BENCHMARK(BM_PasswordDigest)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A check compares against a stored digest: one digest, whatever the result.
void BM_PasswordMatches(benchmark::State& state) {
  const std::string stored = zym::PasswordDigest("Secret12");
  for (auto _ : state) {
    bool equal = zym::PasswordMatches("secret12", stored);
    benchmark::DoNotOptimize(equal);
  }
}
BENCHMARK(BM_PasswordMatches)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
