# bash completion for looprange-batch: subcommands, their options, the
# ground names after --ground, the noise environments after
# --noise-environment, the choices of --format, file names after a FILE and
# folder names after a DIR.
#
# Everything comes from the --help of the looprange-batch being completed,
# read at completion time, so the completion cannot fall behind the program.
# A help text reads: lists headed "Options:", "Positionals:" and
# "Subcommands:", one entry a line ("  --ground NAME   description": a value
# placeholder follows the option after one blank), then free text with
# "Grounds: a, b, c." or a "Grounds:" table of one ground a line, and the
# same for environments.

# _looprange_batch_read_help HELP: fills the caller's subcommands, options,
# placeholder (option -> its value placeholder, for options taking a value)
# and positional (1 when the command takes a positional argument).
_looprange_batch_read_help() {
  local line section="" names name rest value
  subcommands=() options=() positional=0
  placeholder=()
  while IFS= read -r line; do
    case $line in
      Options: | Positionals: | Subcommands:) section=$line; continue ;;
      "") section=""; continue ;;
      "  "[!\ ]*) ;;
      *) continue ;;
    esac
    case $section in
      Subcommands:) read -r name _ <<<"$line"; subcommands+=("$name") ;;
      Positionals:) positional=1 ;;
      Options:)
        names=${line#  }
        rest=${names#* }
        names=${names%% *}
        value=""
        # One blank then a placeholder (HZ, S/M, text|csv|json), not a
        # description after a run of blanks.
        if [[ $rest != " "* ]]; then
          value=${rest%% *}
          [[ $value =~ ^[A-Z][A-Z0-9/_.]*$ || $value == *"|"* ]] || value=""
        fi
        IFS=, read -r -a names <<<"$names"
        for name in "${names[@]}"; do
          options+=("$name")
          [ -z "$value" ] || placeholder[$name]=$value
        done
        ;;
    esac
  done <<<"$1"
}

# _looprange_batch_names HELP LABEL: the names a help text lists after
# "LABEL:" (an extended regular expression), one a line, from either form.
_looprange_batch_names() {
  local line form="" list=""
  while IFS= read -r line; do
    if [ -z "$form" ]; then
      [[ $line =~ ^($2):(.*)$ ]] || continue
      list=${BASH_REMATCH[2]}
      if [[ $list =~ ^\ *$ ]]; then form=table; else form=inline; fi
    elif [ "$form" = table ]; then
      [[ $line =~ ^\ +([^ ]+) ]] || break
      echo "${BASH_REMATCH[1]}"
      continue
    elif [[ $line == " "* ]]; then
      list+=" $line"
    else
      break
    fi
    [[ $form == inline && $list == *. ]] && break
  done <<<"$1"
  list=${list%.}
  tr ', ' '\n\n' <<<"$list" | grep -v '^$'
}

_looprange_batch() {
  local program=$1 cur=${COMP_WORDS[COMP_CWORD]} prev="" option=""
  local help word name i=1 candidates
  local -a path=() subcommands=() options=()
  local -A placeholder=()
  local positional=0
  COMPREPLY=()
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}

  help=$("$program" --help 2>/dev/null)
  _looprange_batch_read_help "$help"
  # Down the subcommands typed so far, past the values of options.
  while ((i < COMP_CWORD)); do
    word=${COMP_WORDS[i]}
    if [ -n "${placeholder[$word]:-}" ]; then
      ((i += 2))
      # --option=value comes as three words: --option, =, value.
      [ "${COMP_WORDS[i - 1]}" != "=" ] || ((i += 1))
      continue
    fi
    for name in "${subcommands[@]}"; do
      if [ "$word" = "$name" ]; then
        path+=("$word")
        help=$("$program" "${path[@]}" --help 2>/dev/null)
        _looprange_batch_read_help "$help"
        break
      fi
    done
    ((i += 1))
  done

  # The option whose value is being typed: "--ground we", "--ground=we",
  # or "--ground=" (the word is then "=" and the value empty).
  if [ "$cur" = "=" ]; then
    option=$prev cur=""
  elif [ "$prev" = "=" ] && ((COMP_CWORD >= 2)); then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif [ -n "${placeholder[$prev]:-}" ]; then
    option=$prev
  fi
  if [ -n "$option" ] && [ -n "${placeholder[$option]:-}" ]; then
    case $option in
      --ground) candidates=$(_looprange_batch_names "$help" Grounds) ;;
      *environment) candidates=$(_looprange_batch_names "$help" '[A-Za-z ]*[Ee]nvironments') ;;
      --sweep) candidates="" ;;
      *)
        case ${placeholder[$option]} in
          *"|"*) candidates=${placeholder[$option]//|/ } ;;
          FILE)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return 0
            ;;
          DIR)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return 0
            ;;
          *) candidates="" ;;
        esac
        ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$candidates" -- "$cur")
  elif [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
  elif ((${#subcommands[@]} > 0)); then
    mapfile -t COMPREPLY < <(compgen -W "${subcommands[*]}" -- "$cur")
  elif ((positional)); then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
  return 0
}
complete -F _looprange_batch looprange-batch
