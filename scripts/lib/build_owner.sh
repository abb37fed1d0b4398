# Whose a build directory is, for scripts/setup and scripts/test (sourced).
#
#   build_owner BUILD
#
# prints the owner of BUILD, or of the directory it will be made in.
build_owner() {
  local existing=$1
  while [[ ! -e $existing ]]; do existing="$(dirname "$existing")"; done
  stat -c %U "$existing"
}
