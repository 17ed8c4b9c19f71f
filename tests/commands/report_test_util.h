// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/report/outcome.h"
#include "tests/support/report_lines.h"

// The value after `label` on the first line that starts with it, or "<absent>".
inline std::string valueOf(const std::string& report, const std::string& label) {
    // Matches by prefix from column 0, so the label must hold its padding and colon exactly as
    // written, as "labels                : " does. Only the first matching line counts.
    for (const std::string& line : reportLines(report)) {
        if (line.compare(0, label.size(), label) == 0)
            return line.substr(label.size());
    }
    // Kept apart from any real value, so a missing line and an empty value read differently.
    return "<absent>";
}

// Renders an outcome of any kind for a failure message; a refusal shows its caption as well as its
// text.
inline std::string describe(const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Report:
            return "report:\n" + outcome.text;
        case Outcome::Kind::Refusal:
            return "refusal: " + outcome.caption + " / " + outcome.text;
        case Outcome::Kind::Error:
            return "error: " + outcome.text;
    }
    // Reached only if kind holds a value that none of the cases names.
    return "?";
}

// Records a failure but still returns the text, so the caller's comparison runs as well. The
// reference lives as long as outcome: a temporary passed in stays alive to the end of the calling
// statement.
inline const std::string& reportOf(const Outcome& outcome) {
    EXPECT_TRUE(outcome.isReport()) << describe(outcome);
    return outcome.text;
}

// The dashed rule and the blank line after it that close each golden report.
inline const char* const kSeparator =
    "\n------------------------------------------------------------\n\n";
