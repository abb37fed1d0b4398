#!/usr/bin/env bash
# The host machine's bench, under a private Xvfb, side by side in one run
# (medians of interleaved runs):
#   cold start: zymmenu's exec to its first complete main screen, on its
#     own X11 window (the X11 session's default) and through SDL's
#     (ZYM_DISPLAY_BACKEND=sdl), against dmenu's exec to its window, a bare
#     SDL2 window's first frame, the floor of an Xlib + XShm window of the
#     menu's size (1280 x 700), and a bare XCB start with all the window
#     needs (xcb_start.c)
#   return: a launched program's exit to the menu's first complete frame
#   launch: a click on a program to the program's start, against a floor
#     that does the same file work with the same flushes and runs it
#   idle CPU of the main screen, resident memory
#   (return, launch, CPU and memory on the X11 window of our own)
#   host time: the alarm, the waits and the deadlines (bench_host_time)
#   the text commands against /bin/true (text_commands.sh)
# Usage: bench/host/run.sh [BUILD_DIR]   (default build/; built if needed)
#   ZYM_BENCH_RUNS (25), ZYM_BENCH_IDLE_S (30), ZYM_BENCH_QUICK=1 leaves out
#   the 60 s and 120 s deadlines.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-25}
idle_s=${ZYM_BENCH_IDLE_S:-30}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
build="$(cd "$build" && pwd)"
cmake --build "$build" --target bench_host_time >&2
source "$root/bench/host/common.sh"
x_bench work

# The menu's files: group 2 current (Memory on), the DATE column, and its
# program 1 "R", which stamps its start and its exit.
bench_menu Stamp WORK R
printf '#!/bin/sh\n%s %s\nexec %s %s\n' "$tools/stamp" "$work/started" "$tools/stamp" \
  "$work/ended" >"$c/WORK/R"
chmod +x "$c/WORK/R"
printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"


zym=() zym_sdl=() bare=() dm=() shm=() xcb=()
for _ in $(seq "$runs"); do
  zym+=("$(first_complete_ns "$build/zymmenu")")
  zym_sdl+=("$(ZYM_DISPLAY_BACKEND=sdl first_complete_ns "$build/zymmenu")")
  bare+=("$(first_complete_ns "$tools/bare_window")")
  dm+=("$(dmenu_map_ns)")
  shm+=("$(frame_at_server_ns shm_floor)")
  xcb+=("$(frame_at_server_ns xcb_start)")
done
zym_ns=$(printf '%s\n' "${zym[@]}" | median)
zym_sdl_ns=$(printf '%s\n' "${zym_sdl[@]}" | median)
shm_ns=$(printf '%s\n' "${shm[@]}" | median)
xcb_ns=$(printf '%s\n' "${xcb[@]}" | median)
bare_ns=$(printf '%s\n' "${bare[@]}" | median)
dm_ns=$(printf '%s\n' "${dm[@]}" | median)

# Two sessions of launches of R. With the present probe: each return timed
# from R's exit to the menu's first complete frame. Without it (its hash of
# every frame would weigh on the launch's own present): each launch timed
# from the click to R's start, and the floor between them.
log="$work/session-presents"
launch() {  # prints the click's time; R has run and the menu is back
  local attempt pressed
  for attempt in 1 2 3; do
    rm -f "$work/started" "$work/ended"
    pressed=$("$tools/click_at" "$px" "$py")
    for _ in $(seq 300); do [[ -s $work/ended ]] && break; sleep 0.01; done
    [[ -s $work/ended ]] && break
    # A click lost to a loaded machine (held off past the latch): again.
  done
  [[ -s $work/ended ]] || { echo "run.sh: the click launched nothing" >&2; exit 1; }
  echo "$pressed"
  visible_window >/dev/null
  sleep 0.7
}
click_ns=() return_ns=() floor_ns=()
start_session probe
launch >/dev/null  # the first launch stamps today's date into the list
for _ in $(seq "$runs"); do
  launch >/dev/null
  return_ns+=("$(return_ns)")
done
end_session
start_session
for _ in $(seq "$runs"); do
  pressed=$(launch)
  click_ns+=($(($(cat "$work/started") - pressed)))
  rm -f "$work/started"
  began=$("$tools/launch_floor" "$c/ZYM/MENU" "$c/WORK" "./R")
  floor_ns+=($(($(cat "$work/started") - began)))
done
end_session
click_ns=$(printf '%s\n' "${click_ns[@]}" | median)
return_ns=$(printf '%s\n' "${return_ns[@]}" | median)
floor_ns=$(printf '%s\n' "${floor_ns[@]}" | median)

# A session without the probe, idle on its main screen: CPU and memory.
printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
"$build/zymmenu" >/dev/null 2>&1 </dev/null &
session=$!
visible_window >/dev/null
sleep 2
# The scheduler's own count, in ns over all threads: the clock ticks of
# /proc/PID/stat are 10 ms, a third of the goal over 30 s.
on_cpu_ns() { cat /proc/"$session"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
t0=$(on_cpu_ns)
sleep "$idle_s"
t1=$(on_cpu_ns)
cpu=$(awk -v t=$((t1 - t0)) -v s="$idle_s" 'BEGIN {printf "%.3f", 100 * t / 1e9 / s}')
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$session/status")
kill "$session"
wait "$session" 2>/dev/null || true
session=""

printf '\nHost machine bench (%s runs, median; Xvfb -noreset, %s; the window of our own on X11, XCB)\n\n' \
  "$runs" "$DISPLAY"
printf '%-46s %9s   %s\n' "measure" "value" "goal"
printf '%-46s %6s ms   <= 0.8x dmenu: %sx, %s\n' "cold start: exec to first complete screen" \
  "$(ms "$zym_ns")" "$(ratio "$zym_ns" "$dm_ns")" "$(verdict "$(ratio "$zym_ns" "$dm_ns")" 0.8 x)"
printf '%-46s %6s ms   %sx dmenu, %sx the floor\n' "  the same through SDL (ZYM_DISPLAY_BACKEND=sdl)" \
  "$(ms "$zym_sdl_ns")" "$(ratio "$zym_sdl_ns" "$dm_ns")" "$(ratio "$zym_sdl_ns" "$shm_ns")"
printf '%-46s %6s ms\n' "  dmenu: exec to its window shown" "$(ms "$dm_ns")"
printf '%-46s %6s ms\n' "  a bare SDL2 window: exec to first frame" "$(ms "$bare_ns")"
printf '%-46s %6s ms   <= 1.5x the floor: %sx, %s\n' "  floor: Xlib + XShm, 1280 x 700, one frame" \
  "$(ms "$shm_ns")" "$(ratio "$zym_ns" "$shm_ns")" "$(verdict "$(ratio "$zym_ns" "$shm_ns")" 1.5 x)"
printf '%-46s %6s ms   %sx dmenu, %sx the floor\n' "  a bare XCB start with all the window needs" \
  "$(ms "$xcb_ns")" "$(ratio "$xcb_ns" "$dm_ns")" "$(ratio "$xcb_ns" "$shm_ns")"
printf '%-46s %6s ms   <= 5 ms: %s; <= 0.2x dmenu: %sx\n' \
  "return: program's exit to first complete frame" "$(ms "$return_ns")" \
  "$(verdict "$(ms "$return_ns")" 5 ms)" "$(ratio "$return_ns" "$dm_ns")"
printf '%-46s %6s ms   <= 1.0x the floor: %sx, %s\n' "launch: click to the program's start" \
  "$(ms "$click_ns")" "$(ratio "$click_ns" "$floor_ns")" \
  "$(verdict "$(ratio "$click_ns" "$floor_ns")" 1.0 x)"
printf '%-46s %6s ms\n' "  floor: the same files and flushes, then sh" "$(ms "$floor_ns")"
printf '%-46s %6s %%    <= 0.03 %%: %s\n' "idle CPU of the main screen over ${idle_s} s" "$cpu" \
  "$(verdict "$cpu" 0.03 '% of a core')"
rss_mib=$(awk -v k="$rss_kb" 'BEGIN {printf "%.1f", k / 1024}')
printf '%-46s %6s MiB  <= 14 MiB: %s\n' "resident memory" "$rss_mib" "$(verdict "$rss_mib" 14 MiB)"
# Through SDL's window: the bench's click after the alarm is an SDL event,
# which X11's own window would never read (the run waited for it forever).
printf '\nHost time (the lengths the launcher asks for; SDL window, SDL dummy audio):\n'
ZYM_DISPLAY_BACKEND=sdl "$build/bench/bench_host_time" ${ZYM_BENCH_QUICK:+--quick}
printf '\nThe machine is shared: figures move with its load; compare within one run.\n'
"$root/bench/host/text_commands.sh" "$build"
