#!/usr/bin/env bash
# Signals in a tight loop at a zymmenu that is ending by "Exit to DOS",
# until it has gone. A key ends the exit's pause; the first round only
# measures how long from the key's start the end takes (to the last line's
# flush in exit); each later round starts its signals a little before
# that, then moves the delay later by a step when its first signal still
# found the session running, earlier when none came before the end: the
# delays stay around the last moments of the process (the end of main,
# the destructors, exit, the sanitizers' leak check). SIGTERM and SIGHUP
# in turn. It always ends, with its own status or the signal's; the script
# is the old one or the exit one, whole; no temporary file stays and no
# sanitizer speaks. ZYM_RACE_ROUNDS sets the rounds (bench/host/leftovers.sh
# runs many).
set -euo pipefail
source "$(dirname "$0")/x11.sh"

zymmenu=$1
rounds=${ZYM_RACE_ROUNDS:-4}
old_script=$'ZYMSHELL\r\necho stale > stale.txt\r\n'
exit_script=$'ZYMSHELL\r\nC:\r\nCD\\\r\n'
signals=(TERM HUP)  # a background job has SIGINT and SIGQUIT ignored
readonly step_us=250
start_x

# Builtins alone below: a command started for each look would miss the
# moment.

# holds PID PATH: true while PID has PATH open.
holds() {
  local f
  for f in /proc/"$1"/fd/*; do
    if [[ $f -ef $2 ]]; then return 0; fi
  done
  return 1
}

# says FILE TEXT: true once FILE holds TEXT.
says() {
  local text=""
  IFS= read -r -d '' -N 65536 text <"$1" || true
  [[ $text == *"$2"* ]]
}

aim_us=0
for round in $(seq "$rounds"); do
  c="$work/C-$round"
  menu_directory="$c/ZYM/MENU"
  lay_down_menu "$c"
  printf '%s' "$old_script" >"$menu_directory/ZYMMENU.BAT"
  start_menu "round-$round" "$c"
  out="$work/round-$round.out"
  sleep 0.3
  click "$w" 100 50 # Exit to DOS
  # Its files closed: the exit script is written, the pause begins.
  deadline=$((EPOCHSECONDS + 10))
  while holds "$menu" "$menu_directory/ZYMMENU.DAT" && ((EPOCHSECONDS < deadline)); do :; done
  signal=${signals[round % ${#signals[@]}]}
  xdotool key --delay 0 space &
  key=$!
  start=${EPOCHREALTIME/./}
  deadline=$((EPOCHSECONDS + 10))
  if ((round == 1)); then
    signal=none
    until says "$out" "the menu has ended" || ((EPOCHSECONDS >= deadline)); do :; done
    # Less the time the look at the file takes to see it.
    aim_us=$(((${EPOCHREALTIME/./} - start) * 3 / 4))
  else
    while ((${EPOCHREALTIME/./} - start < aim_us)); do :; done
    while ! gone "$menu" && ((EPOCHSECONDS < deadline)); do kill -"$signal" "$menu" 2>/dev/null || true; done
  fi
  wait_for 10 gone "$menu" || fail "round $round: zymmenu did not end (SIG$signal)"
  wait "$key" || true
  status=0
  wait "$menu" 2>/dev/null || status=$?
  case $status in
    0)
      landed="after the end"
      says "$out" "the menu has ended at C:\\" || fail "round $round: status 0: $(cat "$out")"
      ;;
    $((128 + $(kill -l "$signal" 2>/dev/null || echo 0))))
      landed="in the exit"
      if says "$out" "ended by signal"; then landed="in the session"; fi
      ;;
    *) fail "round $round: status $status (SIG$signal): $(cat "$out")" ;;
  esac
  echo "round $round: SIG$signal from $aim_us us after the key: status $status, landed $landed"
  ! grep -qiE "sanitizer|runtime error" "$out" || fail "round $round: $(cat "$out")"
  printf '%s' "$old_script" | cmp -s - "$menu_directory/ZYMMENU.BAT" ||
    printf '%s' "$exit_script" | cmp -s - "$menu_directory/ZYMMENU.BAT" ||
    fail "round $round: the script is neither the old nor the exit one: $(cat -v "$menu_directory/ZYMMENU.BAT")"
  [[ ! -e $menu_directory/stale.txt ]] || fail "round $round: the stale line ran"
  [[ -z $(find "$c" -name '*.tmp*') ]] || fail "round $round: left $(find "$c" -name '*.tmp*')"
  if [[ $landed == "in the session" ]]; then
    aim_us=$((aim_us + step_us))
  elif ((round > 1)) && [[ $landed == "after the end" ]]; then
    aim_us=$((aim_us > step_us ? aim_us - step_us : 0))
  fi
done
echo "PASS"
