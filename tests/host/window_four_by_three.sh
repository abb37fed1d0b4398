#!/usr/bin/env bash
# --aspect 4:3 (or ZYM_ASPECT=4:3): the 640 x 350 screen on a 640 x 480
# area, each window row the screen row under its centre, so the picture is
# the square-pixel one sampled to 4:3 with every colour exact; in full
# screen too; a click lands on the screen pixel under the pointer.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
need import imagemagick
start_x

# The window row where screen row $1 starts at 4:3 (480 rows for 350).
row43() { echo $(((2 * $1 * 480 - 350 + 699) / 700)); }
# picture FILE X Y W H: the window's picture at (X, Y), W x H, the clock's
# rows left out, the pointer's corner blacked out.
picture() {
  convert "$work/raw.png" -crop "$4x$5+$2+$3" +repage "$work/cut.png"
  convert "$work/cut.png" -sample 640x480! -crop 640x380+0+100 +repage \
    -fill black -draw "rectangle 600,340 639,379" "$work/$1.png"
}
same() {
  local differing
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [[ $differing == 0 ]] || fail "$3: $differing pixels differ"
}

c="$work/C"
lay_down_menu "$c"
start_menu square "$c"
square=$menu
window_layout "$w"
xdotool mousemove --window "$w" $((left + 639 * scale)) $((top + 349 * scale))
sleep 0.5
import -window "$w" "$work/raw.png"
picture expected "$left" "$top" $((640 * scale)) $((350 * scale))
kill "$square"
wait "$square" 2>/dev/null || true
wait_for 5 bash -c '[[ -z $(xdotool search --name "^ZYM Menu$" 2>/dev/null) ]]' || fail "square window stayed"

ZYM_ASPECT=4:3 start_menu tall "$c"
tall=$menu
geometry=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')
[[ $geometry == 640x480 ]] || fail "the 4:3 window is $geometry"
xdotool mousemove --window "$w" 639 479
sleep 0.5
import -window "$w" "$work/raw.png"
picture windowed 0 0 640 480
same expected windowed "4:3 in a window"

xdotool key --window "$w" alt+Return
wait_for 5 bash -c "xdotool getwindowgeometry '$w' | grep -q 1300x760" || fail "no full screen at 4:3"
xdotool mousemove --window "$w" $((330 + 639)) $((140 + 479))
sleep 0.5
import -window "$w" "$work/raw.png"
picture full 330 140 640 480
same expected full "4:3 in full screen"

# "Exit to DOS" (screen row 50) clicked on its first window row.
xdotool mousemove --window "$w" $((330 + 100)) $((140 + $(row43 50))) click 1
wait_for 10 bash -c "! kill -0 $tall 2>/dev/null" || fail "the click on Exit to DOS missed"
echo "PASS"
