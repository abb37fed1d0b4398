#!/usr/bin/env bash
# The screen saver in the real window as in zymsim, its clocks twenty
# times faster: the blank screen after 120 idle seconds, a key that ends
# it and is not passed on, the main screen rebuilt; a move that ends the
# next one; and a close request during the third, answered at once as
# "Exit to DOS" is (the script byte for byte).
set -euo pipefail
source "$(dirname "$0")/parity.sh"

zymmenu=$1
zymsim=$2
close_window=$3
parity_setup OFF ON DATE ON OFF OFF
cat >"$work/saver.zym" <<'SCENARIO'
wait 0.5
shot main
wait 121
shot blank
type x
shot main-after-key
wait 121
shot blank-again
move 300 200
wait 2
move 639 349
shot main-after-move
wait 121
shot blank-to-close
SCENARIO
time_factor=20 parity saver "$c" "$work/saver.zym"
"$close_window" "$w"
wait_for 2 bash -c "! kill -0 $menu 2>/dev/null" || fail "the close was not answered on the blank screen"
ends_with_exit
printf 'ZYMSHELL\r\nC:\r\nCD\\\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
  fail "the close did not write the exit script"
echo "PASS"
