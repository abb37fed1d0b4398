# zymmenu says once, at the start of a menu command, that the menu
# directory holds two host names of one DOS name, and which it uses; the
# command then sees only that one.
set -u
zymmenu=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/C/ZYM/MENU"
: >"$dir/C/ZYM/MENU/ZYMMENU.DAT"
: >"$dir/C/ZYM/MENU/ZYMMENU.CFG"
: >"$dir/C/ZYM/MENU/zymmenu.cfg"
"$zymmenu" --drive-c "$dir/C" --no-drive-d --list >"$dir/out" 2>"$dir/err" </dev/null
status=$?
fail() { echo "FAIL: $*"; cat "$dir/err"; exit 1; }
[ "$status" = 0 ] || fail "status $status"
expected='zymmenu: C:\ZYM\MENU holds ZYMMENU.CFG and zymmenu.cfg, one DOS name: the menu uses ZYMMENU.CFG only'
[ "$(grep -cxF "$expected" "$dir/err")" = 1 ] || fail "not said once"
echo ok
