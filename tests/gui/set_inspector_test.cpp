// SPDX-License-Identifier: GPL-3.0-or-later
// The set inspector pane: shown from the Tools menu and kept with the layout, reading what is
// typed, toggling what is clicked on its clock with real pointer events, following the
// Workspace caret together with the clock pane, and appending the profile report.
#include <wx/aui/aui.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "editor/edit.h"

#include <cstdlib>
#include <string>

#include "app/clock_pane.h"
#include "app/command_runner.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "app/set_inspector.h"
#include "dispatch/run_command.h"
#include "model/pitch_set.h"
#include "tests/gui/report_frame_fixture.h"
#include "tests/support/data_paths.h"
#include "tests/support/temp_folder.h"

namespace {

class SetInspectorTest : public ReportFrameTest {
protected:
    SetInspector* Inspector() { return frame->GetSetInspector(); }
    wxAuiPaneInfo& Info() { return frame->GetLayoutManager().GetPane("inspector"); }

    std::string SetText() {
        std::string text;
        Inspector()->Set().appendTo(text);
        return text;
    }
    std::string Facts() { return Inspector()->Facts()->GetValue().utf8_string(); }
    std::string Message() { return Inspector()->Message()->GetLabel().utf8_string(); }

    template <typename Done>
    bool Until(Done done, int milliseconds = 3000) {
        const wxMilliClock_t end = wxGetLocalTimeMillis() + milliseconds;
        while (!done() && wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(5);
        }
        return done();
    }

    void ShowInspector() {
        Command(myID_SET_INSPECTOR);
        ASSERT_TRUE(Info().IsShown());
        frame->Raise();
        Until([&] { return Inspector()->Clock()->GetClientSize().y >= 200; });
        // Without a window manager the window settles where it was moved to a little later.
        Until([] { return false; }, 500);
    }

    wxButton* Button(const wxString& label) {
        for (wxWindow* child : Inspector()->GetChildren()) {
            auto* button = wxDynamicCast(child, wxButton);
            if (button && button->GetLabel() == label)
                return button;
        }
        ADD_FAILURE() << "no button " << label;
        return nullptr;
    }

    void Press(const wxString& label) {
        wxButton* button = Button(label);
        ASSERT_NE(button, nullptr);
        wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
        ev.SetEventObject(button);
        button->ProcessWindowEvent(ev);
    }

    void Type(const char* entry) { Inspector()->Entry()->SetValue(wxString::FromUTF8(entry)); }
};

// The value of the facts' line that starts with `label`.
std::string FactOf(const std::string& facts, const std::string& label) {
    const std::size_t at = facts.find(label);
    if (at == std::string::npos)
        return "<absent>";
    const std::size_t colon = facts.find(": ", at);
    return facts.substr(colon + 2, facts.find('\n', colon) - colon - 2);
}

TEST_F(SetInspectorTest, IsAToolsCheckItemAfterTheAppendedItemsAndHiddenAtStart) {
    wxMenu* tools = frame->GetMenuBar()->GetMenu(frame->GetMenuBar()->FindMenu("Tools"));
    ASSERT_NE(tools, nullptr);
    // After the appended commands, before the separator of Play and Stop.
    wxMenuItem* last = tools->FindItemByPosition(tools->GetMenuItemCount() - 4);
    EXPECT_EQ(last->GetId(), myID_SET_INSPECTOR);
    EXPECT_TRUE(last->IsCheckable());
    EXPECT_FALSE(Info().IsShown());
    EXPECT_EQ(Info().caption, "Set inspector");

    ShowInspector();
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(myID_SET_INSPECTOR));
    // Large enough to read, even beside the Workspace.
    EXPECT_GE(Inspector()->Clock()->GetClientSize().x, 200);
    EXPECT_GE(Inspector()->Clock()->GetClientSize().y, 200);

    // Kept with the layout: shown again when the stored layout is loaded.
    const wxString layout = frame->GetLayoutManager().SavePerspective();
    Command(myID_SET_INSPECTOR);
    EXPECT_FALSE(Info().IsShown());
    frame->GetLayoutManager().LoadPerspective(layout, true);
    EXPECT_TRUE(Info().IsShown());
}

TEST_F(SetInspectorTest, ReadsNoteNamesAndSaysInlineWhatItCannotRead) {
    ShowInspector();
    Type("C E G");
    EXPECT_EQ(SetText(), "047");
    EXPECT_EQ(Message(), "");
    const std::string facts = Facts();
    EXPECT_EQ(FactOf(facts, "Tn-type"), "3-11B");
    EXPECT_EQ(FactOf(facts, "prime form (Forte)"), "037");
    EXPECT_EQ(FactOf(facts, "Forte name"), "3-11");
    EXPECT_EQ(FactOf(facts, "common name"), "Major Chord");
    EXPECT_EQ(FactOf(facts, "interval vector"), "001110");
    EXPECT_EQ(FactOf(facts, "what you typed"), "T7I of 037");

    Type("Db F Ab");
    EXPECT_EQ(SetText(), "158");
    Type("c# e# g# b");
    EXPECT_EQ(FactOf(Facts(), "Tn-type"), "4-27B");

    // Nothing is lost: the set read last stays, and no box or Messages line appears.
    Type("C E X");
    EXPECT_EQ(Message(),
              "\"X\" is not a note name: write a letter A to G with any sharps or flats, as in "
              "C# or Db");
    EXPECT_EQ(SetText(), "158b");
    EXPECT_EQ(frame->GetMessageBoard()->GetCount(), 0u);
    Type("047");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(SetText(), "047");
}

TEST_F(SetInspectorTest, ARealClickOnAClockPositionTogglesItsPitchClass) {
    ShowInspector();
    Type("C E G");
    wxWindow* clock = Inspector()->Clock();
    wxUIActionSimulator pointer;
    const auto click = [&](unsigned int pc) {
        pointer.MouseMove(clock->ClientToScreen(Inspector()->ClockPosition(pc)));
        Until([] { return false; }, 300);
        pointer.MouseClick();
    };
    click(10);
    EXPECT_TRUE(Until([&] { return SetText() == "047a"; })) << SetText();
    EXPECT_EQ(FactOf(Facts(), "Forte name"), "4-27");
    EXPECT_EQ(FactOf(Facts(), "common name"), "Dominant-seventh/German-sixth Chord");
    EXPECT_EQ(Inspector()->Entry()->GetValue(), "047a");

    // Again: out of the set.
    click(10);
    EXPECT_TRUE(Until([&] { return SetText() == "047"; })) << SetText();
    EXPECT_EQ(FactOf(Facts(), "Forte name"), "3-11");

    // The click gave the clock the keyboard: 0-9, a and b toggle too.
    ASSERT_EQ(wxWindow::FindFocus(), clock);
    pointer.Char('2');
    EXPECT_TRUE(Until([&] { return SetText() == "0472"; })) << SetText();
    pointer.Char('b');
    EXPECT_TRUE(Until([&] { return SetText() == "0472b"; })) << SetText();
    EXPECT_EQ(FactOf(Facts(), "Forte name"), "5-27");
}

TEST_F(SetInspectorTest, KeysAndButtonsChangeTheSet) {
    ShowInspector();
    Inspector()->TogglePitchClass(0);
    Inspector()->TogglePitchClass(4);
    Inspector()->TogglePitchClass(7);
    EXPECT_EQ(SetText(), "047");
    Press("&Up");
    EXPECT_EQ(SetText(), "158");
    Press("&Down");
    Press("&Down");
    EXPECT_EQ(SetText(), "b36");
    Press("&Invert");
    EXPECT_EQ(SetText(), "196");
    Press("&M5");
    EXPECT_EQ(SetText(), "596");
    Press("C&omplement");
    EXPECT_EQ(SetText(), "0123478ab");
    Press("C&lear");
    EXPECT_EQ(SetText(), "");
    EXPECT_EQ(Inspector()->Entry()->GetValue(), "");
}

TEST_F(SetInspectorTest, AppendGivesTheProfileReport) {
    ShowInspector();
    Type("G E C");
    Press("&Append to Workspace");
    EXPECT_EQ(edit->GetText().utf8_string(), runCommand(CommandId::SetClassProfile, "740").text);
}

TEST_F(SetInspectorTest, TheInspectorAndTheClockPaneFollowTheCaretOntoAScoreLine) {
    ShowInspector();
    Command(myID_CLOCK_FACE);
    RunCommandOnEntry(*frame, CommandId::ScoreByOnsets, scoreDataFile("bwv66.6.mxl"));
    const wxString text = edit->GetText();
    const int line = text.Left(text.Find("1        1     169")).Freq('\n');
    ASSERT_TRUE(edit->GetLineText(line).StartsWith("1        1     169"));

    edit->GotoPos(edit->PositionFromLine(line));
    EXPECT_TRUE(Until([&] { return SetText() == "169"; })) << SetText();
    EXPECT_EQ(frame->GetClockPane()->ShownSet(), PitchMask::fromSet(PitchSet("169")));
    EXPECT_EQ(FactOf(Facts(), "Tn-type"), "3-11A");
    EXPECT_TRUE(Until(
        [&] { return frame->GetLayoutManager().GetPane("clock").caption == "Clock face: 169"; }));

    // The normal order column, in its own order.
    edit->GotoPos(edit->PositionFromLine(line) + edit->GetLineText(line).Find("691"));
    EXPECT_TRUE(Until([&] { return SetText() == "691"; })) << SetText();
}

}  // namespace

// Not a check: with TONFELD_SCREENSHOT naming a PNG file, the picture of the README, the window
// with the inspector and the clock pane on a score's segment, as the X server shows it.
TEST(SetInspectorPicture, TakenOnRequest) {
    const char* path = std::getenv("TONFELD_SCREENSHOT");
    if (!path)
        GTEST_SKIP() << "set TONFELD_SCREENSHOT to a PNG file to take the README's picture";
    guitest::ResetSettings();
    AppFrame* frame = guitest::NewFrame();
    frame->SetSize(0, 0, 1180, 760);
    frame->Layout();
    for (int id : {myID_SET_INSPECTOR, myID_CLOCK_FACE}) {
        wxCommandEvent ev(wxEVT_MENU, id);
        frame->ProcessWindowEvent(ev);
    }
    {
        // The report names the file as given: without the folders of this machine.
        const CurrentFolder data(scoreDataFile(""));
        RunCommandOnEntry(*frame, CommandId::ScoreByOnsets, "bwv66.6.mxl");
    }
    Edit* edit = frame->GetEdit();
    const wxString text = edit->GetText();
    const int line = text.Left(text.Find("1        1     169")).Freq('\n');
    edit->GotoPos(edit->PositionFromLine(line));
    edit->SetFocus();
    const wxMilliClock_t end = wxGetLocalTimeMillis() + 1500;
    while (wxGetLocalTimeMillis() < end) {
        wxYield();
        wxMilliSleep(10);
    }
    const wxRect r = frame->GetScreenRect();
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s",
                                              r.width, r.height, r.x, r.y, path);
    EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command;
    edit->SetSavePoint();
    guitest::DestroyFrame(frame);
}
