# Menu files for the real-window tests and the bench, written byte by byte.

# record TEXT LENGTH: one record, the length word, the text, zero bytes.
record() {
  local text=$1 length=$2 n=${#1}
  printf "\\x$(printf %02x $((n & 255)))\\x$(printf %02x $((n >> 8)))%s" "$text"
  head -c $((length - 2 - n)) /dev/zero
}

pad21() { printf '%-21s' "$1"; }

# program_record TITLE COMMAND: a program of drive C's WORK directory,
# never launched, without a password.
program_record() {
  record "$(pad21 "$1")1C:$(pad21 WORK)$(pad21 "$2")00-00-0000         00000000" 125
}

# Drive C with group 2 "Tools" holding program 1 "Marker", whose command
# writes C:\WORK\marker.txt.
lay_down_menu() {
  local c=$1 i
  mkdir -p "$c/ZYM/MENU" "$c/WORK"
  {
    record "$(pad21 Zymware)1" 50
    record "$(pad21 Tools)1" 50
    for i in $(seq 13); do record "$(pad21 '')0" 50; done
  } >"$c/ZYM/MENU/ZYMMENU.DAT"
  program_record Marker 'touch marker.txt' \
    >"$c/ZYM/MENU/ZYMMENU.MN2"
}

# remember_group_two C SETTING...: drive C's ZYMMENU.CFG with the settings
# after its first record, and group 2 remembered (Memory.zym).
remember_group_two() {
  local c=$1 s
  shift
  { record "" 30; for s in "$@"; do record "$s" 30; done; } >"$c/ZYM/MENU/ZYMMENU.CFG"
  record " 2" 10 >"$c/ZYM/MENU/Memory.zym"
}
