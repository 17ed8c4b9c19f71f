#pragma once

#include <wx/gdicmn.h>
#include <wx/print.h>

class Edit;

// Lays the report pane's text out on pages for printing and previewing; each page continues
// where the previous one ended.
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
    // Lets the editor's range formatter fill one page from m_printed; returns where the next
    // page starts.
    int FormatPage(wxDC* dc, bool draw);

    Edit* m_edit;
    int m_printed = 0;
    wxRect m_pageRect;
    wxRect m_printRect;
};
