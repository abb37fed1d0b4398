# The start of a session finishes a change of the menu's files that a kill
# or a power cut broke off after its commit (the intent record on the
# disk), and undoes one broken off before it, before anything else reads
# the menu; it says which in one line.
set -u
zymmenu=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/err"; exit 1; }
menu=$dir/C/ZYM/MENU
start() {
  DISPLAY=:none "$zymmenu" --drive-c "$dir/C" --no-drive-d >/dev/null 2>"$dir/err" </dev/null
}
lay_down() {
  rm -rf "$dir/C"
  mkdir -p "$menu"
  printf 'ZYMSHELL\r\n' >"$menu/ZYMMENU.BAT"
  printf 'old dat' >"$menu/ZYMMENU.DAT"
  printf 'old three' >"$menu/ZYMMENU.MN3"
  printf 'new dat' >"$menu/.ZYMMENU.DAT.zymset-new"
}

# Committed: the intent record (its sum written out) names the set.
lay_down
printf 'ZYMSET 1\nwhat import menu.toml\nput ZYMMENU.DAT\nremove ZYMMENU.MN3\nsum 47dfd127f018e708\n' \
  >"$menu/.ZYMMENU.SET"
start
grep -qx "zymmenu: finished the change of the menu that was broken off (import menu.toml)" \
  "$dir/err" || fail "not said finished"
[ "$(cat "$menu/ZYMMENU.DAT")" = "new dat" ] || fail "ZYMMENU.DAT is not the new one"
[ ! -e "$menu/ZYMMENU.MN3" ] || fail "ZYMMENU.MN3 was not removed"
[ -z "$(ls -A "$menu" | grep '^\.')" ] || fail "the set's files are left: $(ls -A "$menu")"

# Not committed: the staging file alone.
lay_down
start
grep -qx "zymmenu: undid a change of the menu that was broken off before it took effect" \
  "$dir/err" || fail "not said undone"
[ "$(cat "$menu/ZYMMENU.DAT")" = "old dat" ] || fail "ZYMMENU.DAT is not the old one"
[ "$(cat "$menu/ZYMMENU.MN3")" = "old three" ] || fail "ZYMMENU.MN3 is not the old one"
[ -z "$(ls -A "$menu" | grep '^\.')" ] || fail "the staging file is left: $(ls -A "$menu")"
echo ok
