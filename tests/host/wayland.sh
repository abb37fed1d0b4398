# Shared by the Wayland tests: a compositor run as a user of its own with
# a runtime directory of its own, and the menu's picture read off it.

source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# skip REASON: the test cannot run here (ctest counts it skipped).
skip() {
  echo "SKIP: $*"
  exit 77
}

# A run that was killed (a ctest time-out) had no cleanup: its compositor
# and the menu in it still run, as another user. They are found by their
# runtime directory and ended, with the directory, once its test is gone.
end_compositors_of_killed_runs() {
  local dir owner environ pid
  for dir in /tmp/zymwayland-*; do
    [[ -f $dir/owner ]] || continue
    owner=$(cat "$dir/owner")
    [[ $owner =~ ^[0-9]+$ ]] && kill -0 "$owner" 2>/dev/null && continue
    for environ in /proc/[0-9]*/environ; do
      pid=${environ#/proc/}
      pid=${pid%/environ}
      if tr '\0' '\n' <"$environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$dir/run"; then
        kill -KILL "$pid" 2>/dev/null || true
      fi
    done
    rm -rf "$dir"
  done
}
end_compositors_of_killed_runs

# In /tmp whatever TMPDIR says: the compositor's user must reach it.
compositor_dir="$(mktemp -d /tmp/zymwayland-XXXXXX)"
chmod 755 "$compositor_dir"
echo $$ >"$compositor_dir/owner"
runtime="$compositor_dir/run"
mkdir "$runtime"
# x11.sh's cleanup ends the compositors (it exits, so this goes first); a
# compositor whose pid came after start_compositor gave up on it too.
trap 'status=$?
      [[ -s $runtime/pid ]] && pids+=("$(cat "$runtime/pid")")
      rm -rf "$compositor_dir"; (exit $status); cleanup' EXIT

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
  # A loaded machine may take seconds to switch user.
  for i in $(seq 500); do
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
