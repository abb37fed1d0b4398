#!/usr/bin/env bash
# zymmenu in a real window: click a group and its program, see the program
# run and its record stamped, the menu come back, and "Exit to DOS" end
# the loop at the root of drive C.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x
c="$work/C"
d="$work/D"
mkdir -p "$d"
lay_down_menu "$c"

SDL_AUDIODRIVER=dummy "$zymmenu" --drive-c "$c" --drive-d "$d" \
  >"$work/zymmenu.out" 2>&1 </dev/null &
menu=$!
pids+=("$menu")

w=$(menu_window) || true
[[ -n $w ]] || fail "the menu's window did not appear: $(cat "$work/zymmenu.out")"
sleep 0.3
click "$w" 100 120 # group row 2
sleep 0.5
click "$w" 400 108 # program row 1

wait_for 15 test -e "$c/WORK/marker.txt" ||
  fail "the program did not run: $(cat "$work/zymmenu.out")"

# The record: positions 1-85 kept, the date stamped, the count " 1" from 86.
mn2="$c/ZYM/MENU/ZYMMENU.MN2"
length=$(od -An -tu2 -N2 "$mn2" | tr -d ' ')
[[ $length == 87 ]] || fail "the record's length is $length, not 87"
count=$(dd if="$mn2" bs=1 skip=87 count=2 2>/dev/null)
[[ $count == " 1" ]] || fail "the launch count reads '$count'"
stamped=$(dd if="$mn2" bs=1 skip=68 count=10 2>/dev/null)
[[ $stamped == "$(date +%m-%d-%Y)" ]] || fail "the record is stamped '$stamped'"

sleep 0.5
w=$(menu_window) || true
[[ -n $w ]] || fail "the menu did not come back: $(cat "$work/zymmenu.out")"
sleep 0.5
click "$w" 100 50 # Exit to DOS

status=0
wait_for 15 bash -c "! kill -0 $menu 2>/dev/null" || fail "the loop did not end"
wait "$menu" || status=$?
[[ $status == 0 ]] || fail "zymmenu ended with status $status: $(cat "$work/zymmenu.out")"
grep -qF "the menu has ended at C:\\ ($c)" "$work/zymmenu.out" ||
  fail "the loop did not end at C:\\: $(cat "$work/zymmenu.out")"
printf 'ZYMSHELL\r\nC:\r\nCD\\\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
  fail "the exit script is not the three lines"
echo "PASS"
