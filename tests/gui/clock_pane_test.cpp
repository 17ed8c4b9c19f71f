// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face pane: shown and hidden from the Tools menu, drawing the set of the last
// analysis and of the report line under the caret, kept with the stored layout.
#include <wx/aui/aui.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/clock_pane.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "app/workspace_marks.h"
#include "drawing/clock_drawing.h"
#include "model/pitch_set.h"
#include "settings/common_prefs.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

// Types `entry` into a command's prompt and presses OK.
class ExpectEntry : public wxExpectModalBase<wxTextEntryDialog> {
public:
    explicit ExpectEntry(const wxString& entry) : m_entry(entry) {}

protected:
    int OnInvoked(wxTextEntryDialog* dlg) const override {
        dlg->SetValue(m_entry);
        return wxID_OK;
    }

private:
    wxString m_entry;
};

PitchMask BitsOf(const char* set) {
    return PitchMask::fromSet(PitchSet(set));
}

// 0 black to 255 white, the darkest channel of the pixel holding the point.
int Lightness(const wxImage& image, ClockPoint p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    return std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
}

class ClockPaneTest : public ReportFrameTest {
protected:
    ClockPane* Pane() { return frame->GetClockPane(); }
    wxAuiPaneInfo& Info() { return frame->GetLayoutManager().GetPane("clock"); }

    // The check mark the menu shows, as wx's own menu update sets it.
    bool MenuChecked() {
        frame->GetMenuBar()->UpdateMenus();
        return frame->GetMenuBar()->IsChecked(myID_CLOCK_FACE);
    }

    void Run(int menuId, const wxString& entry) {
        wxTEST_DIALOG(Command(menuId), ExpectEntry(entry));
    }

    // Runs the event loop until `done` holds, for at most a few seconds: painting and the
    // editor's update notices come from the toolkit's own loop.
    template <typename Done>
    bool Until(Done done) {
        const wxMilliClock_t end = wxGetLocalTimeMillis() + 3000;
        while (!done() && wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(5);
        }
        return done();
    }

    bool PaintedSince(unsigned long paints) {
        return Until([&] { return Pane()->PaintCount() > paints; });
    }

    // Checks that the pane's picture shows `set`: its members dark, the others white.
    void ExpectPicture(const char* set) {
        SCOPED_TRACE(set);
        const wxImage picture = Pane()->Picture();
        const wxSize size = Pane()->GetClientSize();
        ASSERT_EQ(picture.GetSize(), size);
        const ClockLayout layout = clockLayout(size.x, size.y, 3);
        const ClockFace face =
            clockFace(BitsOf(set), layout.clockSize, ClockLabels::Notation, layout.clockTopLeft);
        for (const ClockPosition& position : face.positions) {
            SCOPED_TRACE(position.pitchClass);
            if (position.filled)
                EXPECT_LT(Lightness(picture, position.centre), 64);
            else
                EXPECT_EQ(Lightness(picture, position.centre), 255);
        }
    }

    void ShowPane() {
        const unsigned long paints = Pane()->PaintCount();
        Command(myID_CLOCK_FACE);
        ASSERT_TRUE(Info().IsShown());
        ASSERT_TRUE(PaintedSince(paints));
    }
};

TEST_F(ClockPaneTest, IsHiddenAtStartAndTheToolsItemShowsAndHidesIt) {
    EXPECT_EQ(Info().window, Pane());
    EXPECT_EQ(Info().caption, "Clock face");
    EXPECT_EQ(Info().dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(Info().HasCloseButton());
    EXPECT_FALSE(Info().IsShown());
    EXPECT_FALSE(Pane()->IsShown());
    wxMenuItem* item = frame->GetMenuBar()->FindItem(myID_CLOCK_FACE);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsCheckable());
    EXPECT_FALSE(MenuChecked());

    Command(myID_CLOCK_FACE);
    EXPECT_TRUE(Info().IsShown());
    EXPECT_TRUE(Pane()->IsShown());
    EXPECT_GT(Pane()->GetClientSize().x, 100);
    EXPECT_GT(Pane()->GetClientSize().y, 100);
    EXPECT_TRUE(MenuChecked());
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit2").IsShown());

    Command(myID_CLOCK_FACE);
    EXPECT_FALSE(Info().IsShown());
    EXPECT_FALSE(Pane()->IsShown());
    EXPECT_FALSE(MenuChecked());

    // Closed with its own button, the menu follows.
    Command(myID_CLOCK_FACE);
    frame->GetLayoutManager().ClosePane(Info());
    EXPECT_FALSE(MenuChecked());
}

TEST_F(ClockPaneTest, RedrawsForEachNewAnalysis) {
    ShowPane();
    EXPECT_FALSE(Pane()->ShownSet());

    unsigned long paints = Pane()->PaintCount();
    Run(myID_ENTER_SET, "047");
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("047"));
    EXPECT_TRUE(PaintedSince(paints));
    ExpectPicture("047");

    paints = Pane()->PaintCount();
    Run(myID_ENTER_SET, "0369");
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("0369"));
    EXPECT_TRUE(PaintedSince(paints));
    ExpectPicture("0369");

    Run(CommandMenuId(CommandId::SetClassProfile), "0137");
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("0137"));
    ExpectPicture("0137");

    // The first group of a group list.
    Run(myID_COMMON_TONES, "0158 0245");
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("0158"));
    ExpectPicture("0158");

    // An entry that fails or is refused leaves the picture as it was.
    Run(myID_ENTER_SET, "04x");
    EXPECT_EQ(frame->GetMessageBoard()->GetCount(), 1u);
    wxTEST_DIALOG(Command(myID_Z_TRICHORDS), ExpectEntry("0123"),
                  wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("0158"));
}

TEST_F(ClockPaneTest, FollowsAnAnalysisWhileHiddenAndRedrawsOnResize) {
    Run(myID_ENTER_SET, "012345");
    ShowPane();
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("012345"));
    ExpectPicture("012345");

    const unsigned long paints = Pane()->PaintCount();
    const wxSize before = Pane()->GetClientSize();
    Info().Float().FloatingSize(before.x + 150, before.y + 150);
    frame->GetLayoutManager().Update();
    EXPECT_TRUE(PaintedSince(paints));
    EXPECT_NE(Pane()->GetClientSize(), before);
    ExpectPicture("012345");
}

// The marks of a report are kept beside the Workspace text: they move with it when text goes in
// above them, a line typed by hand is read only when it is a set and nothing else, and emptying
// the Workspace leaves no mark that could name a set on text put back later.
TEST_F(ClockPaneTest, FollowsTheMarksOfAReportAsTheTextAboveItChanges) {
    ShowPane();
    Run(myID_ENTER_SET, "047");
    const auto shows = [&](const char* set) {
        return Until([&] { return Pane()->ShownSet() == BitsOf(set); });
    };
    const auto lineWith = [&](const char* part) {
        const wxString text = edit->GetText();
        return text.Left(text.Find(part)).Freq('\n');
    };
    edit->SetReadOnly(false);
    edit->InsertText(0, "Db F Ab\nprime form    : 012\n\n");
    edit->SetReadOnly(true);

    edit->GotoPos(edit->PositionFromLine(lineWith("prime form    : 037")) + 3);
    EXPECT_TRUE(shows("037"));
    edit->GotoPos(edit->PositionFromLine(lineWith("inverse ")) + 16);
    EXPECT_TRUE(shows("058"));
    const int transpositions = lineWith("\t803 038");
    edit->GotoPos(edit->PositionFromLine(transpositions) + 6);
    EXPECT_TRUE(shows("038"));

    // Typed lines: a set alone is one, a set after a label is not.
    edit->GotoPos(edit->PositionFromLine(0) + 2);
    EXPECT_TRUE(shows("158"));
    edit->GotoPos(edit->PositionFromLine(1) + 17);
    EXPECT_TRUE(shows("047"));
    EXPECT_EQ(frame->GetWorkspaceMarks().NamedAt(edit->GetCurrentPos()), std::nullopt);

    // Closed and brought back by undo: the text returns without its marks.
    wxTEST_DIALOG(Command(wxID_CLOSE),
                  ExpectMessage("Document is not saved, save before closing?", "Close", wxID_NO));
    ASSERT_EQ(edit->GetLength(), 0);
    edit->SetReadOnly(false);
    edit->Undo();
    edit->SetReadOnly(true);
    ASSERT_NE(edit->GetText().Find("prime form    : 037"), wxNOT_FOUND);
    const int line = lineWith("prime form    : 037");
    for (int column = 0; column <= edit->GetLineLength(line); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(frame->GetWorkspaceMarks().NamedAt(edit->PositionFromLine(line) + column),
                  std::nullopt);
    }

    // A report appended after that is marked afresh.
    Run(myID_ENTER_SET, "0369");
    edit->GotoPos(edit->GetText().Find("inverse       : 0963") + 2);
    EXPECT_TRUE(shows("0369"));
    edit->GotoPos(edit->GetText().Find("prime form    : 0369") + 2);
    EXPECT_EQ(frame->GetWorkspaceMarks().NamedAt(edit->GetCurrentPos())->mask(), BitsOf("0369"));
}

TEST_F(ClockPaneTest, ShowsTheSetOnTheReportLineUnderTheCaret) {
    ShowPane();
    Run(myID_ENTER_SET, "047");
    const int line = edit->GetText().Left(edit->GetText().Find("prime form")).Freq('\n');
    ASSERT_EQ(edit->GetLineText(line), "prime form    : 037");
    const auto shows = [&](const char* set) {
        return Until([&] { return Pane()->ShownSet() == BitsOf(set); });
    };

    unsigned long paints = Pane()->PaintCount();
    edit->GotoPos(edit->PositionFromLine(line) + 3);
    EXPECT_TRUE(shows("037"));
    EXPECT_TRUE(PaintedSince(paints));
    ExpectPicture("037");

    // Off the line, the last analysis again.
    edit->GotoPos(edit->PositionFromLine(line + 1));
    EXPECT_TRUE(shows("047"));

    // A new analysis takes over from the line.
    edit->GotoPos(edit->PositionFromLine(line));
    EXPECT_TRUE(shows("037"));
    Run(myID_ENTER_SET, "0369");
    EXPECT_TRUE(shows("0369"));
    // The notices the new report brings leave it so.
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(Pane()->ShownSet(), BitsOf("0369"));
}

// The layout of the panes without the clock pane, as stored before it existed.
wxString WithoutClockPane(const wxString& layout) {
    wxString older;
    for (const wxString& part : wxSplit(layout, '|')) {
        if (!part.StartsWith("name=clock;"))
            older += part + "|";
    }
    return older.Left(older.size() - 1);
}

TEST_F(ClockPaneTest, IsKeptWithTheStoredLayoutAndResetLayoutHidesIt) {
    ShowPane();
    frame->Close();
    ASSERT_TRUE(g_CommonPrefs.currentLayout.Contains("name=clock;"));
    edit = nullptr;
    guitest::DestroyFrame(frame);

    frame = guitest::NewFrame();
    edit = frame->GetEdit();
    EXPECT_TRUE(Info().IsShown());
    EXPECT_TRUE(MenuChecked());

    Command(myID_RESET_LAYOUT);
    EXPECT_FALSE(Info().IsShown());
    EXPECT_FALSE(MenuChecked());
}

TEST_F(ClockPaneTest, ALayoutStoredBeforeThePaneStillLoads) {
    // A layout of its own (Messages floating), so that loading it shows.
    frame->GetLayoutManager().GetPane("edit1").Float();
    frame->GetLayoutManager().Update();
    const wxString older = WithoutClockPane(frame->GetLayoutManager().SavePerspective());
    ASSERT_FALSE(older.Contains("clock"));
    g_CommonPrefs.currentLayout = older;
    guitest::DestroyFrame(frame);

    frame = guitest::NewFrame();
    edit = frame->GetEdit();
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit1").IsFloating());
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit2").IsShown());
    EXPECT_FALSE(Info().IsShown());
    Command(myID_CLOCK_FACE);
    EXPECT_TRUE(Info().IsShown());
}

}  // namespace
