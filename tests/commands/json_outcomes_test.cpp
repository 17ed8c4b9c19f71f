// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON form of every analysis command reads its entry as the text report does: the same
// entries become reports, and the others the same refusals and Messages lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "json_test_util.h"

namespace {

TEST(JsonOutcomes, RefuseAndFailExactlyAsTheTextReports) {
    // Every kind of entry the commands turn away, and some they accept.
    const char* const entries[] = {"",
                                   " ",
                                   "0",
                                   " 0",
                                   "0 ",
                                   "00",
                                   "0x",
                                   "0 12",
                                   "001",
                                   "0123",
                                   "\u00e912",
                                   "001234",
                                   "01234#",
                                   "0123456789a",
                                   "0123456789abc",
                                   " 012 012",
                                   "012 012 012",
                                   "012 0245",
                                   "012 012 012 01",
                                   "0123 0123 012",
                                   "01234 6789ab",
                                   "0 0 0 0 0",
                                   "\xff\xfe",
                                   "0\n1"};
    // Every command in the table that answers in JSON is run on every entry both ways.
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (!answersInJson(row->id))
            continue;
        for (const char* entry : entries) {
            // The trace names the command's caption and the entry, since one loop covers them all.
            SCOPED_TRACE(std::string(row->prompt.caption) + " / \"" + entry + "\"");
            const Outcome text = runCommand(row->id, entry);
            const Outcome json = runCommandAsJson(row->id, entry);
            // Kinds must match for every entry; describe shows what the JSON form gave when they
            // differ.
            EXPECT_EQ(json.kind, text.kind) << describe(json);
            // Reports are compared by the other tests, so caption and text are compared here only
            // for outcomes that are not reports.
            if (!text.isReport()) {
                EXPECT_EQ(json.caption, text.caption);
                EXPECT_EQ(json.text, text.text);
            }
        }
    }
}

TEST(JsonOutcomes, RaiseTheBusyIndicatorOnceAndOnlyForAcceptedEntries) {
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (!answersInJson(row->id))
            continue;
        // The entries are the prompt's default and one with non-digits in it.
        for (const char* entry : {row->prompt.defaultValue, "0x 0y"}) {
            std::vector<std::string> texts;
            // The callback records each busy text it is given.
            const Outcome outcome =
                runCommandAsJson(row->id, entry, [&](const char* busy) { texts.push_back(busy); });
            // A refused entry must not raise the indicator at all.
            if (outcome.isRefusal()) {
                EXPECT_TRUE(texts.empty()) << row->prompt.caption;
                continue;
            }
            // Outcomes that are neither a refusal nor a report are not checked for the indicator.
            if (!outcome.isReport())
                continue;
            // An accepted entry raises the indicator exactly once, with the prompt's busy text.
            ASSERT_EQ(texts.size(), 1u) << row->prompt.caption;
            EXPECT_EQ(texts[0], row->prompt.busy);
        }
    }
}

}  // namespace
