// SPDX-License-Identifier: GPL-3.0-or-later
// The score analysis from the Tools menu of the real main window: where its item sits, its file
// dialog and choice of segmentation, and the reports and Messages lines it leaves.
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/message_board.h"
#include "dispatch/run_command.h"
#include "tests/gui/expect_file_dialog.h"
#include "tests/gui/report_frame_fixture.h"
#include "tests/support/data_paths.h"

namespace {

// The file dialog, checked against the command table, answered with a score's path.
class ExpectScoreFile : public ExpectFileDialog {
public:
    using ExpectFileDialog::ExpectFileDialog;

protected:
    // Checks the file dialog against the ScoreByOnsets row of the command table, the row the
    // single Tools item opens for both segmentations, then leaves the path and the button to the
    // base class.
    int OnInvoked(wxFileDialog* dlg) const override {
        const CommandInfo& info = commandInfo(CommandId::ScoreByOnsets);
        EXPECT_EQ(dlg->GetMessage(), info.prompt.message);
        EXPECT_EQ(dlg->GetWildcard(), info.prompt.wildcard);
        // Masking with the two flags ignores any other style bits; both must be set, so the dialog
        // opens a file and accepts only one that exists.
        EXPECT_EQ(dlg->GetWindowStyle() & (wxFD_OPEN | wxFD_FILE_MUST_EXIST),
                  wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return ExpectFileDialog::OnInvoked(dlg);
    }
};

// The choice of segmentation: its texts and its two choices, onsets first and chosen; picks
// `choice` and answers.
class ExpectSegmentation : public wxExpectModalBase<wxSingleChoiceDialog> {
public:
    explicit ExpectSegmentation(CommandId choice, int answer = wxID_OK)
        : m_choice(choice), m_answer(answer) {}

protected:
    // The texts are gathered from the dialog's children: every static text is concatenated in
    // child order into the message, and every list box contributes its rows as the choices.
    int OnInvoked(wxSingleChoiceDialog* dlg) const override {
        EXPECT_EQ(dlg->GetTitle(), kSegmentationCaption);
        wxString message;
        std::vector<wxString> choices;
        for (wxWindow* child : dlg->GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                message += label->GetLabel();
            } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
                for (unsigned i = 0; i < list->GetCount(); ++i) {
                    choices.push_back(list->GetString(i));
                }
            }
        }
        EXPECT_EQ(message, kSegmentationMessage);
        // The two rows must be the prompt captions of the onsets and measures rows of the command
        // table, in that order.
        EXPECT_EQ(choices,
                  (std::vector<wxString>{commandInfo(CommandId::ScoreByOnsets).prompt.caption,
                                         commandInfo(CommandId::ScoreByMeasures).prompt.caption}));
        // The dialog must open on row 0, onsets; then the selection moves to row 1 for any choice
        // other than ScoreByOnsets.
        EXPECT_EQ(dlg->GetSelection(), 0);
        dlg->SetSelection(m_choice == CommandId::ScoreByOnsets ? 0 : 1);
        // The answer is returned as given, so wxID_CANCEL closes the choice as a cancel even after
        // a row was picked.
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "choice of segmentation"; }

private:
    CommandId m_choice;
    int m_answer;
};

using ScoreCommandTest = ReportFrameTest;

// Appended after the clock face, then the corpus analysis, the set inspector, a separator,
// Play and Stop.
TEST_F(ScoreCommandTest, ItemFollowsTheClockFaceInTheToolsMenuAfterASeparator) {
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* tools = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Tools")));
    ASSERT_NE(tools, nullptr);
    const wxMenuItemList& items = tools->GetMenuItems();
    ASSERT_GE(items.size(), 8u);
    // Reads back from the end of the list: the last eight items must be Stop, Play, a separator,
    // the set inspector, the corpus analysis, the score analysis, a separator and the clock face;
    // the size check keeps the eight decrements inside the list.
    auto item = items.end();
    EXPECT_EQ((*--item)->GetId(), myID_STOP);
    EXPECT_EQ((*--item)->GetId(), myID_PLAY);
    EXPECT_TRUE((*--item)->IsSeparator());
    EXPECT_EQ((*--item)->GetId(), myID_SET_INSPECTOR);
    EXPECT_EQ((*--item)->GetId(), CommandMenuId(CommandId::CorpusByOnsets));
    EXPECT_EQ((*--item)->GetId(), CommandMenuId(CommandId::ScoreByOnsets));
    EXPECT_TRUE((*--item)->IsSeparator());
    EXPECT_EQ((*--item)->GetId(), myID_CLOCK_FACE);
    EXPECT_TRUE(bar->IsEnabled(CommandMenuId(CommandId::ScoreByOnsets)));
}

// A user opens each score of the tests, by onsets and by measures in turn.
TEST_F(ScoreCommandTest, EachDataFileAppendsTheLibrarysReport) {
    const char* const files[] = {"bwv66.6.mxl", "bwv66.6.mid", "bwv4.8.musicxml",
                                 "schoenberg-op19-2.mxl"};
    std::string want;
    // Alternates from one file to the next, so the four files run by onsets, measures, onsets,
    // measures.
    CommandId choice = CommandId::ScoreByOnsets;
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const std::string path = scoreDataFile(name);
        wxTEST_DIALOG(Command(CommandMenuId(CommandId::ScoreByOnsets)), ExpectScoreFile(path),
                      ExpectSegmentation(choice));
        // The expected report comes from running the same command directly on the same path;
        // reports are appended, so `want` accumulates and the whole Workspace is compared after
        // each file.
        const Outcome outcome = runCommand(choice, path);
        ASSERT_TRUE(outcome.isReport());
        want += outcome.text;
        EXPECT_EQ(Workspace(), want);
        EXPECT_TRUE(edit->GetReadOnly());
        choice = choice == CommandId::ScoreByOnsets ? CommandId::ScoreByMeasures
                                                    : CommandId::ScoreByOnsets;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ScoreCommandTest, AFileThatIsNoScoreGivesOneMessagesLine) {
    // CreateTempFileName creates a file to reserve a unique name; removing it lets that name
    // become a folder.
    wxString folder = wxFileName::CreateTempFileName("tonfeld-score");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString broken = folder + "/broken.mxl";
    std::ofstream(broken.fn_str()) << "PK not really a zip archive";
    AppendReport("earlier report\n");

    wxTEST_DIALOG(Command(CommandMenuId(CommandId::ScoreByOnsets)), ExpectScoreFile(broken),
                  ExpectSegmentation(CommandId::ScoreByMeasures));
    // The direct run must fail too, and its error text must be the one line the window added to
    // Messages.
    const Outcome want = runCommand(CommandId::ScoreByMeasures, broken.utf8_string());
    ASSERT_TRUE(want.isError());
    EXPECT_EQ(Messages(), std::vector<std::string>{want.text});
    // rfind from position 0 only finds a match at the start, so this checks the error begins with
    // the file's path followed by ": ".
    EXPECT_EQ(want.text.rfind(broken.utf8_string() + ": ", 0), 0u) << want.text;
    // The earlier report stays unchanged and the pane stays read-only after the failure.
    EXPECT_EQ(Workspace(), "earlier report\n");
    EXPECT_TRUE(edit->GetReadOnly());
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(ScoreCommandTest, CancelInEitherDialogLeavesBothPanes) {
    // The first run cancels the file dialog, so no segmentation choice is expected; the second
    // gives a file and cancels at the choice. Neither may append a report or add a Messages line.
    wxTEST_DIALOG(Command(CommandMenuId(CommandId::ScoreByOnsets)),
                  ExpectScoreFile(scoreDataFile("bwv66.6.mxl"), wxID_CANCEL));
    wxTEST_DIALOG(Command(CommandMenuId(CommandId::ScoreByOnsets)),
                  ExpectScoreFile(scoreDataFile("bwv66.6.mxl")),
                  ExpectSegmentation(CommandId::ScoreByMeasures, wxID_CANCEL));
    EXPECT_EQ(Workspace(), "");
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
