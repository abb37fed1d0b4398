#!/usr/bin/env bash
# On a Wayland desktop (weston, on Xvfb for its input): the menu in its
# own Wayland window and through XWayland. --full-screen fills the output
# with the exact picture, a click launches a program, the window comes
# back in full screen and takes clicks again. When the compositor goes,
# the session ends.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

zymmenu=$1
zymsim=$2
need import imagemagick
need weston weston
need Xwayland xwayland
need xhost x11-xserver-utils

c="$work/C"
lay_down_menu "$c"
# Memory on and group 2 remembered: the program list shows too.
remember_group_two "$c" OFF ON DATE OFF OFF OFF
cp -r "$c" "$work/C0"
zymsim_shot "$work/C0" "$work/before.png"

start_x
start_compositor "$work/weston.log" DISPLAY="$DISPLAY" weston --backend=x11-backend.so \
  --xwayland --socket=zymtest --width=1280 --height=720 --idle-time=0
wait_for 10 grep -q "x11 output .* window id" "$work/weston.log" ||
  fail "weston did not start: $(cat "$work/weston.log")"
output=$(sed -n 's/.*x11 output .* window id //p' "$work/weston.log")

# output_pointer X Y: the pointer onto output pixel (X, Y). It comes into
# weston's window from outside: weston takes a pointer's first motions in
# its window for relative ones otherwise.
output_pointer() {
  xdotool mousemove 1295 755 sleep 0.1 mousemove --window "$output" "$1" "$2" sleep 0.1
}

# output_click X Y: a left click at screen pixel (X, Y) of the full-screen
# menu.
output_click() {
  output_pointer $(($1 * 2 + 1)) $((10 + $2 * 2 + 1))
  xdotool click 1
}

# shows_menu SCREEN: the output shows the menu full screen, as zymsim drew
# it in $work/SCREEN.png.
shows_menu() {
  output_pointer 1279 709
  import -window "$output" "$work/output.png"
  full_screen_picture "$work/output.png" "$work/shown.png"
  same_picture "$work/shown.png" "$work/$1.png"
}

for video in wayland xwayland; do
  rm -rf "$c"
  cp -r "$work/C0" "$c"
  if [[ $video == wayland ]]; then
    display=(-u DISPLAY WAYLAND_DISPLAY=zymtest)
  else
    wait_for 10 grep -q "xserver listening on display" "$work/weston.log" ||
      fail "weston started no XWayland: $(cat "$work/weston.log")"
    x=$(sed -n 's/.*xserver listening on display //p' "$work/weston.log")
    display=(-u WAYLAND_DISPLAY DISPLAY="$x")
    # XWayland lets in its own user only.
    ((EUID != 0)) || "${compositor_user[@]}" env DISPLAY="$x" xhost +si:localuser:root >/dev/null ||
      fail "XWayland let no other user in"
  fi
  env "${display[@]}" XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
    "$zymmenu" --drive-c "$c" --no-drive-d --full-screen >"$work/$video.out" 2>&1 </dev/null &
  menu=$!
  pids+=("$menu")
  wait_for 10 shows_menu before ||
    fail "$video: the menu did not show full screen: $(cat "$work/$video.out")"
  output_click 400 108 # Marker
  wait_for 10 test -e "$c/WORK/marker.txt" || fail "$video: the click launched nothing"
  # The program's line shows the day it was launched.
  rm -rf "$work/simC"
  cp -r "$c" "$work/simC"
  zymsim_shot "$work/simC" "$work/after.png"
  wait_for 10 shows_menu after || fail "$video: the window did not come back full screen, its pointer following the mouse"
  output_click 100 50 # Exit to DOS
  wait_for 10 bash -c "! kill -0 $menu 2>/dev/null" ||
    fail "$video: the window came back deaf to clicks"
  wait "$menu" || fail "$video: zymmenu ended with status $?: $(cat "$work/$video.out")"
done

# The compositor goes away under the menu's own Wayland window: the
# session ends as when an X server goes, with the status of a missing
# display.
rm -rf "$c"
cp -r "$work/C0" "$c"
env -u DISPLAY WAYLAND_DISPLAY=zymtest XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
  "$zymmenu" --drive-c "$c" --no-drive-d --full-screen >"$work/lost.out" 2>&1 </dev/null &
menu=$!
pids+=("$menu")
wait_for 10 shows_menu before || fail "lost: the menu did not show: $(cat "$work/lost.out")"
kill "$compositor"
wait_for 10 bash -c "! kill -0 $menu 2>/dev/null" || fail "the menu outlived its compositor"
status=0
wait "$menu" || status=$?
((status == 69)) || fail "the menu ended with status $status when its compositor went: $(cat "$work/lost.out")"
grep -qF "zymmenu: the display zymtest went away" "$work/lost.out" ||
  fail "no word of the lost display: $(cat "$work/lost.out")"
echo "PASS"
