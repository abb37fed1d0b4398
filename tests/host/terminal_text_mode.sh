#!/usr/bin/env bash
# Text mode is the terminal the launcher was started from: its messages in
# ANSI colours, and a key typed there ends the wait of the error message;
# its lines end as the terminal ends them, before and after the restart.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
need script bsdutils
start_x

# A group directory that cannot be opened: error 75 every 15 seconds, or at
# a key.
mkdir -p "$work/C/ZYM/MENU/ZYMMENU.DAT"
(sleep 1; printf 'x'; sleep 3) |
  TERM=xterm SDL_AUDIODRIVER=dummy \
    timeout 4 script -qfec "$zymmenu --drive-c $work/C --no-drive-d" /dev/null \
    >"$work/terminal.out" 2>&1 || true

loads=$(grep -c "Loading" "$work/terminal.out" || true)
(( loads >= 2 )) || fail "the key did not end the wait ($loads loading lines): $(cat -v "$work/terminal.out")"
# The keys are read raw, the output is not: the terminal ends each line.
! grep -q $'\r\r' "$work/terminal.out" ||
  fail "a line ends in a second carriage return: $(cat -v "$work/terminal.out")"
grep -q "Error Number  75 " "$work/terminal.out" || fail "no error line: $(cat -v "$work/terminal.out")"
# Light green on black for the loading line, black on light grey for the error.
grep -qF $'\e[0;92;40mZYM Menu Version 2.60f.....Loading...' "$work/terminal.out" ||
  fail "the loading line is not light green: $(cat -v "$work/terminal.out")"
grep -qF $'\e[0;30;47mError Number' "$work/terminal.out" ||
  fail "the error line is not black on grey: $(cat -v "$work/terminal.out")"
echo "PASS"
