// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report: the page layout of the printout, the print preview and a print into a
// file.
#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/edit_print.h"
#include "app/print_settings.h"
#include "commands/command_table.h"
#include "dispatch/run_command.h"
#include "tests/gui/print_to_pdf.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

wxString Lines(int count) {
    wxString text;
    for (int i = 0; i < count; ++i) {
        text << "Line " << i << " of the report: 0 1 2 3 4 5 6 7 8 9 a b\n";
    }
    return text;
}

struct PageInfo {
    int minPage = -1;
    int maxPage = -1;
    int fromPage = -1;
    int toPage = -1;
};

// A printout of the report pane on A4 paper at 96 dpi, drawn into a bitmap.
class PrintoutTest : public ReportFrameTest {
protected:
    void SetUp() override {
        ReportFrameTest::SetUp();
        g_pageSetupData->SetPaperSize(wxPAPER_A4);
        bitmap.Create(793, 1122);
        dc.SelectObject(bitmap);
        printout = std::make_unique<EditPrint>(edit, nullptr);
        printout->SetPPIScreen(96, 96);
        printout->SetPPIPrinter(96, 96);
        printout->SetPageSizePixels(793, 1122);
        printout->SetPageSizeMM(210, 297);
        printout->SetDC(&dc);
    }
    void TearDown() override {
        printout.reset();
        dc.SelectObject(wxNullBitmap);
        *g_pageSetupData = wxPageSetupDialogData();
        ReportFrameTest::TearDown();
    }

    PageInfo Pages() {
        PageInfo info;
        printout->GetPageInfo(&info.minPage, &info.maxPage, &info.fromPage, &info.toPage);
        return info;
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
    std::unique_ptr<EditPrint> printout;
};

TEST_F(PrintoutTest, AnEmptyReportHasNoPages) {
    const PageInfo info = Pages();
    EXPECT_EQ(info.minPage, 0);
    EXPECT_EQ(info.maxPage, 0);
    EXPECT_EQ(info.fromPage, 0);
    EXPECT_EQ(info.toPage, 0);
    EXPECT_FALSE(printout->HasPage(1));
}

TEST_F(PrintoutTest, PagesFollowEachOtherToTheEndOfTheReport) {
    AppendReport(Lines(300));
    const PageInfo info = Pages();
    EXPECT_EQ(info.minPage, 1);
    EXPECT_GT(info.maxPage, 2);
    EXPECT_EQ(info.fromPage, 1);
    EXPECT_EQ(info.toPage, info.maxPage);
    EXPECT_TRUE(printout->HasPage(1)) << "counting the pages starts the printout afresh";

    for (int page = 1; page <= info.maxPage; ++page) {
        EXPECT_TRUE(printout->HasPage(page)) << page;
        EXPECT_TRUE(printout->OnPrintPage(page));
    }
    EXPECT_FALSE(printout->HasPage(info.maxPage + 1));

    // Printing page 1 again starts over at the beginning of the text.
    EXPECT_TRUE(printout->OnPrintPage(1));
    EXPECT_TRUE(printout->HasPage(2));
}

TEST_F(PrintoutTest, APageIsTheSameWhicheverPageWasDrawnBeforeIt) {
    AppendReport(Lines(300));
    ASSERT_GE(Pages().maxPage, 3);
    const auto drawn = [&](int page) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(printout->OnPrintPage(page)) << page;
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    };
    const auto same = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
    };

    const wxImage first = drawn(1);
    const wxImage second = drawn(2);
    EXPECT_FALSE(same(first, second));
    drawn(3);
    EXPECT_TRUE(same(drawn(2), second)) << "turning back in the preview";
    Pages();  // the toolkit's printing counts the pages again before each page it prints
    EXPECT_TRUE(same(drawn(2), second)) << "printing after a new count";
    EXPECT_TRUE(same(drawn(1), first));
}

TEST_F(PrintoutTest, APaperTooSmallForTextStillEndsTheCount) {
    AppendReport(Lines(20));
    g_pageSetupData->SetPaperSize(wxSize(30, 40));
    const PageInfo info = Pages();
    EXPECT_EQ(info.maxPage, 1);
}

TEST_F(PrintoutTest, WithoutPrintSetupThePrintersPaperIsUsed) {
    AppendReport(Lines(300));
    const int onA4 = Pages().maxPage;
    *g_pageSetupData = wxPageSetupDialogData();
    ASSERT_EQ(g_pageSetupData->GetPaperSize(), wxSize(0, 0));
    EXPECT_EQ(Pages().maxPage, onA4);
}

TEST_F(PrintoutTest, ScalingNeedsADeviceContext) {
    EXPECT_FALSE(printout->PrintScaling(nullptr));
    EXPECT_TRUE(printout->PrintScaling(&dc));
    double x = 0;
    double y = 0;
    dc.GetUserScale(&x, &y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
}

using PrintTest = ReportFrameTest;

wxPreviewFrame* OpenPreviewFrame() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window);
            preview && !preview->IsBeingDeleted()) {
            return preview;
        }
    }
    return nullptr;
}

// The preview shown in a preview frame, as its control bar knows it.
wxPrintPreviewBase* PreviewOf(wxPreviewFrame* frame) {
    for (wxWindow* child : frame->GetChildren()) {
        if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) {
            return bar->GetPrintPreview();
        }
    }
    return nullptr;
}

TEST_F(PrintTest, PreviewOpensBesideTheMainWindowWithEveryPage) {
    AppendReport(Lines(300));
    frame->SetSize(100, 80, 700, 500);
    Command(wxID_PREVIEW);
    wxPreviewFrame* preview = OpenPreviewFrame();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsShown());
    EXPECT_EQ(preview->GetTitle(), "Print Preview");
    EXPECT_EQ(preview->GetParent(), frame);
    EXPECT_EQ(preview->GetSize(), frame->GetSize());

    wxPrintPreviewBase* pages = PreviewOf(preview);
    ASSERT_NE(pages, nullptr);
    preview->Update();  // the preview counts the pages when it first draws one
    wxYield();
    EXPECT_TRUE(pages->IsOk());
    EXPECT_EQ(pages->GetMinPage(), 1);
    EXPECT_GT(pages->GetMaxPage(), 2);
    EXPECT_NE(pages->GetPrintoutForPrinting(), nullptr);
    preview->Destroy();
    guitest::ProcessIdle();
}

TEST_F(PrintTest, PreviewNearTheDisplayCornerStaysOnTheDisplay) {
    AppendReport(Lines(10));
    const wxSize display = wxGetDisplaySize();
    frame->SetSize(display.x - 300, display.y - 250, 700, 500);
    const wxPoint at = frame->GetPosition();
    Command(wxID_PREVIEW);
    wxPreviewFrame* preview = OpenPreviewFrame();
    ASSERT_NE(preview, nullptr);
    EXPECT_LE(preview->GetSize().x, display.x - (at.x + 16));
    EXPECT_LE(preview->GetSize().y, display.y - (at.y + 16));
    // Centred on the screen, not on the main window in its corner.
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
    const wxRect shown = preview->GetScreenRect();
    EXPECT_NEAR(shown.x + shown.width / 2, screen.x + screen.width / 2, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, screen.y + screen.height / 2, 1);
    preview->Destroy();
    guitest::ProcessIdle();
}

// Answers the printer dialog without printing.
class ExpectPrintDialog : public wxExpectModalBase<wxPrintDialogBase> {
public:
    explicit ExpectPrintDialog(int answer) : m_answer(answer) {}

protected:
    int OnInvoked(wxPrintDialogBase*) const override { return m_answer; }

private:
    int m_answer;
};

TEST_F(PrintTest, PrintAsksThePrinterDialogAndReportsAFailure) {
    AppendReport(Lines(10));
    wxTEST_DIALOG(Command(wxID_PRINT), ExpectPrintDialog(wxID_CANCEL));

    wxTEST_DIALOG(Command(wxID_PRINT), ExpectPrintDialog(wxID_NO),
                  ExpectMessage("Error: there was a problem with printing.\n\t\t\t\tPerhaps your "
                                "current printer is not correctly?",
                                "Previewing"));
}

// Answers the page setup dialog.
class ExpectPageSetup : public wxExpectModalBase<wxPageSetupDialogBase> {
protected:
    int OnInvoked(wxPageSetupDialogBase*) const override { return wxID_CANCEL; }
};

TEST_F(PrintTest, PrintSetupNamesThePaperWhateverTheAnswer) {
    *g_pageSetupData = wxPageSetupDialogData();
    g_printData->SetPaperId(wxPAPER_A5);
    wxTEST_DIALOG(Command(wxID_PRINT_SETUP), ExpectPageSetup());
    EXPECT_EQ(g_pageSetupData->GetPaperSize(), wxSize(148, 210));
    EXPECT_EQ(g_printData->GetPaperId(), wxPAPER_A5);
    *g_pageSetupData = wxPageSetupDialogData();
    *g_printData = wxPrintData();
}

// The text without its blanks, tabs and line ends: what a printed line holds whether or not
// the page wrapped it.
std::string Printed(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// A report of a few pages: the Z-related tetrachords and the set analysis with their default
// entries, then the hexachord listing.
wxString SeveralPages() {
    std::string text;
    for (CommandId id :
         {CommandId::ZRelatedTetrachords, CommandId::EnterSet, CommandId::ListOfHexachords}) {
        text += runCommand(id, commandInfo(id).prompt.defaultValue).text;
    }
    return wxString::FromUTF8(text);
}

class PrintFileTest : public ReportFrameTest {
protected:
    void SetUp() override {
        ReportFrameTest::SetUp();
        g_pageSetupData->SetPaperSize(wxPAPER_A4);
        g_printData->SetPaperId(wxPAPER_A4);
        const wxString unique =
            wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/tonfeld");
        wxRemoveFile(unique);
        path = unique + ".pdf";
    }
    void TearDown() override {
        wxRemoveFile(path);
        *g_pageSetupData = wxPageSetupDialogData();
        *g_printData = wxPrintData();
        ReportFrameTest::TearDown();
    }

    wxString path;
};

TEST_F(PrintFileTest, EveryPageContinuesTheLastWithEachNumberBesideItsLine) {
    AppendReport(SeveralPages());
    // With the empty line after the report's last line end, which is numbered too.
    const int lineCount = edit->GetLineCount();

    ASSERT_TRUE(guitest::PrintToPdf(frame, path))
        << "GTK's print dialog did not offer its file printer";
    const std::vector<std::string> pages = guitest::WaitForPdfPages(path);
    ASSERT_GE(pages.size(), 3u) << "the report should fill a few pages";

    // Each line starts with its number. A line the page is too narrow for goes on below it
    // without a number, and may go on at the top of the next page.
    std::vector<std::string> printed(1);  // the text beside each number, from number 1 on
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::istringstream in(pages[page]);
        for (std::string line; std::getline(in, line);) {
            const std::string text = Printed(line);
            if (text.empty()) {
                continue;
            }
            const std::string next = std::to_string(printed.size());
            if (text.compare(0, next.size(), next) == 0) {
                printed.push_back(text.substr(next.size()));
            } else {
                ASSERT_GT(printed.size(), 1u) << "the first page starts with " << line;
                printed.back() += text;
            }
        }
    }
    // A page that started over, a line printed twice or a number away from its line all leave
    // a line whose text is not the report's.
    ASSERT_EQ(static_cast<int>(printed.size()) - 1, lineCount) << "every line once, in order";
    for (int number = 1; number <= lineCount; ++number) {
        ASSERT_EQ(printed[number], Printed(edit->GetLine(number - 1).utf8_string()))
            << "line " << number << " of pages:\n"
            << [&] {
                   std::string all;
                   for (const std::string& page : pages) {
                       all += page + "\n---- next page ----\n";
                   }
                   return all;
               }();
    }

    // The preview lays the same report out on as many pages.
    Command(wxID_PREVIEW);
    wxPreviewFrame* preview = OpenPreviewFrame();
    ASSERT_NE(preview, nullptr);
    preview->Update();
    wxYield();
    EXPECT_EQ(PreviewOf(preview)->GetMaxPage(), static_cast<int>(pages.size()));
    preview->Destroy();
    guitest::ProcessIdle();
}

TEST_F(PrintTest, PreviewOfAnEmptyReportShowsNoPage) {
    Command(wxID_PREVIEW);
    wxPreviewFrame* preview = OpenPreviewFrame();
    ASSERT_NE(preview, nullptr);
    preview->Update();
    wxYield();
    wxPrintPreviewBase* pages = PreviewOf(preview);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetMinPage(), 0);
    EXPECT_EQ(pages->GetMaxPage(), 0);
    EXPECT_EQ(pages->GetCurrentPage(), 0);
    EXPECT_EQ(preview->GetStatusBar()->GetStatusText(), "Page 0");
    EXPECT_EQ(pages->GetPrintoutForPrinting(), nullptr) << "a Print button with nothing to print";
    preview->Destroy();
    guitest::ProcessIdle();
}

TEST_F(PrintTest, AnEmptyReportIsNotSentToThePrinter) {
    // Not even the printer dialog: the message box is the only dialog.
    wxTEST_DIALOG(Command(wxID_PRINT), ExpectMessage("There is nothing to print!", "Print"));
}

}  // namespace
