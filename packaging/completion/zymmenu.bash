# bash completion for zymmenu(1)
_zymmenu() {
  local cur prev
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  local options="--drive-c --drive-d --no-drive-d --aspect --full-screen --windowed
    --dosbox --dos-path --dos-shell --export --no-stats --import --keep-stats --check
    --list --by --format --groups --list-backups --restore --keep-backups --help --help-all
    --version"

  # --name=value: complete the value after the "=".
  if [[ $cur == --*=* ]]; then
    prev="${cur%%=*}"
    cur="${cur#*=}"
  elif [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  case "$prev" in
    --drive-c | --drive-d)
      COMPREPLY=($(compgen -d -- "$cur"))
      ;;
    --export | --import | --check)
      COMPREPLY=($(compgen -f -X '!*.toml' -- "$cur") $(compgen -d -- "$cur"))
      ;;
    --aspect) COMPREPLY=($(compgen -W "4:3 1:1" -- "$cur")) ;;
    --dos-shell) COMPREPLY=($(compgen -W "dosbox host" -- "$cur")) ;;
    --by) COMPREPLY=($(compgen -W "count" -- "$cur")) ;;
    --format) COMPREPLY=($(compgen -W "text tsv json" -- "$cur")) ;;
    --dosbox) COMPREPLY=($(compgen -c -- "$cur")) ;;
    *) COMPREPLY=() ;;
  esac
}
complete -F _zymmenu zymmenu
