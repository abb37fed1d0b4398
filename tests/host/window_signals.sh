#!/usr/bin/env bash
# A launcher ended by a signal stops the loop: the rest of the old script
# never runs, and no file is left half-written. Without a display the
# programs say so in one line and write nothing.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
zymshell=$2

# No display at all: one line, a failing status, no file.
mkdir -p "$work/none"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$zymmenu" --drive-c "$work/none" --no-drive-d \
  >"$work/none.out" 2>&1 </dev/null || status=$?
[[ $status != 0 ]] || fail "zymmenu without a display ended with status 0"
[[ $(wc -l <"$work/none.out") == 1 ]] || fail "more than one line: $(cat "$work/none.out")"
grep -q "no display" "$work/none.out" || fail "the line does not say so: $(cat "$work/none.out")"
[[ -z $(ls -A "$work/none") ]] || fail "files were written without a display"
status=0
DISPLAY=":nowhere" "$zymshell" >"$work/shell.out" 2>&1 </dev/null || status=$?
[[ $status != 0 ]] || fail "zymshell without a display ended with status 0"
grep -q "no display" "$work/shell.out" || fail "zymshell did not say so: $(cat "$work/shell.out")"

start_x
for signal in TERM INT HUP; do
  c="$work/C-$signal"
  lay_down_menu "$c"
  printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
  SDL_AUDIODRIVER=dummy "$zymmenu" --drive-c "$c" --no-drive-d \
    >"$work/zymmenu.out" 2>&1 </dev/null &
  menu=$!
  pids+=("$menu")
  [[ -n $(menu_window) ]] || fail "no window: $(cat "$work/zymmenu.out")"
  shell=$(pgrep -P "$menu" -x zymshell) || fail "no zymshell under zymmenu"
  kill -"$signal" "$shell"
  status=0
  wait "$menu" || status=$?
  [[ $status != 0 ]] || fail "SIG$signal: the loop ended with status 0"
  grep -q "is not run" "$work/zymmenu.out" || fail "SIG$signal: $(cat "$work/zymmenu.out")"
  [[ ! -e $c/ZYM/MENU/stale.txt ]] || fail "SIG$signal: the stale line ran"
  printf 'ZYMSHELL\r\necho stale > stale.txt\r\n' | cmp -s - "$c/ZYM/MENU/ZYMMENU.BAT" ||
    fail "SIG$signal: the script changed"
  [[ -z $(find "$c" -name '*.tmp*') ]] || fail "SIG$signal: a temporary file was left"
done
echo "PASS"
