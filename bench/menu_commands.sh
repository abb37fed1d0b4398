#!/usr/bin/env bash
# bench/menu_commands.sh [ZYMMENU] [RUNS]
# The menu commands as processes on a full menu (15 groups of 15
# programs): the mean wall time of each over RUNS runs against that of
# `zymmenu --version`, the process's start alone. Goals: --check and --list
# at most 1.2 times --version, --import at most 30 ms.
set -euo pipefail

zymmenu="$(realpath "${1:-build/zymmenu}")"
runs="${2:-50}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/C/ZYM/MENU"

"$(dirname "$0")/full_menu.sh" >"$scratch/full.toml"
"$zymmenu" --drive-c "$scratch/C" --import="$scratch/full.toml" >/dev/null

# Mean microseconds of one run of the command; `fresh` empties the backup
# folder before each (an import adds one).
mean_us() {
  local fresh=$1 total=0 start end
  shift
  for _ in $(seq "$runs"); do
    [[ $fresh == fresh ]] && rm -rf "$scratch/C/ZYM/MENU/BACKUP"
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    total=$((total + end - start))
  done
  echo $((total / runs / 1000))
}

version=$(mean_us keep "$zymmenu" --version)
report() {
  local name=$1 us=$2
  printf '%-10s %7.2f ms  %5.2fx --version\n' "$name" "$(bc -l <<<"$us / 1000")" \
    "$(bc -l <<<"$us / $version")"
}
report --version "$version"
report --check "$(mean_us keep "$zymmenu" --check="$scratch/full.toml")"
report --list "$(mean_us keep "$zymmenu" --drive-c "$scratch/C" --list)"
report --export "$(mean_us keep "$zymmenu" --drive-c "$scratch/C" --export="$scratch/out.toml")"
report --import "$(mean_us fresh "$zymmenu" --drive-c "$scratch/C" --import="$scratch/full.toml")"
