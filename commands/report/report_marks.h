// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/pc_sequence.h"

// What the spans of a report name: the sets and rows a window shows, sounds or inspects when the
// caret stands on them. A report writes them as it writes its text, so nothing reads the text
// back to learn what it said.

enum class MarkKind : unsigned char {
    Set,
    Row,      // twelve pitch classes in their order
    Segment,  // a set a score sounds, at a place of the score (ReportMarks::places)
};

// Where in a score a segment sounds: its measure as the score numbers it, and the time from the
// start of the score in quarter notes, as the report writes them.
struct SegmentPlace {
    std::string measure;
    std::string time;
};

// One span of a report's text. Columns count bytes from the start of the line; the line counts
// from the report's first. Kept small: a score's report marks two spans of each of its
// segments, and a score may have a million.
struct ReportMark {
    std::uint32_t line = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;  // the span's last byte, not one past it
    MarkKind kind = MarkKind::Set;
    // The pitch classes in the order the span writes them.
    PcSequence pcs;
    // For a Segment: its index in ReportMarks::places.
    std::uint32_t place = 0;
};

struct ReportMarks {
    // In the order of the text: by line, and by first column within a line.
    std::vector<ReportMark> spans;
    // The set or row the command worked on, as its entry gave it; nothing for a command that
    // takes no set (a listing, a file, a number).
    std::optional<PcSequence> subject;
    // For Segment marks: the score read and the places of its segments.
    std::string file;
    std::vector<SegmentPlace> places;

    // The span the caret picks at `column` of report line `line` (pickedSpan), or null for a
    // line without one.
    const ReportMark* at(std::size_t line, std::size_t column) const;
};

// Which of the spans of one line the caret at `column` picks, given their first columns in the
// order of the line: the last one that starts at or before the caret, the first when the caret
// stands before them all. The Workspace follows the same rule. `starts` must not be empty.
std::size_t pickedSpan(const std::vector<std::size_t>& starts, std::size_t column);
