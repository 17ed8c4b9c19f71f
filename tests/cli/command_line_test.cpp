// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments/command_line.h"
#include "cli/arguments/help_text.h"

// The parser is a pure function of the arguments: every rule of the command line is checked
// here in-process, one table row an argument list.

namespace {

using Args = std::vector<std::string>;

// Wraps each argument in brackets so a failure message shows where arguments begin and end: {"a
// b", "c"} prints as "[a b][c]" and {"a", "b", "c"} as "[a][b][c]", and an empty argument shows as
// "[]" rather than vanishing.
std::string joined(const Args& args) {
    std::string text;
    for (const std::string& arg : args)
        text += "[" + arg + "]";
    return text;
}

}  // namespace

// Each row must parse to a Run invocation whose command, entry, format and batch flag all match.
// Words of several arguments are joined with single spaces into the entry, and the format may come
// before or after the command, with "=" or a space.
TEST(CommandLine, ReadsEachCommandsEntryOptionsAndFormat) {
    const struct {
        Args args;
        CommandId command;
        const char* entry;
        // The format given by --format or --format=; a row without it expects OutputFormat::Text.
        OutputFormat format;
        // True where a lone "-" means one entry per line of standard input; that entry is then "".
        // For score, "-" is the score itself, so it stays the entry and batch is false.
        bool batch;
    } cases[] = {
        {{"analyse", "047"}, CommandId::EnterSet, "047", OutputFormat::Text, false},
        {{"mosaic", "trichordal", "012", "012", "012", "012"},
         CommandId::TrichordalMosaic,
         "012 012 012 012",
         OutputFormat::Text,
         false},
        {{"--format=json", "analyse", "-"}, CommandId::EnterSet, "", OutputFormat::Json, true},
        {{"--format", "json", "profile", "C E G"},
         CommandId::SetClassProfile,
         "C E G",
         OutputFormat::Json,
         false},
        // The format may follow the command, as its options do.
        {{"profile", "047", "--format=json"},
         CommandId::SetClassProfile,
         "047",
         OutputFormat::Json,
         false},
        {{"list", "hexachords"}, CommandId::ListOfHexachords, "", OutputFormat::Text, false},
        {{"list", "set-classes", "5"}, CommandId::ListOfSetClasses, "5", OutputFormat::Text, false},
        {{"score", "a.mxl"}, CommandId::ScoreByOnsets, "a.mxl", OutputFormat::Text, false},
        {{"score", "--by", "measures", "a.mxl"},
         CommandId::ScoreByMeasures,
         "a.mxl",
         OutputFormat::Text,
         false},
        {{"score", "a.mxl", "--by=measures"},
         CommandId::ScoreByMeasures,
         "a.mxl",
         OutputFormat::Text,
         false},
        // The score itself on standard input: the file, not a batch.
        {{"score", "-"}, CommandId::ScoreByOnsets, "-", OutputFormat::Text, false},
        {{"score", "--", "-odd.xml"},
         CommandId::ScoreByOnsets,
         "-odd.xml",
         OutputFormat::Text,
         false},
        {{"spell", "-"}, CommandId::Spell, "", OutputFormat::Text, true},
        {{"play", "047"}, CommandId::Play, "047", OutputFormat::Text, false},
        {{"play", "-"}, CommandId::Play, "", OutputFormat::Text, true},
        {{"complement", "C", "E", "G"}, CommandId::Complement, "C E G", OutputFormat::Text, false},
        {{"clock", "047", "--svg", "a.svg"}, CommandId::Clock, "047", OutputFormat::Text, false},
        {{"--format=csv", "corpus", "x"}, CommandId::CorpusByOnsets, "", OutputFormat::Csv, false},
        {{"corpus", "x", "--format", "csv", "--by", "measures"},
         CommandId::CorpusByMeasures,
         "",
         OutputFormat::Csv,
         false},
    };
    // The ASSERT on the action leaves the whole test, not only this row, because a Usage
    // invocation's other fields say nothing. Its problem text is printed to show why the row did
    // not run.
    for (const auto& c : cases) {
        const Invocation invocation = parseCommandLine(c.args);
        ASSERT_EQ(invocation.action, Invocation::Action::Run)
            << joined(c.args) << ": " << invocation.problem;
        // Each field is checked with EXPECT, so one row reports every field that differs, not only
        // the first.
        EXPECT_EQ(invocation.command, c.command) << joined(c.args);
        EXPECT_EQ(invocation.entry, c.entry) << joined(c.args);
        EXPECT_EQ(invocation.format, c.format) << joined(c.args);
        EXPECT_EQ(invocation.batch, c.batch) << joined(c.args);
    }
}

// Options are stored under their names whether they were given as "--name value" or
// "--name=value". The store answers as text, as a number, or by presence for flags such as
// --note-names.
TEST(CommandLine, KeepsTheOptionsAsGivenWhateverTheirForm) {
    const Invocation clock =
        parseCommandLine({"clock", "--size=64", "047", "--png", "a.png", "--note-names"});
    ASSERT_EQ(clock.action, Invocation::Action::Run) << clock.problem;
    EXPECT_EQ(clock.options.text("--png"), "a.png");
    // "--size=64" is read through the joined form and returned as the number 64.
    EXPECT_EQ(clock.options.number("--size"), 64);
    EXPECT_TRUE(clock.options.has("--note-names"));
    // An option never given is absent, so has answers false instead of a default.
    EXPECT_FALSE(clock.options.has("--svg"));

    // The play options mix both forms on one line: "--midi=a.mid" and "--program=41" joined,
    // "--tempo 90" spaced.
    const Invocation play =
        parseCommandLine({"play", "047", "--midi=a.mid", "--tempo", "90", "--program=41"});
    ASSERT_EQ(play.action, Invocation::Action::Run) << play.problem;
    EXPECT_EQ(play.options.text("--midi"), "a.mid");
    EXPECT_EQ(play.options.number("--tempo"), 90);
    EXPECT_EQ(play.options.number("--program"), 41);

    // "OUT.MXL" passes the --annotate check; the usage test below rejects "out.txt", so the ending
    // test accepts upper-case .MXL.
    const Invocation score = parseCommandLine(
        {"score", "a.mxl", "--annotate", "OUT.MXL", "--label=forte", "--chart", "c.svg"});
    ASSERT_EQ(score.action, Invocation::Action::Run) << score.problem;
    EXPECT_EQ(score.options.text("--annotate"), "OUT.MXL");
    EXPECT_EQ(score.options.text("--label"), "forte");
    EXPECT_EQ(score.options.text("--chart"), "c.svg");

    // The positional arguments of corpus are collected in order around the option. "3" is taken as
    // the value of --jobs and not as a path, which leaves "a", "b/" and "c".
    const Invocation corpus = parseCommandLine({"corpus", "a", "b/", "--jobs", "3", "c"});
    ASSERT_EQ(corpus.action, Invocation::Action::Run) << corpus.problem;
    EXPECT_EQ(corpus.paths, (std::vector<std::string>{"a", "b/", "c"}));
    EXPECT_EQ(corpus.options.number("--jobs"), 3);
}

// Help wins over any command, so the invocation's action is Help. Its topic is the command named
// before or after --help or -h, or "" for the general page; --format=json before the command does
// not change that.
TEST(CommandLine, AnswersHelpAndVersion) {
    const struct {
        Args args;
        Invocation::Action action;
        const char* topic;
    } cases[] = {
        {{"--help"}, Invocation::Action::Help, ""},
        {{"-h"}, Invocation::Action::Help, ""},
        {{"--help", "mosaic"}, Invocation::Action::Help, "mosaic"},
        {{"mosaic", "trichordal", "--help"}, Invocation::Action::Help, "mosaic"},
        {{"clock", "047", "-h"}, Invocation::Action::Help, "clock"},
        {{"--format=json", "score", "--help"}, Invocation::Action::Help, "score"},
        {{"--version"}, Invocation::Action::Version, ""},
    };
    // Rows use EXPECT only, so a wrong action still lets the topic be checked and every row runs.
    for (const auto& c : cases) {
        const Invocation invocation = parseCommandLine(c.args);
        EXPECT_EQ(invocation.action, c.action) << joined(c.args) << invocation.problem;
        EXPECT_EQ(invocation.topic, c.topic) << joined(c.args);
    }
    // After "--", "--help" is an argument like any other.
    EXPECT_EQ(parseCommandLine({"score", "--", "--help"}).entry, "--help");
}

// Each row must give the Usage action and exactly this problem text, one line with no program
// name. Checks of whole numbers cover both ends and non-numbers: --jobs from 1 to 1024, --size
// from 1 to 8192, --tempo from 20 to 400. "12px", "two" and "99999999999" get the same message as
// an out-of-range number, so an overflowing value is refused rather than wrapped.
TEST(CommandLine, NamesWhatIsWrongInOneLine) {
    const struct {
        Args args;
        const char* problem;
    } cases[] = {
        {{}, "no command given"},
        {{"analyze", "012"}, "unknown command 'analyze'"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--help", "analyze"}, "unknown command 'analyze'"},
        {{"--version", "extra"}, "'--version' takes no arguments"},
        {{"analyse"}, "'analyse' needs an ENTRY"},
        {{"list"},
         "'list' needs one of its words: trichords, tetrachords, hexachords or set-classes"},
        {{"list", "Trichords"},
         "unknown word 'Trichords' for 'list': use trichords, tetrachords, hexachords or "
         "set-classes"},
        {{"z-related", "012"},
         "unknown word '012' for 'z-related': use trichords, tetrachords or hexachords"},
        {{"list", "trichords", "012"}, "'list trichords' takes no entry"},
        {{"spell"}, "'spell' needs a GROUPS_FILE"},
        {{"spell", "a.txt", "b.txt"}, "'spell' takes one GROUPS_FILE"},
        {{"score"}, "'score' needs a FILE"},
        {{"score", "a.mxl", "b.mxl"}, "'score' takes one FILE"},
        {{"analyse", "--by", "onsets", "047"}, "unknown option '--by' for 'analyse'"},
        {{"score", "a.mxl", "--jobs", "2"},
         "unknown option '--jobs' for 'score' (use --by, --grace, --annotate, --label or "
         "--chart)"},
        {{"score", "a.mxl", "--grace", "all"},
         "unknown value 'all' for '--grace': use exclude or include"},
        {{"score", "a.mxl", "--by"}, "'--by' needs onsets or measures"},
        {{"score", "a.mxl", "--by", "bars"},
         "unknown value 'bars' for '--by': use onsets or measures"},
        {{"score", "a.mxl", "--by=onsets", "--by=measures"}, "'--by' given twice"},
        {{"score", "a.mxl", "--annotate", "out.txt"},
         "'--annotate' writes .musicxml, .xml or .mxl files: name a file ending in one of them, "
         "not 'out.txt'"},
        {{"score", "a.mxl", "--annotate", "-"},
         "'--annotate' needs the name of a file to write, not '-'"},
        {{"score", "a.mxl", "--label", "forte"}, "'--label' needs --annotate too"},
        {{"score", "a.mxl", "--annotate=o.xml", "--label=roman"},
         "unknown value 'roman' for '--label': use tn-type, forte, pcs or name"},
        {{"score", "a.mxl", "--chart", "c.svg", "--chart", "d.svg"}, "'--chart' given twice"},
        {{"corpus"}, "'corpus' needs at least one file or folder"},
        {{"corpus", "-"}, "'corpus' reads no standard input: name files or folders"},
        {{"corpus", "x", "--jobs", "0"}, "'--jobs' takes a whole number from 1 to 1024, not '0'"},
        {{"corpus", "x", "--jobs"}, "'--jobs' needs a whole number from 1 to 1024"},
        {{"--format=csv", "analyse", "047"}, "'analyse' has no CSV form"},
        {{"--format=xml", "analyse", "047"},
         "unknown format 'xml' (use --format=text, --format=json or --format=csv)"},
        {{"--format"}, "'--format' needs text, json or csv"},
        {{"--format=json", "analyse", "047", "--format=text"}, "'--format' given twice"},
        {{"clock", "047"}, "'clock' needs --svg or --png"},
        {{"clock", "-", "--svg", "a.svg"}, "'clock' reads no entries from standard input"},
        {{"clock", "047", "--svg"}, "'--svg' needs the name of a file to write"},
        {{"clock", "047", "--svg", "--png"},
         "'--svg' needs the name of a file to write, not '--png'"},
        {{"clock", "047", "--png", "a.png", "--size", "9000"},
         "'--size' takes a whole number from 1 to 8192, not '9000'"},
        {{"clock", "047", "--png", "a.png", "--note-names=yes"}, "'--note-names' takes no value"},
        {{"play", "047", "--tempo", "90"}, "'--tempo' needs --midi or --wav too"},
        {{"play", "047", "--midi", "a.mid", "--soundfont", "x.sf2"},
         "'--soundfont' needs --wav too"},
        {{"play", "-", "--midi", "a.mid"},
         "'--midi' writes the files of one entry: give the ENTRY, not -"},
        {{"--format=csv", "play", "047"}, "'play' has no CSV form"},
        {{"--format=csv", "clock", "047", "--svg", "a.svg"}, "'clock' has no CSV form"},
        {{"--format=json"}, "no command given"},
        {{"list", "set-classes"}, "'list set-classes' needs an ENTRY"},
        {{"matrix"}, "'matrix' needs an ENTRY"},
        {{"clock", "--svg", "a.svg"}, "'clock' needs an ENTRY"},
        {{"clock", "047", "--svg=", "--png", "a.png"},
         "'--svg' needs the name of a file to write, not ''"},
        {{"clock", "047", "--svg", "a.svg", "--size", "12px"},
         "'--size' takes a whole number from 1 to 8192, not '12px'"},
        {{"clock", "047", "--svg", "a.svg", "--size=99999999999"},
         "'--size' takes a whole number from 1 to 8192, not '99999999999'"},
        {{"clock", "047", "-s", "a.svg"},
         "unknown option '-s' for 'clock' (use --svg, --png, --size or --note-names)"},
        {{"play", "047", "--tempo", "19", "--midi", "a.mid"},
         "'--tempo' takes a whole number from 20 to 400, not '19'"},
        {{"play", "047", "--svg", "a.svg"},
         "unknown option '--svg' for 'play' (use --midi, --wav, --tempo, --program or "
         "--soundfont)"},
        {{"score", "a.mxl", "--by="}, "unknown value '' for '--by': use onsets or measures"},
        {{"score", "a.mxl", "--chart=x.pdf"},
         "'--chart' writes .svg or .png files: name a file ending in one of them, not 'x.pdf'"},
        {{"score", "a.mxl", "--annotate", "x.xml", "--label"},
         "'--label' needs tn-type, forte, pcs or name"},
        {{"corpus", "a", "--chart", "c.jpg"},
         "'--chart' writes .svg or .png files: name a file ending in one of them, not 'c.jpg'"},
        {{"corpus", "--jobs=two", "scores"},
         "'--jobs' takes a whole number from 1 to 1024, not 'two'"},
    };
    // Both the action and the text are compared with EXPECT. A row that wrongly runs still shows
    // its empty or wrong problem next to the bracketed arguments.
    for (const auto& c : cases) {
        const Invocation invocation = parseCommandLine(c.args);
        EXPECT_EQ(invocation.action, Invocation::Action::Usage) << joined(c.args);
        EXPECT_EQ(invocation.problem, c.problem) << joined(c.args);
    }
}

// The help's command lines come from the command table: stated here as a reader sees them.
TEST(CommandLine, HelpNamesEveryCommandWithItsWordsAndArguments) {
    // The expected list of commands: descriptions start in one shared column. A command line too
    // long for that column, such as z-related, mosaic or corpus, puts its description on the next
    // line, indented to the same column. The text ends at the start of the paragraph that follows,
    // so only that much of it is pinned.
    const char* const want =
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
        "  row-forms ROW OTHER                            labels under which OTHER is a form of "
        "ROW\n"
        "  combinatoriality ROW                           combinatorial forms of a row\n"
        "  segments ROW                                   set classes of a row's segments\n"
        "  score FILE [--by onsets|measures] [OPTION...]  set classes of a score's sonorities\n"
        "  corpus PATH... [--by onsets|measures] [OPTION...]\n"
        "                                                 set classes of every score in files and "
        "folders\n"
        "  play ENTRY [OPTION...]                         the notes of a set or row, as MIDI or "
        "audio\n"
        "  clock ENTRY --svg FILE|--png FILE [OPTION...]  draw one set on the pitch-class clock\n"
        "  complement ENTRY                               the complement of one set\n"
        "\n"
        "ENTRY is the text as typed";
    // usage() is the general help page. Both usage forms must open it before the command list.
    const std::string help = usage();
    const std::string start =
        "usage: tonfeld-cli COMMAND [WORD] [ENTRY...]\n"
        "       tonfeld-cli --format=json COMMAND [WORD] [ENTRY...]\n"
        "\n";
    // ASSERT, because the comparison below starts its substring at start.size() and would compare
    // the wrong place if the opening differed.
    ASSERT_EQ(help.substr(0, start.size()), start);
    // Only want.size() characters after the opening are compared, so whatever follows "ENTRY is
    // the text as typed" may change without failing this test.
    EXPECT_EQ(help.substr(start.size(), std::string(want).size()), want);
}

// Every option a row declares is in its command's help, and every command in the general one.
TEST(CommandLine, HelpNamesEveryCommandAndOption) {
    // The loop walks the command table from its first row to its end, so a row added to the table
    // is checked here with no change to the test.
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        const std::string page = commandHelp(row->cli.name);
        // The search text is the name with two spaces before it and one after, as in the indented
        // lines above. A name that only appears inside another command's description or words does
        // not satisfy it.
        EXPECT_NE(usage().find("  " + std::string(row->cli.name) + " "), std::string::npos)
            << row->cli.name;
        // Each option the row declares must appear, indented by two spaces, both on its command's
        // own page and in the general usage, so an option cannot be documented in one place only.
        for (const CommandOption& option : row->cli.options) {
            EXPECT_NE(page.find("  " + std::string(option.name)), std::string::npos)
                << row->cli.name << " " << option.name;
            EXPECT_NE(usage().find("  " + std::string(option.name)), std::string::npos)
                << option.name;
        }
    }
}
