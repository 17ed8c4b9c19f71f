// SPDX-License-Identifier: GPL-3.0-or-later
// The report pane's search: the find command, find next and the search with wrap-around.
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>

#include "editor/edit.h"
#include "editor/my_find_replace_dlg.h"

namespace {

int SearchFlagsFor(int flags) {
    int searchFlags = 0;
    if (flags & wxFR_WHOLEWORD) {
        searchFlags |= wxSTC_FIND_WHOLEWORD;
    }
    if (flags & wxFR_MATCHCASE) {
        searchFlags |= wxSTC_FIND_MATCHCASE;
    }
    if (flags & myFR_REGEX) {
        searchFlags |= wxSTC_FIND_REGEXP;
    }
    return searchFlags;
}

}  // namespace

void Edit::OnFind(wxCommandEvent& event) {
    m_searchStart = GetCurrentPos();
    SetTargetStart(m_searchStart);
    SetTargetEnd(m_searchStart);
    if (GetSelectionEnd() - GetSelectionStart() > 0) {
        m_findDialog->SetFindString(GetSelectedText());
    }
    if (m_findDialog->ShowModal(myFindReplaceDlg::FIND_FORM) == wxID_OK) {
        OnFindNext(event);
    }
}

void Edit::OnFindNext(wxCommandEvent& /*event*/) {
    const wxString text = m_findDialog->GetFindString();
    if (text.empty()) {
        wxMessageBox(_("Can't find anything with empty string"), _("Find string"),
                     wxOK | wxICON_INFORMATION, this);
        return;
    }
    const int flags = m_findDialog->GetFlags();
    // After a find the caret stands at the end of the selected match; searching upwards from
    // there would find that same match again, so the backward search starts at its beginning.
    m_searchStart = (flags & wxFR_DOWN) ? GetCurrentPos() : GetSelectionStart();
    SetTargetStart(m_searchStart);
    SetTargetEnd(m_searchStart);
    const int pos = FindString(text, flags);
    if (pos == -1) {
        wxMessageBox(_("Can't anymore find the string: \"") + text + _("\""), _("Find string"),
                     wxOK | wxICON_INFORMATION, this);
    } else {
        // The target holds the match found, which for a regular expression or a text with
        // multi-byte characters is not the search text's length in characters.
        const int end = GetTargetEnd();
        // A match inside a folded block is unfolded first, or it could not be seen at all.
        for (int line = LineFromPosition(pos); line <= LineFromPosition(end); ++line)
            EnsureVisible(line);
        SetSelection(pos, end);
        // Selecting moves the caret without scrolling: the view is brought to the match only
        // after the caret has reached it.
        EnsureCaretVisible();
        ScrollRange(end, pos);
    }
    SetSTCFocus(true);
    SetFocus();
}

int Edit::FindString(const wxString& text, int flags) {
    const int start = m_searchStart;
    // The whole text up to its very end, so a match ending at the last character is found.
    const int end = GetLength();
    SetSearchFlags(SearchFlagsFor(flags));
    const auto search = [&] {
        const int pos = SearchInTarget(text);
        return pos < 0 ? -1 : pos;
    };

    // The first range runs from the search start to the end of the text (downwards) or to its
    // beginning (upwards: a target that ends before it starts makes the control search
    // backwards); when it reaches that end, the search wraps around to the other side.
    const bool down = (flags & wxFR_DOWN) != 0;
    bool wrap;
    if (down) {
        SetTargetStart(GetTargetEnd());
        wrap = start <= GetTargetEnd();
        SetTargetEnd(wrap ? end : start);
    } else {
        wrap = start >= GetTargetStart();
        SetTargetEnd(wrap ? 0 : start);
    }
    const int pos = search();
    if (pos != -1 || !wrap) {
        return pos;
    }
    SetTargetStart(down ? 0 : end);
    SetTargetEnd(start);
    return search();
}
