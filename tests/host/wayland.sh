# Shared by the Wayland tests: a compositor run as a user of its own with
# a runtime directory of its own, and the menu's picture read off it.

source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# skip REASON: the test cannot run here (ctest counts it skipped).
skip() {
  echo "SKIP: $*"
  exit 77
}

# In /tmp whatever TMPDIR says: the compositor's user must reach it.
compositor_dir="$(mktemp -d /tmp/zymwayland-XXXXXX)"
chmod 755 "$compositor_dir"
runtime="$compositor_dir/run"
mkdir "$runtime"
# x11.sh's cleanup ends the compositors (it exits, so this goes first).
trap 'status=$?; rm -rf "$compositor_dir"; (exit $status); cleanup' EXIT

# Compositors will not run as root (cage refuses outright): under root
# they run as nobody, and the menu, which may stay root, reaches their
# socket all the same.
compositor_user=()
if ((EUID == 0)); then
  command -v runuser >/dev/null || skip "root, and no runuser to start a compositor as another user"
  id nobody >/dev/null 2>&1 || skip "root, and no user nobody to start a compositor as"
  chown nobody "$runtime"
  compositor_user=(runuser -u nobody --)
fi
chmod 700 "$runtime"

# start_compositor LOG [VARIABLE=VALUE...] COMMAND...: COMMAND in the
# background as the compositor's user, with its runtime directory, its
# output in LOG. Its own pid goes into pids (runuser passes no signal on);
# the last one started is $compositor.
start_compositor() {
  local log=$1 i
  shift
  rm -f "$runtime/pid"
  "${compositor_user[@]}" env XDG_RUNTIME_DIR="$runtime" sh -c 'echo $$ >"$XDG_RUNTIME_DIR/pid"; exec env "$@"' \
    compositor "$@" >"$log" 2>&1 &
  for i in $(seq 100); do
    [[ -s $runtime/pid ]] && break
    sleep 0.02
  done
  [[ -s $runtime/pid ]] || fail "the compositor did not start: $(cat "$log")"
  compositor=$(cat "$runtime/pid")
  pids+=("$compositor")
}

# The screen's picture at the clock's row and the pointer's corner blacked
# out (the pointer is moved there).
blackout=(-fill black -draw "rectangle 0,8 639,15" -draw "rectangle 628,338 639,349")

# zymsim_shot C PNG: zymsim's main screen on drive C, blacked out so.
zymsim_shot() {
  rm -rf "$work/sim"
  printf 'wait 0.2\nshot screen\n' |
    "$zymsim" --drive "C=$1" --drive D=none --out "$work/sim" - >/dev/null || true
  [[ -f $work/sim/screen.png ]] || fail "zymsim wrote no shot"
  convert "$work/sim/screen.png" "${blackout[@]}" "$2"
}

# full_screen_picture SHOT PNG: the 640 x 350 picture of an output of
# 1280 x 720 shot in SHOT, as full screen places it (scale 2, centred).
full_screen_picture() {
  convert "$1" -crop 1280x700+0+10 +repage -sample 640x350! "${blackout[@]}" "$2"
}

# same_picture A B: true when the two pictures match pixel for pixel.
same_picture() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
