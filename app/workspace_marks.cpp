// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workspace_marks.h"

#include <wx/stc/stc.h>

#include <algorithm>

#include "commands/sets/set_inspection.h"

namespace {

// For each line of `text`, whether `shown` writes it byte for byte alike.
std::vector<bool> LinesShownAlike(const std::string& text, const std::string& shown) {
    // Walks both texts a line at a time, in step, until either runs out; the part after a final
    // newline counts as a line. Example: "a\nb" against "a\nc" gives {true, false}.
    std::vector<bool> alike;
    std::size_t a = 0;
    std::size_t b = 0;
    while (a <= text.size() && b <= shown.size()) {
        const std::size_t endA = std::min(text.find('\n', a), text.size());
        const std::size_t endB = std::min(shown.find('\n', b), shown.size());
        alike.push_back(text.compare(a, endA - a, shown, b, endB - b) == 0);
        a = endA + 1;
        b = endB + 1;
    }
    return alike;
}

}  // namespace

WorkspaceMarks::WorkspaceMarks(wxStyledTextCtrl* workspace) : m_workspace(workspace) {
    // A hidden indicator marks spans and draws nothing.
    m_workspace->IndicatorSetStyle(kIndicator, wxSTC_INDIC_HIDDEN);
}

void WorkspaceMarks::AppendReport(const std::string& text, const std::string& shown,
                                  const ReportMarks& marks) {
    const int start = m_workspace->GetLength();
    const int firstLine = m_workspace->LineFromPosition(start);
    const int firstColumn = start - m_workspace->PositionFromLine(firstLine);
    m_workspace->AppendText(wxString::FromUTF8(shown));
    if (marks.spans.empty())
        return;

    // Left empty when showing changed nothing, and then every mark is kept.
    const std::vector<bool> alike =
        shown == text ? std::vector<bool>() : LinesShownAlike(text, shown);
    m_reports.push_back({marks, m_nextValue});
    m_workspace->SetIndicatorCurrent(kIndicator);
    for (const ReportMark& mark : marks.spans) {
        // A value is used up even by a skipped mark, so value - firstValue stays the mark's index
        // in spans, which Mark relies on.
        const int value = m_nextValue++;
        if (!alike.empty() && (mark.line >= alike.size() || !alike[mark.line]))
            continue;
        const int line = firstLine + static_cast<int>(mark.line);
        const int from = m_workspace->PositionFromLine(line) + static_cast<int>(mark.first) +
                         (mark.line == 0 ? firstColumn : 0);
        m_workspace->SetIndicatorValue(value);
        // The last column is inclusive: first 4 and last 6 cover 3 positions.
        m_workspace->IndicatorFillRange(from, static_cast<int>(mark.last - mark.first + 1));
    }
}

const ReportMark* WorkspaceMarks::Mark(int value) const {
    // Values only grow, so the reports are in order of firstValue, and the one before the first
    // that starts past `value` holds it. With reports starting at 1 (three spans) and at 4, value
    // 5 is index 1 of the second report.
    const auto after = std::upper_bound(
        m_reports.begin(), m_reports.end(), value,
        [](int wanted, const Stored& report) { return wanted < report.firstValue; });
    if (after == m_reports.begin())
        return nullptr;
    const Stored& report = *(after - 1);
    const auto index = static_cast<std::size_t>(value - report.firstValue);
    return index < report.marks.spans.size() ? &report.marks.spans[index] : nullptr;
}

const ReportMark* WorkspaceMarks::MarkAt(int position) const {
    const int line = m_workspace->LineFromPosition(position);
    const int lineStart = m_workspace->PositionFromLine(line);
    const int lineEnd = m_workspace->GetLineEndPosition(line);
    std::vector<std::size_t> starts;
    std::vector<int> values;
    for (int at = lineStart; at < lineEnd;) {
        const int value = m_workspace->IndicatorValueAt(kIndicator, at);
        // IndicatorEnd closes the run of one value, and a run with no indicator reads as 0; at + 1
        // makes sure the walk always moves on.
        const int end = std::max(m_workspace->IndicatorEnd(kIndicator, at), at + 1);
        if (value != 0) {
            starts.push_back(static_cast<std::size_t>(at - lineStart));
            values.push_back(value);
        }
        at = end;
    }
    if (starts.empty())
        return nullptr;
    return Mark(values[pickedSpan(starts, static_cast<std::size_t>(position - lineStart))]);
}

std::optional<PcSequence> WorkspaceMarks::NamedAt(int position) const {
    if (const ReportMark* mark = MarkAt(position))
        return mark->pcs;
    const int line = m_workspace->LineFromPosition(position);
    // With no mark picked, the line itself is tried as a plain set.
    return plainEntryOnLine(m_workspace->GetLineText(line).utf8_string());
}

std::optional<PcSequence> WorkspaceMarks::NamedAtCaret() const {
    return NamedAt(m_workspace->GetCurrentPos());
}

void WorkspaceMarks::Clear() {
    m_workspace->SetIndicatorCurrent(kIndicator);
    // The indicator is cleared over the whole document; once the reports are dropped, Mark finds
    // nothing for any older value.
    m_workspace->IndicatorClearRange(0, m_workspace->GetLength());
    m_reports.clear();
}
