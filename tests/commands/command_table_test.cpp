#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/reports.h"
#include "report_test_util.h"

TEST(CommandTable, HasOneRowPerCommandInIdentifierOrder) {
    std::size_t index = 0;
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row, ++index) {
        EXPECT_EQ(static_cast<std::size_t>(row->id), index);
        EXPECT_EQ(&commandInfo(row->id), row);
        EXPECT_EQ(row->groups != 0, row->input == InputForm::GroupList) << index;
    }
    EXPECT_EQ(index, kCommandCount);
}

TEST(CommandTable, EveryDefaultEntryGivesAReportThatStartsWithTheHeader) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (row->input == InputForm::FilePath)
            continue;
        const Outcome outcome = runCommand(row->id, row->defaultValue);
        ASSERT_TRUE(outcome.isReport()) << row->caption << describe(outcome);
        const std::string header = row->id == CommandId::TriangRelat
                                       ? std::string("\n") + row->header
                                       : std::string(row->header);
        EXPECT_EQ(outcome.text.substr(0, header.size()), header);
        EXPECT_EQ(outcome.text.substr(outcome.text.size() - std::string(kSeparator).size()),
                  kSeparator);
    }
}

TEST(CommandTable, HoldsTheSpellingFileDialogTexts) {
    const CommandInfo& spell = commandInfo(CommandId::Spell);
    EXPECT_EQ(spell.input, InputForm::FilePath);
    EXPECT_STREQ(spell.message, "Load groups");
    EXPECT_STREQ(spell.defaultValue, "groups.txt");
    EXPECT_STREQ(spell.wildcard, "Text files (*.txt)|*.txt");
    EXPECT_THROW(runCommand(CommandId::Spell, "groups.txt"), std::invalid_argument);
}
