#!/usr/bin/env bash
# "DOS Shell": the window gives way to the terminal, the banner and the
# user's shell in C:\ZYM\MENU; EXIT brings the main screen back in the
# same window.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x

for shell in /bin/sh /bin/bash; do
  [[ -x $shell ]] || continue
  c="$work/C-$(basename "$shell")"
  lay_down_menu "$c"
  { record "" 30; for s in OFF ON DATE OFF OFF OFF; do record "$s" 30; done; } \
    >"$c/ZYM/MENU/ZYMMENU.CFG"
  dos_shell_in_terminal "$(basename "$shell")" "$c" "$shell"
  first=$w
  printf 'pwd > where.txt\n' >&4
  wait_for 10 test -s "$c/ZYM/MENU/where.txt" || fail "$shell: the shell did not run in C:\\ZYM\\MENU"
  [[ -z $(xdotool search --onlyvisible --name '^ZYM Menu$' 2>/dev/null) ]] ||
    fail "$shell: the window stayed visible in text mode"
  printf 'EXIT\n' >&4
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$shell: EXIT did not bring the menu back: $(cat -v "$out")"
  [[ $w == "$first" ]] || fail "$shell: the menu came back in another window"
  exec 4>&-
  kill "$menu" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  wait_for 10 bash -c '[[ -z $(xdotool search --name "^ZYM Menu$" 2>/dev/null) ]]' ||
    fail "$shell: the launcher did not end"
done
echo "PASS"
