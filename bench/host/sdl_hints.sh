#!/usr/bin/env bash
# How far SDL's own settings take the cold start on X11: zymmenu's exec to
# its first complete main screen with SDL's X11 hints (video modes through
# XRandR, Xinerama and XVidMode off; no _NET_WM_PING; no input method
# server), side by side with dmenu in one run (medians of interleaved
# runs, Xvfb without a window manager). The SDL path is measured: SDL's
# window, asked for with ZYM_DISPLAY_BACKEND=sdl (on X11 the window is
# otherwise zymmenu's own).
# Usage: bench/host/sdl_hints.sh [BUILD_DIR]   (default build/)
#   ZYM_BENCH_RUNS (25)
set -euo pipefail
export ZYM_DISPLAY_BACKEND=sdl

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${ZYM_BUILD_DIR:-$root/build}}"
runs=${ZYM_BENCH_RUNS:-25}

ZYM_BUILD_DIR="$build" "$root/scripts/setup"
build="$(cd "$build" && pwd)"
source "$root/bench/host/common.sh"
x_bench hints
bench_menu Stamp WORK R
printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"

configs=(
  "as today|"
  "no XRandR|SDL_VIDEO_X11_XRANDR=0"
  "no modes (XRandR, Xinerama, XVidMode)|SDL_VIDEO_X11_XRANDR=0 SDL_VIDEO_X11_XINERAMA=0 SDL_VIDEO_X11_XVIDMODE=0"
  "no modes, no _NET_WM_PING|SDL_VIDEO_X11_XRANDR=0 SDL_VIDEO_X11_XINERAMA=0 SDL_VIDEO_X11_XVIDMODE=0 SDL_VIDEO_X11_NET_WM_PING=0"
  "all of them, no input method server|SDL_VIDEO_X11_XRANDR=0 SDL_VIDEO_X11_XINERAMA=0 SDL_VIDEO_X11_XVIDMODE=0 SDL_VIDEO_X11_NET_WM_PING=0 XMODIFIERS=@im=none"
)
declare -A samples
dm=()
for _ in $(seq "$runs"); do
  for i in "${!configs[@]}"; do
    hints="${configs[$i]#*|}"
    # shellcheck disable=SC2086
    samples[$i]+="$( (if [[ -n $hints ]]; then export $hints; fi; first_complete_ns "$build/zymmenu")) "
  done
  dm+=("$(dmenu_map_ns)")
done
dm_ns=$(printf '%s\n' "${dm[@]}" | median)

printf '\nSDL hints on the cold start (%s runs, median; SDL path, Xvfb, %s)\n\n' "$runs" "$DISPLAY"
printf '%-46s %8s   %s\n' "settings" "ms" "ratio to dmenu"
for i in "${!configs[@]}"; do
  ns=$(tr ' ' '\n' <<<"${samples[$i]}" | grep . | median)
  printf '%-46s %8s   %sx\n' "${configs[$i]%%|*}" "$(ms "$ns")" "$(ratio "$ns" "$dm_ns")"
done
printf '%-46s %8s\n' "dmenu: exec to its window shown" "$(ms "$dm_ns")"
printf '\nThe machine is shared: figures move with its load; compare within one run.\n'
