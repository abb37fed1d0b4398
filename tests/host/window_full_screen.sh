#!/usr/bin/env bash
# Alt+Enter fills the screen with the picture at the largest whole scale,
# centred, and Alt+Enter again gives the window back as it was; the picture
# is the same at every size and a click lands on the pixel under the
# pointer, also the first click after Alt+Enter before the pointer moves.
# --full-screen starts so, and Alt+Enter then gives the window
# its own size. Without a window manager, under openbox, and after openbox
# has quit (its check window named on the root, gone). Under openbox the
# window has the installed icon, and stays maximised across a launch.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
need import imagemagick

# shoot WINDOW NAME: the 640 x 350 picture inside the window, the clock's
# row and the pointer (moved into the bottom-right corner) blacked out.
shoot() {
  window_layout "$1"
  xdotool mousemove --window "$1" $((left + 639 * scale)) $((top + 349 * scale))
  sleep 0.3
  import -window "$1" "$work/raw.png"
  convert "$work/raw.png" -crop "$((640 * scale))x$((350 * scale))+$left+$top" +repage \
    -sample 640x350! -fill black -draw "rectangle 0,8 639,15" \
    -draw "rectangle 628,338 639,349" "$work/$2.png"
}

same_picture() {
  local differing
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [[ $differing == 0 ]] || fail "$3: the picture differs in $differing pixels"
}

# screen_colour WINDOW X Y: the RRGGBB shown at screen pixel (X, Y).
screen_colour() {
  window_layout "$1"
  import -window "$1" "$work/raw.png"
  convert "$work/raw.png" -format "%[hex:p{$((left + $2 * scale)),$((top + $3 * scale))}]" info: |
    cut -c1-6
}

geometry() { xdotool getwindowgeometry "$1" | grep Geometry | awk '{print $2}'; }

start_x
need openbox openbox
need xprop x11-utils
for wm in none openbox gone; do
  wm_pid=""
  if [[ $wm == openbox ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    wait_for 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' ||
      fail "openbox did not start"
  fi
  c="$work/C-$wm"
  lay_down_menu "$c"
  start_menu "$wm" "$c"
  sleep 0.5
  first=$(geometry "$w")
  shoot "$w" windowed

  xdotool key --window "$w" alt+Return
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep -c 1300x760) == 1 ]]" ||
    fail "$wm: Alt+Enter did not fill the screen: $(geometry "$w")"
  sleep 0.3
  window_layout "$w"
  ((scale == 2 && left == 10 && top == 30)) || fail "$wm: the picture is not centred at scale 2"
  shoot "$w" full
  same_picture windowed full "$wm: full screen"

  xdotool key --window "$w" alt+Return
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep Geometry | awk '{print \$2}') == '$first' ]]" ||
    fail "$wm: Alt+Enter again left the window at $(geometry "$w"), not $first"
  shoot "$w" back
  same_picture windowed back "$wm: back from full screen"

  # A click right after Alt+Enter, the pointer not moved since, lands on
  # the pixel under the pointer in the new geometry: into full screen on
  # "End of Session".
  xdotool mousemove $((10 + 100 * 2 + 1)) $((30 + 35 * 2 + 1))
  sleep 0.2
  xdotool key --window "$w" alt+Return
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep -c 1300x760) == 1 ]]" ||
    fail "$wm: the second Alt+Enter did not fill the screen"
  sleep 0.3
  xdotool click 1
  sleep 0.5
  [[ $(screen_colour "$w" 236 200) == AAAAAA ]] ||
    fail "$wm: the click after Alt+Enter missed End of Session"
  click "$w" 330 187 # Cancel
  sleep 0.3
  # Out of full screen onto "Exit to DOS" of the window's own geometry;
  # openbox moves the pointer with the window, which keeps its place
  # inside it.
  if [[ $wm == openbox ]]; then
    xdotool mousemove $((100 * 2 + 1)) $((50 * 2 + 1))
  else
    xdotool mousemove $((10 + 100 * 2 + 1)) $((30 + 50 * 2 + 1))
  fi
  sleep 0.2
  xdotool key --window "$w" alt+Return
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep -c 1300x760) == 0 ]]" ||
    fail "$wm: Alt+Enter did not leave full screen"
  sleep 0.3
  xdotool click 1
  wait_for 10 bash -c "! kill -0 $menu 2>/dev/null" ||
    fail "$wm: the click after leaving full screen missed Exit to DOS"

  start_menu "$wm-full" "$c" --no-drive-d --full-screen
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep -c 1300x760) == 1 ]]" ||
    fail "$wm: --full-screen started at $(geometry "$w")"
  xdotool key --window "$w" alt+Return
  wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry '$w' | grep Geometry | awk '{print \$2}') == '$first' ]]" ||
    fail "$wm: Alt+Enter after --full-screen left the window at $(geometry "$w"), not $first"
  kill "$menu"
  wait "$menu" 2>/dev/null || true
  if [[ $wm == openbox ]]; then
    # The installed icon's picture as the window's icon; a window
    # maximised (a double click on its title bar) comes back so after a
    # launch.
    start_menu "$wm-maximised" "$c"
    icon=$(xprop -notype -id "$w" 32c _NET_WM_ICON | cut -d= -f2 | cut -d, -f1-4 | tr -d ' ')
    installed=$((0xFF$(convert "$(dirname "$zymmenu")/packaging/icons/48x48/zymmenu.png" \
      -format '%[hex:p{0,0}]' info: | cut -c1-6)))
    [[ $icon == "48,48,$installed,"* ]] || fail "the window's icon begins $icon, not 48,48,$installed"
    title_x=$(($(xwininfo -id "$w" | awk '/Absolute upper-left X/ {print $4}') + 300))
    title_y=$(($(xwininfo -id "$w" | awk '/Absolute upper-left Y/ {print $4}') - 8))
    xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 80 1
    maximised() { xprop -id "$w" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
    wait_for 5 maximised || fail "openbox did not maximise the window"
    click "$w" 100 124 # group 2
    sleep 0.3
    click "$w" 400 108 # Marker
    wait_for 10 test -e "$c/WORK/marker.txt" || fail "the program did not run"
    menu_window >/dev/null
    wait_for 5 maximised || fail "the window came back unmaximised after a launch"
    kill "$menu"
    wait "$menu" 2>/dev/null || true
  fi
  [[ -z $wm_pid ]] || { kill "$wm_pid"; wait "$wm_pid" 2>/dev/null || true; }
done
echo "PASS"
