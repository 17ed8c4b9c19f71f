# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tonfeld-cli: commands, their words and options; files where a command
# reads one, folders and score files where it reads a corpus.
_tonfeld_cli() {
    local cur prev words cword
    # "--format=json" stays one word: bash alone would cut it at the "=".
    _init_completion -n = || return
    local commands="analyse list z-related common-tones generated-hexachords
        trichordal-generators mosaic triangular permutations spell profile compare complement
        matrix row-forms combinatoriality segments clock score corpus play"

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
            COMPREPLY=($(compgen -W "text json csv" -- "$cur"))
        elif [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--format=text --format=json --format=csv --help --version" -- "$cur"))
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
    play)
        case $prev in
        --midi) COMPREPLY=($(compgen -f -X '!*.@(mid|midi)' -- "$cur"))
            COMPREPLY+=($(compgen -d -- "$cur")) ;;
        --wav) COMPREPLY=($(compgen -f -X '!*.wav' -- "$cur"))
            COMPREPLY+=($(compgen -d -- "$cur")) ;;
        --soundfont) COMPREPLY=($(compgen -f -X '!*.@(sf2|sf3)' -- "$cur"))
            COMPREPLY+=($(compgen -d -- "$cur")) ;;
        --tempo | --program) ;;
        *) [[ $cur == -* ]] &&
            COMPREPLY=($(compgen -W "--midi --wav --tempo --program --soundfont" -- "$cur")) ;;
        esac
        ;;
    score)
        case $prev in
        --by) COMPREPLY=($(compgen -W "onsets measures" -- "$cur")) ;;
        --label) COMPREPLY=($(compgen -W "tn-type forte pcs name" -- "$cur")) ;;
        --annotate) _filedir 'musicxml|xml|mxl' ;;
        --chart) _filedir 'svg|png' ;;
        *)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--by --annotate --label --chart --help" -- "$cur"))
            else
                # Score files and the folders that may hold them.
                _filedir 'musicxml|xml|mxl|mid|midi'
            fi
            ;;
        esac
        ;;
    corpus)
        case $prev in
        --by) COMPREPLY=($(compgen -W "onsets measures" -- "$cur")) ;;
        --jobs) ;;
        --chart) _filedir 'svg|png' ;;
        *)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--by --jobs --chart --format=text --format=json --format=csv" \
                    -- "$cur"))
            else
                COMPREPLY=($(compgen -d -- "$cur"))
                COMPREPLY+=($(compgen -f -X '!*.@(musicxml|xml|mxl|mid|midi)' -- "$cur"))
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
