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

home="$work/home"
mkdir -p "$home"
chmod 755 "$work"
[[ -z ${compositor_user[*]} ]] || chown nobody "$home"
start_compositor "$work/cage.log" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 HOME="$home" \
  SDL_AUDIODRIVER=dummy cage -- "$zymmenu" --full-screen

kiosk_c="$home/.local/share/zymmenu/C"
wait_for 10 test -s "$kiosk_c/ZYM/MENU/ZYMMENU.DAT" ||
  fail "the kiosk laid down no menu files: $(cat "$work/cage.log")"
sleep 0.3
cp -r "$kiosk_c" "$work/simC"
# With no pointing device the pointer stays in the middle of the screen.
blackout+=(-draw "rectangle 320,175 331,199")
zymsim_shot "$work/simC" "$work/expected.png"
# shows_menu TOP: the output shows the menu at scale 2, TOP rows down.
# The kiosk's output (1280 x 720) first shows the window at the size it
# was made (1280 x 700), at the top.
shows_menu() {
  "${compositor_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 \
    grim - >"$work/output.png" 2>/dev/null || return 1
  convert "$work/output.png" -crop "1280x700+0+$1" +repage -sample 640x350! \
    "${blackout[@]}" "$work/shown.png"
  same_picture "$work/shown.png" "$work/expected.png"
}
shows_full_screen() { shows_menu 10 || shows_menu 0; }
wait_for 10 shows_full_screen || fail "the kiosk shows no menu: $(cat "$work/cage.log")"
echo "PASS"
