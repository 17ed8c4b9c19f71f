// SPDX-License-Identifier: GPL-3.0-or-later
// What the play command reads: the compact notation or note names, as the profile and the
// clock read them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dispatch/run_command.h"
#include "report_test_util.h"

TEST(PlayEntry, ReadsNoteNamesAsTheCompactNotation) {
    const struct {
        const char* names;
        const char* compact;
    } cases[] = {
        {"C E G", "047"}, {"Db F Ab", "158"}, {"F E C A G D Ab Db Eb Gb Bb B", "5409728136ab"}};
    for (const auto& c : cases) {
        const std::string named = reportOf(runCommand(CommandId::Play, c.names));
        const std::string compact = reportOf(runCommand(CommandId::Play, c.compact));
        // The entry stands as typed in the header; the notes are the same.
        EXPECT_EQ(named.substr(named.find("]...")), compact.substr(compact.find("]...")))
            << c.names;
        const auto a = nlohmann::json::parse(runCommandAsJson(CommandId::Play, c.names).text);
        const auto b = nlohmann::json::parse(runCommandAsJson(CommandId::Play, c.compact).text);
        EXPECT_EQ(a["entry"], c.names);
        EXPECT_EQ(a["pcs"], b["pcs"]) << c.names;
        EXPECT_EQ(a["melody"], b["melody"]) << c.names;
    }
    // What is neither is an error line that names the word, not the model's own text.
    const Outcome bad = runCommand(CommandId::Play, "C E Q");
    ASSERT_TRUE(bad.isError()) << describe(bad);
    EXPECT_EQ(bad.text.find("PitchClass::"), std::string::npos) << bad.text;
}
