#!/usr/bin/env bash
# The display starts in the C locale and without a session bus of its own,
# yet a person's accented letters still arrive, typed straight or composed
# with a dead key or Compose, and the programs the menu launches get the
# locale and environment zymmenu was started with.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x
bind_keys "eacute Eacute" "ntilde Ntilde" "Greek_alpha Greek_ALPHA" dead_acute dead_diaeresis \
  Multi_key
c="$work/C"
lay_down_menu "$c"
program_record Env 'env >env.txt' \
  >"$c/ZYM/MENU/ZYMMENU.MN2"

# The user's locale is UTF-8; no bus, input method or compose file of theirs.
export LANG=C.UTF-8 HOME="$work"
unset LC_ALL DBUS_SESSION_BUS_ADDRESS XMODIFIERS XCOMPOSEFILE
start_menu display "$c"
sleep 0.5

# "Add a Group" in maintenance; its name from the keyboard, through XTest
# as a keyboard gives it.
xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
click "$w" 250 51
sleep 0.5
click "$w" 300 155
sleep 0.5
type_text --delay 30 'Caf'
type_text --delay 30 'é'
xdotool key --delay 30 dead_acute e dead_diaeresis u Multi_key o quotedbl
type_text --delay 30 'ñα'
xdotool key Return
# Group 3, the first free slot: the letters as code page 437 bytes.
group_name() { dd if="$c/ZYM/MENU/ZYMMENU.DAT" bs=1 skip=102 count=10 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
expected=$(printf 'Caf\x82\x82\x81\x94\xa4\xe0 ' | od -An -tx1 | tr -d ' \n')
name_is() { [[ $(group_name) == "$1" ]]; }
wait_for 5 name_is "$expected" ||
  fail "the typed name is stored as $(group_name), not $expected"

click "$w" 300 251 # Return to Main
sleep 0.5
click "$w" 100 120 # group row 2
sleep 0.5
click "$w" 400 108 # its program, which writes its environment
wait_for 15 test -s "$c/WORK/env.txt" || fail "the program did not run: $(cat "$work/display.out")"
seen=$(grep -E '^(LANG|LC_[A-Z]+|DBUS_SESSION_BUS_ADDRESS|XMODIFIERS)=' "$c/WORK/env.txt" | sort | tr '\n' ' ')
[[ $seen == "LANG=C.UTF-8 " ]] || fail "the program's locale and bus: '$seen'"
echo "PASS"
