// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments/help_text.h"
#include "commands/command_table.h"
#include "dispatch/run_command.h"
#include "tests/support/run_cli.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

TEST(Cli, WritesTheReportAloneOnStandardOutput) {
    const ProcessResult result = cli({"analyse", "012"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, kReport012);
    EXPECT_EQ(result.err, "");
}

TEST(Cli, ReproducesTheLibrarysReportForEveryCommandAndWord) {
    struct {
        std::vector<std::string> args;
        CommandId command;
        const char* entry;
    } cases[] = {
        {{"list", "trichords"}, CommandId::ListOfTrichords, ""},
        {{"list", "tetrachords"}, CommandId::ListOfTetrachords, ""},
        {{"list", "hexachords"}, CommandId::ListOfHexachords, ""},
        {{"z-related", "trichords", "012"}, CommandId::ZRelatedTrichords, "012"},
        {{"z-related", "tetrachords", "0146"}, CommandId::ZRelatedTetrachords, "0146"},
        {{"z-related", "hexachords", "012356"}, CommandId::ZRelatedHexachords, "012356"},
        {{"common-tones", "012", "0245"}, CommandId::CommonTones, "012 0245"},
        {{"generated-hexachords", "012", "048"}, CommandId::GeneratedHexachords, "012 048"},
        {{"trichordal-generators", "02468a"}, CommandId::TrichordalGenerators, "02468a"},
        {{"trichordal-generators", "012345"}, CommandId::TrichordalGenerators, "012345"},
        {{"mosaic", "hexachordal", "012345", "012345"},
         CommandId::HexachordalMosaic,
         "012345 012345"},
        {{"mosaic", "tetrachordal", "0123 0123 0123"},
         CommandId::TetrachordalMosaic,
         "0123 0123 0123"},
        {{"mosaic", "trichordal", "012", "012", "012", "012"},
         CommandId::TrichordalMosaic,
         "012 012 012 012"},
        {{"triangular", "0123456789ab"}, CommandId::TriangularRelationship, "0123456789ab"},
        {{"permutations", "0123456789ab"}, CommandId::GroupPermutations, "0123456789ab"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = cli(c.args);
        SCOPED_TRACE(c.args[0] + " " + c.entry);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, runCommand(c.command, c.entry).text);
        EXPECT_EQ(result.err, "");
    }
}

TEST(Cli, JoinsArgumentsWithSingleSpacesAndKeepsQuotedSpaces) {
    // Two arguments become "012 0245"; one quoted argument keeps its leading space, which
    // makes an empty first group and so three groups.
    EXPECT_EQ(cli({"common-tones", "012", "0245"}).out, cli({"common-tones", "012 0245"}).out);
    const ProcessResult leading = cli({"common-tones", " 012", "0245"});
    EXPECT_EQ(leading.status, 2);
    EXPECT_EQ(leading.out, "");
    // A space inside the group of a one-group prompt is kept and rejected.
    EXPECT_EQ(cli({"analyse", "0", "1"}).status, 1);
    EXPECT_EQ(cli({"analyse", " 012 "}).out, kReport012);
}

TEST(Cli, SendsRefusalsAndErrorsToStandardErrorWithTheirStatus) {
    const ProcessResult refused = cli({"mosaic", "hexachordal", "012345"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tonfeld-cli: Mosaic error\nOnly 2 hexachords allowed\n");

    const ProcessResult empty = cli({"analyse", ""});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err,
              "tonfeld-cli: Enter a set of pitch classes...\nEnter at least one pitch class\n");

    const ProcessResult failed = cli({"analyse", "0 1"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "tonfeld-cli: invalid pitch specified\n\n");

    // A Messages line without a line end still ends its line on the terminal.
    const ProcessResult cardinality = cli({"mosaic", "tetrachordal", "0123", "0123", "012"});
    EXPECT_EQ(cardinality.status, 1);
    EXPECT_EQ(
        cardinality.err,
        "tonfeld-cli: Mosaic::tetrachordal - invalid cardinality for 0123 or 0123 or 012\n\n");
}

// profile, compare and clock read note names through the model's one reader; the other
// commands keep the compact notation alone.
TEST(Cli, ProfileCompareAndClockReadNoteNames) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> compact;
    } same[] = {
        {{"profile", "C E G"}, {"profile", "047"}},
        {{"profile", "c#", "e#", "g#"}, {"profile", "158"}},
        {{"profile", "bes d f"}, {"profile", "a25"}},
        {{"--format=json", "profile", "Db F Ab"}, {"--format=json", "profile", "158"}},
        {{"compare", "C E G / C Eb G"}, {"compare", "047 037"}},
        {{"compare", "CEG", "CEbG"}, {"compare", "047 037"}},
        {{"compare", "047 / cis e gis"}, {"compare", "047 148"}},
    };
    for (const auto& c : same) {
        SCOPED_TRACE(c.names[1]);
        const ProcessResult names = cli(c.names);
        EXPECT_EQ(names.status, 0) << names.err;
        // The JSON keeps the entry as typed; everything else is the compact entry's.
        if (c.names[0] == "--format=json")
            EXPECT_EQ(names.out.substr(names.out.find(",\"pcs\"")),
                      cli(c.compact).out.substr(cli(c.compact).out.find(",\"pcs\"")));
        else
            EXPECT_EQ(names.out, cli(c.compact).out);
    }

    const ProcessResult bad = cli({"profile", "C E X"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "tonfeld-cli: \"X\" is not a note name: write a letter A to G with any sharps or "
              "flats, as in "
              "C# or Db\n");
    EXPECT_EQ(cli({"compare", "C E G / Db F Ab / G"}).status, 2);
    // A word of the notation stays the notation; the specified commands read only the notation.
    EXPECT_EQ(cli({"profile", "ab"}).out, cli({"profile", "AB"}).out);
    EXPECT_EQ(cli({"analyse", "C E G"}).status, 1);

    const TempFolder folder;
    const ProcessResult clock =
        cli({"--format=json", "clock", "C E G", "--svg", folder.file("ceg.svg")});
    EXPECT_EQ(clock.status, 0) << clock.err;
    EXPECT_NE(clock.out.find("\"entry\":\"C E G\",\"pcs\":[0,4,7]"), std::string::npos)
        << clock.out;
}

TEST(Cli, BatchModeRunsEveryLineAndExitsWithTheHighestStatus) {
    const ProcessResult mixed = cli({"analyse", "-"}, "012\n0 1\n\n047\n");
    EXPECT_EQ(mixed.status, 2);
    EXPECT_EQ(mixed.out, std::string(kReport012) + runCommand(CommandId::EnterSet, "047").text);
    // Each message names the line of standard input it is about.
    EXPECT_EQ(mixed.err,
              "tonfeld-cli: line 2: invalid pitch specified\n\n"
              "tonfeld-cli: line 3: Enter a set of pitch classes...\n"
              "Enter at least one pitch class\n");

    // The last line needs no line feed; only errors give status 1.
    const ProcessResult errors = cli({"z-related", "trichords", "-"}, "0x1\n012");
    EXPECT_EQ(errors.status, 1);
    EXPECT_EQ(errors.out, runCommand(CommandId::ZRelatedTrichords, "012").text);
    EXPECT_EQ(
        errors.err,
        "tonfeld-cli: line 1: PitchClass::PitchClass - invalid pitch class specified 'x'\n\n");

    const ProcessResult groups = cli({"mosaic", "hexachordal", "-"}, "012345 012345\n");
    EXPECT_EQ(groups.status, 0);
    EXPECT_EQ(groups.out, runCommand(CommandId::HexachordalMosaic, "012345 012345").text);

    const ProcessResult none = cli({"analyse", "-"}, "");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

TEST(Cli, ReadsABatchOfAnyLengthLineByLine) {
    // Many entries, and one line far longer than any read buffer: each is one entry, whole.
    const std::string longLine = std::string(200000, ' ') + "047";
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += "012\n";
    input += longLine + "\n012";
    const ProcessResult result = cli({"analyse", "-"}, input);
    EXPECT_EQ(result.status, 0) << result.err;
    std::string want;
    for (int i = 0; i < 20000; ++i)
        want += kReport012;
    want += runCommand(CommandId::EnterSet, longLine).text + kReport012;
    EXPECT_TRUE(result.out == want) << "the output differs from " << 20002 << " reports";
}

TEST(Cli, AnswersHelpAndVersionOnStandardOutput) {
    const ProcessResult help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: tonfeld-cli COMMAND", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const ProcessResult version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              "tonfeld-cli " TONFELD_EXPECTED_VERSION
              "\n"
              "Copyright (C) 2026 The Tonfeld developers\n"
              "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

// A command's own help, written from its rows: the usage, what it does, how its entry is read
// and the prompts' defaults as examples.
TEST(Cli, CommandHelpIsTheCommandsUsageFromItsRows) {
    const char* const want =
        "usage: tonfeld-cli [--format=json] mosaic hexachordal|tetrachordal|trichordal ENTRY\n"
        "Aggregates of 2, 3 or 4 groups.\n"
        "\n"
        "ENTRY is the text as typed into the command's prompt; its arguments are joined with\n"
        "single spaces. A lone - reads one entry per line of standard input.\n"
        "\n"
        "Examples:\n"
        "  tonfeld-cli mosaic hexachordal 012345 012345\n"
        "  tonfeld-cli mosaic tetrachordal 0123 0123 0123\n"
        "  tonfeld-cli mosaic trichordal 012 012 012 012\n"
        "\n"
        "  --format=json  each report as one JSON object on one line\n"
        "  --help         show this help\n"
        "\n"
        "Exit status: 0 report written, 1 error, 2 entry refused, 64 usage error.\n";
    EXPECT_EQ(commandHelp("mosaic"), want);
    // Wherever --help stands after the command, and whatever else is there (the parser's tests
    // hold the other places), the page alone on standard output.
    const ProcessResult result = cli({"mosaic", "octachordal", "0123", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, want);
    EXPECT_EQ(result.err, "");
}

// Every command of the table, and the clock, has its help; every word and every prompt's
// default is in it, so a command added to the table has a help of its own.
TEST(Cli, EveryCommandAnswersHelpWithItsWordsAndExamples) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        const std::string name = row->cli.name;
        SCOPED_TRACE(name + " " + row->cli.word);
        const std::string page = commandHelp(name);
        EXPECT_EQ(page.rfind("usage: tonfeld-cli [--format=json] " + name + " ", 0), 0u) << page;
        EXPECT_NE(page.find(row->cli.word), std::string::npos);
        if (*row->cli.summary != '\0') {
            EXPECT_NE(page.find(std::string(row->cli.summary + 1)), std::string::npos);
        }
        if (*row->prompt.defaultValue != '\0' && *row->cli.examples == '\0') {
            EXPECT_NE(page.find(std::string(" ") + row->prompt.defaultValue + "\n"),
                      std::string::npos);
        }
    }
    const std::string clock = commandHelp("clock");
    EXPECT_EQ(clock.rfind("usage: tonfeld-cli [--format=json] clock ENTRY --svg FILE", 0), 0u);
    EXPECT_NE(clock.find("--note-names"), std::string::npos);

    // After "--" it is a file name; an unknown command has no help.
    const ProcessResult file = cli({"score", "--", "--help"});
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.err, "tonfeld-cli: --help: cannot open the file (No such file or directory)\n");
    const ProcessResult unknown = cli({"analyze", "--help"});
    EXPECT_EQ(unknown.status, 64);
    EXPECT_TRUE(isUsageError(unknown.err, "unknown command 'analyze'\n"));
}

// "--format json", as other programs take it, is "--format=json".
TEST(Cli, TakesTheFormatAfterASpaceToo) {
    for (const std::vector<std::string>& entry : std::vector<std::vector<std::string>>{
             {"analyse", "047"}, {"list", "trichords"}, {"compare", "0146", "0137"}}) {
        for (const char* format : {"json", "text"}) {
            std::vector<std::string> spaced = {"--format", format};
            std::vector<std::string> joined = {std::string("--format=") + format};
            spaced.insert(spaced.end(), entry.begin(), entry.end());
            joined.insert(joined.end(), entry.begin(), entry.end());
            SCOPED_TRACE(entry[0] + " " + format);
            const ProcessResult result = cli(spaced);
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.out, cli(joined).out);
            EXPECT_EQ(result.out.front() == '{', std::string(format) == "json");
        }
    }
}

// The parser's tests hold every usage error; what only the process shows is this: exit status
// 64, nothing on standard output, one line and the hint on standard error.
TEST(Cli, WritesAUsageErrorAsOneLineAndAHint) {
    const ProcessResult result = cli({"mosaic", "octachordal", "0123"});
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(isUsageError(
        result.err,
        "unknown word 'octachordal' for 'mosaic': use hexachordal, tetrachordal or trichordal\n"));
}

TEST(Cli, FailsWhenStandardOutputCannotBeWritten) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"list", "hexachords"}, {"analyse", "-"}, {"--help"}}) {
        const ProcessResult result = runProcess(cliProgram(), args, "012\n047\n", "/dev/full");
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
    }
}

TEST(Cli, SpellsAGroupsFileAndReportsItsErrors) {
    const TempFolder folder;
    const std::string groups = folder.file("cli-groups.txt");
    writeFile(groups, "[Global]\nGroups = 1\nOutputFile = " + folder.file("cli-spelling.txt") +
                          "\nLilyPondFile = " + folder.file("cli-spelling.ly") +
                          "\n[Group1]\nT0 = c\nSets = 1\nSet0 = 047\n");
    const ProcessResult spelled = cli({"spell", groups});
    EXPECT_EQ(spelled.status, 0) << spelled.err;
    EXPECT_EQ(spelled.out,
              "cli-groups.txt spelling...\n\nGroup 1 (T0 = 0)\n       0 =  c  e  g \n\n"
              "------------------------------------------------------------\n\n");

    const ProcessResult missing = cli({"spell", folder.file("no-such-groups.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "tonfeld-cli: invalid stream specified\n\n");
}
