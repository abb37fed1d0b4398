# Shared by the Wayland tests: a compositor run as a user of its own with
# a runtime directory of its own, and the menu's picture read off it.

source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# skip REASON: the test cannot run here (ctest counts it skipped).
skip() {
  echo "SKIP: $*"
  exit 77
}

# Compositors will not run as root (cage refuses outright): under root
# they run as nobody, and the menu, which may stay root, reaches their
# socket all the same.
runtime="$(mktemp -d "${TMPDIR:-/tmp}/zymwayland-XXXXXX")"
compositor_pids=()
# A compositor busy with a client may miss its TERM: it gets a KILL then.
end_compositors() {
  local p
  cleanup
  for p in "${compositor_pids[@]}"; do
    wait_for 2 bash -c "! kill -0 $p 2>/dev/null" || kill -KILL "$p" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap end_compositors EXIT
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
# output in LOG. Its own pid goes into pids (runuser passes no signal on).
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
  [[ -s $runtime/pid ]] || fail "$1 did not start: $(cat "$log")"
  pids+=("$(cat "$runtime/pid")")
  compositor_pids+=("$(cat "$runtime/pid")")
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
