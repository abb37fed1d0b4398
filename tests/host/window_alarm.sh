#!/usr/bin/env bash
# A wrong DOS password on the real host: the alarm sounds its 25 sweeps
# (9.18 s of tones on SDL's dummy audio device) and the main screen is back
# 9.2 s (+-0.5 s) after Enter, taking a click at once.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
need import imagemagick
start_x
c="$work/C"
lay_down_menu "$c"
# Password DOS on, the DOS password stored in clear form.
{ record "" 30; for s in OFF OFF DATE OFF OFF ON "SECRET  "; do record "$s" 30; done; } \
  >"$c/ZYM/MENU/ZYMMENU.CFG"

start_menu zymmenu "$c"
window_layout "$w"

# shoot NAME: the screen, the clock's row and the pointer's corner masked.
shoot() {
  import -window "$w" "$work/raw.png"
  convert "$work/raw.png" -crop "$((640 * scale))x$((350 * scale))+$left+$top" +repage \
    -sample 640x350! -fill black -draw "rectangle 0,8 639,15" \
    -draw "rectangle 628,338 639,349" "$work/$1.png"
}
differs_from() {
  [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true) != 0 ]]
}

xdotool mousemove --window "$w" $((left + 639 * scale)) $((top + 349 * scale))
sleep 0.5
shoot main
click "$w" 100 50 # Exit to DOS: the password panel
sleep 0.5
xdotool mousemove --window "$w" $((left + 639 * scale)) $((top + 349 * scale))
type_text --window "$w" WRONG
entered=$(date +%s.%N)
xdotool key --window "$w" Return
sleep 1
shoot alarm
differs_from alarm main || fail "no password panel during the alarm"
# The screen came back between the start of the last shot that still
# showed the alarm and the start of the first that shows the main screen.
before=$entered back=""
while :; do
  now=$(date +%s.%N)
  shoot now
  if ! differs_from now main; then back=$now; break; fi
  before=$now
  awk -v n="$now" -v e="$entered" 'BEGIN {exit !(n - e > 12)}' && break
done
[[ -n $back ]] || fail "the main screen did not come back within 12 s"
took=$(awk -v b="$before" -v a="$back" -v e="$entered" 'BEGIN {printf "%.2f-%.2f", b - e, a - e}')
awk -v b="$before" -v a="$back" -v e="$entered" 'BEGIN {exit !(a - e >= 8.7 && b - e <= 9.7)}' ||
  fail "the main screen came back $took s after Enter, not 9.2 (+-0.5) s"
# It takes a click at once: the end-of-session dialog opens.
click "$w" 100 34
dialog_open() { shoot dialog; differs_from dialog main; }
wait_for 5 dialog_open || fail "the main screen did not take a click after the alarm"
echo "PASS ($took s)"
