# Shared by the host benches: the small C tools, a private Xvfb, and the
# arithmetic of the report. Sourced after `root` and `build` are set.

here="$root/bench/host"
tools="$build/bench-host"

# install_missing PACKAGE...: the Debian packages only a bench needs.
install_missing() {
  local p need=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  ((${#need[@]})) || return 0
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >&2
}

# The tools the benches time with, built with the machine's C compiler.
build_bench_tools() {
  mkdir -p "$tools"
  local sdl_flags sdl_libs
  sdl_flags=$(sdl2-config --cflags)
  sdl_libs=$(sdl2-config --libs)
  gcc -O2 -shared -fPIC $sdl_flags "$here/present_probe.c" -o "$tools/present_probe.so" -ldl
  gcc -O2 -shared -fPIC "$here/present_probe_xcb.c" -o "$tools/present_probe_xcb.so" -ldl
  gcc -O2 $sdl_flags "$here/bare_window.c" -o "$tools/bare_window" $sdl_libs
  gcc -O2 "$here/exec_timed.c" -o "$tools/exec_timed"
  gcc -O2 "$here/map_watch.c" -o "$tools/map_watch" -lX11
  gcc -O2 "$here/click_at.c" -o "$tools/click_at" -lX11 -lXtst
  gcc -O2 "$here/stamp.c" -o "$tools/stamp"
  gcc -O2 "$here/launch_floor.c" -o "$tools/launch_floor"
  gcc -O2 "$here/file_watch.c" -o "$tools/file_watch"
  gcc -O2 "$here/shm_floor.c" -o "$tools/shm_floor" -lX11 -lXext
  gcc -O2 "$here/xcb_start.c" -o "$tools/xcb_start" -lxcb -lxcb-shm -lxkbcommon -lxkbcommon-x11
}

# x_bench NAME: what a bench of the window needs (dmenu for the
# yardstick, XTest for the click, XCB's shared memory and xkbcommon's X11
# keyboard for the start of our own), its tools, the work directory
# $work (on disk, not tmpfs, so that flushing the files costs what it
# costs) and a private Xvfb.
x_bench() {
  install_missing suckless-tools libxtst-dev libxcb-shm0-dev libxkbcommon-x11-dev
  build_bench_tools
  work="$build/bench-host/$1"
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb "$work"
}

# start_xvfb WORK: a private X server for the rest of the bench, gone
# when it ends (with the session in $session, if any).
xvfb="" session=""
cleanup() {
  [[ -n $session ]] && kill "$session" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
}
start_xvfb() {
  trap cleanup EXIT
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1300x760x24 3>"$1/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [[ -s $1/display ]] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$1/display")"
  export SDL_AUDIODRIVER=dummy
  xdotool mousemove 0 0  # the pointer away from the windows
}

# bench_menu TITLE DIRECTORY COMMAND: the menu's files on drive $work/C
# ($c, the drive zymmenu is given): group 2 current (Memory on), the DATE
# column, and program 1 of group 2 as given, on drive C:.
bench_menu() {
  source "$root/tests/host/menu_files.sh"
  c="$work/C"
  lay_down_menu "$c"
  remember_group_two "$c" OFF ON DATE OFF OFF OFF
  record "$(pad21 "$1")1C:$(pad21 "$2")$(pad21 "$3")00-00-0000         00000000" 125 \
    >"$c/ZYM/MENU/ZYMMENU.MN2"
  export ZYM_DRIVE_C="$c" ZYM_DRIVE_D=""
}

# start_session [probe] [OPTION...]: zymmenu on drive $c (ZYM_DRIVE_C)
# from a fresh script, its output in $work/session.out, with the present
# probe logging to $log when asked; waits for its window ($w) and sets
# px, py to its program row 1. end_session ends it.
start_session() {
  local probe=()
  if [[ ${1:-} == probe ]]; then
    probe=(env ZYM_BENCH_PRESENT_LOG="$log" LD_PRELOAD="$tools/present_probe.so $tools/present_probe_xcb.so")
    shift
  fi
  printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
  rm -f "$log"
  "${probe[@]}" "$build/zymmenu" "$@" >"$work/session.out" 2>&1 </dev/null &
  session=$!
  w=$(visible_window)
  sleep 1
  program_at 1
}
end_session() {
  kill "$session"
  wait "$session" 2>/dev/null || true
  session=""
}

visible_window() { timeout 20 xdotool search --sync --onlyvisible --name '^ZYM Menu$' | head -n1; }

# program_at ROW: sets px, py to the root position of program row ROW in
# window $w.
program_at() {
  eval "$(xdotool getwindowgeometry --shell "$w")"
  local scale=$((WIDTH / 640 < HEIGHT / 350 ? WIDTH / 640 : HEIGHT / 350))
  px=$((X + 400 * scale)) py=$((Y + (HEIGHT - 350 * scale) / 2 + (16 * $1 + 92) * scale))
}

# return_ns: from the exit stamped in $work/ended to the first present in
# $log of the frame the menu settles on.
return_ns() {
  local ended settled
  ended=$(cat "$work/ended")
  settled=$(tail -n1 "$log" | cut -d' ' -f2)
  awk -v e="$ended" -v h="$settled" '$1 > e && $2 == h {print $1 - e; exit}' "$log"
}

# The cold start, in the work directory $work.
# Exec of an SDL program to its first complete frame: the first present
# whose pixels are those of the screen it settles on.
first_complete_ns() {
  local log="$work/presents" start="$work/start" pid
  rm -f "$log"
  ZYM_BENCH_PRESENT_LOG="$log" LD_PRELOAD="$tools/present_probe.so $tools/present_probe_xcb.so" \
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

# Exec of TOOL (shm_floor, xcb_start) to its frame at the server.
frame_at_server_ns() {
  local start="$work/start" done="$work/frame-done" pid
  rm -f "$done"
  "$tools/exec_timed" "$start" "$tools/$1" "$done" >/dev/null 2>&1 </dev/null &
  pid=$!
  for _ in $(seq 300); do [[ -s $done ]] && break; sleep 0.01; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(($(cat "$done") - $(cat "$start")))
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ms() { awk -v ns="$1" 'BEGIN {printf "%.1f", ns / 1e6}'; }
verdict() {  # value goal unit
  awk -v v="$1" -v g="$2" -v u="$3" 'BEGIN {
    if (v <= g) printf "met"; else printf "missed by %.2f %s", v - g, u }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
