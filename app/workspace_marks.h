// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/report/report_marks.h"

class wxStyledTextCtrl;

// The marks of the reports appended to the Workspace. Each span is covered by an invisible
// indicator of the control whose value names the mark kept here, so the spans move with the
// text as the control moves its indicators: text inserted or deleted before a report, an undo,
// a cleared document. A document loaded or restored by undo has no marks; only a whole line
// that reads as a set is taken for one then (plainEntryOnLine).
class WorkspaceMarks {
public:
    explicit WorkspaceMarks(wxStyledTextCtrl* workspace);

    // Appends a report at the end of the Workspace, which must not be read-only: `shown` as the
    // control shows it (displayText of `text`), and the marks of `text`. A line that showing
    // changed keeps none, since its columns no longer hold.
    void AppendReport(const std::string& text, const std::string& shown, const ReportMarks& marks);

    // The mark the caret at `position` picks on its line (pickedSpan), or null.
    const ReportMark* MarkAt(int position) const;
    // What the caret at `position` stands on: the mark it picks, else its line when the whole
    // line is a set.
    std::optional<PcSequence> NamedAt(int position) const;
    // The same for the caret.
    std::optional<PcSequence> NamedAtCaret() const;

    // Forgets every mark, once the Workspace is emptied. Values are never given twice, so an
    // indicator left behind can name no later mark.
    void Clear();

    // The indicator that covers the spans.
    static constexpr int kIndicator = 9;

private:
    // A stored report's marks, and the indicator value of its first span.
    struct Stored {
        ReportMarks marks;
        int firstValue;
    };
    const ReportMark* Mark(int value) const;

    wxStyledTextCtrl* m_workspace;
    std::vector<Stored> m_reports;
    int m_nextValue = 1;
};
