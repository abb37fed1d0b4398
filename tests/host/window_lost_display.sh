#!/usr/bin/env bash
# The X server going away while the menu runs ends the session as a signal
# does: one line naming the display, status 69, the rest of the old script
# not run, no temporary file, nothing left running. The hang-ups that
# follow (the terminal going with the display) find a process that has
# ended cleanly, or is ending without its destructors.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1

start_x
c="$work/C"
lay_down_menu "$c"
printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
start_menu zymmenu "$c"
display=$DISPLAY
sleep 0.3
kill "$xvfb_pid"
wait_for 10 gone "$xvfb_pid" || fail "Xvfb did not end"
xvfb_pid=""
# Then hang-ups, from the moment it has noticed until it has gone.
noticed() { gone "$menu" || grep -q "went away" "$work/zymmenu.out"; }
wait_for 10 noticed || fail "zymmenu did not notice: $(cat "$work/zymmenu.out")"
deadline=$((EPOCHSECONDS + 10))
while ! gone "$menu" && ((EPOCHSECONDS < deadline)); do kill -HUP "$menu" 2>/dev/null || true; done
wait_for 10 gone "$menu" || fail "zymmenu did not end"
status=0
wait "$menu" || status=$?
[[ $status == 69 ]] || fail "status $status, not 69: $(cat "$work/zymmenu.out")"
expected="zymmenu: the display $display went away; the rest of ZYMMENU.BAT is not run"
[[ $(tail -n1 "$work/zymmenu.out") == "$expected" ]] ||
  fail "the last line is not '$expected': $(cat "$work/zymmenu.out")"
[[ $(grep -c . "$work/zymmenu.out") == 2 ]] ||
  fail "more than the loading line and that one: $(cat "$work/zymmenu.out")"
[[ ! -e $c/ZYM/MENU/stale.txt ]] || fail "the stale line ran"
printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
  fail "the script changed"
[[ -z $(find "$c" -name '*.tmp*') ]] || fail "a temporary file was left: $(find "$c" -name '*.tmp*')"
echo "PASS"
