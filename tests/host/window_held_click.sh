#!/usr/bin/env bash
# A quick program is back before the click that launched it is over: the
# button still held counts in the run that ended, not again in the next.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x
c="$work/C"
lay_down_menu "$c"
program_record Counter 'echo x >> runs.txt' \
  >"$c/ZYM/MENU/ZYMMENU.MN2"
start_menu zymmenu "$c"
sleep 0.3
click "$w" 100 120 # group row 2
sleep 0.5
window_layout "$w"
xdotool mousemove --window "$w" $((left + 400 * scale)) $((top + 108 * scale)) mousedown 1
sleep 0.6
xdotool mouseup 1
wait_for 10 test -s "$c/WORK/runs.txt" || fail "the click launched nothing: $(cat "$work/zymmenu.out")"
[[ -n $(menu_window) ]] || fail "the menu did not come back"
sleep 1
runs=$(wc -l <"$c/WORK/runs.txt" 2>/dev/null || echo 0)
[[ $runs == 1 ]] || fail "one held click launched the program $runs times"
echo "PASS"
