# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tonfeld-cli: commands, their words and options; files where a command
# reads one, folders and score files where it reads a corpus.
_tonfeld_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local commands="analyse list z-related common-tones generated-hexachords
        trichordal-generators mosaic triangular permutations spell profile compare matrix
        row-forms combinatoriality segments clock score corpus"

    # The command is the first word that is not an option.
    local i command="" command_at=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} != -* ]]; then
            command=${COMP_WORDS[i]}
            command_at=$i
            break
        fi
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--format=text --format=json --format=csv --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $command in
    list)
        ((COMP_CWORD == command_at + 1)) &&
            COMPREPLY=($(compgen -W "trichords tetrachords hexachords set-classes" -- "$cur"))
        ;;
    z-related)
        ((COMP_CWORD == command_at + 1)) &&
            COMPREPLY=($(compgen -W "trichords tetrachords hexachords" -- "$cur"))
        ;;
    mosaic)
        ((COMP_CWORD == command_at + 1)) &&
            COMPREPLY=($(compgen -W "hexachordal tetrachordal trichordal" -- "$cur"))
        ;;
    spell)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    clock)
        case $prev in
        --svg | --png) COMPREPLY=($(compgen -f -- "$cur")) ;;
        --size) ;;
        *) [[ $cur == -* ]] &&
            COMPREPLY=($(compgen -W "--svg --png --size --note-names" -- "$cur")) ;;
        esac
        ;;
    score)
        case $prev in
        --by) COMPREPLY=($(compgen -W "onsets measures" -- "$cur")) ;;
        *)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--by" -- "$cur"))
            else
                COMPREPLY=($(compgen -f -X '!*.@(musicxml|xml|mxl|mid|midi)' -- "$cur"))
                COMPREPLY+=($(compgen -d -- "$cur"))
            fi
            ;;
        esac
        ;;
    corpus)
        case $prev in
        --by) COMPREPLY=($(compgen -W "onsets measures" -- "$cur")) ;;
        --jobs) ;;
        *)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--by --jobs --format=text --format=json --format=csv" \
                    -- "$cur"))
            else
                COMPREPLY=($(compgen -d -- "$cur"))
                COMPREPLY+=($(compgen -f -X '!*.@(musicxml|xml|mxl|mid|midi)' -- "$cur"))
            fi
            ;;
        esac
        ;;
    esac
}
complete -F _tonfeld_cli tonfeld-cli
