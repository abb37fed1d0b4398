# zymmenu refuses to start on a menu directory that cannot take a new file
# (a file size limit of 0 stands in for a full disk, for root too), naming
# C:\ZYM\MENU and the reason, and runs nothing.
set -u
zymmenu=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/C/ZYM/MENU"
for f in ZYMMENU.DAT ZYMMENU.CFG; do : >"$dir/C/ZYM/MENU/$f"; done
printf 'ZYMSHELL\r\necho ran > ran.txt\r\n' >"$dir/C/ZYM/MENU/ZYMMENU.BAT"
# Its words through a pipe: a file could not grow either.
said=$( (ulimit -f 0; trap '' XFSZ
         DISPLAY=:none exec "$zymmenu" --drive-c "$dir/C" --no-drive-d 2>&1 >/dev/null </dev/null) )
status=$?
printf '%s\n' "$said" >"$dir/err"
fail() { echo "FAIL: $*"; cat "$dir/err"; exit 1; }
[ "$status" = 1 ] || fail "status $status, not 1"
grep -qx "zymmenu: C:\\\\ZYM\\\\MENU ($dir/C/ZYM/MENU) cannot be written: File too large" \
  "$dir/err" || fail "wrong message"
[ ! -e "$dir/C/ZYM/MENU/ran.txt" ] || fail "the script ran"
echo ok
