#!/usr/bin/env bash
# The main screen's buttons and the ways out in the real window as in
# zymsim: a held button sweeping the group list, the right button ignored;
# the hardware report (the
# figures of this machine masked), "End of Session" and "Cancel ", the DOS
# shell and back, a program with a password launched (the script and the
# stamped record byte for byte), the menu after the program, one launched
# by a click that the menu's return must not swallow, and "Turn OFF" with
# the clicks and keys it ignores.
set -euo pipefail
source "$(dirname "$0")/parity.sh"

zymmenu=$1
zymsim=$2
parity_setup OFF ON DATE OFF OFF OFF
{
  record "$(pad21 Zymware)1" 50
  record "$(pad21 Tools)1" 50
  record "$(pad21 Games)1" 50
  for i in $(seq 12); do record "$(pad21 '')0" 50; done
} >"$c/ZYM/MENU/ZYMMENU.DAT"
# Program 1 of group 2 guarded by "run", stored in clear form; program 2
# without a password, taking longer than a click.
{
  record "$(pad21 Marker)1C:$(pad21 WORK)$(pad21 'touch marker.txt')00-00-0000RUN      00000000" 125
  program_record Second 'sleep 1;touch s.txt'
} >"$c/ZYM/MENU/ZYMMENU.MN2"
# The host's answers that zymsim can be given; ports, diskettes, the size
# of drive C: and the free memory are this machine's and are masked.
printf 'dos = 7.10\n' >"$work/machine"
cat >"$work/leaving.zym" <<'SCENARIO'
wait 0.5
shot main
# Held from group 1 down to group 3, which stays current.
move 100 108
press
wait 0.2
move 100 124
wait 0.2
move 100 140
wait 0.2
release
move 639 349
shot swept
# Group 2 with the right button: nothing. (Both buttons together are not
# replayed: two presses a moment apart are a left click first on a
# loaded machine, as on a PC.)
move 100 124
press right
wait 0.1
release
move 639 349
shot not-clicked
click 100 124
shot group-2
click 400 66
#! mask 168,176 319,183
#! mask 456,176 623,183
#! mask 168,192 319,215
#! mask 456,192 623,215
#! mask 168,224 623,231
#! mask 168,272 623,279
shot report
click 315 329
#! unmask
shot main-after-report
click 100 34
shot end-of-session
# On the Turn OFF lamp, outside its click rectangle: nothing.
click 262 155
click 300 187
shot main-after-cancel
click 100 66
#! await Enter EXIT to return in ZYM Menu Version 2.60 E
#! send EXIT
shot main-after-shell
click 400 108
shot program-password
type run
key Enter
wait 1
SCENARIO
terminal_shell=/bin/sh parity leaving "$c" "$work/leaving.zym" --machine "$work/machine"
wait_for 15 test -e "$c/WORK/marker.txt" || fail "the program did not run: $(cat -v "$out")"
same_menu_files "$c" "$work/leaving-sim"

cat >"$work/click-launch.zym" <<'SCENARIO'
wait 0.5
shot back
# Let go while the program runs and the window is hidden.
move 400 124
press
wait 0.2
release
wait 1
SCENARIO
parity_more click-launch leaving "$work/click-launch.zym"
wait_for 15 test -e "$c/WORK/s.txt" || fail "the click did not launch: $(cat -v "$out")"
same_menu_files "$c" "$work/click-launch-sim"

cat >"$work/turn-off.zym" <<'SCENARIO'
wait 0.5
shot back-again
click 100 34
shot end-of-session-again
click 330 155
wait 1
shot turned-off
click 330 187
key Enter
wait 1.5
shot still-off
SCENARIO
parity_more turn-off click-launch "$work/turn-off.zym"
echo "PASS"
