#include "app/edit_print.h"

#include <wx/cmndata.h>
#include <wx/dc.h>

#include "app/page_layout.h"
#include "app/print_settings.h"
#include "editor/edit.h"

namespace {

constexpr int kFallbackScreenPpi = 96;

}  // namespace

EditPrint::EditPrint(Edit* edit, const wxChar* title)
    : wxPrintout(title ? title : wxT("")), m_edit(edit) {}

bool EditPrint::PrintScaling(wxDC* dc) {
    if (!dc) {
        return false;
    }
    wxSize ppiScr;
    GetPPIScreen(&ppiScr.x, &ppiScr.y);
    if (ppiScr.x == 0) {
        ppiScr = wxSize(kFallbackScreenPpi, kFallbackScreenPpi);
    }
    wxSize ppiPrt;
    GetPPIPrinter(&ppiPrt.x, &ppiPrt.y);
    if (ppiPrt.x == 0) {
        ppiPrt = ppiScr;
    }
    const wxSize dcSize = dc->GetSize();
    wxSize pageSize;
    GetPageSizePixels(&pageSize.x, &pageSize.y);
    const double scaleX = double(ppiPrt.x * dcSize.x) / double(ppiScr.x * pageSize.x);
    const double scaleY = double(ppiPrt.y * dcSize.y) / double(ppiScr.y * pageSize.y);
    dc->SetUserScale(scaleX, scaleY);
    return true;
}

void EditPrint::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
    *minPage = *maxPage = *selPageFrom = *selPageTo = 0;
    wxDC* dc = GetDC();
    if (!dc) {
        return;
    }
    PrintScaling(dc);

    wxSize ppiScr;
    GetPPIScreen(&ppiScr.x, &ppiScr.y);
    if (ppiScr.x == 0) {
        ppiScr = wxSize(kFallbackScreenPpi, kFallbackScreenPpi);
    }
    wxSize paperMm = g_pageSetupData->GetPaperSize();
    if (paperMm.x <= 0 || paperMm.y <= 0) {
        // Print Setup was not used yet, so the page setup names no paper: lay the text out on
        // the paper of the printer or preview instead of on a page of no size.
        GetPageSizeMM(&paperMm.x, &paperMm.y);
    }
    const PageLayout page = pageLayoutFor(ppiScr.x, ppiScr.y, paperMm.x, paperMm.y);
    m_pageRect = wxRect(0, 0, page.pageWidth, page.pageHeight);
    m_printRect = wxRect(page.printLeft, page.printTop, page.printWidth, page.printHeight);

    const PageRange range = countPages(m_edit->GetLength(), [&](int start) {
        m_printed = start;
        return FormatPage(dc, false);
    });
    m_printed = 0;
    *minPage = range.minPage;
    *maxPage = range.maxPage;
    *selPageFrom = range.fromPage;
    *selPageTo = range.toPage;
}

bool EditPrint::HasPage(int /*page*/) {
    return m_printed < m_edit->GetLength();
}

bool EditPrint::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) {
        return false;
    }
    PrintScaling(dc);
    if (page == 1) {
        m_printed = 0;
    }
    m_printed = FormatPage(dc, true);
    return true;
}

bool EditPrint::OnBeginDocument(int startPage, int endPage) {
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

int EditPrint::FormatPage(wxDC* dc, bool draw) {
    return m_edit->FormatRange(draw, m_printed, m_edit->GetLength(), dc, dc, m_printRect,
                               m_pageRect);
}
