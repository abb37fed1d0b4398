#!/usr/bin/env bash
# A signal to zymmenu ends the session at once: the rest of the old script
# never runs, no file is left half-written, the window goes with it. During
# the DOS shell the shell goes too, during a program line every process of
# it, and nothing stays in the temporary folder. Without a display zymmenu
# says so in one line and writes nothing.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
need pgrep procps

# No display at all: one line, a failing status, no file.
mkdir -p "$work/none"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$zymmenu" --drive-c "$work/none" --no-drive-d \
  >"$work/none.out" 2>&1 </dev/null || status=$?
[[ $status != 0 ]] || fail "zymmenu without a display ended with status 0"
[[ $(wc -l <"$work/none.out") == 1 ]] || fail "more than one line: $(cat "$work/none.out")"
grep -q "no display" "$work/none.out" || fail "the line does not say so: $(cat "$work/none.out")"
[[ -z $(ls -A "$work/none") ]] || fail "files were written without a display"

start_x
no_window() { [[ -z $(xdotool search --name '^ZYM Menu$' 2>/dev/null) ]]; }

for signal in TERM HUP SEGV ABRT; do
  c="$work/C-$signal"
  lay_down_menu "$c"
  printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
  start_menu zymmenu "$c"
  kill -"$signal" "$menu"
  status=0
  wait "$menu" || status=$?
  [[ $status != 0 ]] || fail "SIG$signal: the loop ended with status 0"
  grep -q "is not run" "$work/zymmenu.out" || fail "SIG$signal: $(cat "$work/zymmenu.out")"
  [[ ! -e $c/ZYM/MENU/stale.txt ]] || fail "SIG$signal: the stale line ran"
  printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
    fail "SIG$signal: the script changed"
  [[ -z $(find "$c" -name '*.tmp*') ]] || fail "SIG$signal: a temporary file was left"
  wait_for 5 no_window || fail "SIG$signal: the window outlived zymmenu"
done

# A compound program line: every process of it goes with zymmenu, even
# when zymmenu dies by SIGKILL, which only its shell is told of.
for line in 'sleep 8642; true' 'sleep 8642 | cat'; do
  c="$work/L-${line: -3}"
  lay_down_menu "$c"
  printf '%s\r\nZYMSHELL\r\n' "$line" >"$c/ZYM/MENU/ZYMMENU.BAT"
  "$zymmenu" --drive-c "$c" --no-drive-d >"$work/line.out" 2>&1 </dev/null &
  menu=$!
  pids+=("$menu")
  line_running() { pgrep -P "$menu" -x sh >/dev/null; }
  wait_for 5 line_running || fail "'$line' did not start: $(cat "$work/line.out")"
  group=$(ps -o pgid= -p "$(pgrep -P "$menu" -x sh | head -n1)" | tr -d ' ')
  wait_for 5 bash -c "[[ \$(pgrep -g $group -x sleep) ]]" || fail "'$line': no sleep in its group"
  kill -KILL "$menu"
  wait_for 5 bash -c "! pgrep -g $group >/dev/null" ||
    fail "'$line': outlived zymmenu: $(ps -o pid,args -g "$group")"
done

# The DOS shell: the interactive shell goes with zymmenu, however it ends.
for signal in TERM HUP KILL; do
  c="$work/S-$signal"
  lay_down_menu "$c"
  mkdir -p "$work/tmp-$signal"
  TMPDIR="$work/tmp-$signal" dos_shell_in_terminal "SIG$signal" "$c" /bin/bash
  menu=$(pgrep -f -n "^$zymmenu --drive-c $c") || fail "SIG$signal: no zymmenu"
  shell=$(pgrep -P "$menu" bash) || fail "SIG$signal: no shell under zymmenu"
  kill -"$signal" "$menu"
  wait_for 5 bash -c "! kill -0 $menu 2>/dev/null" || fail "SIG$signal: zymmenu is still there"
  wait_for 5 bash -c "! kill -0 $shell 2>/dev/null" || fail "SIG$signal: the shell outlived zymmenu"
  [[ -z $(ls -A "$work/tmp-$signal") ]] || fail "SIG$signal: left $(ls "$work/tmp-$signal")"
  wait_for 5 no_window || fail "SIG$signal: the window outlived zymmenu"
  exec 4>&-
done
echo "PASS"
