#!/usr/bin/env bash
# The window's close button is answered within half a second even during
# the wrong-password alarm (as "Exit to DOS", behind its password) and
# after "Turn OFF" (the session ends).
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
close_window=$2
start_x

# ends_within SECONDS PID: true once PID has gone, within SECONDS.
ends_within() {
  local i
  for i in $(seq "$(awk -v s="$1" 'BEGIN {print int(s * 50)}')"); do
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.02
  done
  ! kill -0 "$2" 2>/dev/null
}

for case in alarm turn-off; do
  c="$work/C-$case"
  lay_down_menu "$c"
  { record "" 30; for s in OFF OFF DATE OFF OFF ON "SECRET  "; do record "$s" 30; done; } \
    >"$c/ZYM/MENU/ZYMMENU.CFG"
  start_menu "$case" "$c"
  sleep 0.5
  if [[ $case == alarm ]]; then
    click "$w" 100 50 # Exit to DOS: the password panel
    sleep 0.5
    xdotool type --window "$w" WRONG
    xdotool key --window "$w" Return
    sleep 2
    # Answered as the main screen answers it: the DOS password, asked again.
    "$close_window" "$w"
    sleep 0.5
    xdotool type --window "$w" SECRET
    xdotool key --window "$w" Return
    ends_within 1.5 "$menu" || fail "alarm: the close was not answered at once"
  else
    click "$w" 100 34 # End of Session
    sleep 0.5
    click "$w" 320 155 # Turn OFF
    sleep 1
    "$close_window" "$w"
    ends_within 0.5 "$menu" || fail "turn-off: the close did not end the session"
  fi
  status=0
  wait "$menu" || status=$?
  [[ $status == 0 ]] || fail "$case: zymmenu ended with status $status: $(cat "$work/$case.out")"
done
echo "PASS"
