// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/marked_text.h"

#include <algorithm>
#include <atomic>

namespace {

// Shared by every MarkedText. It is atomic so report writers on other threads can read it while a
// front end sets it. Relaxed order suffices because nothing else is published through the flag.
std::atomic<bool> g_recordMarks{true};

}  // namespace

void recordMarks(bool on) {
    g_recordMarks.store(on, std::memory_order_relaxed);
}

// Marks come a few bytes apart, too close for a call to memchr to pay.
void MarkedText::scanTo(std::size_t to) {
    // Bytes before m_scanned are already counted, so a target at or before that point leaves the
    // line state untouched.
    if (to <= m_scanned)
        return;
    const char* const text = m_text.data();
    for (std::size_t at = m_scanned; at < to; ++at) {
        if (text[at] == '\n') {
            ++m_line;
            m_lineStart = at + 1;
        }
    }
    m_scanned = to;
}

void MarkedText::mark(std::size_t from, std::size_t end, const PcSequence& pcs, MarkKind kind) {
    // An empty span, or recording turned off, makes no mark and leaves the scan position where it
    // was.
    if (from >= end || !g_recordMarks.load(std::memory_order_relaxed))
        return;
    scanTo(from);
    ReportMark& mark = m_marks.spans.emplace_back();
    mark.line = static_cast<std::uint32_t>(m_line);
    // Columns are byte offsets from the current line's start. With m_lineStart 40, `from` 45 and
    // `end` 50 give first 5 and last 9.
    mark.first = static_cast<std::uint32_t>(from - m_lineStart);
    mark.last = static_cast<std::uint32_t>(end - 1 - m_lineStart);
    mark.kind = kind;
    mark.pcs = pcs;
    // The span holds no line feed.
    m_scanned = std::max(m_scanned, end);
}

void MarkedText::appendMarked(std::string_view text, const PcSequence& pcs, MarkKind kind) {
    const std::size_t from = m_text.size();
    m_text += text;
    mark(from, pcs, kind);
}

void MarkedText::markSegment(std::size_t from, const PcSequence& pcs, std::size_t place) {
    const std::size_t before = m_marks.spans.size();
    mark(from, pcs, MarkKind::Segment);
    // The mark may have been skipped (empty span or recording off), so the place is set only when
    // a span was actually added.
    if (m_marks.spans.size() > before)
        m_marks.spans.back().place = static_cast<std::uint32_t>(place);
}

void MarkedText::append(const MarkedText& piece) {
    // With recording off, only the text is joined. The line counters fall behind, which is
    // harmless because no mark will be made.
    if (!g_recordMarks.load(std::memory_order_relaxed)) {
        m_text += piece.m_text;
        return;
    }
    // Counting up to the current end gives the line and column where the piece's first byte lands.
    scanTo(m_text.size());
    const auto line = static_cast<std::uint32_t>(m_line);
    const auto column = static_cast<std::uint32_t>(m_text.size() - m_lineStart);
    for (ReportMark mark : piece.m_marks.spans) {
        if (mark.line == 0) {
            mark.first += column;
            mark.last += column;
        }
        mark.line += line;
        m_marks.spans.push_back(mark);
    }
    const std::size_t start = m_text.size();
    m_text += piece.m_text;
    // A piece kept whole (its last line feed counted) needs no scan of its own.
    if (piece.m_scanned == piece.m_text.size()) {
        m_scanned = m_text.size();
        m_line += piece.m_line;
        // A piece with no line feed leaves the current line start as it is. Otherwise the new
        // start is the piece's own start, offset by where the piece begins.
        if (piece.m_line > 0)
            m_lineStart = start + piece.m_lineStart;
    }
}

// Every counter returns to 0, so the next report's lines and columns count from its own first
// byte.
void MarkedText::clear() {
    m_text.clear();
    m_marks.spans.clear();
    m_marks.subject.reset();
    m_marks.file.clear();
    m_marks.places.clear();
    m_scanned = 0;
    m_line = 0;
    m_lineStart = 0;
}
