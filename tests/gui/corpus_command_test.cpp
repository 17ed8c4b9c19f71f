// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus analysis from the Tools menu of the real main window: its folder dialog, the choice
// of segmentation, the progress dialog it runs under, and the report it leaves. (Cancel in the
// progress dialog stops the library's run: commands_test's CorpusCommand checks the run.)
#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/chart_pane.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "dispatch/run_command.h"
#include "tests/gui/modal_run.h"
#include "tests/gui/report_frame_fixture.h"
#include "tests/support/data_paths.h"
#include "tests/support/temp_folder.h"

namespace {

// The folder dialog, checked against the command table, answered with a folder. The GTK folder
// chooser takes a path in only once the event loop has run, and hands the chosen folder over
// only when accepted: the dialog's own accept handler does that, as a click on its button would.
class ExpectFolder : public wxExpectModalBase<wxDirDialog> {
public:
    explicit ExpectFolder(const wxString& path, int answer = wxID_OK)
        : m_path(path), m_answer(answer) {}

protected:
    int OnInvoked(wxDirDialog* dlg) const override {
        EXPECT_EQ(dlg->GetMessage(), commandInfo(CommandId::CorpusByOnsets).prompt.message);
        if (m_answer != wxID_OK) {
            return m_answer;
        }
        dlg->SetPath(m_path);
        const wxStopWatch clock;
        while (dlg->GetPath() != m_path && clock.Time() < 2000) {
            wxYield();
            wxMilliSleep(1);
            dlg->GTKOnAccept();
        }
        EXPECT_EQ(dlg->GetPath(), m_path) << "the folder chooser did not take the path in";
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "folder dialog for " + m_path; }

private:
    wxString m_path;
    int m_answer;
};

// The choice of segmentation, answered with the second choice (measures) or the first.
class ExpectChoice : public wxExpectModalBase<wxSingleChoiceDialog> {
public:
    explicit ExpectChoice(bool measures) : m_measures(measures) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dlg) const override {
        EXPECT_EQ(dlg->GetTitle(), kSegmentationCaption);
        dlg->SetSelection(m_measures ? 1 : 0);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "choice of segmentation"; }

private:
    bool m_measures;
};

class CorpusCommandTest : public ReportFrameTest {
protected:
    void Run(const std::string& folder, bool measures) {
        wxTEST_DIALOG(Command(CommandMenuId(CommandId::CorpusByOnsets)), ExpectFolder(folder),
                      ExpectChoice(measures));
    }
};

// Two scores and a damaged one: the report names them all and goes to the Workspace whole.
TEST_F(CorpusCommandTest, AFolderAppendsTheLibrarysReport) {
    const TempFolder folder;
    ::mkdir(folder.file("midi").c_str(), 0755);
    writeFile(folder.file("bwv4.8.musicxml"), readFile(scoreDataFile("bwv4.8.musicxml")));
    writeFile(folder.file("midi/bwv66.6.mid"), readFile(scoreDataFile("bwv66.6.mid")));
    writeFile(folder.file("damaged.mxl"), "PK");
    AppendReport("earlier report\n");
    for (bool measures : {false, true}) {
        Run(folder.path(), measures);
    }
    const std::string want = "earlier report\n" +
                             runCommand(CommandId::CorpusByOnsets, folder.path()).text +
                             runCommand(CommandId::CorpusByMeasures, folder.path()).text;
    EXPECT_EQ(Workspace(), want);
    EXPECT_NE(want.find(folder.file("damaged.mxl") + ": "), std::string::npos);
    EXPECT_TRUE(edit->GetReadOnly());
    EXPECT_TRUE(Messages().empty());
    // The set-class chart shows the last run's totals.
    EXPECT_TRUE(frame->GetLayoutManager().GetPane("chart").IsShown());
    EXPECT_EQ(frame->GetChartPane()->Title(), "2 scores, by measures");
    const nlohmann::json totals = nlohmann::json::parse(
        runCommandAsJson(CommandId::CorpusByMeasures, folder.path()).text)["summary"];
    const std::vector<ChartBar>& bars = frame->GetChartPane()->Frequencies();
    ASSERT_EQ(bars.size(), totals.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].name, totals[i]["forte_name"].get<std::string>());
        EXPECT_EQ(bars[i].count, totals[i]["count"].get<std::size_t>());
    }
    // The progress dialog is gone with the run.
    for (wxWindow* window : wxTopLevelWindows) {
        EXPECT_EQ(dynamic_cast<wxProgressDialog*>(window), nullptr);
    }
}

TEST_F(CorpusCommandTest, AFolderWithoutScoresGivesOneMessagesLine) {
    const TempFolder folder;
    writeFile(folder.file("notes.txt"), "not a score");
    wxTEST_DIALOG(Command(CommandMenuId(CommandId::CorpusByOnsets)), ExpectFolder(folder.path()),
                  ExpectChoice(false));
    EXPECT_EQ(Workspace(), "");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{folder.path() + ": no MusicXML or MIDI file found"});
    EXPECT_FALSE(frame->GetLayoutManager().GetPane("chart").IsShown());
}

TEST_F(CorpusCommandTest, CancelInTheFolderDialogLeavesBothPanes) {
    wxTEST_DIALOG(Command(CommandMenuId(CommandId::CorpusByOnsets)),
                  ExpectFolder(scoreDataFile(""), wxID_CANCEL));
    EXPECT_EQ(Workspace(), "");
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
