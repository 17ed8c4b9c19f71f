// SPDX-License-Identifier: GPL-3.0-or-later
// The set-class chart pane: hidden at start, shown with the frequencies an analysis of several
// scores hands it, drawn as the command line's chart, kept with the stored layout.
#include <wx/aui/aui.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/chart_pane.h"
#include "app/ids.h"
#include "drawing/set_class_chart.h"
#include "settings/common_prefs.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

const std::vector<ChartBar> kFrequencies = {{"4-27", 14}, {"3-11", 41}, {"3-9", 4}, {"2-4", 1}};

int Lightness(const wxImage& image, double x, double y) {
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    return std::min({image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py)});
}

wxString WithoutChartPane(const wxString& layout) {
    wxString older;
    for (const wxString& part : wxSplit(layout, '|')) {
        if (!part.StartsWith("name=chart;"))
            older += part + "|";
    }
    return older.Left(older.size() - 1);
}

class ChartPaneTest : public ReportFrameTest {
protected:
    ChartPane* Pane() { return frame->GetChartPane(); }
    wxAuiPaneInfo& Info() { return frame->GetLayoutManager().GetPane("chart"); }

    // Runs the event loop until the pane has painted once more, for at most a few seconds.
    bool PaintedSince(unsigned long paints) {
        const wxMilliClock_t end = wxGetLocalTimeMillis() + 3000;
        while (Pane()->PaintCount() <= paints && wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(5);
        }
        return Pane()->PaintCount() > paints;
    }
};

TEST_F(ChartPaneTest, IsHiddenUntilAnAnalysisGivesItFrequencies) {
    EXPECT_EQ(Info().window, Pane());
    EXPECT_EQ(Info().caption, "Set-class chart");
    EXPECT_EQ(Info().dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(Info().HasCloseButton());
    EXPECT_FALSE(Info().IsShown());
    EXPECT_FALSE(Pane()->IsShown());
    // The clock pane keeps its place and its state.
    EXPECT_FALSE(frame->GetLayoutManager().GetPane("clock").IsShown());

    const unsigned long paints = Pane()->PaintCount();
    frame->ShowSetClassChart(kFrequencies, "Chorales");
    EXPECT_TRUE(Info().IsShown());
    EXPECT_TRUE(Pane()->IsShown());
    EXPECT_TRUE(PaintedSince(paints));
    EXPECT_EQ(Pane()->Title(), "Chorales");
    ASSERT_EQ(Pane()->Frequencies().size(), kFrequencies.size());
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit2").IsShown());
}

TEST_F(ChartPaneTest, DrawsEachBarAtItsLengthAsLargeAsThePaneAllows) {
    frame->ShowSetClassChart(kFrequencies, "Chorales");
    const wxSize size = Pane()->GetClientSize();
    ASSERT_GT(size.x, 150);
    ASSERT_GT(size.y, 150);
    const wxImage picture = Pane()->Picture();
    ASSERT_EQ(picture.GetSize(), size);
    const ChartLayout layout = chartLayout(chartBars(kFrequencies), "Chorales", size.x, size.y);
    ASSERT_EQ(layout.bars.size(), 4u);
    for (const ChartBox& box : layout.bars) {
        // Along the bar's top edge, above its count: dark to its end, white after it.
        const double y = box.y + 2;
        double x = std::ceil(box.x) + 0.5;
        while (x < size.x && Lightness(picture, x, y) < 128)
            ++x;
        EXPECT_NEAR(x - box.x, box.width, 1.5);
        EXPECT_EQ(Lightness(picture, box.x + box.width + 2 * layout.fontSize, y), 255);
    }

    // New frequencies replace the old ones.
    frame->ShowSetClassChart({{"3-11", 1}}, "One chord");
    EXPECT_EQ(Pane()->Frequencies().size(), 1u);
    EXPECT_EQ(Pane()->Title(), "One chord");
}

TEST_F(ChartPaneTest, IsKeptWithTheStoredLayoutAndResetLayoutHidesIt) {
    frame->ShowSetClassChart(kFrequencies, "Chorales");
    frame->Close();
    ASSERT_TRUE(g_CommonPrefs.currentLayout.Contains("name=chart;"));
    edit = nullptr;
    guitest::DestroyFrame(frame);

    frame = guitest::NewFrame();
    edit = frame->GetEdit();
    EXPECT_TRUE(Info().IsShown());
    // Nothing analysed in this run: the pane says how to fill it.
    EXPECT_TRUE(Pane()->Frequencies().empty());

    Command(myID_RESET_LAYOUT);
    EXPECT_FALSE(Info().IsShown());
}

TEST_F(ChartPaneTest, ALayoutStoredBeforeThePaneStillLoads) {
    frame->GetLayoutManager().GetPane("edit1").Float();
    frame->GetLayoutManager().Update();
    const wxString older = WithoutChartPane(frame->GetLayoutManager().SavePerspective());
    ASSERT_FALSE(older.Contains("chart"));
    g_CommonPrefs.currentLayout = older;
    guitest::DestroyFrame(frame);

    frame = guitest::NewFrame();
    edit = frame->GetEdit();
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("edit1").IsFloating());
    EXPECT_FALSE(Info().IsShown());
    frame->ShowSetClassChart(kFrequencies, "Chorales");
    EXPECT_TRUE(Info().IsShown());
}

}  // namespace
