# What the programs' build reads, for scripts/setup and scripts/zymmenu
# (sourced).
#
#   build_inputs ROOT BUILD
#
# prints one line that changes whenever something the build in BUILD of
# the tree ROOT reads may have changed: every file and directory of the
# tree (name, modification time, size) but .git and the build
# directories, the build's configuration, and the package database (a new
# compiler or library). A `git pull` changes the times of what it changes;
# a file added or removed changes the listing. Comparing this line costs a
# few milliseconds where the build tool takes most of a second to find
# that nothing is to be done.
build_inputs() {
  local root=$1 build=$2 d
  local pruned=(-path "$root/.git" -o -path "$build")
  for d in "$root"/*/; do
    if [[ -f ${d}CMakeCache.txt ]]; then pruned+=(-o -path "${d%/}"); fi
  done
  {
    find "$root" \( "${pruned[@]}" \) -prune -o -printf '%p %T@ %s\n'
    stat -c '%n %.9Y %s' "$build/CMakeCache.txt" /var/lib/dpkg/status 2>/dev/null || true
  } | md5sum
}

# Where scripts/setup leaves the line of its last good build.
built_inputs_file() { echo "$1/programs.inputs"; }
