#!/usr/bin/env bash
# Ctrl+C typed at the terminal, or the window's close button, while an
# error waits ends the session as "Exit to DOS" would, with nothing written
# and nothing of the old script run: not by the signal, and not after
# another restart.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
close_window=$2
need script bsdutils
start_x

# A settings file that cannot be opened: error 75 at every start.
mkdir -p "$work/C/ZYM/MENU/ZYMMENU.CFG"
printf 'ZYMSHELL\r\ntouch stale\r\n' >"$work/C/ZYM/MENU/ZYMMENU.BAT"
status=0
(sleep 1; printf '\003'; sleep 4) |
  TERM=xterm SDL_AUDIODRIVER=dummy \
    timeout 5 script -qfec "$zymmenu --drive-c $work/C --no-drive-d" /dev/null \
    >"$work/terminal.out" 2>&1 || status=$?

(( status == 0 )) || fail "zymmenu ended with status $status: $(cat -v "$work/terminal.out")"
loads=$(grep -c "Loading" "$work/terminal.out" || true)
(( loads == 1 )) || fail "the menu started again ($loads loading lines): $(cat -v "$work/terminal.out")"
! grep -q "signal" "$work/terminal.out" || fail "ended by the signal: $(cat -v "$work/terminal.out")"
grep -q "the menu has ended" "$work/terminal.out" || fail "no end of the session: $(cat -v "$work/terminal.out")"
[[ ! -e "$work/C/ZYM/MENU/stale" ]] || fail "the old script's rest ran"

# The close button of the window, hidden while the error shows.
SDL_AUDIODRIVER=dummy "$zymmenu" --drive-c "$work/C" --no-drive-d \
  >"$work/close.out" 2>&1 </dev/null &
menu=$!
pids+=("$menu")
w=$(timeout 20 xdotool search --sync --name '^ZYM Menu$' 2>/dev/null | head -n1) || true
[[ -n $w ]] || fail "the menu's window was not made: $(cat "$work/close.out")"
sleep 1
"$close_window" "$w"
for _ in $(seq 150); do
  kill -0 "$menu" 2>/dev/null || break
  sleep 0.02
done
! kill -0 "$menu" 2>/dev/null || fail "the close request was not answered: $(cat "$work/close.out")"
status=0
wait "$menu" || status=$?
(( status == 0 )) || fail "after the close, status $status: $(cat "$work/close.out")"
loads=$(grep -c "Loading" "$work/close.out" || true)
(( loads == 1 )) || fail "the menu started again after the close: $(cat "$work/close.out")"
[[ ! -e "$work/C/ZYM/MENU/stale" ]] || fail "the old script's rest ran after the close"
echo "PASS"
