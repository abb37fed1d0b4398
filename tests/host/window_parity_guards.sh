#!/usr/bin/env bash
# The setup screen and the passwords in the real window as in zymsim: each
# toggle, a new configuration and DOS password, the configuration
# password asked and granted, a wrong DOS password with its alarm and the
# main screen after it, "Exit to DOS" granted; then the settings file (its
# digests) and the script, byte for byte.
set -euo pipefail
source "$(dirname "$0")/parity.sh"

zymmenu=$1
zymsim=$2
parity_setup OFF ON DATE OFF OFF OFF
cat >"$work/guards.zym" <<'SCENARIO'
wait 0.5
# "Configuration": AutoDate, Memory, Program, Screen Savers, one second
# apart (a toggle waits one second).
click 250 34
shot setup
click 150 155
shot autodate
wait 1.2
click 150 171
wait 1.2
click 150 187
wait 1.2
click 150 203
shot toggled
wait 1.2
# Password Config. and Password DOS on: each asks for its new password.
click 150 219
shot config-password
type cfg
key Enter
shot setup-again
click 150 235
type dos
key Enter
shot setup-both
click 150 251
shot main-guarded
# The configuration password, typed in capitals; its guard off again.
click 250 34
shot config-asked
type CFG
key Enter
shot setup-granted
click 150 219
wait 1.2
click 150 251
shot main-config-off
# A wrong DOS password: the alarm, then the main screen.
click 100 50
shot dos-asked
type nope
key Enter
shot alarm
wait 10
shot main-after-alarm
# The right one: "Exit to DOS".
click 100 50
type dos
key Enter
wait 2
SCENARIO
parity guards "$c" "$work/guards.zym"
ends_with_exit
same_menu_files "$c" "$work/guards-sim"
echo "PASS"
