# Installing Debian packages quietly, for scripts/setup (sourced).
#
#   install_packages PURPOSE LOG PACKAGE...
#
# installs those of the packages that are missing: one line says how many
# packages apt installs for PURPOSE (their dependencies included), apt's
# and dpkg's output goes to LOG and is shown, with the apt-get line an
# administrator can run, only when the install fails. Not root: through
# sudo, DEBIAN_FRONTEND kept. Another apt at work: waits for its lock.

readonly apt_lock_wait_s=600

say() { echo "setup: $*" >&2; }

# A path as the user can type it from here.
shown() { echo "${1#"$PWD/"}"; }

# Those of the packages that are not installed (dpkg-query fails on those
# it has never heard of).
missing_packages() {
  local installed
  installed=" $({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true; } |
    awk '$1 == "ii" { print $2 }' | tr '\n' ' ') "
  local p
  for p in "$@"; do
    [[ $installed == *" $p "* ]] || echo "$p"
  done
}

# apt_step LOG COMMAND...: COMMAND (an apt-get run) with its output in LOG;
# while another apt holds apt's lock, says so once and tries again, for at
# most $apt_lock_wait_s seconds.
apt_step() {
  local log=$1 deadline=$((SECONDS + apt_lock_wait_s)) waited="" start holder
  shift
  while :; do
    start=$(($(stat -c %s "$log") + 1))
    if "$@" </dev/null >>"$log" 2>&1; then return 0; fi
    tail -c +"$start" "$log" | grep -q 'Could not get lock' || return 1
    ((SECONDS < deadline)) || return 1
    if [[ -z $waited ]]; then
      holder=$(tail -c +"$start" "$log" | grep -o 'held by process [0-9]* ([^)]*)' | head -n1)
      say "waiting for apt's lock${holder:+, ${holder}}, at most $((apt_lock_wait_s / 60)) minutes"
      waited=yes
    fi
    sleep 2
  done
}

install_packages() {
  local purpose=$1 log=$2
  shift 2
  local missing
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0

  local by_hand="apt-get install --no-install-recommends ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "installing the packages for $purpose needs root, and sudo is missing; as root, run: $by_hand"
      return 1
    fi
    # The prompt says what the password is for, when sudo asks for one.
    if ! sudo -v -p "setup: installing the packages for $purpose needs root; [sudo] password for %p: "; then
      say "installing the packages for $purpose needs root, which sudo did not give; an administrator can run: $by_hand"
      return 1
    fi
    as_root=(sudo)
  fi
  # Through sudo, whose env_reset would drop it; apt's words in English,
  # which apt_step reads.
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -q
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)

  : >"$log"
  local count=""
  if apt_step "$log" "${apt[@]}" update; then
    count=$(LC_ALL=C apt-get install -s --no-install-recommends "${missing[@]}" 2>>"$log" |
      grep -c '^Inst ' || true)
  fi
  if [[ -n $count ]] && ((count > 0)); then
    local noun=packages
    ((count > 1)) || noun=package
    say "installing $count $noun for $purpose (log: $(shown "$log"))"
    apt_step "$log" "${apt[@]}" install -y --no-install-recommends "${missing[@]}" && return 0
  fi
  cat "$log" >&2
  say "installing the packages for $purpose failed (log: $(shown "$log")); an administrator can run: $by_hand"
  return 1
}
