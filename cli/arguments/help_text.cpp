// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments/help_text.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "cli/arguments/command_names.h"
#include "commands/report/report_text.h"

namespace {

// The help's command lines: the arguments start in this column, the summary in the next.
constexpr std::size_t kSummaryColumn = 49;
// The options' help starts in this column, or further right for longer options up to the
// widest column.
constexpr std::size_t kOptionColumn = 17;
// The cap on the option column. An option longer than this minus four goes on its own line, with
// its help below it.
constexpr std::size_t kWidestOptionColumn = 26;

bool named(const CommandInfo& row, const std::string& name) {
    return name == row.cli.name;
}

// Rows with the same name and argument text, compared by content, fold into one help line.
bool sameLine(const CommandInfo& a, const CommandInfo& b) {
    return std::strcmp(a.cli.name, b.cli.name) == 0 && std::strcmp(a.cli.args, b.cli.args) == 0;
}

// "  NAME WORDS ARGS" padded to the summary's column, or on a line of its own when too long.
void appendHelpLine(std::string& out, const std::string& usage, const std::string& summary) {
    // The line has two leading spaces plus the usage, padded to kSummaryColumn. A 10-character
    // usage gets 49 - 2 - 10 = 37 spaces, so the summary starts at column 49. A usage of 45
    // characters still fits with two spaces to spare (45 + 4 = 49). From 46 characters on, the
    // summary moves to the next line, indented 49 spaces.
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

// "  OPTION  help", the help in column `column`, or on a line of its own.
void appendOptionLine(std::string& out, const std::string& option, const std::string& help,
                      std::size_t column = kOptionColumn) {
    // Works like appendHelpLine with a movable column. At the column of 17, "--svg FILE" (10
    // characters) gets 5 spaces of padding, and its help starts at column 17.
    out += "  " + option;
    if (option.size() + 4 > column)
        out += "\n" + std::string(column, ' ');
    else
        out.append(column - 2 - option.size(), ' ');
    out += help + "\n";
}

// "--by onsets|measures", "--svg FILE", "--note-names".
std::string optionUsage(const CommandInfo& row, const CommandOption& option) {
    // A cut option shows its choices joined by "|" in place of its declared value. Any other
    // option shows its value name when it has one.
    std::string text = option.name;
    if (option.kind == OptionKind::Cut) {
        std::string choices;
        for (const std::string& choice : choicesOf(row))
            choices += (choices.empty() ? "" : "|") + choice;
        return text + " " + choices;
    }
    if (*option.value != '\0')
        text += std::string(" ") + option.value;
    return text;
}

// One run of rows with the same name and arguments, as one help line: their words joined with
// "|", the options they must have, "[OPTION...]" for the others.
struct HelpLine {
    // The first row of the run. Its arguments, options and summary stand for the whole run.
    const CommandInfo* first;
    std::string usage;
};

// Only adjacent rows fold together. Rows "x a ENTRY" and "x b ENTRY" give "x a|b ENTRY". The same
// rows with another row between them give two lines.
std::vector<HelpLine> helpLines() {
    std::vector<HelpLine> lines;
    const CommandInfo* row = commandTableBegin();
    while (row != commandTableEnd()) {
        const CommandInfo* first = row;
        std::string words;
        // The inner loop is what advances `row`. The outer loop relies on it consuming at least
        // the first row, which sameLine of a row with itself guarantees.
        for (; row != commandTableEnd() && sameLine(*first, *row); ++row) {
            if (*row->cli.word != '\0')
                words += (words.empty() ? "" : "|") + std::string(row->cli.word);
        }
        std::string usage = first->cli.name;
        // The words come before the arguments, and empty parts are skipped so that no double space
        // appears.
        for (const std::string& part : {words, std::string(first->cli.args)}) {
            if (!part.empty())
                usage += " " + part;
        }
        // The options named in needsOne are shown inline as one required choice, for example "
        // --svg FILE|--png FILE". Cut options are shown bracketed with their choices. All the rest
        // collapse into one "[OPTION...]".
        const std::vector<std::string> needsOne = wordsOf(first->cli.needsOne);
        std::string required;
        bool others = false;
        for (const CommandOption& option : first->cli.options) {
            if (option.kind == OptionKind::Cut) {
                usage += " [" + optionUsage(*first, option) + "]";
            } else if (std::find(needsOne.begin(), needsOne.end(), option.name) != needsOne.end()) {
                required += (required.empty() ? " " : "|") + optionUsage(*first, option);
            } else {
                others = true;
            }
        }
        usage += required;
        if (others)
            usage += " [OPTION...]";
        lines.push_back({first, usage});
    }
    return lines;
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
// usageText prints every one of these paragraphs. commandHelp prints only those whose argument the
// command takes.
const char kGroupsFileParagraph[] =
    "GROUPS_FILE is a groups file (see tonfeld-groups(5)); the report and the LilyPond score\n"
    "also go to the files it names. A lone - reads one file name per line of standard input.\n";
const char kFileParagraph[] =
    "FILE is MusicXML (.musicxml, .xml, .mxl) or MIDI (.mid, .midi), known by what it holds; a\n"
    "lone - reads the score from standard input. --by cuts the score wherever a note begins\n"
    "(onsets, the default) or into its measures.\n";
const char kRowParagraph[] =
    "ROW and OTHER are twelve-tone rows: the 12 pitch classes, each once, in the compact\n"
    "notation (5409728136ab). Labels are fixed to pitch class: Pn is the prime form that\n"
    "begins on n, In the inversion that begins on n, Rn the retrograde of Pn, RIn the\n"
    "retrograde of In; M5Pn, M7RIn etc. are the same forms of the row times 5 or 7. The\n"
    "matrix has P forms as rows (the entered row on top) and I forms as columns.\n";
const char kOptionsParagraph[] =
    "A command's options go anywhere after its name, as --name=value or --name value; a lone\n"
    "-- ends them.\n";

// Shared by the full help and each command's help, so both describe the formats alike.
const char kJsonOption[] = "each report as one JSON object on one line";
const char kCsvOption[] = "one row per segment: file, measure, offset, pcs, forte_name, tn_type";
const char kExitStatus[] =
    "Exit status: 0 report written, 1 error, 2 entry refused, 64 usage error.\n";

// The spaces on both sides make this a whole-word match: args "ROW OTHER" contain " ROW ", but
// "ROWS" does not match "ROW".
bool takes(const CommandInfo& row, const std::string& argument) {
    const std::string args = std::string(" ") + row.cli.args + " ";
    return args.find(" " + argument + " ") != std::string::npos;
}

// The column of the help of the options of the rows named `name`: past the longest of them, up
// to the widest column.
std::size_t optionColumn(const std::string& name) {
    // `name` must name a row of the table, because the row found is dereferenced without a check.
    // Only the options of the first row of that name count.
    const CommandInfo* row = findRowNamed(name);
    std::size_t column = kOptionColumn;
    for (const CommandOption& option : row->cli.options)
        column = std::max(column, optionUsage(*row, option).size() + 4);
    return std::min(column, kWidestOptionColumn);
}

// The option lines of the rows named `name`.
std::string optionLines(const std::string& name) {
    const CommandInfo* row = findRowNamed(name);
    const std::size_t column = optionColumn(name);
    std::string lines;
    for (const CommandOption& option : row->cli.options)
        appendOptionLine(lines, optionUsage(*row, option), option.help, column);
    return lines;
}

std::string usageText() {
    std::string out =
        "usage: tonfeld-cli COMMAND [WORD] [ENTRY...]\n"
        "       tonfeld-cli --format=json COMMAND [WORD] [ENTRY...]\n"
        "\n";
    // The first pass writes one aligned line per run of rows. The second pass, below, writes each
    // name's own paragraph and options.
    for (const HelpLine& line : helpLines())
        appendHelpLine(out, line.usage, line.first->cli.summary);
    out += std::string("\n") + kEntryParagraph + kGroupsFileParagraph + kFileParagraph + "\n" +
           kRowParagraph + "\n" + kOptionsParagraph;
    // Each command's own paragraph and options, in table order, once per name.
    for (const HelpLine& line : helpLines()) {
        const CommandInfo& row = *line.first;
        // A row with neither options nor its own paragraph adds nothing here.
        if (row.cli.options.empty() && *row.cli.about == '\0')
            continue;
        // A later run of an already-seen name is skipped, because findRowNamed returns the first
        // row of that name.
        if (findRowNamed(row.cli.name) != &row)
            continue;
        out += "\n";
        out += row.cli.about;
        if (!row.cli.options.empty())
            out += std::string("Options of ") + row.cli.name + ":\n" + optionLines(row.cli.name);
    }
    out += "\n";
    // The continuation lines below are indented 17 spaces, to line up with kOptionColumn.
    appendOptionLine(out, "--format=json", kJsonOption);
    out +=
        "                 anywhere before a lone --; --format=text, the default, as the\n"
        "                 Workspace; --format=csv for corpus alone\n"
        "  --help         show this help\n"
        "  --version      show the version\n"
        "\n";
    out += kExitStatus;
    return out;
}

// "What it does." from a help line's summary.
std::string sentence(std::string summary) {
    // Only an ASCII lower-case first letter is raised: "draws a clock" becomes "Draws a clock.\n".
    if (!summary.empty() && summary[0] >= 'a' && summary[0] <= 'z')
        summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
    return summary + ".\n";
}

}  // namespace

// Built on the first call and kept for the life of the program. C++ initialises a function-local
// static only once, even when several threads call at the same time.
const std::string& usage() {
    static const std::string text = usageText();
    return text;
}

// One usage line per help line of the name. The flags below gather over every row of that name, so
// a paragraph or option that any one of its rows needs is shown once for the command.
std::string commandHelp(const std::string& name) {
    std::vector<std::string> usages;
    std::vector<std::string> summaries;
    for (const HelpLine& line : helpLines()) {
        if (named(*line.first, name)) {
            usages.push_back(line.usage);
            summaries.push_back(line.first->cli.summary);
        }
    }
    bool textEntry = false, entry = false, row = false, file = false, groupsFile = false;
    bool json = false, csv = false;
    std::string about;
    std::vector<std::string> examples;
    for (const CommandInfo* info = commandTableBegin(); info != commandTableEnd(); ++info) {
        if (!named(*info, name))
            continue;
        json = json || answersJsonOnTheCommandLine(*info);
        csv = csv || info->cli.csv;
        const InputForm input = info->entry.input;
        textEntry = textEntry || input == InputForm::OneGroup || input == InputForm::GroupList;
        entry = entry || takes(*info, "ENTRY");
        row = row || takes(*info, "ROW");
        file = file || takes(*info, "FILE");
        groupsFile = groupsFile || takes(*info, "GROUPS_FILE");
        // The paragraphs of all rows of the name are joined in table order.
        about += info->cli.about;
        // The prompt's default is an entry the command takes: a worked example.
        if (*info->cli.examples != '\0') {
            std::istringstream lines(info->cli.examples);
            for (std::string line; std::getline(lines, line);)
                examples.push_back(line);
        } else if (input == InputForm::None) {
            examples.push_back(commandName(*info));
        } else if (*info->prompt.defaultValue != '\0') {
            examples.push_back(commandName(*info) + " " + info->prompt.defaultValue);
        }
    }

    std::string out;
    for (std::size_t i = 0; i < usages.size(); ++i)
        out += (i == 0 ? "usage: " : "       ") + std::string("tonfeld-cli ") +
               (json ? "[--format=json] " : "") + usages[i] + "\n";
    // A single summary is written as a sentence. Several summaries are written as an aligned table
    // of usage and summary.
    if (summaries.size() == 1) {
        out += sentence(summaries[0]);
    } else {
        out += '\n';
        for (std::size_t i = 0; i < summaries.size(); ++i)
            appendHelpLine(out, usages[i], summaries[i]);
    }
    std::string paragraphs;
    if (textEntry)
        paragraphs += entry ? kEntryParagraph : kArgumentsParagraph;
    if (groupsFile)
        paragraphs += kGroupsFileParagraph;
    if (file)
        paragraphs += kFileParagraph;
    paragraphs += about;
    if (row)
        paragraphs += (paragraphs.empty() ? "" : "\n") + std::string(kRowParagraph);
    if (!paragraphs.empty())
        out += "\n" + paragraphs;
    if (!examples.empty()) {
        out += "\nExamples:\n";
        for (const std::string& example : examples)
            out += "  tonfeld-cli " + example + "\n";
    }
    out += '\n';
    out += optionLines(name);
    // The column is taken from the command's own options, so --format and --help line up with
    // them.
    const std::size_t column = optionColumn(name);
    if (json)
        appendOptionLine(out, "--format=json", kJsonOption, column);
    if (csv)
        appendOptionLine(out, "--format=csv", kCsvOption, column);
    appendOptionLine(out, "--help", "show this help", column);
    out += '\n';
    out += kExitStatus;
    return out;
}
