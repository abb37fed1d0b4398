#!/usr/bin/env bash
# The text commands' bench, side by side in one run: each command's exec
# to its end (medians of interleaved runs) against /bin/true and against
# zymmenu --version, on a full menu (15 groups of 15 programs); then the
# same work measured inside the process (bench_menu_text), which is what
# a command may add to a process's start.
# Usage: bench/host/text_commands.sh [BUILD_DIR]   (default build/)
#   ZYM_BENCH_RUNS (25)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-25}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
build="$(cd "$build" && pwd)"
cmake --build "$build" --target bench_menu_text >&2
source "$root/bench/host/common.sh"
mkdir -p "$tools"
gcc -O2 "$here/spawn_ns.c" -o "$tools/spawn_ns"

work="$build/bench-host/text"
rm -rf "$work"
mkdir -p "$work/C" "$work/D"
export ZYM_DRIVE_C="$work/C" ZYM_DRIVE_D="$work/D"
unset DISPLAY WAYLAND_DISPLAY

# The full menu, laid down by an import of its text form.
"$root/bench/full_menu.sh" >"$work/full.toml"
zym="$build/zymmenu"
# The first files, laid down by a start on a display that is not there.
DISPLAY=:987 "$zym" </dev/null >/dev/null 2>&1 || true
"$zym" --import="$work/full.toml" >/dev/null
"$zym" --export="$work/export.toml" >/dev/null
# An import that changes nothing does nothing: the runs import the menu
# and one a title apart in turn.
sed '0,/"Program 1"/s//"Programme 1"/' "$work/export.toml" >"$work/other.toml"

names=(true version help list export check import)
declare -A command=(
  [true]="/bin/true"
  [version]="$zym --version"
  [help]="$zym --help"
  [list]="$zym --list"
  [export]="$zym --export=$work/out.toml"
  [check]="$zym --check=$work/export.toml"
  [import]="$zym --import=$work/export.toml"
)
declare -A samples
for run in $(seq "$runs"); do
  ((run % 2)) && command[import]="$zym --import=$work/other.toml" ||
    command[import]="$zym --import=$work/export.toml"
  for n in "${names[@]}"; do
    # Each import starts from an empty backup shelf, as bench_menu_text's
    # do: both measure one backup made, not a shelf of 20 read and pruned.
    [[ $n != import ]] || rm -rf "$work/C/ZYM/MENU/BACKUP"
    # shellcheck disable=SC2086
    samples[$n]+="$("$tools/spawn_ns" ${command[$n]}) "
  done
done
declare -A med
for n in "${names[@]}"; do med[$n]=$(tr ' ' '\n' <<<"${samples[$n]}" | grep . | median); done

# The same work inside one process (ms): each command on a drive.
in_process="$("$build/bench/bench_menu_text" --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"BM_/ {gsub(/"/, "", $1); print $1, $3}')"
work_ms() { awk -v n="$1" '$1 == n {printf "%.2f", $2; exit}' <<<"$in_process"; }
export_ms=$(work_ms BM_ExportCommandFullMenu)
list_ms=$(work_ms BM_ListCommandFullMenu)
check_ms=$(work_ms BM_CheckCommandFullMenu)
import_ms=$(work_ms BM_ImportCommandFullMenu)

printf '\nText commands (%s interleaved runs, median; exec to end, no display)\n\n' "$runs"
printf '%-34s %8s  %s\n' "command" "ms" "goal: <= 2x /bin/true + its own work"
report() {  # name label work_ms
  local goal
  goal=$(awk -v t="${med[true]}" -v w="$3" 'BEGIN {printf "%d", 2 * t + w * 1e6}')
  printf '%-34s %8s  %.2fx /bin/true; goal %s ms: %s\n' "$2" "$(ms "${med[$1]}")" \
    "$(ratio "${med[$1]}" "${med[true]}")" "$(ms "$goal")" \
    "$(verdict "$(ms "${med[$1]}")" "$(ms "$goal")" ms)"
}
printf '%-34s %8s\n' "/bin/true" "$(ms "${med[true]}")"
report version "zymmenu --version" 0
report help "zymmenu --help" 0
report list "zymmenu --list (15 x 15)" "$list_ms"
report export "zymmenu --export (15 x 15)" "$export_ms"
report check "zymmenu --check (15 x 15)" "$check_ms"
report import "zymmenu --import (15 x 15)" "$import_ms"
printf '\nIn process (bench_menu_text): export %s ms, list %s ms, check %s ms, import %s ms.\n' \
  "$export_ms" "$list_ms" "$check_ms" "$import_ms"
printf 'The machine is shared: figures move with its load; compare within one run.\n'
