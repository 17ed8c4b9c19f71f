// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/report_marks.h"

#include <algorithm>

// The starts are in line order, so the loop stops at the first start past the caret. With starts
// 2, 10 and 20, column 12 gives 1, and column 0 gives 0.
std::size_t pickedSpan(const std::vector<std::size_t>& starts, std::size_t column) {
    std::size_t picked = 0;
    for (std::size_t i = 0; i < starts.size() && starts[i] <= column; ++i)
        picked = i;
    return picked;
}

// lower_bound relies on spans being sorted by line. It finds the line's first span, the loop
// collects the spans that follow on the same line, and the picked index is counted from that first
// span.
const ReportMark* ReportMarks::at(std::size_t line, std::size_t column) const {
    const auto begin = std::lower_bound(
        spans.begin(), spans.end(), line,
        [](const ReportMark& mark, std::size_t wanted) { return mark.line < wanted; });
    auto end = begin;
    std::vector<std::size_t> starts;
    while (end != spans.end() && end->line == line)
        starts.push_back((end++)->first);
    if (starts.empty())
        return nullptr;
    return &*(begin + static_cast<std::ptrdiff_t>(pickedSpan(starts, column)));
}
