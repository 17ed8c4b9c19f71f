// SPDX-License-Identifier: GPL-3.0-or-later
// The small readers and checks the tests compare through: lines of a report, keys of a JSON
// object, and the expectation of an exception with its exact message.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/expect_throw_msg.h"
#include "tests/support/json_keys.h"
#include "tests/support/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ReportLines, SplitAtLineFeedsKeepingEmptyLines) {
    // Empty text has no lines, not a single empty one.
    EXPECT_EQ(reportLines(""), Lines{});
    // A final line feed ends the last line; it does not start another, empty one.
    EXPECT_EQ(reportLines("one\n"), Lines{"one"});
    // Blank lines and surrounding whitespace are kept, and a last line with no line feed still
    // counts.
    EXPECT_EQ(reportLines("one\n\n\ttwo \nthree"), (Lines{"one", "", "\ttwo ", "three"}));
    // Only the line feed splits, so a carriage return stays at the end of its line.
    EXPECT_EQ(reportLines("cr\r\n"), Lines{"cr\r"});
}

TEST(JsonKeys, ComeInTheOrderWritten) {
    // ordered_json keeps the order of insertion, so the keys must come back as z, a, m, not
    // sorted.
    const auto object = nlohmann::ordered_json::parse(R"({"z": 1, "a": {"inner": 2}, "m": []})");
    EXPECT_EQ(keysOf(object), (Keys{"z", "a", "m"}));
    // Only the nested object's own keys come back; an empty object gives none.
    EXPECT_EQ(keysOf(object["a"]), Keys{"inner"});
    EXPECT_EQ(keysOf(nlohmann::ordered_json::object()), Keys{});
}

void throwRuntime(const char* message) {
    throw std::runtime_error(message);
}

void throwNothing() {}

TEST(ExpectThrowMsg, PassesOnlyOnTheTypeAndTheWholeMessage) {
    EXPECT_THROW_MSG(throwRuntime("bad set\n\n"), std::runtime_error, "bad set\n\n");
    EXPECT_THROW_MSG(throw std::out_of_range("range"), std::logic_error, "range");

    // EXPECT_NONFATAL_FAILURE passes when the inner check fails and its message contains the given
    // text. A message that lacks only the trailing line feeds must still fail, so the whole
    // message is compared, not a prefix.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW_MSG(throwRuntime("bad set"), std::runtime_error, "bad set\n\n"), "bad set");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throwNothing(), std::runtime_error, "x"),
                            "threw nothing");
    // An int is thrown, so the failure must name the expected type.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throw 7, std::runtime_error, "x"),
                            "threw something other than std::runtime_error");
}

}  // namespace
