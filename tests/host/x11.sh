# Shared by the real-window tests: a private Xvfb, menu files, and clicks
# at screen pixels of the 640 x 350 screen inside the scaled window.

# A session of its own, so that what this test leaves is told apart from
# what the tests running beside it leave.
read -r _ _ _ _ _ session_id _ <"/proc/$$/stat"
[[ $session_id == "$$" ]] || exec setsid -w bash "$0" "$@"

source "$(dirname "${BASH_SOURCE[0]}")/menu_files.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/zymhost-XXXXXX")"
xvfb_pid=""
pids=()  # what the cleanup ends: the menus, terminals and window managers
# Every process this test starts carries the mark in its environment; one
# that drops it (zymmenu's group watcher) is in one of these sessions.
export ZYM_HOST_TEST_MARK="$$-$RANDOM$RANDOM"
sessions=("$$")

# Sets $left to the processes of the test's sessions and those with its
# mark, but this shell (read from /proc: a command started here would count).
session_processes() {
  local d stat pid fields entry mine environment
  left=()
  for d in /proc/[0-9]*; do
    pid=${d#/proc/}
    if [[ $pid == "$$" || $pid == "$BASHPID" ]]; then continue; fi
    if ! { read -r stat <"$d/stat"; } 2>/dev/null; then continue; fi
    read -r -a fields <<<"${stat##*) }"  # state ppid pgrp session ...
    if [[ ${fields[0]} == Z ]]; then continue; fi
    mine=0
    for entry in "${sessions[@]}"; do
      if [[ ${fields[3]} == "$entry" ]]; then mine=1; fi
    done
    if ((mine == 0)) && { mapfile -d '' -t environment <"$d/environ"; } 2>/dev/null; then
      for entry in "${environment[@]}"; do
        if [[ $entry == "ZYM_HOST_TEST_MARK=$ZYM_HOST_TEST_MARK" ]]; then
          mine=1
          # Its session holds whatever of it dropped the mark.
          sessions+=("${fields[3]}")
        fi
      done
    fi
    if ((mine)); then left+=("$pid"); fi
  done
  return 0
}

# gone PID...: true when none of them is running (a zombie has ended).
gone() {
  local p state
  for p in "$@"; do
    { read -r _ _ state _ <"/proc/$p/stat"; } 2>/dev/null || continue
    [[ $state == Z ]] || return 1
  done
}

# After the test: SIGTERM to what it started, a bounded wait for its whole
# session to end, SIGKILL for what did not; the test fails when it had to
# kill, or when anything it started was left running.
cleanup() {
  local status=$? problems=() running
  session_processes  # the sessions of the marked ones, while they run
  kill "${pids[@]}" 2>/dev/null || true
  if ! wait_for 10 gone "${pids[@]}"; then
    running=$(ps -o pid=,args= -p "$(IFS=,; echo "${pids[*]}")" || true)
    problems+=("killed after SIGTERM: $running")
    kill -KILL "${pids[@]}" 2>/dev/null || true
  fi
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait_for 10 gone "$xvfb_pid" || {
      problems+=("Xvfb killed after SIGTERM")
      kill -KILL "$xvfb_pid" 2>/dev/null || true
    }
  fi
  no_session_process() { session_processes; ((${#left[@]} == 0)); }
  if ! wait_for 5 no_session_process; then
    running=$(ps -o pid=,args= -p "$(IFS=,; echo "${left[*]}")" || true)
    problems+=("left running: $running")
    kill -KILL "${left[@]}" 2>/dev/null || true
  fi
  rm -rf "$work"
  if ((${#problems[@]})); then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
  fi
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# need COMMAND PACKAGE: fails naming the package when COMMAND is missing.
need() {
  command -v "$1" >/dev/null ||
    fail "$1 is missing: it comes with the package $2 (scripts/setup installs it)"
}

# type_text ARGUMENT...: xdotool type, in a UTF-8 locale of its own: in the
# C locale (LANG unset) it cannot make out a character beyond ASCII.
type_text() { LC_ALL=C.UTF-8 xdotool type "$@"; }

# A private X server on a free display; -noreset so clients start at once.
# ZYM_TEST_XVFB_OPTIONS adds options of Xvfb's (a test's variant: one
# without the shared-memory extension).
start_x() {
  need Xvfb xvfb
  need xdotool xdotool
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -noreset -nolisten tcp ${ZYM_TEST_XVFB_OPTIONS:-} -screen 0 1300x760x24 \
    3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  local i
  for i in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
  done
  [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# bind_keys KEYSYM...: each keysym on a key of its own, for as long as the
# server runs. xdotool types a character missing from the keyboard by
# binding it to a spare key for that one press and unbinding it at once:
# a client slower than that reads the unbound key, and the character is
# lost.
bind_keys() {
  need xmodmap x11-xserver-utils
  local k
  for k in "$@"; do
    xmodmap -e "keycode any = $k" || fail "no spare key for $k"
  done
}

# The visible menu window (waits for it).
menu_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^ZYM Menu$' 2>/dev/null | head -n1
}

# start_menu NAME C [OPTION...]: $zymmenu on drive C with the options given
# (--no-drive-d when none), silent, its output in $work/NAME.out. Sets
# $menu to its pid and $w to its window, or fails.
start_menu() {
  local name=$1 c=$2
  shift 2
  SDL_AUDIODRIVER=dummy "$zymmenu" --drive-c "$c" "${@:---no-drive-d}" \
    >"$work/$name.out" 2>&1 </dev/null &
  menu=$!
  pids+=("$menu")
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$name: the menu's window did not appear: $(cat "$work/$name.out")"
}

# Sets scale, left and top: where the screen sits in window $1.
window_layout() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  scale=$((WIDTH / 640 < HEIGHT / 350 ? WIDTH / 640 : HEIGHT / 350))
  left=$(((WIDTH - 640 * scale) / 2))
  top=$(((HEIGHT - 350 * scale) / 2))
}

# click WINDOW X Y: a left click at screen pixel (X, Y).
click() {
  window_layout "$1"
  xdotool mousemove --window "$1" $((left + $2 * scale + scale / 2)) \
    $((top + $3 * scale + scale / 2)) click 1
}

# wait_for SECONDS COMMAND...: true once COMMAND succeeds.
wait_for() {
  local seconds=$1 i
  shift
  for i in $(seq $((seconds * 20))); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# start_menu_in_terminal NAME C SHELL: zymmenu on drive C in a terminal
# (script), keys written to fd 4, everything it shows in $work/NAME.out,
# SHELL as the user's shell. Sets $out, $run (the terminal's pid), $menu
# (zymmenu's) and $w. The terminal ends with the menu: a SIGTERM to it
# would make it wait two seconds before it kills the menu.
start_menu_in_terminal() {
  local name=$1 c=$2 shell=$3 fifo="$work/$1.keys"
  need script bsdutils
  mkfifo "$fifo"
  out="$work/$name.out"
  TERM=xterm SHELL="$shell" HOME="$work" SDL_AUDIODRIVER=dummy \
    script -qfec "$zymmenu --drive-c $c --no-drive-d" /dev/null <"$fifo" >"$out" 2>&1 &
  run=$!
  exec 4>"$fifo"
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$name: no window: $(cat -v "$out")"
  menu=$(pgrep -s "$(pgrep -P "$run")" -x zymmenu) || fail "$name: no zymmenu in the terminal"
  pids+=("$menu")
  # The terminal's session, the menu's watchers with it.
  session_processes
}

# dos_shell_in_terminal NAME C SHELL: start_menu_in_terminal, then clicks
# "DOS Shell" and waits for the banner.
dos_shell_in_terminal() {
  start_menu_in_terminal "$@"
  sleep 0.3
  click "$w" 100 66 # DOS Shell
  wait_for 10 grep -q "Enter EXIT to return in ZYM Menu Version 2.60 E" "$out" ||
    fail "$1: no banner: $(cat -v "$out")"
}
