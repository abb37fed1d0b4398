# A second zymmenu on a drive whose menu another session holds says so in
# one line, with the holder's process id, and ends with status 75 without
# touching the menu's files.
set -u
zymmenu=$1
dir=$(mktemp -d)
holder=
cleanup() {
  # flock(1) holds the lock and waits for its sleep.
  [ -n "$holder" ] && kill $(cat /proc/$holder/task/$holder/children 2>/dev/null) $holder 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir -p "$dir/C/ZYM/MENU"
printf 'ZYMSHELL\r\necho ran > ran.txt\r\n' >"$dir/C/ZYM/MENU/ZYMMENU.BAT"
flock -n "$dir/C/ZYM/MENU" sleep 60 >/dev/null 2>&1 &
holder=$!
for _ in $(seq 50); do
  grep -q " $holder " /proc/locks && break
  sleep 0.1
done
DISPLAY=:none "$zymmenu" --drive-c "$dir/C" --no-drive-d >"$dir/out" 2>"$dir/err" </dev/null
status=$?
fail() { echo "FAIL: $*"; cat "$dir/err"; exit 1; }
[ "$status" = 75 ] || fail "status $status, not 75"
[ "$(wc -l <"$dir/err")" = 1 ] || fail "not one line"
grep -qx "zymmenu: the menu on drive C: ($dir/C/ZYM/MENU) is already in use by process $holder" \
  "$dir/err" || fail "wrong message"
[ ! -e "$dir/C/ZYM/MENU/ran.txt" ] || fail "the script ran"
echo ok
