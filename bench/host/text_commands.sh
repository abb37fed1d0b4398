#!/usr/bin/env bash
# The text commands' bench, side by side in one run: each command's exec
# to its end (medians of interleaved runs) against /bin/true, on a full
# menu (15 groups of 15 programs), and the command's own work timed inside
# a fresh process (bench_menu_text_once), interleaved with them: what is
# left, being a process (its start and its end), is held to 2x /bin/true.
# The same work back to back in one process (bench_menu_text) is shown
# too: warm, it runs faster than any command's one run does.
# Usage: bench/host/text_commands.sh [BUILD_DIR]   (default build/)
#   ZYM_BENCH_RUNS (25)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-25}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
build="$(cd "$build" && pwd)"
cmake --build "$build" --target bench_menu_text bench_menu_text_once >&2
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
)
once="$build/bench/bench_menu_text_once"
declare -A work_command=(
  [list]="$once $work/C list"
  [export]="$once $work/C export $work/out.toml"
  [check]="$once $work/C check $work/export.toml"
  [import]="$once $work/C import"  # its file chosen by next_import
)
# Every import, zymmenu's or the once's, changes the menu to the other
# file, and starts from an empty backup shelf as bench_menu_text's do: all
# of them make one backup, none reads and prunes a shelf of 20.
installed=export
next_import() {
  [[ $installed == export ]] && installed=other || installed=export
  rm -rf "$work/C/ZYM/MENU/BACKUP"
  command[import]="$zym --import=$work/$installed.toml"
  work_command[import]="$once $work/C import $work/$installed.toml"
}
time_process() {
  [[ $1 != import ]] || next_import
  # shellcheck disable=SC2086
  samples[$1]+="$("$tools/spawn_ns" ${command[$1]}) "
}
time_work() {
  [[ -n ${work_command[$1]:-} ]] || return 0
  [[ $1 != import ]] || next_import
  # shellcheck disable=SC2086
  work_samples[$1]+="$(${work_command[$1]}) "
}
declare -A samples work_samples
for run in $(seq "$runs"); do
  for n in "${names[@]}"; do
    # In turn first and second: neither finds the other's warmth always.
    if ((run % 2)); then
      time_process "$n"
      time_work "$n"
    else
      time_work "$n"
      time_process "$n"
    fi
  done
done
declare -A med work
for n in "${names[@]}"; do
  med[$n]=$(tr ' ' '\n' <<<"${samples[$n]}" | grep . | median)
  work[$n]=$(tr ' ' '\n' <<<"${work_samples[$n]:-0}" | grep . | median)
done

# The same work back to back in one process, warm (ms), for comparison.
in_process="$("$build/bench/bench_menu_text" --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"BM_/ {gsub(/"/, "", $1); print $1, $3}')"
warm_ms() { awk -v n="$1" '$1 == n {printf "%.2f", $2; exit}' <<<"$in_process"; }

printf '\nText commands (%s interleaved runs, median; exec to end, no display)\n\n' "$runs"
printf '%-30s %6s %6s %6s  %s\n' "command" "ms" "work" "start" \
  "goal: <= 2x /bin/true + its own work in a fresh process"
report() {  # name label
  local goal start=$((med[$1] - work[$1]))
  goal=$(awk -v t="${med[true]}" -v w="${work[$1]}" 'BEGIN {printf "%d", 2 * t + w}')
  printf '%-30s %6s %6s %6s  start and end %.2fx /bin/true; goal %s ms: %s\n' "$2" \
    "$(ms "${med[$1]}")" "$(ms "${work[$1]}")" "$(ms "$start")" \
    "$(ratio "$start" "${med[true]}")" "$(ms "$goal")" \
    "$(verdict "$(ms "${med[$1]}")" "$(ms "$goal")" ms)"
}
printf '%-30s %6s\n' "/bin/true" "$(ms "${med[true]}")"
report version "zymmenu --version"
report help "zymmenu --help"
report list "zymmenu --list (15 x 15)"
report export "zymmenu --export (15 x 15)"
report check "zymmenu --check (15 x 15)"
report import "zymmenu --import (15 x 15)"
printf '\n"work": the command alone, timed inside a fresh process (bench_menu_text_once).\n'
printf 'The same back to back in one process (bench_menu_text), warm: list %s, export %s, ' \
  "$(warm_ms BM_ListCommandFullMenu)" "$(warm_ms BM_ExportCommandFullMenu)"
printf 'check %s, import %s ms.\n' "$(warm_ms BM_CheckCommandFullMenu)" \
  "$(warm_ms BM_ImportCommandFullMenu)"
printf 'The machine is shared: figures move with its load; compare within one run.\n'
