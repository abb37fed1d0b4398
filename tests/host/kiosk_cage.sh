#!/usr/bin/env bash
# The kiosk recipe's command, `cage -- zymmenu --full-screen`, under cage
# with no screen or input devices: the menu starts on its first-run files
# and fills the output with its picture at scale 2.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

zymmenu=$1
zymsim=$2
need import imagemagick
need cage cage
need grim grim

# With no pointing device the pointer stays in the middle of the screen.
blackout+=(-draw "rectangle 320,175 331,199")

# shows_menu TOP: the output shows the menu at scale 2, TOP rows down, as
# zymsim draws the kiosk's files.
shows_menu() {
  "${compositor_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 \
    grim - >"$work/output.png" 2>/dev/null || return 1
  convert "$work/output.png" -crop "1280x700+0+$1" +repage -sample 640x350! \
    "${blackout[@]}" "$work/shown.png"
  same_picture "$work/shown.png" "$work/expected.png"
}
# cage's headless output keeps the first frame it shows (its clock stands
# still; the menu goes on): the window as made, 1280 x 700, at the top,
# before it takes the output's full 1280 x 720 and centres its picture.
shows_full_screen() { shows_menu 10 || shows_menu 0; }

# The menu goes through cage's XWayland (cage sets DISPLAY for it).
home="$compositor_dir/home"
mkdir -p "$home"
if [[ -n ${compositor_user[*]} ]]; then
  chown nobody "$home"
  # The build may sit where only its owner can reach (a clone in a
  # mktemp -d): cage's user runs a copy, with the display modules beside it.
  mkdir "$compositor_dir/bin"
  cp "$zymmenu" "$(dirname "$zymmenu")"/zymmenu-{x11,sdl}.so "$compositor_dir/bin/"
  zymmenu="$compositor_dir/bin/$(basename "$zymmenu")"
fi
start_compositor "$work/cage.log" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  HOME="$home" SDL_AUDIODRIVER=dummy cage -- "$zymmenu" --full-screen
kiosk_c="$home/.local/share/zymmenu/C"
wait_for 10 test -s "$kiosk_c/ZYM/MENU/ZYMMENU.DAT" ||
  fail "the kiosk laid down no menu files: $(cat "$work/cage.log")"
sleep 0.3
cp -r "$kiosk_c" "$work/simC"
zymsim_shot "$work/simC" "$work/expected.png"
wait_for 10 shows_full_screen || fail "the kiosk shows no menu: $(cat "$work/cage.log")"
echo "PASS"
