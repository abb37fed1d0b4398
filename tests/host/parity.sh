# Shared by the parity tests: one scenario, written in zymsim's script
# language, drives zymsim and then the real window the same way. At every
# `shot NAME` the window must come to show, within a few seconds, what
# zymsim shot: the window's picture scaled back to 640 x 350, with the
# clock's digits masked in both (the real clock is not the simulated one).
# After every click both move the pointer into the bottom-right corner,
# where it covers one pixel, masked too. Lines starting with "#!" are for
# this runner alone (zymsim skips them as comments):
#   #! mask X1,Y1 X2,Y2   from the next shot on, mask this rectangle too
#   #! unmask             back to the clock and the pointer's pixel only
#   #! timeout S          the next shot may take up to S seconds (default 5)
#   #! await TEXT         wait until the terminal shows TEXT (text mode)
#   #! send TEXT          type TEXT and Enter into the terminal
# With $time_factor set, the menu's clocks run that many times faster
# (libfaketime) and the scenario's waits are that much shorter in the
# window, so that the idle deadlines come within a test's time.
# Set ZYM_PARITY_KEEP=DIR to keep the pictures of a shot that differs.

source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

need import imagemagick

readonly corner="639 349"
readonly base_masks=(-draw "rectangle 288,8 623,15" -draw "point 639,349")

# zymsim's key names as X keysyms.
declare -A keysym=([Enter]=Return [Backspace]=BackSpace [Tab]=Tab [Esc]=Escape
  [Del]=Delete [Ins]=Insert [Home]=Home [End]=End [PgUp]=Prior [PgDn]=Next
  [Left]=Left [Right]=Right [Up]=Up [Down]=Down)
for n in 1 2 3 4 5 6 7 8 9 10; do keysym[F$n]=F$n; done
# A few codes that only a combination gives.
keysym+=([0x01]=ctrl+a [0x1a]=ctrl+z [0,15]=shift+Tab [0,45]=alt+x [0,133]=F11)

# sim_script SCENARIO: the scenario as zymsim runs it, each click followed
# by the move into the corner, each shot a moment after what came before
# (keys wait in the buffer until the launcher runs).
sim_script() {
  local line
  while IFS= read -r line; do
    if [[ $line == shot\ * ]]; then printf 'wait 0.1\n'; fi
    printf '%s\n' "$line"
    if [[ $line == click\ * ]]; then printf 'move %s\n' "$corner"; fi
  done <"$1"
}

# masked PICTURE OUT MASK-DRAWS...: PICTURE with the masks filled black.
masked() {
  local in=$1 out=$2
  shift 2
  convert "$in" -fill black "${base_masks[@]}" "$@" "$out"
}

# window_picture OUT MASK-DRAWS...: what the window shows now.
window_picture() {
  local out=$1
  shift
  # A window that is not shown yet, or no longer, is no picture.
  import -window "$w" "$work/raw.png" 2>/dev/null || { rm -f "$out"; return 0; }
  convert "$work/raw.png" -crop "$((640 * scale))x$((350 * scale))+$left+$top" +repage \
    -sample 640x350! "$work/window.png"
  masked "$work/window.png" "$out" "$@"
}

# expect_screen SIMSHOT NAME TIMEOUT MASK-DRAWS...: the window comes to
# show SIMSHOT within TIMEOUT seconds.
expect_screen() {
  local shot=$1 name=$2 seconds=$3 differing="" deadline
  shift 3
  [[ -f $shot ]] || fail "$name: zymsim wrote no shot $(basename "$shot")"
  masked "$shot" "$work/expected.png" "$@"
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  while :; do
    window_picture "$work/actual.png" "$@"
    differing=all
    if [[ -f $work/actual.png ]]; then
      differing=$(compare -metric AE "$work/actual.png" "$work/expected.png" null: 2>&1 || true)
    fi
    [[ $differing == 0 ]] && return 0
    (($(date +%s%N) < deadline)) || break
    sleep 0.1
  done
  local where=""
  if [[ -f $work/actual.png ]]; then
    compare "$work/actual.png" "$work/expected.png" -compose src -highlight-color white \
      -lowlight-color black "$work/diff.png" 2>/dev/null || true
    where=$(convert "$work/diff.png" -trim -format ' within %wx%h%X%Y' info:)
  fi
  if [[ -n ${ZYM_PARITY_KEEP:-} && -f $work/actual.png ]]; then
    mkdir -p "$ZYM_PARITY_KEEP"
    cp "$work/actual.png" "$ZYM_PARITY_KEEP/$name-window.png"
    cp "$work/expected.png" "$ZYM_PARITY_KEEP/$name-zymsim.png"
  fi
  fail "$name: the window differs from zymsim in $differing pixels$where"
}

# point X Y: the window pixel at the centre of screen pixel (X, Y).
point() { echo $((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2)); }

# replay SCENARIO SIMOUT: the scenario in the window $w, each shot compared
# with zymsim's in SIMOUT.
replay() {
  local line command rest seconds=5 masks=() held=() x y
  window_layout "$w"
  xdotool mousemove --window "$w" $(point $corner)
  while IFS= read -r line; do
    command=${line%% *}
    rest=${line#"$command"}
    rest=${rest# }
    case $command in
      click)
        read -r x y <<<"$rest"
        xdotool mousemove --window "$w" $(point "$x" "$y") mousedown 1 sleep 0.05 \
          mouseup 1 sleep 0.05 mousemove --window "$w" $(point $corner)
        ;;
      move) xdotool mousemove --window "$w" $(point $rest) ;;
      press)
        case ${rest:-left} in
          left) held=(1) ;;
          right) held=(3) ;;
          both) held=(1 3) ;;
          *) fail "replay: cannot press '$rest'" ;;
        esac
        # Together, as one chord.
        xdotool $(printf 'mousedown %s ' "${held[@]}")
        ;;
      release)
        # Together too, the last pressed let go first.
        xdotool $(printf 'mouseup %s ' $(printf '%s\n' "${held[@]}" | tac))
        held=()
        ;;
      key)
        [[ -n ${keysym[$rest]:-} ]] || fail "replay: no X key for '$rest'"
        xdotool key "${keysym[$rest]}"
        ;;
      type) type_text --delay 20 -- "$rest" ;;
      wait) sleep "$(awk -v s="$rest" -v f="${time_factor:-1}" 'BEGIN {print s / f}')" ;;
      shot)
        expect_screen "$2/$rest.png" "$rest" "$seconds" "${masks[@]}"
        seconds=5
        ;;
      '#!')
        read -r command x y <<<"$rest"
        case $command in
          mask) masks+=(-draw "rectangle $x $y") ;;
          unmask) masks=() ;;
          timeout) seconds=$x ;;
          await)
            wait_for 10 grep -qF "${rest#await }" "$out" ||
              fail "replay: the terminal never showed '${rest#await }': $(cat -v "$out")"
            ;;
          send) printf '%s\n' "${rest#send }" >&4 ;;
          *) fail "replay: unknown directive '$line'" ;;
        esac
        ;;
      '' | \#*) ;;
      *) fail "replay: cannot replay '$line'" ;;
    esac
  done <"$1"
}

# same_menu_files A B: the menu directories of drives A and B hold the
# same files, byte for byte.
same_menu_files() {
  local f names
  names=$(cd "$1/ZYM/MENU" && ls -A)
  [[ $names == "$(cd "$2/ZYM/MENU" && ls -A)" ]] ||
    fail "the menu files differ: $(ls -A "$1/ZYM/MENU") / $(ls -A "$2/ZYM/MENU")"
  for f in $names; do
    cmp "$1/ZYM/MENU/$f" "$2/ZYM/MENU/$f" >&2 || fail "$f differs from zymsim's"
  done
}

# sim_run NAME C SCENARIO [ZYMSIM-OPTION...]: the scenario in zymsim on a
# copy of drive C, $work/NAME-sim; its shots in $work/NAME-shots.
sim_run() {
  local name=$1 c=$2 scenario=$3 status=0
  shift 3
  rm -rf "$work/$name-sim" "$work/$name-shots"
  cp -r "$c" "$work/$name-sim"
  sim_script "$scenario" >"$work/$name.sim"
  "$zymsim" --drive "C=$work/$name-sim" --drive D=none --clock "$(date +'%m-%d-%Y %H:%M:%S')" \
    --out "$work/$name-shots" "$@" "$work/$name.sim" >"$work/$name-zymsim.out" 2>&1 || status=$?
  ((status == 0 || status == 3)) || fail "$name: zymsim failed ($status): $(cat "$work/$name-zymsim.out")"
}

# parity NAME C SCENARIO [ZYMSIM-OPTION...]: the scenario in zymsim on a
# copy of drive C, then in the real window on C itself, whose menu is left
# as the scenario leaves it ($menu, $w); the shots must agree. With
# $terminal_shell set, the menu runs in a terminal with that shell.
parity() {
  local name=$1 c=$2 scenario=$3
  shift 3
  sim_run "$name" "$c" "$scenario" "$@"
  if [[ -n ${terminal_shell:-} ]]; then
    start_menu_in_terminal "$name" "$c" "$terminal_shell"
  elif [[ -n ${time_factor:-} ]]; then
    local faster
    faster=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketimeMT\.so' | head -n1) ||
      fail "libfaketime (faketime) is not installed"
    FAKETIME="+0 x$time_factor" LD_PRELOAD="$faster" start_menu "$name" "$c"
  else
    start_menu "$name" "$c"
  fi
  replay "$scenario" "$work/$name-shots"
}

# parity_more NAME FROM SCENARIO [ZYMSIM-OPTION...]: the scenario goes on in
# the window, which shows a new run of the menu; zymsim starts a new run
# on the drive as the scenario FROM left it.
parity_more() {
  local name=$1 from=$2 scenario=$3
  shift 3
  sim_run "$name" "$work/$from-sim" "$scenario" "$@"
  w=$(menu_window) || true
  [[ -n $w ]] || fail "$name: the menu's window did not come back"
  replay "$scenario" "$work/$name-shots"
}

# parity_setup SETTING...: the private X server, and on drive C ($c) the
# test menu of menu_files.sh with these six settings, group 2 remembered
# and the script that starts the menu (zymsim lays down nothing itself).
parity_setup() {
  start_x
  c="$work/C"
  lay_down_menu "$c"
  remember_group_two "$c" "$@"
  printf 'ZYMSHELL\r\n' >"$c/ZYM/MENU/ZYMMENU.BAT"
}

# ends_with_exit: the menu in the window ends as "Exit to DOS" ends it.
ends_with_exit() {
  wait_for 10 bash -c "! kill -0 $menu 2>/dev/null" || fail "the menu did not end"
  local status=0
  wait "$menu" || status=$?
  [[ $status == 0 ]] || fail "zymmenu ended with status $status"
}
