// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments/completion_script.h"

#include <vector>

#include "cli/arguments/command_names.h"

namespace {

// The script up to the opening of the `case` over the command. bashCompletion puts the command
// names, joined by spaces, in place of @COMMANDS@, then appends one branch per command and then
// kTail. While looking for the command, the scan skips the word after a bare "--format", so that
// in "--format json corpus" the command is "corpus", not "json". With no command yet, the script
// completes the format's values, the global options or the command names, and stops there.
const char kHead[] = R"(# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tonfeld-cli: commands, their words and options; files where a command
# reads one, folders and score files where it reads a corpus. Written by the build from the
# program's command table.
_tonfeld_cli() {
    local cur prev words cword
    # "--format=json" stays one word: bash alone would cut it at the "=".
    _init_completion -n = || return
    local commands="@COMMANDS@"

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
)";

// Closes the `case` that kHead opened and ends the function. The --help fallback applies only when
// a branch offered nothing and the word begins with "--", so a command without declared options
// still completes --help.
const char kTail[] = R"(    esac
    # Every command answers --help.
    if [[ ${#COMPREPLY[@]} -eq 0 && $cur == --* ]]; then
        COMPREPLY=($(compgen -W "--help" -- "$cur"))
    fi
}
complete -F _tonfeld_cli tonfeld-cli
)";

// The separator goes between items only: {"a", "b"} with " " gives "a b", and an empty list gives
// "".
std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

// The extensions of the first filter of a file dialog's wildcard, "*.musicxml;*.xml|..." giving
// musicxml and xml.
std::vector<std::string> wildcardExtensions(const std::string& wildcard) {
    // The pattern is the text between the first and second bars: "Scores|*.musicxml;*.xml|All|*"
    // gives "*.musicxml;*.xml". With no second bar, `end` is npos, and the substr below runs to
    // the end of the string.
    const std::size_t bar = wildcard.find('|');
    const std::size_t end = wildcard.find('|', bar + 1);
    if (bar == std::string::npos)
        return {};
    std::vector<std::string> extensions;
    // The trailing ";" closes the last pattern like the others, so the loop also finds "*.xml" in
    // "*.musicxml;*.xml".
    std::string pattern = wildcard.substr(bar + 1, end - bar - 1) + ";";
    for (std::size_t start = 0, semi; (semi = pattern.find(';', start)) != std::string::npos;
         start = semi + 1) {
        const std::string one = pattern.substr(start, semi - start);
        // Only "*.ext" patterns yield an extension; "*" or a full file name is skipped.
        if (one.rfind("*.", 0) == 0)
            extensions.push_back(one.substr(2));
    }
    return extensions;
}

// Drops the first character of each declared word and joins the rest with "|", which is the form
// _filedir takes for several extensions: ".svg .png" gives "svg|png".
std::string extensionsOf(const char* declared) {
    std::vector<std::string> kinds;
    for (const std::string& kind : wordsOf(declared))
        kinds.push_back(kind.substr(1));
    return joined(kinds, "|");
}

// The completion of one command: its words, then its options' values, its options, its files.
std::string branch(const CommandInfo& row) {
    const std::string indent = "        ";
    std::string out = "    " + std::string(row.cli.name) + ")\n";
    // The words of every row sharing this name. They are offered only at the position right after
    // the command, and the return keeps options and files from mixing in there.
    const std::vector<std::string> words = wordsOfCommand(row.cli.name);
    if (!words.empty()) {
        out += indent + "if ((cword == command_at + 1)); then\n";
        out +=
            indent + "    COMPREPLY=($(compgen -W \"" + joined(words, " ") + "\" -- \"$cur\"))\n";
        out += indent + "    return\n" + indent + "fi\n";
    }
    // An option that takes a value completes that value when it is the previous word. Its name is
    // still collected for the option list in the `*)` arm.
    out += indent + "case $prev in\n";
    std::vector<std::string> names;
    for (const CommandOption& option : row.cli.options) {
        names.push_back(option.name);
        const std::string name = option.name;
        switch (option.kind) {
            // A flag takes no value, so it gets no arm of its own.
            case OptionKind::Flag:
                break;
            // The --by choices of this row's name and word, with the default first.
            case OptionKind::Cut:
                out += indent + name + ") COMPREPLY=($(compgen -W \"" +
                       joined(choicesOf(row), " ") + "\" -- \"$cur\")) ;;\n";
                break;
            case OptionKind::Word:
                out += indent + name + ") COMPREPLY=($(compgen -W \"" +
                       joined(wordsOf(option.words), " ") + "\" -- \"$cur\")) ;;\n";
                break;
            // An empty arm, so nothing is offered after a number option, not even the files of the
            // `*)` arm.
            case OptionKind::Number:
                out += indent + name + ") ;;\n";
                break;
            // A file option completes to files. When its declaration lists kinds, the files are
            // limited to those extensions.
            case OptionKind::ReadFile:
            case OptionKind::WriteFile:
                out += indent + name + ") _filedir" +
                       (*option.words == '\0' ? "" : " '" + extensionsOf(option.words) + "'") +
                       " ;;\n";
                break;
        }
    }
    // Every command gets --help. The three --format spellings are listed only for a row that
    // declares csv.
    names.push_back("--help");
    if (row.cli.csv) {
        for (const char* format : {"--format=text", "--format=json", "--format=csv"})
            names.push_back(format);
    }
    out += indent + "*)\n";
    out += indent + "    if [[ $cur == -* ]]; then\n";
    out +=
        indent + "        COMPREPLY=($(compgen -W \"" + joined(names, " ") + "\" -- \"$cur\"))\n";
    // The extensions come from the first filter of the prompt's file dialog wildcard, joined with
    // "|".
    const std::string kinds = joined(wildcardExtensions(row.prompt.wildcard), "|");
    // For a file path, a word that is not an option completes to files of those extensions, or to
    // any file when the wildcard names none. Other input forms offer only options.
    if (row.entry.input == InputForm::FilePath) {
        out += indent + "    else\n";
        out += indent + "        _filedir" + (kinds.empty() ? "" : " '" + kinds + "'") + "\n";
    } else if (row.entry.input == InputForm::Folder) {
        out += indent + "    else\n";
        out += indent + "        COMPREPLY=($(compgen -d -- \"$cur\"))\n";
        out += indent + "        COMPREPLY+=($(compgen -f -X '!*.@(" + kinds + ")' -- \"$cur\"))\n";
    }
    out += indent + "    fi\n";
    out += indent + "    ;;\n";
    out += indent + "esac\n";
    out += indent + ";;\n";
    return out;
}

}  // namespace

// One branch per command name. Only the first row of a name passes the check, so a name's options
// are those of its first row, while its words come from all of its rows.
std::string bashCompletion() {
    std::vector<std::string> names;
    std::string branches;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (findRowNamed(row->cli.name) != row)
            continue;
        names.push_back(row->cli.name);
        branches += branch(*row);
    }
    std::string head = kHead;
    // 10 is the length of "@COMMANDS@".
    head.replace(head.find("@COMMANDS@"), 10, joined(names, " "));
    return head + branches + kTail;
}
