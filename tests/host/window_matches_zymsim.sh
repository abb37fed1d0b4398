#!/usr/bin/env bash
# The real window and zymsim show the same main screen, pixel for pixel
# once the window is scaled back to 640 x 350 (the pointer aside).
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
zymsim=$2
need import imagemagick
start_x
c="$work/C"
lay_down_menu "$c"
# Memory on and group 2 remembered: the program list shows too.
remember_group_two "$c" OFF ON DATE OFF OFF OFF
cp -r "$c" "$work/simC"

start_menu zymmenu "$c"
window_layout "$w"
# The pointer into the bottom-right corner, where it covers a few pixels.
xdotool mousemove --window "$w" $((left + 639 * scale)) $((top + 349 * scale))
pointer="rectangle 628,338 639,349"

for attempt in 1 2 3 4 5; do
  sleep 0.3
  # The clock shows seconds: shoot within one second, and give zymsim that
  # second.
  before=$(date +'%m-%d-%Y %H:%M:%S')
  import -window "$w" "$work/window.png"
  after=$(date +'%m-%d-%Y %H:%M:%S')
  [[ $before == "$after" ]] || continue
  convert "$work/window.png" -crop "$((640 * scale))x$((350 * scale))+$left+$top" +repage \
    -sample 640x350! -fill black -draw "$pointer" "$work/real.png"
  rm -rf "$work/sim"
  printf 'wait 0.2\nshot screen\n' |
    "$zymsim" --drive "C=$work/simC" --drive D=none --clock "$before" --out "$work/sim" - \
      >/dev/null || true
  [[ -f $work/sim/screen.png ]] || fail "zymsim wrote no shot"
  convert "$work/sim/screen.png" -fill black -draw "$pointer" "$work/sim.png"
  differing=$(compare -metric AE "$work/real.png" "$work/sim.png" null: 2>&1 || true)
  if [[ $differing == 0 ]]; then
    echo "PASS"
    exit 0
  fi
done
fail "the window and zymsim differ in ${differing:-?} pixels"
