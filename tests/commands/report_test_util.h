#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/report/outcome.h"

inline std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The value after `label` on the first line that starts with it, or "<absent>".
inline std::string valueOf(const std::string& report, const std::string& label) {
    for (const std::string& line : reportLines(report)) {
        if (line.compare(0, label.size(), label) == 0)
            return line.substr(label.size());
    }
    return "<absent>";
}

inline std::string describe(const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report:
            return "report:\n" + outcome.text;
        case Outcome::Kind::Refusal:
            return "refusal: " + outcome.caption + " / " + outcome.text;
        case Outcome::Kind::Error:
            return "error: " + outcome.text;
    }
    return "?";
}

inline const std::string& reportOf(const Outcome& outcome) {
    EXPECT_TRUE(outcome.isReport()) << describe(outcome);
    return outcome.text;
}

inline const char* const kSeparator =
    "\n------------------------------------------------------------\n\n";
