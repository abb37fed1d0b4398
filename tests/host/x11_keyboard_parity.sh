#!/usr/bin/env bash
# The X11 window's keyboard gives the SDL window's DOS key codes: the same
# real key presses (XTEST) through both, on US, German and French keymaps:
# every key alone and with Shift, Ctrl, the left and the right Alt (AltGr),
# the keypad with and without Num Lock, letters under Caps Lock, and each
# dead key or sign key followed by letters, a blank and an arrow.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

parity=$1
need setxkbmap x11-xkb-utils
start_x

# Each press at a typist's pace (SDL weighs some keys by the server's
# state as it takes them, not as it was at the press).
presses=()
press() {  # press KEYCODE [HELD]
  if (($# > 1)); then presses+=(keydown --delay 0 "$2"); fi
  presses+=(key --delay 0 "$1")
  if (($# > 1)); then presses+=(keyup --delay 0 "$2"); fi
  presses+=(sleep 0.003)
}
keys=(9 $(seq 10 24) 26 29 33 34 35 36 38 47 48 49 51 52 53 59 60 61 65 67 76 95 96 94
      $(seq 79 91) 104 106 $(seq 110 119))
for k in "${keys[@]}"; do press "$k"; done
for held in 50 37 64 108; do
  for k in "${keys[@]}"; do press "$k" "$held"; done
done
press 77
for k in $(seq 79 91); do press "$k"; press "$k" 50; done
press 77
press 66
for k in 24 26 38 52 10 11; do press "$k"; press "$k" 50; done
press 66
for first in 20 21 34 35 47 48 49 51; do
  for then in 26 38 30 65 24 113; do press "$first"; press "$then"; done
done
press 127

for layout in us de fr; do
  setxkbmap -layout "$layout"
  coproc PARITY { LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 "$parity"; }
  pid=$PARITY_PID
  pids+=("$pid")
  # Its output kept open past its end, when bash forgets the coprocess.
  exec {out}<&"${PARITY[0]}"
  read -r -t 20 ready window <&"$out" || fail "$layout: the window did not come up"
  [[ $ready == ready ]] || fail "$layout: the window said $ready"
  xdotool windowfocus --sync "$window"
  xdotool "${presses[@]}"
  result=$(timeout 30 cat <&"$out") || true
  exec {out}<&-
  wait "$pid" || fail "$layout: $result"
  echo "$layout: $result"
done
