#!/usr/bin/env bash
# The host machine's bench, under a private Xvfb, side by side in one run:
#   exec to the first complete screen: zymmenu, a bare SDL2 window, dmenu
#   idle CPU of the main screen over 30 s, resident memory
#   click on a program to the launcher's exit, files flushed
# Usage: bench/host/run.sh [BUILD_DIR]   (default build/; built if needed)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-7}
idle_s=${ZYM_BENCH_IDLE_S:-30}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
# What only the bench needs: dmenu for the yardstick, XTest for the click.
need=()
command -v dmenu >/dev/null || need+=(suckless-tools)
[[ -f /usr/include/X11/extensions/XTest.h ]] || need+=(libxtst-dev)
if ((${#need[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${need[@]}" >&2
fi

tools="$build/bench-host"
mkdir -p "$tools"
here="$root/bench/host"
sdl_flags=$(sdl2-config --cflags)
sdl_libs=$(sdl2-config --libs)
gcc -O2 -shared -fPIC $sdl_flags "$here/present_probe.c" -o "$tools/present_probe.so" -ldl
gcc -O2 $sdl_flags "$here/bare_window.c" -o "$tools/bare_window" $sdl_libs
gcc -O2 "$here/exec_timed.c" -o "$tools/exec_timed"
gcc -O2 "$here/map_watch.c" -o "$tools/map_watch" -lX11
gcc -O2 "$here/click_exit.c" -o "$tools/click_exit" -lX11 -lXtst

# On disk, not tmpfs, so that flushing the files costs what it costs.
work="$build/bench-host/work"
rm -rf "$work"
mkdir -p "$work"
xvfb=""
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1300x760x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy
xdotool mousemove 0 0  # the pointer away from the windows

# The menu's files: group 2 current (Memory on), its program listed.
source "$root/tests/host/menu_files.sh"
c="$work/C"
lay_down_menu "$c"
{ record "" 30; for s in OFF ON DATE OFF OFF OFF; do record "$s" 30; done; } \
  >"$c/ZYM/MENU/ZYMMENU.CFG"
record " 2" 10 >"$c/ZYM/MENU/Memory.zym"
printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
export ZYM_DRIVE_C="$c" ZYM_DRIVE_D=""

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ms() { awk -v ns="$1" 'BEGIN {printf "%.1f", ns / 1e6}'; }

# Exec of an SDL program to its first complete frame: the first present
# whose pixels are those of the screen it settles on.
first_complete_ns() {
  local log="$work/presents" start="$work/start" pid
  rm -f "$log"
  ZYM_BENCH_PRESENT_LOG="$log" LD_PRELOAD="$tools/present_probe.so" \
    "$tools/exec_timed" "$start" "$@" >/dev/null 2>&1 </dev/null &
  pid=$!
  sleep 1.5
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local final
  final=$(tail -n1 "$log" | cut -d' ' -f2)
  awk -v h="$final" -v s="$(cat "$start")" '$2 == h {print $1 - s; exit}' "$log"
}

# Exec of dmenu to its window on the screen.
dmenu_map_ns() {
  local out="$work/map" start="$work/start" watch
  "$tools/map_watch" >"$out" &
  watch=$!
  for _ in $(seq 100); do grep -q ready "$out" 2>/dev/null && break; sleep 0.01; done
  echo x | "$tools/exec_timed" "$start" dmenu >/dev/null 2>&1 &
  local pid=$!
  wait "$watch"
  sleep 0.1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(($(tail -n1 "$out") - $(cat "$start")))
}

zym=() bare=() dm=()
for _ in $(seq "$runs"); do
  zym+=("$(first_complete_ns "$build/zymmenu")")
  bare+=("$(first_complete_ns "$tools/bare_window")")
  dm+=("$(dmenu_map_ns)")
done
zym_ns=$(printf '%s\n' "${zym[@]}" | median)
bare_ns=$(printf '%s\n' "${bare[@]}" | median)
dm_ns=$(printf '%s\n' "${dm[@]}" | median)

# Idle main screen: CPU over idle_s seconds, resident memory.
"$build/zymmenu" >/dev/null 2>&1 </dev/null &
shell=$!
w=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZYM Menu$' | head -n1)
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$shell/stat"; }
t0=$(ticks)
sleep "$idle_s"
t1=$(ticks)
hz=$(getconf CLK_TCK)
cpu=$(awk -v t=$((t1 - t0)) -v hz="$hz" -v s="$idle_s" 'BEGIN {printf "%.2f", 100 * t / hz / s}')
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$shell/status")
hwm_kb=$(awk '/VmHWM/ {print $2}' "/proc/$shell/status")

# Click on program row 1 to the launcher's exit (the first run's launcher
# is the idle one above).
click_ns=()
for run in $(seq "$runs"); do
  if ((run > 1)); then
    printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
    "$build/zymmenu" >/dev/null 2>&1 </dev/null &
    shell=$!
    w=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZYM Menu$' | head -n1)
    sleep 0.5
  fi
  eval "$(xdotool getwindowgeometry --shell "$w")"
  scale=$((WIDTH / 640 < HEIGHT / 350 ? WIDTH / 640 : HEIGHT / 350))
  click_ns+=("$("$tools/click_exit" "$shell" $((X + 400 * scale)) $((Y + 108 * scale)))")
  wait "$shell" || true
done
click_ns=$(printf '%s\n' "${click_ns[@]}" | median)
count=$(dd if="$c/ZYM/MENU/ZYMMENU.MN2" bs=1 skip=87 count=2 2>/dev/null)

verdict() {  # value goal unit lower-is-better
  awk -v v="$1" -v g="$2" -v u="$3" 'BEGIN {
    if (v <= g) printf "met"; else printf "missed by %.2f %s", v - g, u }'
}
rss_mib=$(awk -v k="$rss_kb" 'BEGIN {printf "%.1f", k / 1024}')
hwm_mib=$(awk -v k="$hwm_kb" 'BEGIN {printf "%.1f", k / 1024}')
printf '\nHost machine bench (%s runs, median; Xvfb -noreset, %s)\n\n' "$runs" "$DISPLAY"
printf '%-44s %10s   %s\n' "measure" "value" "goal"
printf '%-44s %7s ms   no slower than dmenu: %s\n' "exec to first complete screen: zymmenu" \
  "$(ms "$zym_ns")" "$(verdict "$(ms "$zym_ns")" "$(ms "$dm_ns")" ms)"
printf '%-44s %7s ms\n' "exec to first frame: bare SDL2 window" "$(ms "$bare_ns")"
printf '%-44s %7s ms\n' "exec to window shown: dmenu" "$(ms "$dm_ns")"
printf '%-44s %7s %%    at most 0.2 %%: %s\n' "idle CPU of the main screen over ${idle_s} s" \
  "$cpu" "$(verdict "$cpu" 0.2 '% of a core')"
printf '%-44s %7s MiB  at most 17 MiB: %s (peak %s MiB)\n' "resident memory" "$rss_mib" \
  "$(verdict "$rss_mib" 17 MiB)" "$hwm_mib"
printf '%-44s %7s ms   at most 5 ms: %s (count now "%s")\n' "click on a program to exit, flushed" \
  "$(ms "$click_ns")" "$(verdict "$(ms "$click_ns")" 5 ms)" "$count"
printf '\nThe machine is shared: figures move with its load; compare within one run.\n' 
