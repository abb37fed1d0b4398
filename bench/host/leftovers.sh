#!/usr/bin/env bash
# What the host tests leave behind, counted over many runs in a normal and
# a sanitizer build: the host tests (ctest -R '^host\.') run ZYM_LOOPS
# times (20) in each, then the signal race with ZYM_RACE_ROUNDS rounds
# (200). After each run it counts the processes still carrying the
# bench's mark in their environment (everything the tests start inherits
# it), what is left in the bench's own TMPDIR, failed tests and sanitizer
# reports; the race's rounds by where their first signal landed.
# Usage: bench/host/leftovers.sh [BUILD_DIR [SANITIZER_BUILD_DIR]]
#   (default build/ and build-sanitize/, configured and built if needed)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
sanitize_build="${2:-$root/build-sanitize}"
loops=${ZYM_LOOPS:-20}
race_rounds=${ZYM_RACE_ROUNDS:-200}
unset ZYM_RACE_ROUNDS  # the suite's race keeps its own few rounds
jobs=${ZYM_JOBS:-6}

[[ -f $build/CMakeCache.txt ]] ||
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYM_TESTS=ON >/dev/null
[[ -f $sanitize_build/CMakeCache.txt ]] ||
  cmake -S "$root" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYM_SANITIZE=ON \
    >/dev/null
for b in "$build" "$sanitize_build"; do cmake --build "$b" -j"$jobs" >/dev/null; done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/zymleftovers-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export ZYM_LEFTOVER_MARK="leftovers-$$"
# The sanitizer options of .ci/run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The pids of the processes that carry the mark, but this shell.
marked() {
  local d entry environment
  for d in /proc/[0-9]*; do
    [[ ${d#/proc/} != "$$" ]] || continue
    { mapfile -d '' -t environment <"$d/environ"; } 2>/dev/null || continue
    for entry in "${environment[@]}"; do
      [[ $entry != "ZYM_LEFTOVER_MARK=$ZYM_LEFTOVER_MARK" ]] || echo "${d#/proc/}"
    done
  done
}

# check LOG: sets processes, temporaries and reports from what is left now
# and what LOG says, then clears the bench's TMPDIR and ends the marked.
check() {
  local left
  sleep 2 # a group watcher's last second
  left=$(marked)
  processes=$(grep -c . <<<"$left" || true)
  [[ -z $left ]] || ps -o pid=,args= -p "$(tr '\n' , <<<"$left")" >&2 || true
  temporaries=$(find "$scratch/tmp" -mindepth 1 | wc -l)
  reports=$(grep -ciE "Sanitizer|runtime error" "$1" || true)
  [[ -z $left ]] || kill -KILL $left 2>/dev/null || true
  rm -rf "$scratch/tmp"
  mkdir -p "$scratch/tmp"
}

printf '%-15s %5s %7s %9s %11s %7s\n' build run failed processes temporaries reports
for b in "$build" "$sanitize_build"; do
  name=$(basename "$b")
  totals=(0 0 0 0)
  mkdir -p "$scratch/tmp"
  for run in $(seq "$loops"); do
    log="$scratch/$name-$run.log"
    TMPDIR="$scratch/tmp" ctest --test-dir "$b" -R '^host\.' -j"$jobs" --output-on-failure \
      >"$log" 2>&1 || true
    failed=$(grep -oE '[0-9]+ tests failed' "$log" | grep -oE '^[0-9]+' || echo "?")
    check "$log"
    printf '%-15s %5s %7s %9s %11s %7s\n' "$name" "$run" "$failed" "$processes" "$temporaries" \
      "$reports"
    [[ $failed == 0 ]] || grep -E "FAIL|Failed" "$log" >&2 || true
    totals=($((totals[0] + ${failed/\?/1})) $((totals[1] + processes))
      $((totals[2] + temporaries)) $((totals[3] + reports)))
  done
  printf '%-15s %5s %7s %9s %11s %7s\n' "$name" all "${totals[@]}"
  log="$scratch/$name-race.log"
  TMPDIR="$scratch/tmp" ZYM_RACE_ROUNDS=$race_rounds bash "$root/tests/host/window_signal_race.sh" \
    "$b/zymmenu" >"$log" 2>&1 || echo "$name: the race failed: $(grep FAIL "$log")" >&2
  check "$log"
  echo "$name race, $race_rounds rounds: $(tail -n1 "$log");" \
    "$processes processes, $temporaries temporaries, $reports reports left; first signal landed:"
  grep -oE 'landed .*' "$log" | sort | uniq -c
done
