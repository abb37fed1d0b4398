#!/usr/bin/env bash
# The terminal's keys while the menu waits: Ctrl+Z at the main screen does
# not stop zymmenu; keys typed at the terminal while the menu shows are not
# read by the next program; at "press a key to go back to the menu" after a
# failing program, Ctrl+C, Ctrl+\ and Ctrl+Z go back at once. No defunct
# watcher is left between launches.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
start_x
c="$work/C"
lay_down_menu "$c"
{
  program_record Reader 'read -t1 x;echo $x>g'
  program_record Failing 'false'
} >"$c/ZYM/MENU/ZYMMENU.MN2"

visible() { xdotool search --onlyvisible --name '^ZYM Menu$' >/dev/null 2>&1; }
prompts() { grep -c "press a key to go back to the menu" "$out" || true; }

# zymmenu as a job of an interactive shell, as a user starts it: a job
# that Ctrl+Z would stop (an orphaned one would not be).
need script bsdutils
out="$work/keys.out"
mkfifo "$work/keys"
TERM=xterm SHELL=/bin/bash HOME="$work" SDL_AUDIODRIVER=dummy \
  script -qfec "bash --norc --noprofile -i -c '$zymmenu --drive-c $c --no-drive-d; exit'" \
  /dev/null <"$work/keys" >"$out" 2>&1 &
run=$!
pids+=("$run")
exec 4>"$work/keys"
w=$(menu_window) || fail "no window: $(cat -v "$out")"
sleep 0.5
printf '\x1a' >&4 # Ctrl+Z
sleep 0.3
# menu_process FIELD: that field (pid, stat) of the zymmenu process.
menu_process() { ps -o "$1=,args=" -e | awk -v c="$c" '$2 ~ /zymmenu$/ && $4 == c {print $1}'; }
state=$(menu_process stat)
[[ -n $state && $state != *T* ]] || fail "Ctrl+Z stopped zymmenu (state $state)"

# Type-ahead at the terminal, then the program that reads a line.
printf 'typed ahead\n' >&4
sleep 0.2
click "$w" 100 124 # group 2, Tools
sleep 0.3
click "$w" 400 108 # Reader
wait_for 10 test -s "$c/WORK/g" || fail "the program did not run: $(cat -v "$out")"
grep -q typed "$c/WORK/g" && fail "the program read what was typed while the menu showed"
wait_for 10 visible || fail "the menu did not come back after the program"

# Between launches zymmenu's only child is the spare watcher, named so in
# ps; the one that watched the program has been reaped.
sleep 0.5
menu_pid=$(menu_process pid)
[[ -n $menu_pid ]] || fail "zymmenu is gone"
while read -r stat args; do
  [[ $stat != Z* ]] || fail "a defunct child between launches: $stat $args"
  [[ $args == "zymmenu-watch -c eval \"\$ZYMMENU_WATCH\"" ]] ||
    fail "a child of zymmenu shows as: $args"
done < <(ps -o stat=,args= --ppid "$menu_pid")

n=0
for key in '\x03' '\x1c' '\x1a'; do
  sleep 0.5
  click "$w" 100 124 # group 2
  sleep 0.3
  click "$w" 400 124 # Failing
  n=$((n + 1))
  wait_for 10 bash -c "[[ \$(grep -c 'press a key to go back to the menu' '$out') == $n ]]" ||
    fail "no prompt after the failing program: $(cat -v "$out")"
  sleep 0.2
  printf "$key" >&4
  wait_for 3 visible || fail "the key $key at the prompt did not go back to the menu"
done
sleep 0.5
click "$w" 100 50 # Exit to DOS
wait_for 10 bash -c "! kill -0 $run 2>/dev/null" || fail "the menu did not end: $(cat -v "$out")"
echo "PASS"
