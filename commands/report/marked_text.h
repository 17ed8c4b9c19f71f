// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/report/outcome.h"
#include "commands/report/report_marks.h"
#include "model/pitch_set.h"
#include "model/twelve_tone_row.h"

// Whether reports record their marks (on at the start). The window follows them; a front end
// that only writes the text, such as the command line, turns them off and spares the work.
void recordMarks(bool on);

// A report being written: its text and the marks of the spans that name sets or rows. The text
// is one growing string that the report helpers (report_text.h) write into directly; a mark
// names a byte offset, and the line and column are counted only as marks are made, each byte
// of the text between marks scanned once. A batch writes hundreds of thousands of reports, so
// the marked spans themselves, which hold no line feed, and pieces kept from earlier reports
// are never scanned again.
class MarkedText {
public:
    MarkedText() = default;
    explicit MarkedText(std::string start) : m_text(std::move(start)) {}

    // The text so far, for the helpers that append to a string. What is taken back (trailing
    // spaces) must lie after the last mark's start.
    std::string& text() { return m_text; }
    const std::string& text() const { return m_text; }
    std::size_t size() const { return m_text.size(); }

    MarkedText& operator+=(std::string_view more) {
        m_text += more;
        return *this;
    }
    // A line feed written after a mark is counted at once, so the line need not be scanned.
    MarkedText& operator+=(char c) {
        if (c == '\n' && m_scanned == m_text.size()) {
            ++m_scanned;
            ++m_line;
            m_lineStart = m_scanned;
        }
        m_text += c;
        return *this;
    }

    // Marks the text from byte offset `from` to the end as naming `pcs`. The span is the end of
    // the line being written: no line feed may follow `from`, and an empty span marks nothing.
    void mark(std::size_t from, const PcSequence& pcs, MarkKind kind = MarkKind::Set) {
        mark(from, m_text.size(), pcs, kind);
    }
    // Marks the bytes from `from` up to `end` (not included), which lie within one line and
    // after the marks made so far.
    void mark(std::size_t from, std::size_t end, const PcSequence& pcs,
              MarkKind kind = MarkKind::Set);
    // Appends `text`, marked as naming `pcs`.
    void appendMarked(std::string_view text, const PcSequence& pcs, MarkKind kind = MarkKind::Set);
    // Marks the text from `from` to the end as the segment of the score at `place`.
    void markSegment(std::size_t from, const PcSequence& pcs, std::size_t place);

    // Appends another report's text with its marks, moved to where it now stands.
    void append(const MarkedText& piece);

    ReportMarks& marks() { return m_marks; }
    const ReportMarks& marks() const { return m_marks; }
    void setSubject(const PcSequence& subject) { m_marks.subject = subject; }

    // Starts again, keeping the room of the text for the next report.
    void clear();

    // The report outcome of the text and its marks, taken from this one.
    Outcome report() && { return Outcome::report(std::move(m_text), std::move(m_marks)); }
    // The same, copied out: for a text kept to be written into again.
    Outcome reportCopy() const { return Outcome::report(m_text, m_marks); }

private:
    // Counts the lines up to byte offset `to`.
    void scanTo(std::size_t to);

    std::string m_text;
    ReportMarks m_marks;
    std::size_t m_scanned = 0;
    std::size_t m_line = 0;
    std::size_t m_lineStart = 0;
};
