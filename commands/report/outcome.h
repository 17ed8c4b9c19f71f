// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "commands/report/report_marks.h"

// What one command makes of its entry: exactly one of a report to append to the Workspace,
// a refusal for a message box (nothing written), or the one line for the Messages list.
struct Outcome {
    enum class Kind { Report, Refusal, Error };

    static Outcome report(std::string text, ReportMarks marks = {}) {
        return {Kind::Report, std::move(text), {}, {}, std::move(marks)};
    }
    static Outcome refusal(std::string caption, std::string message) {
        return {Kind::Refusal, std::move(message), std::move(caption), {}, {}};
    }
    static Outcome error(std::string line) { return {Kind::Error, std::move(line), {}, {}, {}}; }
    // An error whose Messages line is fixed, with a line that says more for a front end free to
    // show it (the command line names the file and the reason).
    static Outcome error(std::string line, std::string detail) {
        return {Kind::Error, std::move(line), {}, std::move(detail), {}};
    }

    bool isReport() const { return kind == Kind::Report; }
    bool isRefusal() const { return kind == Kind::Refusal; }
    bool isError() const { return kind == Kind::Error; }

    Kind kind;
    // The report, the refusal's message, or the Messages line.
    std::string text;
    // Only for a refusal: the message box caption.
    std::string caption;
    // Only for an error, and often empty: the line that says more than `text`.
    std::string detail;
    // Only for a report: what its spans name (none for a JSON report).
    ReportMarks marks;
};
