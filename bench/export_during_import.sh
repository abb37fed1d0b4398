#!/usr/bin/env bash
# bench/export_during_import.sh [ZYMMENU] [EXPORTS]
# Exports while another process imports two menus in turn, over and over:
# every export must be one menu or the other, never a mix of their files,
# and none may fail. Prints the count of exports, mixed ones and failures.
set -euo pipefail

zymmenu="$(realpath "${1:-build/zymmenu}")"
exports="${2:-120}"
scratch="$(mktemp -d)"
trap 'touch "$scratch/stop"; wait; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/C/ZYM/MENU"
cd "$scratch"

for name in a b; do
  {
    echo "format = 1"
    for g in $(seq 15); do
      printf '[[group]]\nslot = %d\nname = "%s group %d"\n' "$g" "$name" "$g"
      for p in $(seq 15); do
        printf '[[group.program]]\nslot = %d\ntitle = "%s %d"\ndrive = "C:"\n' "$p" "$name" "$p"
      done
    done
  } >"$name.toml"
  "$zymmenu" --drive-c C --import="$name.toml" >/dev/null
  "$zymmenu" --drive-c C --export="export-$name.toml"
done

(while [[ ! -e stop ]]; do
  for name in a b; do "$zymmenu" --drive-c C --import="$name.toml" >/dev/null || exit 1; done
done) &

mixed=0 failed=0
for _ in $(seq "$exports"); do
  if ! "$zymmenu" --drive-c C --export=now.toml 2>/dev/null; then
    failed=$((failed + 1))
    continue
  fi
  cmp -s now.toml export-a.toml || cmp -s now.toml export-b.toml || mixed=$((mixed + 1))
done
echo "exports $exports, mixed $mixed, failed $failed"
((mixed == 0 && failed == 0))
