#!/usr/bin/env bash
# The X11 window's keyboard follows the server: its modifiers as they are
# pressed and locked there (XKB state notifies), and a new keymap as soon as
# one is set (setxkbmap), with no window or key event of its own.
set -euo pipefail
source "$(dirname "$0")/x11.sh"

probe=$1
need setxkbmap x11-xkb-utils
start_x
setxkbmap -layout us

coproc PROBE { "$probe"; }
pids+=("$PROBE_PID")
# ask COMMAND: the probe's answer to COMMAND, after a sync.
ask() {
  local answer
  echo sync >&"${PROBE[1]}"
  read -r -t 10 answer <&"${PROBE[0]}" || fail "the probe did not answer a sync"
  [[ $answer == synced ]] || fail "the probe said $answer to a sync"
  echo "$1" >&"${PROBE[1]}"
  read -r -t 10 answer <&"${PROBE[0]}" || fail "the probe did not answer $1"
  echo "$answer"
}
expect() {  # expect COMMAND ANSWER WHAT
  local got
  got=$(ask "$1")
  [[ $got == "$2" ]] || fail "$3: $1 gave $got, not $2"
}

expect "press 38" 61 "a"
xdotool keydown Shift_L
expect "press 38" 41 "Shift+a"
xdotool keyup Shift_L
expect "press 38" 61 "a after Shift"
xdotool keydown Control_L
expect "press 38" 01 "Ctrl+a"
xdotool keyup Control_L
# Held on the server alone, the Alt key is known by its modifier; the
# right Alt's press seen and its release not, it is forgotten once the
# server holds no Alt.
xdotool keydown Alt_L
expect "press 53" 00.2d "Alt+x"
expect "press 108" - "right Alt"
xdotool keyup Alt_L
expect "press 53" 78 "x after Alt"
xdotool keydown Alt_L
expect "press 53" 00.2d "Alt+x after a right Alt's press"
xdotool keyup Alt_L
xdotool key Caps_Lock
expect "press 38" 41 "a under Caps Lock"
xdotool key Caps_Lock
expect "press 29" 79 "y on the US keymap"
setxkbmap -layout de
expect "press 29" 7a "z where y was, on the German keymap"
expect "press 47" 94 "o umlaut on the German keymap"
echo "the keyboard follows the server's modifiers and keymap"
