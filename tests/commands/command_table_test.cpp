// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "commands/catalogues/catalogues.h"
#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "tests/support/example_groups.h"
#include "tests/support/temp_folder.h"

TEST(CommandTable, HasOneRowPerCommandInIdentifierOrder) {
    std::size_t index = 0;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row, ++index) {
        EXPECT_EQ(static_cast<std::size_t>(row->id), index);
        EXPECT_EQ(&commandInfo(row->id), row);
        EXPECT_EQ(row->entry.groups != 0, row->entry.input == InputForm::GroupList) << index;
        // A set size names a catalogue: the one a listing shows or a Z-related search reads.
        if (row->entry.setSize != 0) {
            EXPECT_NE(row->entry.input, InputForm::GroupList) << index;
            EXPECT_TRUE(catalogueOfSize(row->entry.setSize)) << index;
        }
        // A command without a report writes files: the command line runs it with its options.
        if (!row->build.text) {
            EXPECT_NE(row->build.withOptions, nullptr) << index;
            EXPECT_NE(*row->cli.needsOne, '\0') << index;
        } else {
            EXPECT_NE(row->build.json, nullptr) << index;
        }
        for (const CommandOption& option : row->cli.options) {
            EXPECT_EQ(std::string(option.name).rfind("--", 0), 0u) << option.name;
            EXPECT_NE(*option.help, '\0') << option.name;
            EXPECT_EQ(*option.value == '\0',
                      option.kind == OptionKind::Flag || option.kind == OptionKind::Cut)
                << option.name;
            if (option.kind == OptionKind::Number) {
                EXPECT_LT(option.low, option.high) << option.name;
            }
            if (option.kind == OptionKind::Cut) {
                EXPECT_NE(*row->cli.choice, '\0') << option.name;
            }
        }
        EXPECT_NE(*row->cli.name, '\0') << index;
        EXPECT_EQ(row->menu.place == MenuPlace::None, *row->menu.label == '\0') << index;
    }
    EXPECT_EQ(index, kCommandCount);
}

// The command line tells rows apart by name and word, or by the choice of `--by`: no two rows
// may answer the same words.
TEST(CommandTable, NamesEveryRowOnTheCommandLineOnce) {
    for (const CommandInfo* a = commandTableBegin(); a != commandTableEnd(); ++a) {
        for (const CommandInfo* b = a + 1; b != commandTableEnd(); ++b) {
            const bool sameWords =
                std::string(a->cli.name) == b->cli.name && std::string(a->cli.word) == b->cli.word;
            if (sameWords) {
                EXPECT_NE(*a->cli.choice, '\0') << a->cli.name;
                EXPECT_STRNE(a->cli.choice, b->cli.choice) << a->cli.name;
            }
        }
    }
}

TEST(CommandTable, EveryDefaultEntryGivesAReportThatStartsWithTheHeader) {
    // The spelling command's default entry names a groups file in the current folder.
    const TempFolder folder;
    writeFile(folder.file(commandInfo(CommandId::Spell).prompt.defaultValue), kExampleGroups);
    const CurrentFolder inFolder(folder.path());
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        // The score and corpus analyses offer no default file or folder; their tests give them
        // scores of their own.
        if ((row->entry.input == InputForm::FilePath || row->entry.input == InputForm::Folder) &&
            *row->prompt.defaultValue == '\0')
            continue;
        // The clock draws only into the files its options name.
        if (!row->build.text)
            continue;
        const Outcome outcome = runCommand(row->id, row->prompt.defaultValue);
        ASSERT_TRUE(outcome.isReport()) << row->prompt.caption << describe(outcome);
        const std::string header = row->id == CommandId::TriangularRelationship
                                       ? std::string("\n") + row->report.header
                                       : std::string(row->report.header);
        EXPECT_EQ(outcome.text.substr(0, header.size()), header);
        EXPECT_EQ(outcome.text.substr(outcome.text.size() - std::string(kSeparator).size()),
                  kSeparator);
    }
}

TEST(CommandTable, HoldsTheSpellingFileDialogTexts) {
    const CommandInfo& spell = commandInfo(CommandId::Spell);
    EXPECT_EQ(spell.entry.input, InputForm::FilePath);
    EXPECT_STREQ(spell.prompt.message, "Load groups");
    EXPECT_STREQ(spell.prompt.defaultValue, "groups.txt");
    EXPECT_STREQ(spell.prompt.wildcard, "Text files (*.txt)|*.txt");
    // It takes the same road as every other command: a file it cannot read is its Messages line.
    const TempFolder folder;
    const Outcome outcome = runCommand(CommandId::Spell, folder.file(spell.prompt.defaultValue));
    EXPECT_TRUE(outcome.isError()) << describe(outcome);
    EXPECT_EQ(outcome.text, "invalid stream specified\n\n");
}
