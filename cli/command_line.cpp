// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <cstring>
#include <utility>

#include "cli/clock_arguments.h"
#include "cli/corpus_arguments.h"
#include "cli/play_arguments.h"
#include "cli/score_arguments.h"
#include "commands/report/report_text.h"
#include "dispatch/run_command.h"

namespace {

// The help's command lines: the arguments start in this column, the summary in the next.
constexpr std::size_t kSummaryColumn = 49;

// Exact match of a row's command name against a typed word; every lookup by name in this file goes
// through it.
bool named(const CommandInfo& row, const std::string& name) {
    return name == row.cli.name;
}

// Compares the strings' contents rather than their pointers, so rows with equal name and argument
// text count as one help line even if their text is stored apart.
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
    // Words are joined in table order, with " or " before the last one only. For the words a, b
    // and c this gives "a, b or c"; for two words "a or b"; for one word just that word; for none
    // the empty string.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

std::string nameOf(const CommandInfo& row) {
    // A row with an empty word is called by its name alone; otherwise the name and word are joined
    // by one space, as typed on the command line.
    return *row.cli.word == '\0' ? row.cli.name : std::string(row.cli.name) + " " + row.cli.word;
}

// The rows `--by` chooses from: those of `first`'s name, `first` the default.
std::vector<const CommandInfo*> choicesOf(const CommandInfo& first) {
    std::vector<const CommandInfo*> choices;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // Only rows that carry a choice count, kept in table order, so callers can take the first
        // and the last of them for their messages.
        if (named(*row, first.cli.name) && *row->cli.choice != '\0')
            choices.push_back(row);
    }
    return choices;
}

// "  NAME WORDS ARGS" padded to the summary's column, or on a line of its own when too long.
void appendHelpLine(std::string& out, const std::string& usage, const std::string& summary) {
    out += "  ";
    out += usage;
    // The usage starts after two spaces. A usage of up to 45 characters is padded so the summary
    // starts at column 49, with at least two spaces between them. A usage of 46 or more puts the
    // summary on the next line, indented 49 spaces. Because of this branch, the subtraction below
    // never goes below zero: a usage of 20 characters gets 27 spaces.
    if (usage.size() + 4 > kSummaryColumn) {
        out += '\n';
        out.append(kSummaryColumn, ' ');
    } else {
        out.append(kSummaryColumn - 2 - usage.size(), ' ');
    }
    out += summary;
    out += '\n';
}

// One run of rows with the same name and arguments, as one help line: their words joined with
// "|", their choices as "[--by a|b]".
struct HelpLine {
    // The row that opens the run; its name, arguments and summary stand for the whole line.
    const CommandInfo* first;
    std::string usage;
};

// Rows merge into one line only while they are adjacent in the table, so rows with the same name
// and arguments that are apart give separate help lines.
std::vector<HelpLine> helpLines() {
    std::vector<HelpLine> lines;
    const CommandInfo* row = commandTableBegin();
    while (row != commandTableEnd()) {
        const CommandInfo* first = row;
        std::string words;
        std::string choices;
        // The inner loop always advances at least once, because `first` matches itself, so the
        // outer loop always ends.
        for (; row != commandTableEnd() && sameLine(*first, *row); ++row) {
            if (*row->cli.word != '\0')
                words += (words.empty() ? "" : "|") + std::string(row->cli.word);
            if (*row->cli.choice != '\0')
                choices += (choices.empty() ? "" : "|") + std::string(row->cli.choice);
        }
        std::string usage = first->cli.name;
        // Words come before the arguments, and empty parts are skipped so no double spaces appear.
        // For name x, words a|b and arguments ENTRY, the usage is "x a|b ENTRY".
        for (const std::string& part : {words, std::string(first->cli.args)}) {
            if (!part.empty())
                usage += " " + part;
        }
        if (!choices.empty())
            usage += " [--by " + choices + "]";
        lines.push_back({first, usage});
    }
    return lines;
}

// The clock draws into files rather than reporting, and has options of its own: it is not a row
// of the table, and its help is written here.
const char kClockUsage[] = "clock ENTRY --svg FILE|--png FILE [OPTION...]";
const char kClockSummary[] = "draw one set on the pitch-class clock";

// The table's lines come first, and the clock's line is always appended last.
std::string commandLines() {
    std::string out;
    for (const HelpLine& line : helpLines())
        appendHelpLine(out, line.usage, line.first->cli.summary);
    appendHelpLine(out, kClockUsage, kClockSummary);
    return out;
}

// The paragraphs of the help that explain an argument; a command's own help has those of the
// arguments it takes.
const char kEntryParagraph[] =
    "ENTRY is the text as typed into the command's prompt; its arguments are joined with\n"
    "single spaces. A lone - reads one entry per line of standard input.\n";
// The same for a command whose entry has a name of its own (ROW, N).
const char kArgumentsParagraph[] =
    "Its arguments are read as typed into the command's prompt, joined with single spaces. A\n"
    "lone - reads one entry per line of standard input.\n";
const char kGroupsFileParagraph[] =
    "GROUPS_FILE is a groups file (see tonfeld-groups(5)); the report and the LilyPond score\n"
    "also go to the files it names. A lone - reads one file name per line of standard input.\n";
const char kFileParagraph[] =
    "FILE is MusicXML (.musicxml, .xml, .mxl) or MIDI (.mid, .midi), known by what it holds; a\n"
    "lone - reads the score from standard input. --by cuts the score wherever a note begins\n"
    "(onsets, the default) or into its measures.\n";
const char kCorpusParagraph[] =
    "corpus reads every score file named, and every one in the folders named and their\n"
    "subfolders, on all cores (--jobs N for N threads), and reports each file and the set\n"
    "classes across them; a file that cannot be read is named at the end and on standard\n"
    "error. --format=csv gives one row per segment instead; --format goes before or after\n"
    "the command.\n";
const char kRowParagraph[] =
    "ROW and OTHER are twelve-tone rows: the 12 pitch classes, each once, in the compact\n"
    "notation (5409728136ab). Labels are fixed to pitch class: Pn is the prime form that\n"
    "begins on n, In the inversion that begins on n, Rn the retrograde of Pn, RIn the\n"
    "retrograde of In; M5Pn, M7RIn etc. are the same forms of the row times 5 or 7. The\n"
    "matrix has P forms as rows (the entered row on top) and I forms as columns.\n";
const char kClockParagraph[] =
    "clock draws the set's members as filled dots joined in circle order, the other pitch\n"
    "classes as hollow dots and every axis of inversional symmetry, with the Tn-type, prime\n"
    "form and interval vector underneath. It prints nothing; with --format=json, an object\n"
    "naming the files. Its options go before or after the ENTRY:\n"
    "  --svg FILE       write the picture as an SVG file\n"
    "  --png FILE       write the picture as a PNG file (both may be given)\n"
    "  --size PIXELS    side of the square picture, 1 to 8192 (default 512)\n"
    "  --note-names     label the clock c, c#, d, ... instead of 0 to b\n"
    "A file is replaced whole or left as it was.\n";
// Followed in the general help by play's options, as its own page lists them.
const char kPlayParagraph[] =
    "play names the notes of a set (its chord in close position from C4 upward in normal\n"
    "order, then its notes one by one) or of a row (12 distinct pitch classes, played in\n"
    "order as a melody). With a file option it writes them instead and prints nothing; with\n"
    "--format=json, an object naming the files. Its options go before or after the ENTRY:\n";
// The options of one command, for its help page: a command that takes options of its own adds
// a line here beside the code that parses them.
struct CommandOption {
    const char* command;
    const char* option;
    const char* help;
};

// A command's options are listed on its help page in this order. They are matched to the command
// by its exact name.
const CommandOption kCommandOptions[] = {
    {"score", "--by onsets|measures", "cut wherever a note begins (the default) or by measure"},
    {"score", "--annotate OUT", "also write the score, labelled, as MusicXML (.mxl compressed)"},
    {"score", "--label WORD", "what the labels say: tn-type (the default), forte, pcs or name"},
    {"score", "--chart PICTURE", "also draw its 20 most frequent set classes (.svg or .png)"},
    {"corpus", "--by onsets|measures", "cut wherever a note begins (the default) or by measure"},
    {"corpus", "--jobs N", "read with N threads (default: one per core)"},
    {"corpus", "--chart PICTURE", "also draw the 20 most frequent set classes (.svg or .png)"},
    {"corpus", "--format=csv",
     "one row per segment: file, measure, offset, pcs, forte_name, tn_type"},
    {"play", "--midi FILE", "write a Standard MIDI File"},
    {"play", "--wav FILE", "render the notes as a WAV file (both may be given)"},
    {"play", "--tempo BPM", "quarter notes a minute, 20 to 400 (default 100)"},
    {"play", "--program N", "General MIDI instrument, 1 to 128 (default 1, the piano)"},
    {"play", "--soundfont FILE", "the SoundFont for --wav (default Debian's General MIDI one)"},
};

// The options of `command`, one a line, their help from the column after `width`.
std::string optionLines(const std::string& command, std::size_t width) {
    std::string lines;
    // Only the rows whose command is `command` are written; an unknown command gives the empty
    // string.
    for (const CommandOption& option : kCommandOptions) {
        if (command != option.command)
            continue;
        lines += "  ";
        appendLeft(lines, option.option, width);
        lines += ' ';
        lines += option.help;
        lines += '\n';
    }
    return lines;
}

const char kJsonOption[] = "  --format=json  each report as one JSON object on one line";
const char kExitStatus[] =
    "Exit status: 0 report written, 1 error, 2 entry refused, 64 usage error.\n";

// Built once through usage(). Only play's options are listed in the general help; the other
// commands' options show on their own pages through commandHelp.
std::string usageText() {
    return std::string(
               "usage: tonfeld-cli COMMAND [WORD] [ENTRY...]\n"
               "       tonfeld-cli --format=json COMMAND [WORD] [ENTRY...]\n"
               "\n") +
           commandLines() + "\n" + kEntryParagraph + kGroupsFileParagraph + kFileParagraph + "\n" +
           kCorpusParagraph + "\n" + kRowParagraph + "\n" + kJsonOption +
           "; --format=text, the\n"
           "                 default, as the Workspace; --format=csv for corpus alone\n"
           "  --help         show this help\n"
           "  --version      show the version\n"
           "\n" +
           kClockParagraph + "\n" + kPlayParagraph + optionLines("play", 16) + "\n" + kExitStatus;
}

bool takes(const CommandInfo& row, const std::string& argument) {
    // The argument list is padded with spaces so that only whole words match. " FILE " is not
    // found in " GROUPS_FILE ", because an underscore stands before FILE there.
    const std::string args = std::string(" ") + row.cli.args + " ";
    return args.find(" " + argument + " ") != std::string::npos;
}

// "What it does." from a help line's summary.
std::string sentence(std::string summary) {
    // Only a first letter from a to z is capitalised, so "draw one set" becomes "Draw one set.\n".
    // An empty summary gives ".\n".
    if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z')
        summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    return summary + ".\n";
}

// A command's help page: its usage lines, then what it does, how its arguments are read, a
// few examples and the options every command has.
struct HelpPage {
    // `usages` and `summaries` are parallel: index i of each comes from the same help line, and
    // helpText pairs them by index.
    std::vector<std::string> usages;
    std::vector<std::string> summaries;
    std::string paragraphs;
    std::vector<std::string> examples;
    std::vector<CommandOption> options;
    // The clock's page keeps this true; commandHelp sets it from its rows for every command of the
    // table.
    bool json = true;
};

// "  OPTION  help", the help in the column of --format's, or on a line of its own.
void appendOptionLine(std::string& out, const std::string& option, const std::string& help) {
    // Seventeen is the width of "  --format=json  ", so the help of every option lines up with
    // --format's. An option of 14 or more characters, such as "--annotate OUT", puts its help on a
    // line of its own.
    constexpr std::size_t kHelpColumn = 17;
    out += "  " + option;
    if (option.size() + 4 > kHelpColumn)
        out += "\n" + std::string(kHelpColumn, ' ');
    else
        out.append(kHelpColumn - 2 - option.size(), ' ');
    out += help + "\n";
}

std::string helpText(const HelpPage& page) {
    std::string out;
    // The first usage line starts with "usage: " and each later one with seven spaces, so that all
    // of them line up.
    for (std::size_t i = 0; i < page.usages.size(); ++i)
        out += (i == 0 ? "usage: " : "       ") + std::string("tonfeld-cli ") +
               (page.json ? "[--format=json] " : "") + page.usages[i] + "\n";
    // One summary is written as a sentence. With several, each is written beside its usage without
    // the program name, through the same layout as the general help.
    if (page.summaries.size() == 1) {
        out += sentence(page.summaries[0]);
    } else {
        out += '\n';
        for (std::size_t i = 0; i < page.summaries.size(); ++i)
            appendHelpLine(out, page.usages[i], page.summaries[i]);
    }
    if (!page.paragraphs.empty())
        out += "\n" + page.paragraphs;
    if (!page.examples.empty()) {
        out += "\nExamples:\n";
        for (const std::string& example : page.examples)
            out += "  tonfeld-cli " + example + "\n";
    }
    out += '\n';
    for (const CommandOption& option : page.options)
        appendOptionLine(out, option.option, option.help);
    if (page.json)
        out += kJsonOption + std::string("\n");
    out += "  --help         show this help\n\n";
    out += kExitStatus;
    return out;
}

// The clock is not in the table, so callers test for "clock" on their own.
bool knownCommand(const std::string& name) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (named(*row, name))
            return true;
    }
    return false;
}

// `COMMAND ... --help`: wherever it stands after the command, up to a "--" that ends the options.
bool asksForHelp(const std::vector<std::string>& args) {
    // The scan starts after the command word and stops at "--", so a file called --help given
    // after "--" is read as a file.
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--help" || args[i] == "-h")
            return true;
    }
    return false;
}

// `NAME FILE [--by CHOICE]`: the option goes before or after the file, and "--" ends the options
// for a file whose name starts with a dash. A lone "-" is the file too: the score reader takes it
// as standard input.
Invocation choiceInvocation(const CommandInfo& first, const std::vector<std::string>& rest,
                            bool json) {
    const std::string name = first.cli.name;
    const std::vector<const CommandInfo*> choices = choicesOf(first);
    // The command starts as the first row's id, and each --by replaces it, so the last --by given
    // wins.
    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = first.id;
    invocation.json = json;
    std::vector<std::string> files;
    bool options = true;
    // Only the score command writes files besides its report.
    const bool writesFiles = name == "score";
    ScoreFileOptions fileOptions;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        // A word counts as a file when it comes after "--", when it is a lone "-", when it is
        // empty or when it does not start with a dash.
        if (!options || arg == "-" || arg.empty() || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options = false;
            continue;
        }
        // For score, the file options get the first look at each dashed word. When they take it,
        // any problem they report ends the parse as a usage error.
        if (writesFiles && fileOptions.read(rest, i)) {
            if (!fileOptions.problem().empty())
                return usageError(fileOptions.problem());
            continue;
        }
        // Accepts both "--by VALUE" and "--by=VALUE"; any other dashed word is refused.
        if (arg != "--by" && arg.rfind("--by=", 0) != 0)
            return usageError("unknown option '" + arg + "' for '" + name + "'");
        if (arg == "--by" && i + 1 == rest.size())
            return usageError("'--by' needs " + std::string(choices[0]->cli.choice) + " or " +
                              choices.back()->cli.choice);
        // The five characters of "--by=" are dropped, so "--by=measures" gives "measures". "--by="
        // alone gives an empty way, which is refused below as an unknown segmentation.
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
    // Every file word is counted, so exactly one is required: none and two or more give different
    // messages.
    if (files.empty())
        return usageError("'" + name + "' needs a " + first.cli.args);
    if (files.size() != 1)
        return usageError("'" + name + "' takes one " + first.cli.args);
    // The file options are finished only once the file count is known to be right, and their
    // problem is checked again afterwards.
    fileOptions.finish();
    if (!fileOptions.problem().empty())
        return usageError(fileOptions.problem());
    // With any file option the action becomes ScoreFiles and carries the request; without one it
    // stays Run.
    if (fileOptions.any()) {
        invocation.action = Invocation::Action::ScoreFiles;
        invocation.scoreFiles = fileOptions.request();
    }
    // The file word is passed on as it stands, a lone "-" included.
    invocation.entry = files[0];
    return invocation;
}

}  // namespace

Invocation usageError(std::string problem) {
    // Every other field keeps its default.
    Invocation invocation;
    invocation.action = Invocation::Action::Usage;
    invocation.problem = std::move(problem);
    return invocation;
}

const std::string& usage() {
    // A function-local static is built on the first call only; later calls return the same text.
    static const std::string text = usageText();
    return text;
}

std::string commandHelp(const std::string& name) {
    HelpPage page;
    // The clock has no row in the table, so its page is assembled here and keeps its JSON line.
    if (name == "clock") {
        page.usages = {kClockUsage};
        page.summaries = {kClockSummary};
        page.paragraphs = kClockParagraph;
        page.examples = {"clock 0369 --svg dim7.svg", "clock 047 --png major.png --note-names"};
        return helpText(page);
    }
    // Every help line of the command adds its usage and summary, so a command with several words
    // gets one usage line per word.
    for (const HelpLine& line : helpLines()) {
        if (named(*line.first, name)) {
            page.usages.push_back(line.usage);
            page.summaries.push_back(line.first->cli.summary);
        }
    }
    // Each flag is OR-ed across all of the command's rows, so a paragraph is added once if any row
    // takes that argument.
    bool textEntry = false, entry = false, row = false, file = false, groupsFile = false;
    page.json = false;
    for (const CommandInfo* info = commandTableBegin(); info != commandTableEnd(); ++info) {
        if (!named(*info, name))
            continue;
        page.json = page.json || answersInJson(info->id);
        textEntry =
            textEntry || info->input == InputForm::OneGroup || info->input == InputForm::GroupList;
        entry = entry || takes(*info, "ENTRY");
        row = row || takes(*info, "ROW");
        file = file || takes(*info, "FILE");
        groupsFile = groupsFile || takes(*info, "GROUPS_FILE");
        // The prompt's default is an entry the command takes: a worked example.
        if (info->input == InputForm::None)
            page.examples.push_back(nameOf(*info));
        else if (*info->defaultValue != '\0')
            page.examples.push_back(nameOf(*info) + " " + info->defaultValue);
    }
    for (const CommandOption& option : kCommandOptions) {
        if (name == option.command)
            page.options.push_back(option);
    }
    // An argument called ENTRY gets the ENTRY paragraph; other text entries, such as ROW or N, get
    // the general one.
    if (textEntry)
        page.paragraphs += entry ? kEntryParagraph : kArgumentsParagraph;
    if (groupsFile)
        page.paragraphs += kGroupsFileParagraph;
    if (file)
        page.paragraphs += kFileParagraph;
    if (name == "corpus")
        page.paragraphs += kCorpusParagraph;
    // The row paragraph is set off by a blank line only when other paragraphs come before it.
    if (row)
        page.paragraphs += (page.paragraphs.empty() ? "" : "\n") + std::string(kRowParagraph);
    return helpText(page);
}

Invocation parseCommandLine(const std::vector<std::string>& given) {
    // The output format is a global option and comes before the command.
    std::vector<std::string> args = given;
    bool json = false;
    bool csv = false;
    // The loop takes repeated format options, and since json and csv are both set each time, the
    // last one wins. rfind at position 0 tests for a prefix.
    while (!args.empty() && args[0].rfind("--format", 0) == 0) {
        // "--format=json" or, as other programs take it too, "--format json".
        std::string format;
        std::size_t used = 1;
        if (args[0] == "--format") {
            if (args.size() < 2)
                return usageError("'--format' needs text or json");
            format = args[1];
            used = 2;
        } else if (args[0][8] == '=') {
            format = args[0].substr(9);
        }
        if (format != "json" && format != "text" && format != "csv")
            return usageError("unknown format option '" +
                              (used == 2 ? "--format " + args[1] : args[0]) +
                              "' (use --format=text or --format=json)");
        json = format == "json";
        csv = format == "csv";
        // Only the words the format took are removed, one or two of them.
        args.erase(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(used));
    }
    if (args.empty())
        return usageError("no command given");
    // A lone --help asks for the general help, so the topic is left empty.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Invocation invocation;
        invocation.action = Invocation::Action::Help;
        return invocation;
    }
    // "--help COMMAND" asks what "COMMAND --help" does.
    if (args.size() == 2 && (args[0] == "--help" || args[0] == "-h"))
        std::swap(args[0], args[1]);
    // --version is honoured only when it is the only word.
    if (args.size() == 1 && args[0] == "--version") {
        Invocation invocation;
        invocation.action = Invocation::Action::Version;
        return invocation;
    }

    // Help is checked before any command's own arguments are parsed, so "COMMAND bad-input --help"
    // still shows the page.
    if (asksForHelp(args)) {
        if (args[0] != "clock" && !knownCommand(args[0]))
            return usageError("unknown command '" + args[0] + "'");
        Invocation invocation;
        invocation.action = Invocation::Action::Help;
        invocation.topic = args[0];
        return invocation;
    }

    // The clock and play reject CSV here, before their own parsers run.
    if ((args[0] == "clock" || args[0] == "play") && csv)
        return usageError("'" + args[0] + "' has no CSV form");
    if (args[0] == "clock")
        return parseClockArguments(std::vector<std::string>(args.begin() + 1, args.end()), json);
    if (args[0] == "play") {
        const Invocation play =
            parsePlayArguments(std::vector<std::string>(args.begin() + 1, args.end()), json);
        // The JSON check waits until play's arguments are parsed, because they decide which
        // command runs. A usage error from the parser is returned as it is.
        if (play.action != Invocation::Action::Usage && json && !answersInJson(play.command))
            return usageError("'play' has no JSON form");
        return play;
    }

    const CommandInfo* found = nullptr;
    // A row matches when its name is equal and it either has no word or its word is the second
    // argument. The first such row in table order is taken.
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (named(*row, args[0]) &&
            (*row->cli.word == '\0' || (args.size() > 1 && args[1] == row->cli.word))) {
            found = row;
            break;
        }
    }
    // The name is tested only after the search, so the messages can tell an unknown command from
    // an unknown or missing word.
    if (!knownCommand(args[0]))
        return usageError("unknown command '" + args[0] + "'");
    if (!found && args.size() < 2)
        return usageError("'" + args[0] + "' needs one of its words: " + wordsOf(args[0]));
    if (!found)
        return usageError("unknown word '" + args[1] + "' for '" + args[0] + "': use " +
                          wordsOf(args[0]));

    // A row without a word uses up only the command name; a row with one also uses up the word.
    std::size_t first = *found->cli.word == '\0' ? 1 : 2;
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());

    if (json && !answersInJson(found->id))
        return usageError("'" + nameOf(*found) + "' has no JSON form");

    // Only a command of many files has one row per segment of them all.
    if (found->input == InputForm::Folder)
        return parseCorpusArguments(*found, rest, json, csv);
    if (csv)
        return usageError("'" + nameOf(*found) + "' has no CSV form");

    // A row that carries a choice is parsed as a file command with --by.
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
    // A file command's message names its argument, such as FILE; the others ask for an ENTRY.
    if (rest.empty())
        return usageError(input == InputForm::FilePath ? "'" + name + "' needs a " + found->cli.args
                                                       : "'" + name + "' needs an ENTRY");
    if (input == InputForm::FilePath && rest.size() != 1)
        return usageError("'" + name + "' takes one " + found->cli.args);
    // A lone "-" asks for batch input and leaves the entry empty, for file commands too. A "-"
    // among other words is joined into the entry as text.
    if (rest.size() == 1 && rest[0] == "-") {
        invocation.batch = true;
        return invocation;
    }
    // The words are joined with single spaces, so "0", "4" and "7" give the entry "0 4 7".
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0)
            invocation.entry += ' ';
        invocation.entry += rest[i];
    }
    return invocation;
}
