#!/usr/bin/env bash
# Without a display to open the window on, zymmenu says what failed, in
# SDL's words where it has some, before anything else is said, on the window
# system chosen (X11's own first, SDL's when ZYM_DISPLAY_BACKEND=sdl).
set -euo pipefail
source "$(dirname "$0")/menu_files.sh"

zymmenu=$1
work="$(mktemp -d "${TMPDIR:-/tmp}/zymhost-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
lay_down_menu "$work/C"

# ENVIRONMENT|FIRST LINE said
cases=(
  "DISPLAY=:97|zymmenu: no display to open the menu's window on (X display :97: no X server answers there)"
  "DISPLAY=:97 ZYM_DISPLAY_BACKEND=sdl|zymmenu: no display to open the menu's window on (X display :97: no X server answers there (x11 not available))"
  "DISPLAY=:97 ZYM_DISPLAY_BACKEND=wayland|zymmenu: no display to open the menu's window on (ZYM_DISPLAY_BACKEND=wayland: neither x11 nor sdl)"
  "ZYM_DISPLAY_BACKEND=x11 WAYLAND_DISPLAY=wayland-97|zymmenu: no display to open the menu's window on (ZYM_DISPLAY_BACKEND=x11: DISPLAY is not set)"
  "DISPLAY=:97 SDL_VIDEODRIVER=nosuch|zymmenu: no display to open the menu's window on (SDL_VIDEODRIVER=nosuch: nosuch not available)"
  "SDL_VIDEODRIVER=nosuch|zymmenu: no display to open the menu's window on (SDL_VIDEODRIVER=nosuch: nosuch not available)"
  "WAYLAND_DISPLAY=wayland-97|zymmenu: no display to open the menu's window on (Wayland display wayland-97: XDG_RUNTIME_DIR is not set, so its socket cannot be found)"
)
for case in "${cases[@]}"; do
  environment=${case%%|*} expected=${case#*|}
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u ZYM_DISPLAY_BACKEND \
    $environment \
    SDL_AUDIODRIVER=dummy timeout 20 "$zymmenu" --drive-c "$work/C" --no-drive-d \
    </dev/null >"$work/out" 2>&1 || status=$?
  [[ $status != 0 ]] || fail "$environment: zymmenu ended as if all was well"
  first=$(grep -v '^ZYM Menu Version' "$work/out" | head -n1 || true)
  [[ $first == "$expected" ]] || fail "$environment: said first '$first', not '$expected': $(cat "$work/out")"
done
echo "PASS"
