#!/usr/bin/env bash
# loaded_libraries.sh ZYMMENU
# What zymmenu loads: the text commands map no display or sound library
# (SDL2, Xlib, XCB, Wayland, PulseAudio, ALSA, D-Bus); a start that opens
# the display loads SDL2 through its module.
set -euo pipefail

zymmenu="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zymlibs-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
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
# loads the module and SDL2, and ends with "no display" (69).
status=0
libraries="$(DISPLAY=:987 loaded start "$zymmenu" </dev/null)"
grep -q 'zymmenu-display\.so' <<<"$libraries" || fail "the start does not load zymmenu-display.so"
grep -q 'libSDL2' <<<"$libraries" || fail "the start does not load SDL2"
DISPLAY=:987 "$zymmenu" </dev/null >/dev/null 2>&1 || status=$?
((status == 69)) || fail "without a display zymmenu ended with $status, not 69"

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
done

exit "$failed"
