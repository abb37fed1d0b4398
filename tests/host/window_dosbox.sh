#!/usr/bin/env bash
# A program of the menu that is a DOS program runs in DOSBox: a click on
# it, and what the DOS program writes appears on the host drive; the
# menu's window is hidden meanwhile and comes back as the same window. A
# signal that ends zymmenu while DOSBox runs (SIGTERM, or SIGKILL, which
# zymmenu never sees) ends DOSBox with it. With --dos-shell dosbox the
# menu's DOS Shell is a DOSBox prompt that EXIT leaves.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
dos_programs=$2
[[ -e $dos_programs/TAIL.COM ]] || fail "no DOS test programs: nasm is not installed (Debian package nasm)"
command -v dosbox >/dev/null || fail "dosbox is not installed (Debian package dosbox)"
export HOME="$work" SDL_AUDIODRIVER=dummy
start_x

# keys_to_dosbox KEY...: to the DOSBox window, once DOSBox has made it for
# good (SDL 1.2 makes it again as DOSBox sets its mode at start).
keys_to_dosbox() {
  sleep 1
  local window
  window=$(xdotool search --onlyvisible --name '^DOSBox' | head -n1)
  [[ -n $window ]] || fail "no DOSBox window to type into"
  xdotool windowfocus --sync "$window" key --delay 50 "$@"
}

# Group 2 "DOS" holds "Tail", C:\PROG\TAIL.COM with a tail, and "Wait",
# C:\PROG\WAIT.COM, which waits for a key.
dos_record() {
  record "$(pad21 "$1")1C:$(pad21 PROG)$(pad21 "$2")00-00-0000         00000000" 125
}
c="$work/C"
lay_down_menu "$c"
mkdir -p "$c/PROG"
cp "$dos_programs/TAIL.COM" "$dos_programs/WAIT.COM" "$c/PROG/"
{
  dos_record Tail 'TAIL clicked  /x'
  dos_record Wait 'WAIT'
} >"$c/ZYM/MENU/ZYMMENU.MN2"

start_menu zymmenu "$c" --no-drive-d --dos-shell dosbox
sleep 0.3
click "$w" 100 120 # group row 2
sleep 0.5
click "$w" 400 108 # program row 1
# TAIL.COM writes its line in parts: the whole line is what it wrote.
wrote_line() { printf ' clicked  /x|C:\\PROG\r\n' | cmp -s - "$c/PROG/OUT.TXT"; }
wait_for 15 wrote_line ||
  fail "the DOS program wrote '$(cat -A "$c/PROG/OUT.TXT" 2>&1)': $(cat "$work/zymmenu.out")"
back=$(menu_window) || true
[[ $back == "$w" ]] || fail "the menu did not come back in its window ($back, not $w): $(cat "$work/zymmenu.out")"

# The window is hidden while DOSBox runs, and shows again after it.
sleep 0.5
click "$w" 100 120
sleep 0.5
click "$w" 400 124 # program row 2
wait_for 15 test -e "$c/PROG/RUNNING.TXT" || fail "WAIT did not start: $(cat "$work/zymmenu.out")"
[[ -z $(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) ]] ||
  fail "the menu's window stayed up while DOSBox ran"
keys_to_dosbox space
wait_for 15 bash -c "[[ \$(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) == $w ]]" ||
  fail "the menu did not come back after WAIT"

sleep 0.5
click "$w" 100 66 # DOS Shell
prompt=$(timeout 15 xdotool search --sync --onlyvisible --name '^DOSBox' | head -n1) || true
[[ -n $prompt ]] || fail "DOS Shell opened no DOSBox: $(cat "$work/zymmenu.out")"
[[ -z $(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) ]] ||
  fail "the menu's window stayed up at the DOS prompt"
keys_to_dosbox e x i t Return
wait_for 15 bash -c "[[ \$(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) == $w ]]" ||
  fail "EXIT at the DOS prompt did not bring the menu back"

sleep 0.5
click "$w" 100 50 # Exit to DOS
wait_for 15 bash -c "! kill -0 $menu 2>/dev/null" || fail "the menu did not end"

# Signals: DOSBox goes with zymmenu.
for signal in TERM KILL; do
  rm -f "$c/PROG/RUNNING.TXT"
  printf 'CD\\PROG\r\nWAIT\r\nZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
  "$zymmenu" --drive-c "$c" --no-drive-d >"$work/signal.out" 2>&1 </dev/null &
  menu=$!
  pids+=("$menu")
  wait_for 15 test -e "$c/PROG/RUNNING.TXT" || fail "SIG$signal: WAIT did not start: $(cat "$work/signal.out")"
  dosbox_pid=$(pgrep -P "$menu" -x dosbox) || fail "SIG$signal: DOSBox is not zymmenu's child"
  kill -"$signal" "$menu"
  wait "$menu" 2>/dev/null || true
  dosbox_gone() { ! kill -0 "$dosbox_pid" 2>/dev/null; }
  wait_for 5 dosbox_gone || fail "SIG$signal: DOSBox outlived zymmenu: $(ps -o pid,args -p "$dosbox_pid")"
done
echo "window_dosbox: ok"
