#!/usr/bin/env bash
# The window's close button is answered within half a second even during
# the wrong-password alarm (as "Exit to DOS", behind its password) and
# after "Turn OFF" (behind the same password); on a menu directory that has
# become full it still ends the session, saying which file cannot be
# written. One close is one request; on the maintenance menu a close is
# dropped, not kept for later. No window size, down to 1 x 1, ends the
# menu, and a click in a window smaller than the screen lands on the pixel
# under the pointer.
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

# A file size limit of 0 set on the running menu stands in for a full disk
# (for root too); the menu inherits the ignored signal, so the write fails.
trap '' XFSZ
for case in alarm turn-off full-disk one-close maintenance small-window; do
  c="$work/C-$case"
  lay_down_menu "$c"
  { record "" 30; for s in OFF OFF DATE OFF OFF ON "SECRET  "; do record "$s" 30; done; } \
    >"$c/ZYM/MENU/ZYMMENU.CFG"
  if [[ $case == full-disk ]]; then
    # Its words through a pipe: a file could not grow either.
    SDL_AUDIODRIVER=dummy "$zymmenu" --drive-c "$c" --no-drive-d \
      > >(cat >"$work/$case.out") 2>&1 </dev/null &
    menu=$!
    pids+=("$menu")
    w=$(menu_window) || fail "full-disk: the menu's window did not appear"
  else
    start_menu "$case" "$c"
  fi
  sleep 0.5
  if [[ $case == alarm ]]; then
    click "$w" 100 50 # Exit to DOS: the password panel
    sleep 0.5
    type_text --window "$w" WRONG
    xdotool key --window "$w" Return
    sleep 2
    # Answered as the main screen answers it: the DOS password, asked again.
    "$close_window" "$w"
    sleep 0.5
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    ends_within 1.5 "$menu" || fail "alarm: the close was not answered at once"
  elif [[ $case == full-disk ]]; then
    prlimit --pid "$menu" --fsize=0:0
    "$close_window" "$w"
    sleep 0.5
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    ends_within 1.5 "$menu" || fail "full-disk: the close did not end the session"
    status=0
    wait "$menu" || status=$?
    [[ $status != 0 ]] || fail "full-disk: zymmenu ended as if the script had been written"
    sleep 0.2 # the pipe's reader writes what it was given
    grep -q 'ZYMMENU.BAT (.*) cannot be written: File too large; the session ends' \
      "$work/$case.out" || fail "full-disk: no reason given (status $status): $(cat "$work/$case.out")"
    continue
  elif [[ $case == one-close ]]; then
    "$close_window" "$w"
    sleep 0.5
    type_text --window "$w" WRONG
    xdotool key --window "$w" Return
    sleep 1
    # Typed during the alarm: a second request would have brought the
    # panel back to read it.
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    sleep 1.5
    kill -0 "$menu" 2>/dev/null || fail "one-close: one close asked for the password twice"
    "$close_window" "$w"
    ends_within 1.5 "$menu" || fail "one-close: the second close was not answered"
  elif [[ $case == maintenance ]]; then
    click "$w" 250 51 # Maintenance
    sleep 0.5
    "$close_window" "$w"
    sleep 0.5
    click "$w" 300 251 # Return to Main
    sleep 0.5
    # A close kept for later would ask for the password now.
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    sleep 2 # past the exit's pause of a second
    kill -0 "$menu" 2>/dev/null || fail "maintenance: a close there was kept for later"
    # The main screen answers one; the password typed is waiting.
    "$close_window" "$w"
    ends_within 1.5 "$menu" || fail "maintenance: the close on the main screen was not answered"
  elif [[ $case == small-window ]]; then
    for size in "1 1" "320 700" "639 350" "500 300"; do
      xdotool windowsize "$w" $size
      sleep 0.3
      kill -0 "$menu" 2>/dev/null || fail "small-window: the menu ended at $size"
    done
    # Cut at the edges, centred: window pixel (30, 25) shows screen pixel
    # (100, 50), on "Exit to DOS".
    xdotool mousemove --window "$w" 30 25 click 1
    sleep 0.5
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    ends_within 2 "$menu" || fail "small-window: the click missed Exit to DOS"
  else
    click "$w" 100 34 # End of Session
    sleep 0.5
    click "$w" 320 155 # Turn OFF
    sleep 1
    "$close_window" "$w"
    sleep 0.5
    type_text --window "$w" SECRET
    xdotool key --window "$w" Return
    ends_within 1.5 "$menu" || fail "turn-off: the close did not end the session"
  fi
  status=0
  wait "$menu" || status=$?
  [[ $status == 0 ]] || fail "$case: zymmenu ended with status $status: $(cat "$work/$case.out")"
done
echo "PASS"
