// SPDX-License-Identifier: GPL-3.0-or-later
// The complement command: whole reports, its JSON, and the entries it refuses or rejects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dispatch/run_command.h"
#include "report_test_util.h"

TEST(Complement, ReportsThePitchClassesLeftOutWithTheirNormalOrderAndClass) {
    // The spaces around the entry are trimmed in the echo here. The complement of {0,4,7} has nine
    // pitch classes, and its normal order begins at 8.
    EXPECT_EQ(reportOf(runCommand(CommandId::Complement, " 047 ")),
              "complement of [ 047 ]...\n"
              "\n"
              "complement         : 1235689ab\n"
              "normal order       : 89ab12356\n"
              "Forte name         : 9-11\n" +
                  std::string(kSeparator));
    // Nothing is left out of the aggregate: no set, so no class.
    EXPECT_EQ(reportOf(runCommand(CommandId::Complement, "0123456789ab")),
              "complement of [ 0123456789ab ]...\n"
              "\n"
              "complement         : none\n"
              "normal order       : none\n"
              "Forte name         : none\n" +
                  std::string(kSeparator));
}

TEST(Complement, AnswersInJsonAndReadsNoteNames) {
    // The note names are read as pitch classes 1, 5 and 8, while "entry" keeps the text as typed.
    const Outcome json = runCommandAsJson(CommandId::Complement, "Db F Ab");
    ASSERT_TRUE(json.isReport()) << describe(json);
    const nlohmann::json j = nlohmann::json::parse(json.text);
    EXPECT_EQ(j["entry"], "Db F Ab");
    EXPECT_EQ(j["pcs"], nlohmann::json({1, 5, 8}));
    EXPECT_EQ(j["complement"], nlohmann::json({0, 2, 3, 4, 6, 7, 9, 10, 11}));
    EXPECT_EQ(j["forte_name"], "9-11");
    EXPECT_EQ(j["normal_order"].size(), 9u);

    const nlohmann::json all =
        nlohmann::json::parse(runCommandAsJson(CommandId::Complement, "0123456789ab").text);
    // For the aggregate, the JSON gives an empty array and a null name where the text report
    // writes "none".
    EXPECT_EQ(all["complement"], nlohmann::json::array());
    EXPECT_TRUE(all["forte_name"].is_null());
}

TEST(Complement, RefusesAnEmptyEntryAndRejectsWhatIsNoSet) {
    {
        const CommandId id = CommandId::Complement;
        // An entry of only spaces is refused with a caption, not reported as an error.
        const Outcome empty = runCommand(id, "   ");
        ASSERT_TRUE(empty.isRefusal()) << describe(empty);
        EXPECT_EQ(empty.caption, "Complement");
        EXPECT_EQ(empty.text, "Enter at least one pitch class");
        const Outcome bad = runCommand(id, "04x");
        EXPECT_TRUE(bad.isError()) << describe(bad);
        // The JSON form returns the same error text as the text form.
        EXPECT_EQ(runCommandAsJson(id, "04x").text, bad.text);
    }
}
