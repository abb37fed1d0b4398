#!/usr/bin/env bash
# The DOS programs' bench, under a private Xvfb, side by side in one run
# (medians of interleaved runs):
#   launch: a click on a DOS program in the menu to the program's first
#     file write in DOSBox, against the same DOSBox command with the same
#     mounts run by hand
#   return: DOSBox's exit to the menu's first complete frame
# Usage: bench/host/dosbox.sh [BUILD_DIR]   (default build/; built if needed)
#   ZYM_BENCH_RUNS (9)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-9}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
build="$(cd "$build" && pwd)"
cmake --build "$build" --target zym_dos_programs >&2
source "$root/bench/host/common.sh"
install_missing libxtst-dev dosbox
build_bench_tools

work="$build/bench-host/dos-work"
rm -rf "$work"
mkdir -p "$work"
start_xvfb "$work"
# No DOSBox settings of the caller's, for the menu's DOSBox and by hand.
export HOME="$work"

# Group 2 current, its program 1 "Tail": C:\PROG\TAIL.COM, which writes
# OUT.TXT in C:\PROG and ends.
bench_menu Tail PROG 'TAIL x'
mkdir -p "$c/PROG"
cp "$build/dos-programs/TAIL.COM" "$c/PROG/"
# The DOSBox command the return is timed with: DOSBox, then a stamp of its
# exit (the probe stays out of DOSBox).
printf '#!/bin/sh\nunset LD_PRELOAD ZYM_BENCH_PRESENT_LOG\ndosbox "$@"\nexec %s %s\n' \
  "$tools/stamp" "$work/ended" >"$tools/dosbox_then_stamp"
chmod +x "$tools/dosbox_then_stamp"
# The same DOSBox command as the menu's, typed by hand.
by_hand=(dosbox -conf /dev/null -noautoexec -c "@ECHO OFF" -c "MOUNT C \"$c\" >NUL"
  -c "CD C:\\PROG" -c "C:" -c "CLS" -c "C:\\PROG\\TAIL.COM x" -c "EXIT")

# watch_out: from now on $watch_out holds the time of OUT.TXT's first write.
watch_out() {
  rm -f "$c/PROG/OUT.TXT" "$work/written"
  "$tools/file_watch" "$c/PROG" OUT.TXT >"$work/written" &
  watcher=$!
  for _ in $(seq 100); do grep -q ready "$work/written" 2>/dev/null && break; sleep 0.01; done
}
written_ns() {
  wait "$watcher"
  tail -n1 "$work/written"
}

log="$work/session-presents"
# launch: clicks Tail; prints the click's time once the menu is back.
launch() {
  local pressed
  pressed=$("$tools/click_at" "$px" "$py")
  for _ in $(seq 1500); do [[ -s $c/PROG/OUT.TXT ]] && break; sleep 0.01; done
  [[ -s $c/PROG/OUT.TXT ]] || { echo "dosbox.sh: the click ran nothing: $(cat "$work/session.out")" >&2; exit 1; }
  visible_window >/dev/null
  sleep 0.7
  echo "$pressed"
}

launch_ns=() hand_ns=() return_ns=()
start_session
for _ in $(seq "$runs"); do
  watch_out
  pressed=$(launch)
  launch_ns+=($(($(written_ns) - pressed)))
  watch_out
  "$tools/exec_timed" "$work/start" "${by_hand[@]}" >/dev/null 2>&1 </dev/null
  hand_ns+=($(($(written_ns) - $(cat "$work/start"))))
done
end_session
start_session probe --dosbox "$tools/dosbox_then_stamp"
for _ in $(seq "$runs"); do
  rm -f "$work/ended"
  launch >/dev/null
  return_ns+=("$(return_ns)")
done
end_session
launch_ns=$(printf '%s\n' "${launch_ns[@]}" | median)
hand_ns=$(printf '%s\n' "${hand_ns[@]}" | median)
return_ns=$(printf '%s\n' "${return_ns[@]}" | median)

printf '\nDOS programs bench (%s runs, median; Xvfb -noreset, %s, %s)\n\n' "$runs" "$DISPLAY" \
  "dosbox $(dpkg-query -W -f='${Version}' dosbox 2>/dev/null)"
printf '%-50s %9s   %s\n' "measure" "value" "goal"
printf '%-50s %6s ms   <= 1.1x by hand: %sx, %s\n' "launch: click to the DOS program's first write" \
  "$(ms "$launch_ns")" "$(ratio "$launch_ns" "$hand_ns")" \
  "$(verdict "$(ratio "$launch_ns" "$hand_ns")" 1.1 x)"
printf '%-50s %6s ms\n' "  by hand: the same DOSBox command, exec to write" "$(ms "$hand_ns")"
printf '%-50s %6s ms   <= 5 ms: %s\n' "return: DOSBox's exit to first complete frame" \
  "$(ms "$return_ns")" "$(verdict "$(ms "$return_ns")" 5 ms)"
printf '\nThe machine is shared: figures move with its load; compare within one run.\n'
