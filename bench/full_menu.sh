#!/usr/bin/env bash
# bench/full_menu.sh: prints a full menu in its text form (15 groups of 15
# programs, dates, counts, a password on every third program), the menu the
# text commands' benches time their commands on.
set -euo pipefail

echo "format = 1"
echo "last_group = 7"
for g in $(seq 15); do
  printf '[[group]]\nslot = %d\nname = "Group n\xc3\xa9%d"\n' "$g" "$g"
  for p in $(seq 15); do
    printf '[[group.program]]\nslot = %d\ntitle = "Program %d"\ndrive = "C:"\n' "$p" "$p"
    printf 'directory = "APPS\\\\DIR%d"\nprogram = "RUN%d.EXE"\n' "$p" "$p"
    printf 'last_launch = 2026-12-23\ncount = %d\n' $((p * 7))
    ((p % 3)) || printf 'password_digest = "01%02x%02x0203040506"\n' "$g" "$p"
  done
done
