// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <cstring>

#include "cli/clock_arguments.h"
#include "cli/corpus_arguments.h"
#include "dispatch/run_command.h"

namespace {

// The help's command lines: the arguments start in this column, the summary in the next.
constexpr std::size_t kSummaryColumn = 49;

bool named(const CommandInfo& row, const std::string& name) {
    return name == row.cli.name;
}

bool sameLine(const CommandInfo& a, const CommandInfo& b) {
    return std::strcmp(a.cli.name, b.cli.name) == 0 && std::strcmp(a.cli.args, b.cli.args) == 0;
}

// The words a command accepts, as a reader would list them: "a, b or c".
std::string wordsOf(const std::string& name) {
    std::vector<const char*> words;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (named(*row, name))
            words.push_back(row->cli.word);
    }
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

std::string nameOf(const CommandInfo& row) {
    return *row.cli.word == '\0' ? row.cli.name : std::string(row.cli.name) + " " + row.cli.word;
}

// The rows `--by` chooses from: those of `first`'s name, `first` the default.
std::vector<const CommandInfo*> choicesOf(const CommandInfo& first) {
    std::vector<const CommandInfo*> choices;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (named(*row, first.cli.name) && *row->cli.choice != '\0')
            choices.push_back(row);
    }
    return choices;
}

// "  NAME WORDS ARGS" padded to the summary's column, or on a line of its own when too long.
void appendHelpLine(std::string& out, const std::string& usage, const std::string& summary) {
    out += "  ";
    out += usage;
    if (usage.size() + 4 > kSummaryColumn) {
        out += '\n';
        out.append(kSummaryColumn, ' ');
    } else {
        out.append(kSummaryColumn - 2 - usage.size(), ' ');
    }
    out += summary;
    out += '\n';
}

// One help line per run of rows with the same name and arguments: their words joined with "|",
// their choices as "[--by a|b]".
std::string commandLines() {
    std::string out;
    const CommandInfo* row = commandTableBegin();
    while (row != commandTableEnd()) {
        const CommandInfo* first = row;
        std::string words;
        std::string choices;
        for (; row != commandTableEnd() && sameLine(*first, *row); ++row) {
            if (*row->cli.word != '\0')
                words += (words.empty() ? "" : "|") + std::string(row->cli.word);
            if (*row->cli.choice != '\0')
                choices += (choices.empty() ? "" : "|") + std::string(row->cli.choice);
        }
        std::string usage = first->cli.name;
        for (const std::string& part : {words, std::string(first->cli.args)}) {
            if (!part.empty())
                usage += " " + part;
        }
        if (!choices.empty())
            usage += " [--by " + choices + "]";
        appendHelpLine(out, usage, first->cli.summary);
    }
    appendHelpLine(out, "clock ENTRY --svg FILE|--png FILE [OPTION...]",
                   "draw one set on the pitch-class clock");
    return out;
}

std::string usageText() {
    return "usage: tonfeld-cli COMMAND [WORD] [ENTRY...]\n"
           "       tonfeld-cli --format=json COMMAND [WORD] [ENTRY...]\n"
           "\n" +
           commandLines() +
           "\n"
           "ENTRY is the text as typed into the command's prompt; its arguments are joined with\n"
           "single spaces. A lone - reads one entry per line of standard input.\n"
           "FILE is MusicXML (.musicxml, .xml, .mxl) or MIDI (.mid, .midi); --by cuts the score\n"
           "wherever a note begins (onsets, the default) or into its measures.\n"
           "\n"
           "corpus reads every score file named, and every one in the folders named and their\n"
           "subfolders, on all cores (--jobs N for N threads), and reports each file and the set\n"
           "classes across them; a file that cannot be read is named at the end and on standard\n"
           "error. --format=csv gives one row per segment instead; --format goes before or after\n"
           "the command.\n"
           "\n"
           "ROW and OTHER are twelve-tone rows: the 12 pitch classes, each once, in the compact\n"
           "notation (5409728136ab). Labels are fixed to pitch class: Pn is the prime form that\n"
           "begins on n, In the inversion that begins on n, Rn the retrograde of Pn, RIn the\n"
           "retrograde of In; M5Pn, M7RIn etc. are the same forms of the row times 5 or 7. The\n"
           "matrix has P forms as rows (the entered row on top) and I forms as columns.\n"
           "\n"
           "  --format=json  each report as one JSON object on one line; --format=text, the\n"
           "                 default, as the Workspace; --format=csv for corpus alone\n"
           "  --help         show this help\n"
           "  --version      show the version\n"
           "\n"
           "clock draws the set's members as filled dots joined in circle order, the other pitch\n"
           "classes as hollow dots and every axis of inversional symmetry, with the Tn-type, "
           "prime\n"
           "form and interval vector underneath. It prints nothing; with --format=json, an "
           "object\n"
           "naming the files. Its options go before or after the ENTRY:\n"
           "  --svg FILE       write the picture as an SVG file\n"
           "  --png FILE       write the picture as a PNG file (both may be given)\n"
           "  --size PIXELS    side of the square picture, 1 to 8192 (default 512)\n"
           "  --note-names     label the clock c, c#, d, ... instead of 0 to b\n"
           "A file is replaced whole or left as it was.\n"
           "\n"
           "Exit status: 0 report written, 1 error, 2 entry refused, 64 usage error.\n";
}

Invocation usageError(std::string problem) {
    Invocation invocation;
    invocation.action = Invocation::Action::Usage;
    invocation.problem = std::move(problem);
    return invocation;
}

// `NAME FILE [--by CHOICE]`: the option goes before or after the file, and "--" ends the options
// for a file whose name starts with a dash.
Invocation choiceInvocation(const CommandInfo& first, const std::vector<std::string>& rest,
                            bool json) {
    const std::string name = first.cli.name;
    const std::vector<const CommandInfo*> choices = choicesOf(first);
    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = first.id;
    invocation.json = json;
    std::vector<std::string> files;
    bool options = true;
    bool batch = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        if (!options || arg == "-" || arg.empty() || arg[0] != '-') {
            files.push_back(arg);
            batch = options && arg == "-";
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        if (arg != "--by" && arg.rfind("--by=", 0) != 0)
            return usageError("unknown option '" + arg + "' for '" + name + "'");
        if (arg == "--by" && i + 1 == rest.size())
            return usageError("'--by' needs " + std::string(choices[0]->cli.choice) + " or " +
                              choices.back()->cli.choice);
        const std::string way = arg == "--by" ? rest[++i] : arg.substr(5);
        const CommandInfo* chosen = nullptr;
        for (const CommandInfo* choice : choices) {
            if (way == choice->cli.choice)
                chosen = choice;
        }
        if (!chosen)
            return usageError("unknown segmentation '" + way + "': use --by " +
                              choices[0]->cli.choice + " or --by " + choices.back()->cli.choice);
        invocation.command = chosen->id;
    }
    if (files.empty())
        return usageError("'" + name + "' needs a " + first.cli.args);
    if (files.size() != 1)
        return usageError("'" + name + "' takes one " + first.cli.args);
    invocation.batch = batch;
    if (!batch)
        invocation.entry = files[0];
    return invocation;
}

}  // namespace

const std::string& usage() {
    static const std::string text = usageText();
    return text;
}

Invocation parseCommandLine(const std::vector<std::string>& given) {
    // The output format is a global option and comes before the command.
    std::vector<std::string> args = given;
    bool json = false;
    bool csv = false;
    while (!args.empty() && args[0].rfind("--format", 0) == 0) {
        if (args[0] == "--format=json" || args[0] == "--format=text" || args[0] == "--format=csv") {
            json = args[0] == "--format=json";
            csv = args[0] == "--format=csv";
        } else
            return usageError("unknown format option '" + args[0] +
                              "' (use --format=text or --format=json)");
        args.erase(args.begin());
    }
    if (args.empty())
        return usageError("no command given");
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Invocation invocation;
        invocation.action = Invocation::Action::Help;
        return invocation;
    }
    if (args.size() == 1 && args[0] == "--version") {
        Invocation invocation;
        invocation.action = Invocation::Action::Version;
        return invocation;
    }

    if (args[0] == "clock" && csv)
        return usageError("'clock' has no CSV form");
    if (args[0] == "clock")
        return parseClockArguments(std::vector<std::string>(args.begin() + 1, args.end()), json);

    const CommandInfo* found = nullptr;
    bool knownName = false;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (!named(*row, args[0]))
            continue;
        knownName = true;
        if (*row->cli.word == '\0' || (args.size() > 1 && args[1] == row->cli.word)) {
            found = row;
            break;
        }
    }
    if (!knownName)
        return usageError("unknown command '" + args[0] + "'");
    if (!found && args.size() < 2)
        return usageError("'" + args[0] + "' needs one of its words: " + wordsOf(args[0]));
    if (!found)
        return usageError("unknown word '" + args[1] + "' for '" + args[0] + "': use " +
                          wordsOf(args[0]));

    std::size_t first = *found->cli.word == '\0' ? 1 : 2;
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());

    if (json && !answersInJson(found->id))
        return usageError("'" + nameOf(*found) + "' has no JSON form");

    // Only a command of many files has one row per segment of them all.
    if (found->input == InputForm::Folder)
        return parseCorpusArguments(*found, rest, json, csv);
    if (csv)
        return usageError("'" + nameOf(*found) + "' has no CSV form");

    if (*found->cli.choice != '\0')
        return choiceInvocation(*found, rest, json);

    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = found->id;
    invocation.json = json;
    const InputForm input = found->input;
    if (input == InputForm::None) {
        if (!rest.empty())
            return usageError("'" + nameOf(*found) + "' takes no entry");
        return invocation;
    }
    const std::string name = found->cli.name;
    if (rest.empty())
        return usageError(input == InputForm::FilePath ? "'" + name + "' needs a " + found->cli.args
                                                       : "'" + name + "' needs an ENTRY");
    if (input == InputForm::FilePath && rest.size() != 1)
        return usageError("'" + name + "' takes one " + found->cli.args);
    if (rest.size() == 1 && rest[0] == "-") {
        invocation.batch = true;
        return invocation;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0)
            invocation.entry += ' ';
        invocation.entry += rest[i];
    }
    return invocation;
}
