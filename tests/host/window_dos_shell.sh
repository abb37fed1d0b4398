#!/usr/bin/env bash
# "DOS Shell": the window gives way to the terminal, the banner and the
# user's shell in C:\ZYM\MENU; EXIT brings the main screen back.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymshell=$1
command -v script >/dev/null || fail "script (util-linux) is not installed"
start_x

for shell in /bin/sh /bin/bash; do
  [[ -x $shell ]] || continue
  c="$work/C-$(basename "$shell")"
  lay_down_menu "$c"
  { record "" 30; for s in OFF ON DATE OFF OFF OFF; do record "$s" 30; done; } \
    >"$c/ZYM/MENU/ZYMMENU.CFG"
  fifo="$work/keys-$(basename "$shell")"
  mkfifo "$fifo"
  out="$work/terminal-$(basename "$shell").out"
  TERM=xterm SHELL="$shell" HOME="$work" ZYM_DRIVE_C="$c" ZYM_DRIVE_D="" \
    SDL_AUDIODRIVER=dummy script -qfec "$zymshell" /dev/null <"$fifo" >"$out" 2>&1 &
  run=$!
  pids+=("$run")
  exec 4>"$fifo"
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$shell: no window: $(cat -v "$out")"
  sleep 0.3
  click "$w" 100 66 # DOS Shell
  wait_for 10 grep -q "Enter EXIT to return in ZYM Menu Version 2.60 E" "$out" ||
    fail "$shell: no banner: $(cat -v "$out")"
  printf 'pwd > where.txt\n' >&4
  wait_for 10 test -s "$c/ZYM/MENU/where.txt" || fail "$shell: the shell did not run in C:\\ZYM\\MENU"
  [[ -z $(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) ]] ||
    fail "$shell: the window stayed visible in text mode"
  printf 'EXIT\n' >&4
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$shell: EXIT did not bring the menu back: $(cat -v "$out")"
  exec 4>&-
  kill "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  wait_for 10 bash -c '[[ -z $(xdotool search --name "^ZYM Menu$" 2>/dev/null) ]]' ||
    fail "$shell: the launcher did not end"
done
echo "PASS"
