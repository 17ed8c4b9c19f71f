// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "report_test_util.h"
#include "tests/support/json_keys.h"

using Json = nlohmann::ordered_json;

// The JSON form's object for `entry`, checked to be one object on one line.
inline Json jsonOf(CommandId id, const std::string& entry) {
    const Outcome outcome = runCommandAsJson(id, entry);
    EXPECT_TRUE(outcome.isReport()) << describe(outcome);
    EXPECT_EQ(outcome.text.find('\n'), outcome.text.size() - 1) << outcome.text;
    return Json::parse(outcome.text);
}

// Values of the JSON forms written the way the text reports write them, so that a test can hold
// each value against the report line that carries it.

// Pitch classes as the compact text: "0ab".
inline std::string compact(const Json& pitchClasses) {
    std::string text;
    for (const Json& pc : pitchClasses)
        text += "0123456789ab"[pc.get<unsigned int>()];
    return text;
}

// Counts run together: "210000".
inline std::string runTogether(const Json& counts) {
    std::string text;
    for (const Json& count : counts)
        text += std::to_string(count.get<unsigned int>());
    return text;
}

inline std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

inline std::string padRight(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// The start of a result line: the label right-aligned in 11, then " = ".
inline std::string labelled(const Json& object) {
    return padLeft(object["label"].get<std::string>(), 11) + " = ";
}

// The header of a report on typed groups: `start`, each group and a space, "]...".
inline std::string groupsHeader(const char* start, const Json& groups) {
    std::string header = start;
    for (const Json& group : groups)
        header += compact(group) + " ";
    return header + "]...";
}

// The lines from `first` up to the next empty line.
inline std::vector<std::string> linesFrom(const std::vector<std::string>& lines,
                                          std::size_t first) {
    std::vector<std::string> block;
    for (std::size_t i = first; i < lines.size() && !lines[i].empty(); ++i)
        block.push_back(lines[i]);
    return block;
}
