// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "tests/support/example_groups.h"
#include "tests/support/temp_folder.h"

namespace {

// These are the four commands whose refusal text may carry an extra line about the row after the
// common message.
bool isRowCommand(CommandId id) {
    return id == CommandId::TwelveToneMatrix || id == CommandId::RowForms ||
           id == CommandId::RowCombinatoriality || id == CommandId::RowSegments;
}

}  // namespace

// Every way an entry is turned away: the refusal (message box caption and message) or the
// Messages line, and never a partial report.
TEST(RefusalsAndErrors, FollowEachCommandsChecksInOrder) {
    // A pitch error names the offending character, then closes with "'\n\n".
    const char* const kPitchError = "PitchClass::PitchClass - invalid pitch class specified '";
    // Worked orders of checks: "0x1" has three characters, so it passes the count and then fails
    // parsing on x. "0 12" has four characters, so the space itself is read as a pitch and named.
    // "001" passes both checks but is an invalid trichord.
    struct {
        CommandId command;
        const char* entry;
        Outcome::Kind kind;
        const char* caption;
        std::string text;
    } cases[] = {
        {CommandId::ZRelatedTrichords, "0123", Outcome::Kind::Refusal, "Trichord error",
         "Only 3 pitch classes entries  allowed"},
        {CommandId::ZRelatedTrichords, "", Outcome::Kind::Refusal, "Trichord error",
         "Only 3 pitch classes entries  allowed"},
        {CommandId::ZRelatedTrichords, "001", Outcome::Kind::Error, "",
         "invalid trichord specified\n\n"},
        {CommandId::ZRelatedTrichords, "0x1", Outcome::Kind::Error, "",
         std::string(kPitchError) + "x'\n\n"},
        // A character of several UTF-8 bytes is named whole, so the line stays valid text.
        {CommandId::ZRelatedTrichords, "\u00e912", Outcome::Kind::Error, "",
         std::string(kPitchError) + "\u00e9'\n\n"},
        {CommandId::CommonTones, "012 0\u20ac1", Outcome::Kind::Error, "",
         std::string(kPitchError) + "\u20ac'\n\n"},
        {CommandId::ZRelatedTetrachords, " 012 ", Outcome::Kind::Refusal, "Tetrachord error",
         "Only 4 pitch classes entries  allowed"},
        {CommandId::ZRelatedTetrachords, "0 12", Outcome::Kind::Error, "",
         std::string(kPitchError) + " '\n\n"},
        {CommandId::ZRelatedTetrachords, "0012", Outcome::Kind::Error, "",
         "invalid tetrachord specified\n\n"},
        {CommandId::ZRelatedHexachords, "01234", Outcome::Kind::Refusal, "Hexachord error",
         "Only 6 pitch classes entries  allowed"},
        {CommandId::ZRelatedHexachords, "001234", Outcome::Kind::Error, "",
         "invalid hexachord specified\n\n"},
        {CommandId::CommonTones, "012", Outcome::Kind::Refusal, "Common tones error",
         "Only 2 groups allowed"},
        {CommandId::CommonTones, "012 024 035", Outcome::Kind::Refusal, "Common tones error",
         "Only 2 groups allowed"},
        {CommandId::CommonTones, "", Outcome::Kind::Refusal, "Common tones error",
         "Only 2 groups allowed"},
        {CommandId::CommonTones, "01x 024", Outcome::Kind::Error, "",
         std::string(kPitchError) + "x'\n\n"},
        {CommandId::GeneratedHexachords, " 012 012", Outcome::Kind::Refusal,
         "Hexachordal generation error", "Only 2 trichords allowed"},
        {CommandId::GeneratedHexachords, "012 0z", Outcome::Kind::Error, "",
         std::string(kPitchError) + "z'\n\n"},
        {CommandId::TrichordalGenerators, "01234", Outcome::Kind::Refusal,
         "Trichordal generetaors error", "Invalid hexachord specified"},
        {CommandId::TrichordalGenerators, "0123456", Outcome::Kind::Refusal,
         "Trichordal generetaors error", "Invalid hexachord specified"},
        {CommandId::TrichordalGenerators, "001234", Outcome::Kind::Refusal,
         "Trichordal generetaors error", "Invalid hexachord specified"},
        {CommandId::TrichordalGenerators, "  ", Outcome::Kind::Refusal,
         "Trichordal generetaors error", "Invalid hexachord specified"},
        {CommandId::TrichordalGenerators, "01234#", Outcome::Kind::Error, "",
         std::string(kPitchError) + "#'\n\n"},
        {CommandId::TrichordalMosaic, "012 012 012", Outcome::Kind::Refusal, "Mosaic error",
         "Only 4 trichords allowed"},
        {CommandId::TrichordalMosaic, " 012 012 012 012", Outcome::Kind::Refusal, "Mosaic error",
         "Only 4 trichords allowed"},
        {CommandId::TrichordalMosaic, "012 012 012 01", Outcome::Kind::Error, "",
         "Mosaic::trichordal - invalid cardinality for 012 or 012 or 012 or 01\n\n"},
        {CommandId::TrichordalMosaic, "012 012 012 0g", Outcome::Kind::Error, "",
         std::string(kPitchError) + "g'\n\n"},
        {CommandId::TetrachordalMosaic, "0123 0123", Outcome::Kind::Refusal, "Mosaic error",
         "Only 3 tetrachords allowed"},
        {CommandId::TetrachordalMosaic, "0123 0123 012", Outcome::Kind::Error, "",
         "Mosaic::tetrachordal - invalid cardinality for 0123 or 0123 or 012\n\n"},
        {CommandId::HexachordalMosaic, "012345", Outcome::Kind::Refusal, "Mosaic error",
         "Only 2 hexachords allowed"},
        {CommandId::HexachordalMosaic, "01234 6789ab", Outcome::Kind::Error, "",
         "Mosaic::hexachordal - invalid cardinality for 01234 or 6789ab\n\n"},
        {CommandId::TriangularRelationship, "0123456789a", Outcome::Kind::Refusal,
         "Aggregate error", "Each aggregate should have 12 pitch classes exactly"},
        {CommandId::GroupPermutations, "0123456789abc", Outcome::Kind::Error, "",
         std::string(kPitchError) + "c'\n\n"},
    };
    for (const auto& c : cases) {
        int busy = 0;
        // The third argument is called once for each time the busy indicator is raised; here it
        // only counts the calls.
        const Outcome outcome = runCommand(c.command, c.entry, [&busy](const char*) { ++busy; });
        SCOPED_TRACE(std::string("entry \"") + c.entry + "\": " + describe(outcome));
        // A refused entry must never raise the busy indicator ahead of its message box.
        if (c.kind == Outcome::Kind::Refusal) {
            EXPECT_EQ(busy, 0);
        }
        // Kind, caption and text must all match: refusals carry a caption, while errors carry an
        // empty caption and the Messages text.
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.caption, c.caption);
        EXPECT_EQ(outcome.text, c.text);
    }
}

// The entries include invalid UTF-8 bytes, a lone newline and a 24-character run. Each command
// with a text form must either refuse with its own caption and message, or give a non-empty report
// or error.
TEST(RefusalsAndErrors, NoEntryMadeOfEdgeCharactersBreaksACommand) {
    const char* const entries[] = {"",
                                   " ",
                                   "  ",
                                   "-",
                                   "\t",
                                   "0",
                                   "00",
                                   " 0",
                                   "0 ",
                                   "0 0 0 0 0",
                                   "0123456789ab0123456789ab",
                                   "\xff\xfe",
                                   "\n",
                                   "0\n1"};
    // For the spelling command each entry names a file, none of which exists in an empty folder.
    const TempFolder folder;
    // Entries read as file names are looked up in the empty folder made current here.
    const CurrentFolder inFolder(folder.path());
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // The clock draws only into the files its options name.
        if (!row->build.text)
            continue;
        for (const char* entry : entries) {
            const Outcome outcome = runCommand(row->id, entry);
            if (outcome.isRefusal()) {
                EXPECT_EQ(outcome.caption, row->refusal.caption) << entry;
                // The row commands may add a line saying what is wrong with the row.
                const std::string message = row->refusal.message;
                // A row command's longer text must start with its message followed by a newline.
                // Any other command must give the message exactly.
                if (isRowCommand(row->id) && outcome.text != message)
                    EXPECT_EQ(outcome.text.substr(0, message.size() + 1), message + "\n") << entry;
                else
                    EXPECT_EQ(outcome.text, message) << entry;
            } else {
                // A report or error is accepted, but it must carry text.
                EXPECT_FALSE(outcome.text.empty()) << entry;
            }
        }
    }
}

TEST(RefusalsAndErrors, OnlyAnAcceptedEntryRaisesTheBusyIndicatorOnce) {
    // The spelling command's default entry names a groups file in the current folder.
    const TempFolder folder;
    // Writes the example groups under the name Spell offers by default, so that entry is accepted.
    writeFile(folder.file(commandInfo(CommandId::Spell).prompt.defaultValue), kExampleGroups);
    const CurrentFolder inFolder(folder.path());
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // The score and corpus analyses offer no default file or folder; their tests give them
        // scores of their own.
        if ((row->entry.input == InputForm::FilePath || row->entry.input == InputForm::Folder) &&
            *row->prompt.defaultValue == '\0')
            continue;
        if (!row->build.text)
            continue;
        std::vector<std::string> texts;
        // Each busy text is collected. An accepted default must raise exactly one, equal to the
        // row's busy text.
        const Outcome outcome = runCommand(row->id, row->prompt.defaultValue,
                                           [&texts](const char* text) { texts.push_back(text); });
        ASSERT_TRUE(outcome.isReport()) << row->prompt.caption;
        ASSERT_EQ(texts.size(), 1u) << row->prompt.caption;
        EXPECT_STREQ(texts[0].c_str(), row->prompt.busy);
    }
    // Sets that cannot be built end the command before its search starts.
    int busy = 0;
    // "0x2" in a mosaic and "04z" in an entered set both fail while the sets are built. The shared
    // count stays 0 across both runs.
    runCommand(CommandId::TrichordalMosaic, "012 012 0x2 012", [&busy](const char*) { ++busy; });
    runCommand(CommandId::EnterSet, "04z", [&busy](const char*) { ++busy; });
    EXPECT_EQ(busy, 0);
}
