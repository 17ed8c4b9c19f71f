// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/gdicmn.h>
#include <wx/print.h>

#include <vector>

class Edit;

// Lays the report pane's text out on pages for printing and previewing; each page continues
// where the previous one ended.
//
// The page count records where every page starts, and a page is drawn from its own start: the
// toolkit's printing asks for the page count again before each page, and a preview shows the
// pages in whatever order the user turns them, so no page may rely on the one drawn before.
class EditPrint : public wxPrintout {
public:
    EditPrint(Edit* edit, const wxChar* title);

    bool OnPrintPage(int page) override;
    bool OnBeginDocument(int startPage, int endPage) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    // Scales dc so that everything drawn on it is laid out in screen-resolution pixels.
    bool PrintScaling(wxDC* dc);

private:
    // Lets the editor's range formatter fill one page from m_printed with the text up to end;
    // returns where the next page starts.
    int FormatPage(wxDC* dc, bool draw, int end);

    Edit* m_edit;
    int m_printed = 0;
    wxRect m_pageRect;
    wxRect m_printRect;
    // Where each page starts, as the last page count laid the text out.
    std::vector<int> m_pageStarts;

    // What the page starts were counted for. The toolkit's printing asks for the page count
    // before every page it prints; counting again for the same device context, page and text
    // would lay the whole text out once per page.
    struct Layout {
        const wxDC* dc = nullptr;
        wxSize dcSize;
        double scaleX = 0;
        double scaleY = 0;
        wxRect pageRect;
        wxRect printRect;
        int textLength = -1;
        bool operator==(const Layout& other) const;
    };
    Layout m_counted;
};
