#!/usr/bin/env bash
# install_layout.sh BUILD_DIR VERSION PROGRAM...
# Installs the build into a scratch prefix and checks every file the
# package carries, the desktop entry and the programs' standard options.
set -euo pipefail

build="$1"
version="$2"
shift 2
programs=("$@")

prefix="$(mktemp -d "${TMPDIR:-/tmp}/zyminstall-XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  share/applications/zymmenu.desktop
  share/doc/zymmenu/README.md
  share/doc/zymmenu/copyright
  share/doc/zymmenu/changelog.gz
  share/doc/zymmenu/docs/linux.md
  share/doc/zymmenu/docs/zymsim.md
  share/man/man5/zymmenu-menu.5.gz
  share/bash-completion/completions/zymmenu
  share/zsh/vendor-completions/_zymmenu
  lib/zymmenu/modules/zymmenu-x11.so
  lib/zymmenu/modules/zymmenu-sdl.so
  lib/zymmenu/modules/zymmenu-sodium.so
)
for p in "${programs[@]}"; do
  expected+=("bin/$p" "share/man/man1/$p.1.gz")
done
for size in 48 128; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/zymmenu.png")
done
for f in "${expected[@]}"; do
  [[ -f $prefix/$f ]] || fail "$f is not installed"
done

# The icons are PNGs of their size.
for size in 48 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zymmenu.png"
  [[ -f $icon ]] || continue
  header="$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')"
  printf -v want '%08x%08x' "$size" "$size"
  [[ $header == "$want" ]] || fail "the ${size}px icon is not ${size} x ${size} ($header)"
done

desktop="$prefix/share/applications/zymmenu.desktop"
if [[ -f $desktop ]]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
  else
    fail "desktop-file-validate is not installed"
  fi
  grep -qx 'Exec=zymmenu' "$desktop" || fail "the desktop entry does not start zymmenu"
  grep -qx 'Terminal=true' "$desktop" || fail "the desktop entry does not start a terminal"
fi

# Every man page is troff that names its program.
for p in "${programs[@]}"; do
  page="$prefix/share/man/man1/$p.1.gz"
  [[ -f $page ]] || continue
  gzip -dc "$page" | grep -q "^\.TH ${p^^} 1 .*ZYM Menu $version" ||
    fail "man page $p(1) has no title line with the version"
done
# So does the page read from a source tree (the manual of a zymmenu built
# there).
for p in "${programs[@]}"; do
  source_page="$(dirname "$0")/../../docs/man/$p.1"
  [[ -f $source_page ]] || continue
  grep -q "^\.TH ${p^^} 1 .*\"ZYM Menu $version\"" "$source_page" ||
    fail "docs/man/$p.1 does not name the version $version"
done

# Every page renders without a warning.
for page in "$prefix"/share/man/man*/*.gz; do
  warnings="$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -man -ww -Tutf8 -z 2>&1)"
  [[ -z $warnings ]] || fail "$(basename "$page") renders with warnings: $warnings"
done

# zymmenu(1) has its sections in man-pages(7)'s order: EXIT STATUS right
# after OPTIONS.
page="$prefix/share/man/man1/zymmenu.1.gz"
if [[ -f $page ]]; then
  sections="$(gzip -dc "$page" | sed -n 's/^\.SH //p' | tr '\n' '|')"
  [[ $sections == *"OPTIONS|EXIT STATUS|"* ]] || fail "zymmenu(1) has its sections as $sections"
fi

# bash completes zymmenu's options and their values from the installed
# file, as an interactive shell loads it.
completion="$prefix/share/bash-completion/completions/zymmenu"
complete_words() {
  bash --norc --noprofile -i -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _zymmenu; printf "%s\n" "${COMPREPLY[@]}"' complete "$completion" "$@" 2>/dev/null | sort | tr '\n' ' '
}
if [[ -f $completion ]]; then
  got="$(complete_words zymmenu --ex)"
  [[ $got == "--export " ]] || fail "bash completes --ex to '$got'"
  got="$(complete_words zymmenu --list --format=)"
  [[ $got == "json text tsv " ]] || fail "bash completes --format= to '$got'"
  got="$(complete_words zymmenu --no-)"
  [[ $got == "--no-drive-d --no-stats " ]] || fail "bash completes --no- to '$got'"
  got="$(complete_words zymmenu --aspect '')"
  [[ $got == "1:1 4:3 " ]] || fail "bash completes --aspect to '$got'"
  bash --norc --noprofile -i -c 'source "$1"; complete -p zymmenu' complete "$completion" 2>/dev/null |
    grep -q -- '-F _zymmenu zymmenu' || fail "the bash completion does not register for zymmenu"
fi
zsh_completion="$prefix/share/zsh/vendor-completions/_zymmenu"
if [[ -f $zsh_completion ]] && command -v zsh >/dev/null; then
  zsh -n "$zsh_completion" || fail "the zsh completion is not valid zsh"
  head -1 "$zsh_completion" | grep -qx '#compdef zymmenu' || fail "the zsh completion names no command"
fi

# --help and --version on standard output with status 0; an unknown option
# one line naming it on standard error, status 2, nothing on standard out.
for p in "${programs[@]}"; do
  exe="$prefix/bin/$p"
  [[ -x $exe ]] || continue
  out="$("$exe" --help 2>/dev/null)" || fail "$p --help: status $?"
  [[ $out == *"Usage: $p"* ]] || fail "$p --help does not show its usage"
  out="$("$exe" --version 2>/dev/null)" || fail "$p --version: status $?"
  [[ $out == "$p (ZYM Menu) $version" ]] || fail "$p --version says '$out'"
  status=0
  out="$("$exe" --no-such-option 2>"$prefix/stderr")" || status=$?
  err="$(cat "$prefix/stderr")"
  ((status == 2)) || fail "$p --no-such-option: status $status, not 2"
  [[ -z $out ]] || fail "$p --no-such-option writes to standard output"
  [[ $(wc -l <"$prefix/stderr") -eq 1 && $err == *"--no-such-option"* ]] ||
    fail "$p --no-such-option: '$err' is not one line naming the option"
done

exit "$failed"
