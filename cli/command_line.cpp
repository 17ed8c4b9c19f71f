#include "cli/command_line.h"

#include "cli/clock_arguments.h"
#include "commands/scores/score_analysis.h"
#include "dispatch/run_command.h"

namespace {

// One row per command and word; a command without words has one row with an empty word.
struct CliCommand {
    const char* name;
    const char* word;
    CommandId id;
};

const CliCommand kCliCommands[] = {
    {"analyse", "", CommandId::EnterSet},
    {"list", "trichords", CommandId::ListOfTrichords},
    {"list", "tetrachords", CommandId::ListOfTetrachords},
    {"list", "hexachords", CommandId::ListOfHexachords},
    {"z-related", "trichords", CommandId::ZRelatedTrichords},
    {"z-related", "tetrachords", CommandId::ZRelatedTetrachords},
    {"z-related", "hexachords", CommandId::ZRelatedHexachords},
    {"common-tones", "", CommandId::CommonTones},
    {"generated-hexachords", "", CommandId::GeneratedHexachords},
    {"trichordal-generators", "", CommandId::TrichordalGenerators},
    {"mosaic", "hexachordal", CommandId::HexachordalMosaic},
    {"mosaic", "tetrachordal", CommandId::TetrachordalMosaic},
    {"mosaic", "trichordal", CommandId::TrichordalMosaic},
    {"triangular", "", CommandId::TriangRelat},
    {"permutations", "", CommandId::GroupPermutations},
    {"spell", "", CommandId::Spell},
    {"profile", "", CommandId::SetClassProfile},
    {"compare", "", CommandId::CompareSets},
    {"list", "set-classes", CommandId::ListOfSetClasses},
    {"matrix", "", CommandId::TwelveToneMatrix},
    {"row-forms", "", CommandId::RowForms},
    {"combinatoriality", "", CommandId::RowCombinatoriality},
    {"segments", "", CommandId::RowSegments},
    {"score", "", CommandId::ScoreByOnsets},
};

// The rows of the score analysis that --by chooses from, the default first.
const CommandId kScoreCommands[] = {CommandId::ScoreByOnsets, CommandId::ScoreByMeasures};

// The words a command accepts, as a reader would list them: "a, b or c".
std::string wordsOf(const std::string& name) {
    std::vector<const char*> words;
    for (const CliCommand& row : kCliCommands) {
        if (name == row.name)
            words.push_back(row.word);
    }
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

std::string nameOf(const CliCommand& command) {
    return *command.word == '\0' ? command.name : std::string(command.name) + " " + command.word;
}

Invocation usageError(std::string problem) {
    Invocation invocation;
    invocation.action = Invocation::Action::Usage;
    invocation.problem = std::move(problem);
    return invocation;
}

// `score FILE [--by onsets|measures]`: the option goes before or after the file, and "--" ends
// the options for a file whose name starts with a dash.
Invocation scoreInvocation(const std::vector<std::string>& rest, bool json) {
    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = kScoreCommands[0];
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
            return usageError("unknown option '" + arg + "' for 'score'");
        if (arg == "--by" && i + 1 == rest.size())
            return usageError("'--by' needs onsets or measures");
        const std::string way = arg == "--by" ? rest[++i] : arg.substr(5);
        const CommandId* chosen = nullptr;
        for (const CommandId& id : kScoreCommands) {
            if (way == segmentationWord(id))
                chosen = &id;
        }
        if (!chosen)
            return usageError("unknown segmentation '" + way +
                              "': use --by onsets or --by measures");
        invocation.command = *chosen;
    }
    if (files.empty())
        return usageError("'score' needs a FILE");
    if (files.size() != 1)
        return usageError("'score' takes one FILE");
    invocation.batch = batch;
    if (!batch)
        invocation.entry = files[0];
    return invocation;
}

}  // namespace

const char kUsage[] =
    "usage: tonfeld-cli COMMAND [WORD] [ENTRY...]\n"
    "       tonfeld-cli --format=json COMMAND [WORD] [ENTRY...]\n"
    "\n"
    "  analyse ENTRY                                  analyse one set\n"
    "  list trichords|tetrachords|hexachords          list a catalogue\n"
    "  z-related trichords|tetrachords|hexachords ENTRY\n"
    "                                                 Z-related sets of ENTRY\n"
    "  common-tones ENTRY                             common tones of 2 groups\n"
    "  generated-hexachords ENTRY                     hexachords of 2 trichords\n"
    "  trichordal-generators ENTRY                    trichord pairs of a hexachord\n"
    "  mosaic hexachordal|tetrachordal|trichordal ENTRY\n"
    "                                                 aggregates of 2, 3 or 4 groups\n"
    "  triangular ENTRY                               hexachords of an aggregate's trichords\n"
    "  permutations ENTRY                             reorderings of an aggregate's segments\n"
    "  spell GROUPS_FILE                              spell a groups file\n"
    "  profile ENTRY                                  set-class profile of one set\n"
    "  compare ENTRY                                  relations of 2 groups\n"
    "  list set-classes N                             set classes of N pitch classes\n"
    "  matrix ROW                                     twelve-tone matrix and the 48 row forms\n"
    "  row-forms ROW OTHER                            labels under which OTHER is a form of ROW\n"
    "  combinatoriality ROW                           combinatorial forms of a row\n"
    "  segments ROW                                   set classes of a row's segments\n"
    "  score FILE [--by onsets|measures]              set classes of a score's sonorities\n"
    "  clock ENTRY --svg FILE|--png FILE [OPTION...]  draw one set on the pitch-class clock\n"
    "\n"
    "ENTRY is the text as typed into the command's prompt; its arguments are joined with\n"
    "single spaces. A lone - reads one entry per line of standard input.\n"
    "FILE is MusicXML (.musicxml, .xml, .mxl) or MIDI (.mid, .midi); --by cuts the score\n"
    "wherever a note begins (onsets, the default) or into its measures.\n"
    "\n"
    "ROW and OTHER are twelve-tone rows: the 12 pitch classes, each once, in the compact\n"
    "notation (5409728136ab). Labels are fixed to pitch class: Pn is the prime form that\n"
    "begins on n, In the inversion that begins on n, Rn the retrograde of Pn, RIn the\n"
    "retrograde of In; M5Pn, M7RIn etc. are the same forms of the row times 5 or 7. The\n"
    "matrix has P forms as rows (the entered row on top) and I forms as columns.\n"
    "\n"
    "  --format=json  each report as one JSON object on one line; --format=text, the\n"
    "                 default, as the Workspace\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "\n"
    "clock draws the set's members as filled dots joined in circle order, the other pitch\n"
    "classes as hollow dots and every axis of inversional symmetry, with the Tn-type, prime\n"
    "form and interval vector underneath. It prints nothing; with --format=json, an object\n"
    "naming the files. Its options go before or after the ENTRY:\n"
    "  --svg FILE       write the picture as an SVG file\n"
    "  --png FILE       write the picture as a PNG file (both may be given)\n"
    "  --size PIXELS    side of the square picture, 1 to 8192 (default 512)\n"
    "  --note-names     label the clock c, c#, d, ... instead of 0 to b\n"
    "A file is replaced whole or left as it was.\n"
    "\n"
    "Exit status: 0 report written, 1 error, 2 entry refused, 64 usage error.\n";

Invocation parseCommandLine(const std::vector<std::string>& given) {
    // The output format is a global option and comes before the command.
    std::vector<std::string> args = given;
    bool json = false;
    while (!args.empty() && args[0].rfind("--format", 0) == 0) {
        if (args[0] == "--format=json")
            json = true;
        else if (args[0] == "--format=text")
            json = false;
        else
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

    if (args[0] == "clock")
        return parseClockArguments(std::vector<std::string>(args.begin() + 1, args.end()), json);

    const CliCommand* found = nullptr;
    bool knownName = false;
    for (const CliCommand& row : kCliCommands) {
        if (args[0] != row.name)
            continue;
        knownName = true;
        if (*row.word == '\0' || (args.size() > 1 && args[1] == row.word)) {
            found = &row;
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

    std::size_t first = *found->word == '\0' ? 1 : 2;
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());

    if (json && !answersInJson(found->id))
        return usageError("'" + nameOf(*found) + "' has no JSON form");

    if (found->id == CommandId::ScoreByOnsets)
        return scoreInvocation(rest, json);

    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = found->id;
    invocation.json = json;
    const InputForm input = commandInfo(found->id).input;
    if (input == InputForm::None) {
        if (!rest.empty())
            return usageError("'" + args[0] + " " + found->word + "' takes no entry");
        return invocation;
    }
    if (rest.empty())
        return usageError(input == InputForm::FilePath ? "'spell' needs a GROUPS_FILE"
                                                       : "'" + args[0] + "' needs an ENTRY");
    if (input == InputForm::FilePath && rest.size() != 1)
        return usageError("'spell' takes one GROUPS_FILE");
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
