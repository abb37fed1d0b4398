#!/usr/bin/env bash
# loaded_libraries.sh ZYMMENU
# What zymmenu loads: the text commands map no display or sound library
# (SDL2, Xlib, XCB, Wayland, PulseAudio, ALSA, D-Bus); a start on X11 loads
# its own window's libraries (XCB, xkbcommon) through zymmenu-x11.so and
# none of SDL2, Wayland, PulseAudio or D-Bus; a start through SDL
# (ZYM_DISPLAY_BACKEND=sdl) loads SDL2 through zymmenu-sdl.so; libsodium
# comes through zymmenu-sodium.so at the first password hashed.
set -euo pipefail

zymmenu="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zymlibs-XXXXXX")"
xvfb_pid=""
menu_pid=""
ending() {
  [[ -z $menu_pid ]] || kill "$menu_pid" 2>/dev/null || true
  [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap ending EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

display_libraries='lib(SDL2|X11|X11-xcb|xcb|wayland-[a-z]+|pulse|asound|dbus-1|decor-0|xkbcommon)\.so'

if readelf -d "$zymmenu" | grep -E "NEEDED.*\[$display_libraries" >&2; then
  fail "zymmenu names a display library among its links"
fi

# The objects the dynamic loader starts in one run ("calling init: PATH").
loaded() {
  local log="$scratch/ld.$1"
  shift
  rm -f "$log".*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$log" "$@" >/dev/null 2>&1 || true
  cat "$log".* 2>/dev/null | grep -oE 'calling init: [^ ]+' | sort -u
}

export ZYM_DRIVE_C="$scratch/c" ZYM_DRIVE_D="$scratch/d"
mkdir -p "$ZYM_DRIVE_C" "$ZYM_DRIVE_D"
unset DISPLAY WAYLAND_DISPLAY
# A start on an X display that is not there lays down the first menu,
# loads the X11 module, and ends with "no display" (69); through SDL it
# loads SDL2 and ends the same.
status=0
libraries="$(DISPLAY=:987 loaded start "$zymmenu" </dev/null)"
grep -q 'zymmenu-x11\.so' <<<"$libraries" || fail "the start does not load zymmenu-x11.so"
if grep -E 'lib(SDL2|X11)[.-]' <<<"$libraries" >&2; then fail "the X11 start loads SDL2 or Xlib"; fi
DISPLAY=:987 "$zymmenu" </dev/null >/dev/null 2>&1 || status=$?
((status == 69)) || fail "without a display zymmenu ended with $status, not 69"
libraries="$(DISPLAY=:987 ZYM_DISPLAY_BACKEND=sdl loaded sdl "$zymmenu" </dev/null)"
grep -q 'zymmenu-sdl\.so' <<<"$libraries" || fail "the SDL start does not load zymmenu-sdl.so"
grep -q 'libSDL2' <<<"$libraries" || fail "the SDL start does not load SDL2"

# The menu's window on a real X server: what is loaded once it shows, and
# SDL2 for the sound at the first tone (a bell in the password panel's
# field: Left at its first place).
source "$(dirname "$0")/../host/menu_files.sh"
window_c="$scratch/window-c"
lay_down_menu "$window_c"
# Password DOS on (in clear form), as the alarm's test has it.
{ record "" 30; for s in OFF OFF DATE OFF OFF ON "SECRET  "; do record "$s" 30; done; } \
  >"$window_c/ZYM/MENU/ZYMMENU.CFG"
maps_name() { grep -q "$1" "/proc/$menu_pid/maps"; }
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1300x760x24 3>"$scratch/display" \
    2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.05; done
  display=":$(head -n1 "$scratch/display")"
  rm -f "$scratch"/ld.window.*
  DISPLAY=$display LD_DEBUG=libs LD_DEBUG_OUTPUT="$scratch/ld.window" SDL_AUDIODRIVER=dummy \
    "$zymmenu" --drive-c "$window_c" --no-drive-d </dev/null >/dev/null 2>&1 &
  menu_pid=$!
  w=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^ZYM Menu$' |
    head -n1) || fail "no window on $display"
  libraries="$(cat "$scratch"/ld.window.* | grep -oE 'calling init: [^ ]+' | sort -u)"
  grep -q 'libxcb-shm' <<<"$libraries" || fail "the X11 window does not load xcb-shm"
  if grep -E 'lib(SDL2|X11|wayland-[a-z]+|pulse|asound|dbus-1|decor-0)[.-]' <<<"$libraries" >&2; then
    fail "the X11 window loads SDL2, Wayland, PulseAudio or D-Bus before any sound"
  fi
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$w")"
  scale=$((WIDTH / 640 < HEIGHT / 350 ? WIDTH / 640 : HEIGHT / 350))
  # Exit to DOS: the password panel.
  DISPLAY=$display xdotool mousemove --window "$w" $(((WIDTH - 640 * scale) / 2 + 100 * scale)) \
    $(((HEIGHT - 350 * scale) / 2 + 50 * scale)) click 1
  sleep 0.5
  maps_name libSDL2 && fail "SDL2 is loaded before the first tone"
  DISPLAY=$display xdotool key --window "$w" Left 2>/dev/null
  for _ in $(seq 100); do maps_name libSDL2 && break; sleep 0.05; done
  maps_name libSDL2 || fail "the first tone did not load SDL2 for the sound"
  kill "$menu_pid"
  wait "$menu_pid" 2>/dev/null || true
  menu_pid=""
else
  fail "Xvfb and xdotool are missing: they come with xvfb and xdotool (scripts/setup installs them)"
fi

"$zymmenu" --export="$scratch/menu.toml" >/dev/null
commands=(
  "--help"
  "--help-all"
  "--version"
  "--list"
  "--list --by=count --format=json --groups"
  "--export=$scratch/again.toml"
  "--check=$scratch/menu.toml"
  "--import=$scratch/menu.toml"
  "--restore"
  "--guard-maintenance=off"
  "--no-such-option"
)
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086
  libraries="$(loaded text "$zymmenu" $command </dev/null)"
  [[ -n $libraries ]] || fail "zymmenu $command: the loader's log is empty"
  if grep -E "$display_libraries" <<<"$libraries" >&2; then
    fail "zymmenu $command loads a display or sound library"
  fi
  if grep -E 'libsodium|zymmenu-sodium' <<<"$libraries" >&2; then
    fail "zymmenu $command loads the password library, hashing nothing"
  fi
done
# A password in clear is hashed on import: the password library comes then,
# through its module.
sed 's/^\[settings\]$/&\ndos_password = "opendoor"/' "$scratch/menu.toml" >"$scratch/clear.toml"
grep -q '^dos_password = "opendoor"' "$scratch/clear.toml" || fail "no password to hash in the menu"
libraries="$(loaded hash "$zymmenu" --import="$scratch/clear.toml" </dev/null)"
grep -q 'zymmenu-sodium\.so' <<<"$libraries" || fail "the import does not load zymmenu-sodium.so"
grep -q 'libsodium' <<<"$libraries" || fail "the import does not load libsodium"

exit "$failed"
