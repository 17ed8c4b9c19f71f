# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tonfeld-cli: commands, their words and options; files where a command
# reads one.
_tonfeld_cli() {
    local cur prev words cword
    # "--format=json" stays one word: bash alone would cut it at the "=".
    _init_completion -n = || return
    local commands="analyse list z-related common-tones generated-hexachords
        trichordal-generators mosaic triangular permutations spell profile compare matrix
        row-forms combinatoriality segments clock score"

    # The command is the first word that is neither an option nor the value of "--format".
    local i command="" command_at=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        --format) ((i++)) ;;
        -*) ;;
        *)
            command=${words[i]}
            command_at=$i
            break
            ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $prev == --format ]]; then
            COMPREPLY=($(compgen -W "text json" -- "$cur"))
        elif [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--format=text --format=json --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    case $command in
    list)
        ((cword == command_at + 1)) &&
            COMPREPLY=($(compgen -W "trichords tetrachords hexachords set-classes" -- "$cur"))
        ;;
    z-related)
        ((cword == command_at + 1)) &&
            COMPREPLY=($(compgen -W "trichords tetrachords hexachords" -- "$cur"))
        ;;
    mosaic)
        ((cword == command_at + 1)) &&
            COMPREPLY=($(compgen -W "hexachordal tetrachordal trichordal" -- "$cur"))
        ;;
    spell)
        [[ $cur != -* ]] && _filedir
        ;;
    clock)
        case $prev in
        --svg | --png) _filedir ;;
        --size) ;;
        *) [[ $cur == -* ]] &&
            COMPREPLY=($(compgen -W "--svg --png --size --note-names --help" -- "$cur")) ;;
        esac
        ;;
    score)
        case $prev in
        --by) COMPREPLY=($(compgen -W "onsets measures" -- "$cur")) ;;
        *)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--by --help" -- "$cur"))
            else
                # Score files and the folders that may hold them.
                _filedir 'musicxml|xml|mxl|mid|midi'
            fi
            ;;
        esac
        ;;
    esac
    # Every command answers --help.
    if [[ ${#COMPREPLY[@]} -eq 0 && $cur == --* ]]; then
        COMPREPLY=($(compgen -W "--help" -- "$cur"))
    fi
}
complete -F _tonfeld_cli tonfeld-cli
