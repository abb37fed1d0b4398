#!/usr/bin/env bash
# zymmenu in a real window: click a group and its program, see the program
# run and its record stamped, the menu come back in the same window at the
# same size and full-screen state, and "Exit to DOS" end the loop at the
# root of drive C. Run once as it is, once in full screen.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x

for mode in windowed full; do
  c="$work/C-$mode"
  d="$work/D-$mode"
  mkdir -p "$d"
  lay_down_menu "$c"
  # The program takes a moment, so the window is seen hidden meanwhile.
  program_record Marker 'sleep 1; touch m.txt' \
    >"$c/ZYM/MENU/ZYMMENU.MN2"

  # Program lines run through the user's shell: one that notes its
  # arguments, then hands them to /bin/sh.
  printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexec /bin/sh "$@"\n' "$work/shell.log" \
    >"$work/noting-shell"
  chmod +x "$work/noting-shell"
  SHELL="$work/noting-shell" start_menu zymmenu "$c" --drive-d "$d"
  sleep 0.3
  if [[ $mode == full ]]; then
    xdotool key --window "$w" alt+Return
    wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep -c 1300x760) == 1 ]]" ||
      fail "Alt+Enter did not fill the screen: $(xdotool getwindowgeometry "$w")"
    sleep 0.3
  fi
  before=$(xdotool getwindowgeometry "$w")
  click "$w" 100 120 # group row 2
  sleep 0.5
  click "$w" 400 108 # program row 1

  wait_for 5 bash -c "[[ -z \$(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) ]]" ||
    fail "$mode: the window stayed up while the program ran"
  wait_for 15 test -e "$c/WORK/m.txt" ||
    fail "$mode: the program did not run: $(cat "$work/zymmenu.out")"
  grep -qxF -- "-c sleep 1; touch m.txt" "$work/shell.log" ||
    fail "$mode: the line did not run through \$SHELL: $(cat "$work/shell.log" 2>&1)"

  # The record: positions 1-85 kept, the date stamped, the count " 1" from 86.
  mn2="$c/ZYM/MENU/ZYMMENU.MN2"
  count=$(dd if="$mn2" bs=1 skip=87 count=2 2>/dev/null)
  [[ $count == " 1" ]] || fail "$mode: the launch count reads '$count'"
  stamped=$(dd if="$mn2" bs=1 skip=68 count=10 2>/dev/null)
  [[ $stamped == "$(date +%m-%d-%Y)" ]] || fail "$mode: the record is stamped '$stamped'"

  back=$(menu_window) || true
  [[ -n $back ]] || fail "$mode: the menu did not come back: $(cat "$work/zymmenu.out")"
  [[ $back == "$w" ]] || fail "$mode: the menu came back in another window ($back, not $w)"
  sleep 0.5
  after=$(xdotool getwindowgeometry "$w")
  [[ $after == "$before" ]] || fail "$mode: the window was '$before', is '$after' after the return"
  click "$w" 100 50 # Exit to DOS

  status=0
  wait_for 15 bash -c "! kill -0 $menu 2>/dev/null" || fail "$mode: the loop did not end"
  wait "$menu" || status=$?
  [[ $status == 0 ]] || fail "$mode: zymmenu ended with status $status: $(cat "$work/zymmenu.out")"
  grep -qF "the menu has ended at C:\\ ($c)" "$work/zymmenu.out" ||
    fail "$mode: the loop did not end at C:\\: $(cat "$work/zymmenu.out")"
  printf 'ZYMSHELL\r\nC:\r\nCD\\\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
    fail "$mode: the exit script is not the three lines"
done
echo "PASS"
