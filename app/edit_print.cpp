// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/edit_print.h"

#include <wx/cmndata.h>
#include <wx/dc.h>

#include "app/print_settings.h"
#include "editor/edit.h"
#include "geometry/page_layout.h"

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

    Layout layout;
    layout.dc = dc;
    layout.dcSize = dc->GetSize();
    dc->GetUserScale(&layout.scaleX, &layout.scaleY);
    layout.pageRect = m_pageRect;
    layout.printRect = m_printRect;
    layout.textLength = m_edit->GetLength();
    if (!(layout == m_counted)) {
        m_pageStarts.clear();
        countPages(layout.textLength, [&](int start) {
            m_pageStarts.push_back(start);
            m_printed = start;
            return FormatPage(dc, false, layout.textLength);
        });
        m_counted = layout;
    }
    m_printed = 0;
    const PageRange range = pageRangeOf(static_cast<int>(m_pageStarts.size()));
    *minPage = range.minPage;
    *maxPage = range.maxPage;
    *selPageFrom = range.fromPage;
    *selPageTo = range.toPage;
}

bool EditPrint::Layout::operator==(const Layout& other) const {
    return dc == other.dc && dcSize == other.dcSize && scaleX == other.scaleX &&
           scaleY == other.scaleY && pageRect == other.pageRect && printRect == other.printRect &&
           textLength == other.textLength;
}

bool EditPrint::HasPage(int page) {
    return page >= 1 && page <= static_cast<int>(m_pageStarts.size());
}

bool EditPrint::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) {
        return false;
    }
    PrintScaling(dc);
    const std::size_t index = static_cast<std::size_t>(page - 1);
    m_printed = m_pageStarts[index];
    // Up to where the count ended the page, so that no line is printed twice even if this
    // device context fits a line more than the one the pages were counted on.
    const int end = index + 1 < m_pageStarts.size() ? m_pageStarts[index + 1] : m_edit->GetLength();
    m_printed = FormatPage(dc, true, end);
    return true;
}

bool EditPrint::OnBeginDocument(int startPage, int endPage) {
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

int EditPrint::FormatPage(wxDC* dc, bool draw, int end) {
    // The printer's device context draws a text with a solid background at the top left corner
    // of the page instead of where it was asked to. Drawing in two phases, the control leaves
    // the background solid after each line's text, so every line number after the first would
    // land in that corner; drawn in one phase, no text is drawn on a solid background.
    const int phases = m_edit->GetPhasesDraw();
    m_edit->SetPhasesDraw(wxSTC_PHASES_ONE);
    const int next = m_edit->FormatRange(draw, m_printed, end, dc, dc, m_printRect, m_pageRect);
    m_edit->SetPhasesDraw(phases);
    return next;
}
