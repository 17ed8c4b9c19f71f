// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbars, panes, status bar, title, layout reset, the message board
// and the close sequence.
#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/app_frame.h"
#include "app/command_runner.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "editor/edit.h"
#include "settings/common_prefs.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

// The identifiers of the toolkit's own commands by name; the program's own identifiers keep
// fixed values and are shown as numbers.
const std::map<int, const char*> kStockIds = {
    {wxID_SAVE, "wxID_SAVE"},
    {wxID_SAVEAS, "wxID_SAVEAS"},
    {wxID_CLOSE, "wxID_CLOSE"},
    {wxID_PRINT_SETUP, "wxID_PRINT_SETUP"},
    {wxID_PREVIEW, "wxID_PREVIEW"},
    {wxID_PRINT, "wxID_PRINT"},
    {wxID_EXIT, "wxID_EXIT"},
    {wxID_COPY, "wxID_COPY"},
    {wxID_FIND, "wxID_FIND"},
    {wxID_SELECTALL, "wxID_SELECTALL"},
    {wxID_PREFERENCES, "wxID_PREFERENCES"},
    {wxID_ABOUT, "wxID_ABOUT"},
};

// Gives the stock name for the toolkit identifiers listed in kStockIds and "id N" for any other,
// so the expected text pins the program's own numbers.
std::string IdText(int id) {
    const auto stock = kStockIds.find(id);
    return stock != kStockIds.end() ? stock->second : "id " + std::to_string(id);
}

// Gives an empty string for a missing or invalid bitmap, so an item without a picture adds nothing
// to its line; otherwise two leading spaces and the size.
std::string PictureText(const wxBitmap& picture) {
    if (!picture.IsOk())
        return "";
    return "  picture " + std::to_string(picture.GetWidth()) + "x" +
           std::to_string(picture.GetHeight());
}

// The menu bar as a person reads it, one line an item: the label, the accelerator in brackets,
// the identifier, how the item starts (check item, disabled) and its picture; the help text the
// status bar shows on the line below, when there is one.
std::string MenuBarText(wxMenuBar* bar) {
    std::string text;
    // Each menu's title starts its block unindented; its items follow, indented four spaces, with
    // separators as a line of dashes.
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        text += bar->GetMenuLabel(m).utf8_string() + "\n";
        for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            if (item->IsSeparator()) {
                text += "    ----\n";
                continue;
            }
            // A label keeps its accelerator after a tab. Splitting there puts the label with its
            // mnemonic first and the accelerator in brackets; a label without a tab is written
            // whole.
            const std::string label = item->GetItemLabel().utf8_string();
            const std::string::size_type tab = label.find('\t');
            text += "    " + label.substr(0, tab);
            if (tab != std::string::npos)
                text += "  [" + label.substr(tab + 1) + "]";
            text += "  " + IdText(item->GetId());
            // Check items show whether they start checked, so a change in their initial state
            // breaks the comparison.
            if (item->IsCheckable())
                text += item->IsChecked() ? "  check, checked" : "  check";
            if (!item->IsEnabled())
                text += "  disabled";
            text += PictureText(item->GetBitmap()) + "\n";
            // Help is printed only when set, on a line of its own indented eight spaces.
            if (!item->GetHelp().empty())
                text += "        " + item->GetHelp().utf8_string() + "\n";
        }
    }
    return text;
}

// Items with no help of their own that are the toolkit's commands show the toolkit's help.
const char kMenus[] = R"(&File
    &Save...  [Ctrl-S]  wxID_SAVE  picture 16x15
        Save current data
    Save &as ..  [Ctrl+Shift+S]  wxID_SAVEAS
        Save current document with a different filename
    &Close  [Ctrl+W]  wxID_CLOSE
        Close current document
    ----
    Print Set&up ..  wxID_PRINT_SETUP
    Print Pre&view  [Ctrl+Shift+P]  wxID_PREVIEW  picture 16x15
        Preview current document
    &Print ..  [Ctrl+P]  wxID_PRINT  picture 16x15
        Print current document
    ----
    &Quit  [Ctrl+Q]  wxID_EXIT
        Quit this program
&Edit
    &Copy  [Ctrl+C]  wxID_COPY  picture 16x15
        Copy selected text
    ----
    &Find  [Ctrl+F]  wxID_FIND  disabled
        Find in document
    Find &next  [F3]  id 6002  disabled
    ----
    &Select all  [Ctrl+A]  wxID_SELECTALL
    Select &line  [Ctrl+L]  id 6132
    ----
    &Clear messages  [Ctrl+E]  id 6160
    ----
    &Preferences ..  wxID_PREFERENCES
&Analyse
    &Pitch class set...  [Ctrl-J]  id 6148  picture 16x16
        Ask user for a set of pitch classes
    ----
    Common to&nes...  [Ctrl-K]  id 6154
        Ask user for 2 groups of notes and search for common tones on transpositions
    ----
    Z-related &trichords...  [F3]  id 6144
        Search trichords for the same interval vector
    Z-related t&etrachords...  [F4]  id 6145
        Search tetrachords for the same interval vector
    Z-related &hexachords...  [F6]  id 6146
        Search hexachords for the same interval vector
    ----
    Triangular &relationship...  [Ctrl-R]  id 6147
        Search an aggregates for hexachords
    ----
    &Generated hexachords...  [Ctrl-G]  id 6152
        Ask user for 2 trichords to generate hexachords
    &Trichordal generators..  [Ctrl-T]  id 6153
        Ask user for 1 hexachord to slice in trichords
    ----
    Set class &profile...  id 6216
        Ask user for a set and report every fact of its set class
    Compare two sets...  id 6217
        Ask user for 2 groups of notes and report how their set classes relate
    List of set &classes...  id 6218
        Ask user for a number of pitch classes and list their set classes
    Complement...  id 6229
        Ask user for a set and report its complement, with its normal order and class
&Generate
    Trichordal &mosaic...  [Ctrl-3]  id 6149  picture 16x16
        Ask user for 4 trichords to create a mosaic
    Tetrachordal m&osaic...  [Ctrl-4]  id 6150  picture 16x16
        Ask user for 3 tetrachords to create a mosaic
    &Hexachordal mosaic...  [Ctrl-6]  id 6151
        Ask user for 2 hexachords to create a mosaic
    ----
    Twelve-tone &matrix...  id 6219
        Ask user for a row and write its matrix and its 48 forms
    Row &forms...  id 6220
        Ask user for 2 rows and name the second as a form of the first
    Row &combinatoriality...  id 6221
        Ask user for a row and search its combinatorial forms
    Row &segments...  id 6222
        Ask user for a row and name the set classes of its segments
&Tools
    &Pitch class spell...  id 6156
        Spell sets of pitch classes
    ----
    &Group permutations...  [Ctrl-P]  id 6155
        Ask user for an aggregate to calculate group permutations
    ----
    &Trichords list...  id 6157
        List all trichords
    T&etrachords list...  id 6158
        List all tetrachords
    &Hexachords list...  id 6159
        List all hexachords
    ----
    &Reset layout   id 6015
        Reload default layout
    ----
    Clock &face  id 6164  check
        Show or hide the pitch-class clock of the current set
    ----
    Analyse &score...  id 6223
        Ask user for a MusicXML or MIDI file and name the set classes of its sonorities
    Analyse &folder of scores...  id 6225
        Ask user for a folder and name the set classes of every score in it
    Set &inspector  id 6170  check
        Show or hide the set inspector: type or click a set, see every fact
    ----
    &Play  [F5]  id 6165
        Play the set or row of the Workspace line under the caret
    St&op  [Shift+F5]  id 6166  disabled
        Stop playing
&Help
    &About ..  [Shift+F1]  wxID_ABOUT  picture 16x15
        Show program info
)";

// The toolbars, one line a tool: identifier, tooltip and picture.
std::string ToolbarText(const wxToolBar* bar) {
    // Walks the tools by position, so their order, separators included, is part of the comparison.
    std::string text;
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        if (tool->IsSeparator()) {
            text += "----\n";
            continue;
        }
        text += IdText(tool->GetId()) + "  \"" + tool->GetShortHelp().utf8_string() + "\"" +
                PictureText(tool->GetNormalBitmap()) + "\n";
    }
    return text;
}

// Extends ReportFrameTest, whose frame and edit the tests use, with a toolbar lookup and a way to
// trigger the frame's update timer at once.
class AppFrameTest : public ReportFrameTest {
protected:
    // Looks the pane up by name in the frame's layout manager. wxDynamicCast gives null when the
    // pane's window is missing or is not a toolbar, which the callers assert against.
    wxToolBar* Toolbar(const char* pane) {
        return wxDynamicCast(frame->GetLayoutManager().GetPane(pane).window, wxToolBar);
    }

    // Hands the frame a timer event from a local timer, so the frame does its timed update now
    // rather than when its own timer fires.
    void ExpireUpdateTimer() {
        wxTimer timer;
        wxTimerEvent expired(timer);
        frame->OnTimerEvent(expired);
    }
};

// One string comparison covers every label, accelerator, identifier, initial state, picture and
// help line; any change to the menus must be made in kMenus as well.
TEST_F(AppFrameTest, MenusHoldEveryItemWithItsLabelHelpIdentifierAndPicture) {
    EXPECT_EQ(MenuBarText(frame->GetMenuBar()), kMenus);
}

TEST_F(AppFrameTest, FindItemsStartDisabledAndTheEditorEnablesThem) {
    wxMenuBar* bar = frame->GetMenuBar();
    // The menu bar's own state at construction, before any update-UI pass.
    EXPECT_FALSE(bar->IsEnabled(wxID_FIND));
    EXPECT_FALSE(bar->IsEnabled(myID_FIND_NEXT));
    EXPECT_TRUE(bar->IsEnabled(wxID_SELECTALL));

    // The editor answers the update-UI requests the frame forwards.
    const auto enabled = [&](int id) {
        // Sends the request as the frame would. Requiring GetSetEnabled means a request no handler
        // answered counts as disabled, rather than reading the event's default.
        wxUpdateUIEvent ev(id);
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
        return ev.GetSetEnabled() && ev.GetEnabled();
    };
    EXPECT_TRUE(enabled(wxID_FIND));
    EXPECT_TRUE(enabled(myID_FIND_NEXT));
    // With an empty Workspace, copy, select all and select line have nothing to act on.
    EXPECT_FALSE(enabled(wxID_COPY));
    EXPECT_FALSE(enabled(wxID_SELECTALL));
    EXPECT_FALSE(enabled(myID_SELECT_LINE));
    AppendReport("047\n");
    // A three-character selection gives copy something to act on, and select all and select line
    // now have text.
    edit->SetSelection(0, 3);
    EXPECT_TRUE(enabled(wxID_COPY));
    EXPECT_TRUE(enabled(wxID_SELECTALL));
    EXPECT_TRUE(enabled(myID_SELECT_LINE));
}

TEST_F(AppFrameTest, ToolbarsHoldTheirToolsInOrder) {
    const struct {
        const char* pane;
        const char* tools;
    } bars[] = {
        {"tb1", R"(wxID_SAVE  "Save"  picture 16x15
wxID_PREVIEW  "Preview"  picture 16x15
wxID_PRINT  "Print"  picture 16x15
----
wxID_COPY  "Copy"  picture 16x15
----
wxID_ABOUT  "About..."  picture 16x15
)"},
        {"tb2", R"(id 6148  "Analyse"  picture 16x16
----
id 6149  "Trichordal"  picture 16x16
id 6150  "Tetrachordal"  picture 16x16
)"},
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.pane);
        wxToolBar* tb = Toolbar(bar.pane);
        ASSERT_NE(tb, nullptr);
        EXPECT_EQ(tb->GetName(), "toolbar");
        EXPECT_TRUE(tb->HasFlag(wxTB_FLAT));
        EXPECT_TRUE(tb->HasFlag(wxTB_NODIVIDER));
        // Compares the identifiers, tooltips and picture sizes in order, separators included.
        EXPECT_EQ(ToolbarText(tb), bar.tools);
        // No text beside the pictures and no long help: the tooltip is all a tool says.
        for (size_t i = 0; i < tb->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = tb->GetToolByPos(static_cast<int>(i));
            EXPECT_EQ(tool->GetLongHelp(), "") << i;
            EXPECT_EQ(tool->GetLabel(), "") << i;
        }
    }
}

// Checks the panes as the frame builds them, before any change to the layout.
TEST_F(AppFrameTest, PanesAreDockedAsBuilt) {
    wxAuiManager& mgr = frame->GetLayoutManager();
    // Messages, Workspace, the two toolbars, and the hidden clock face, set inspector and
    // set-class chart.
    EXPECT_EQ(mgr.GetAllPanes().size(), 7u);

    // The panes are found by name: "edit1" is the message board and "edit2" the Workspace editor.
    const wxAuiPaneInfo& messages = mgr.GetPane("edit1");
    EXPECT_EQ(messages.window, frame->GetMessageBoard());
    EXPECT_EQ(messages.caption, "Messages");
    EXPECT_EQ(messages.dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(messages.dock_layer, 0);
    EXPECT_EQ(messages.dock_row, 0);
    EXPECT_EQ(messages.dock_pos, 0);
    // The message pane has no close button, so it cannot be closed out of the layout, but it can
    // be maximised; the Workspace below is set up the same way.
    EXPECT_FALSE(messages.HasCloseButton());
    EXPECT_TRUE(messages.HasMaximizeButton());
    EXPECT_TRUE(messages.HasCaption());

    const wxAuiPaneInfo& workspace = mgr.GetPane("edit2");
    EXPECT_EQ(workspace.window, edit);
    EXPECT_EQ(workspace.caption, "Workspace");
    EXPECT_EQ(workspace.dock_direction, wxAUI_DOCK_CENTER);
    EXPECT_FALSE(workspace.HasCloseButton());
    EXPECT_TRUE(workspace.HasMaximizeButton());

    // Both toolbars share one docking setup: top edge only, layer 10, row 1, with a gripper and no
    // caption.
    for (const char* name : {"tb1", "tb2"}) {
        SCOPED_TRACE(name);
        const wxAuiPaneInfo& tb = mgr.GetPane(name);
        EXPECT_TRUE(tb.IsToolbar());
        EXPECT_TRUE(tb.HasGripper());
        EXPECT_FALSE(tb.HasCaption());
        EXPECT_FALSE(tb.IsResizable());
        EXPECT_EQ(tb.dock_direction, wxAUI_DOCK_TOP);
        EXPECT_EQ(tb.dock_layer, 10);
        EXPECT_EQ(tb.dock_row, 1);
        EXPECT_FALSE(tb.IsLeftDockable());
        EXPECT_FALSE(tb.IsRightDockable());
        EXPECT_TRUE(tb.IsTopDockable());
        EXPECT_FALSE(tb.HasCloseButton());
    }
    EXPECT_EQ(mgr.GetPane("tb1").caption, "Standard toolbar");
    EXPECT_EQ(mgr.GetPane("tb2").caption, "Audio toolbar");

    // The board's window name is "listBox" while its class is MessageBoard.
    EXPECT_EQ(frame->GetMessageBoard()->GetName(), "listBox");
    EXPECT_EQ(frame->GetMessageBoard()->GetClassInfo()->GetClassName(), wxString("MessageBoard"));
    EXPECT_TRUE(edit->GetReadOnly());
}

TEST_F(AppFrameTest, StatusBarHasTwoFieldsAndShowsTheCaretOneBased) {
    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 2);
    EXPECT_EQ(status->GetId(), myID_STATUSBAR);
    EXPECT_EQ(status->GetName(), "status_line");
    EXPECT_TRUE(status->HasFlag(wxSTB_SIZEGRIP));
    // A long menu help is shown as it is, not shortened with an ellipsis and a tip.
    EXPECT_FALSE(status->HasFlag(wxSTB_ELLIPSIZE_END));
    EXPECT_FALSE(status->HasFlag(wxSTB_SHOW_TIPS));

    guitest::ProcessIdle();
    EXPECT_EQ(status->GetStatusText(1), "Line: 1, Col: 1");

    AppendReport("0 4 7\nab\n");
    edit->GotoPos(edit->PositionFromLine(1) + 2);
    ExpireUpdateTimer();  // so that the next idle refreshes at once
    guitest::ProcessIdle();
    EXPECT_EQ(status->GetStatusText(1), "Line: 2, Col: 3");
}

TEST_F(AppFrameTest, TitleNamesTheVersionAndAnySavedDocument) {
    // Forces the refresh the update timer would trigger, then reads the title that the idle pass
    // set.
    const auto refreshedTitle = [&] {
        ExpireUpdateTimer();
        guitest::ProcessIdle();
        return frame->GetTitle();
    };
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0");

    AppendReport("report\n");  // modified, but no file name yet
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0");

    // Setting the name directly gives the document a file name. The report is still modified and
    // read-only, hence "*" and "<RO>".
    edit->m_fileName = "report.txt";
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0 - [report.txt *] <RO>");
    // A save point clears the modified mark; leaving read-only then drops "<RO>".
    edit->SetSavePoint();
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0 - [report.txt] <RO>");
    edit->SetReadOnly(false);
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0 - [report.txt]");

    // Closing the document empties it and drops the name from the title.
    Command(wxID_CLOSE);
    EXPECT_EQ(edit->GetTextLength(), 0);
    EXPECT_EQ(refreshedTitle(), "Tonfeld, ver. 1.0.0");
}

TEST_F(AppFrameTest, ResetLayoutRestoresThePanesAsBuilt) {
    wxAuiManager& mgr = frame->GetLayoutManager();
    // Floats the messages pane and moves the second toolbar to row 3, layer 2. Update applies the
    // changes, so the assertion sees a floating pane.
    mgr.GetPane("edit1").Float();
    mgr.GetPane("tb2").Row(3).Layer(2);
    mgr.Update();
    ASSERT_TRUE(mgr.GetPane("edit1").IsFloating());

    // Reset puts both panes back as the frame built them: messages docked at the bottom, tb2 on
    // row 1 of layer 10.
    Command(myID_RESET_LAYOUT);
    EXPECT_TRUE(mgr.GetPane("edit1").IsDocked());
    EXPECT_EQ(mgr.GetPane("edit1").dock_direction, wxAUI_DOCK_BOTTOM);
    EXPECT_EQ(mgr.GetPane("tb2").dock_row, 1);
    EXPECT_EQ(mgr.GetPane("tb2").dock_layer, 10);
}

TEST_F(AppFrameTest, ResetLayoutIgnoresTheLayoutLoadedAtStartUp) {
    wxAuiManager& mgr = frame->GetLayoutManager();
    mgr.GetPane("edit1").Float();
    mgr.Update();
    // Stores the floating layout as the one a new frame loads, and keeps the built-in layout to
    // compare with before the frame is destroyed.
    g_CommonPrefs.currentLayout = mgr.SavePerspective();
    const wxString builtIn = frame->GetDefaultLayout();
    guitest::DestroyFrame(frame);

    // The fixture's frame and editor pointers are fetched again from the new frame.
    frame = guitest::NewFrame();
    edit = frame->GetEdit();
    wxAuiManager& restarted = frame->GetLayoutManager();
    // The new frame starts from the stored layout, yet its default is still the built-in one, and
    // that default is what reset uses.
    EXPECT_TRUE(restarted.GetPane("edit1").IsFloating());
    EXPECT_EQ(frame->GetDefaultLayout(), builtIn);

    Command(myID_RESET_LAYOUT);
    EXPECT_TRUE(restarted.GetPane("edit1").IsDocked());
    // Only the next accepted close replaces the saved layout.
    EXPECT_NE(g_CommonPrefs.currentLayout, builtIn);
}

TEST_F(AppFrameTest, ClearMessagesEmptiesTheBoardOnly) {
    MessageBoard* board = frame->GetMessageBoard();
    // Two entries on the board, oldest first, and report text in the Workspace that clearing must
    // leave alone.
    board->Append("first failure");
    board->Append("second failure");
    ASSERT_EQ(board->GetCount(), 2u);
    EXPECT_EQ(board->GetString(0), "first failure");
    AppendReport("report stays\n");

    Command(myID_CLEAR_MESSAGES);
    EXPECT_EQ(board->GetCount(), 0u);
    EXPECT_EQ(edit->GetText(), "report stays\n");

    Command(myID_CLEAR_MESSAGES);  // on an empty board
    EXPECT_EQ(board->GetCount(), 0u);
    EXPECT_EQ(edit->GetText(), "report stays\n");
}

TEST_F(AppFrameTest, EditCommandsReachTheEditor) {
    AppendReport("012\n345\n");
    Command(wxID_SELECTALL);
    EXPECT_EQ(edit->GetSelectedText(), "012\n345\n");

    // With the caret inside the first line, select line takes the whole line, newline included.
    edit->GotoPos(1);
    Command(myID_SELECT_LINE);
    EXPECT_EQ(edit->GetSelectedText(), "012\n");
}

TEST_F(AppFrameTest, QuitAnsweredCancelKeepsTheProgramAndTheSettings) {
    // Unsaved text makes quitting ask whether to save, and answering Cancel must stop the quit.
    AppendReport("unsaved report\n");
    wxTEST_DIALOG(Command(wxID_EXIT),
                  wxExpectModal<wxMessageDialog>(wxCANCEL).Describe("the save question"));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(edit->GetText(), "unsaved report\n");
    EXPECT_TRUE(edit->Modified());
    // A cancelled quit stores neither the layout nor a [Location] section.
    EXPECT_TRUE(g_CommonPrefs.currentLayout.empty());
    EXPECT_EQ(guitest::SettingsText().find("[Location]"), std::string::npos);
}

TEST_F(AppFrameTest, CloseAnsweredNoEmptiesTheReportAndStoresLayoutAndGeometry) {
    // Unsaved text makes closing ask. The rectangle is read back from the frame, so the stored
    // size is compared with what the window actually has.
    AppendReport("unsaved report\n");
    frame->SetSize(wxRect(120, 90, 700, 500));
    const wxRect rect = frame->GetRect();

    // Answering No discards the report and lets the close go ahead, which stores the layout and a
    // [Location] section holding the frame's size.
    wxTEST_DIALOG(frame->Close(), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_EQ(edit->GetTextLength(), 0);
    EXPECT_EQ(g_CommonPrefs.currentLayout, frame->GetLayoutManager().SavePerspective());
    const std::string text = guitest::SettingsText();
    EXPECT_NE(text.find("[Location]"), std::string::npos) << text;
    EXPECT_NE(text.find("Width=" + std::to_string(rect.width)), std::string::npos) << text;
    EXPECT_NE(text.find("Height=" + std::to_string(rect.height)), std::string::npos) << text;
    // The frame is scheduled for destruction, so the fixture's editor pointer is cleared.
    edit = nullptr;
}

TEST_F(AppFrameTest, CloseOfAnUnmodifiedReportAsksNothing) {
    AppendReport("saved report\n");
    edit->SetSavePoint();
    // A save point and a file name make the document named and unmodified, so closing has nothing
    // to ask.
    edit->m_fileName = "/tmp/report.txt";
    Command(wxID_CLOSE);  // an unexpected dialog would fail the test
    // Closing returns the Workspace to its starting state: empty, unnamed, read-only and
    // unmodified.
    EXPECT_EQ(edit->GetTextLength(), 0);
    EXPECT_TRUE(edit->m_fileName.empty());
    EXPECT_TRUE(edit->GetReadOnly());
    EXPECT_FALSE(edit->Modified());
}

// Lets the toolkit take in what the X server has for it, for a while.
void Pump(int milliseconds) {
    // Loops for the given wall-clock time: yields pending events (only if not already yielding),
    // runs idle processing, then sleeps 10 ms so events from the X server have time to arrive.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        wxTheApp->Yield(true);
        guitest::ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ClipboardText() {
    // The placeholder stays when the clipboard cannot be opened or holds no text, so a failed read
    // never matches an expected text.
    std::string text = "<unreadable>";
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            text = data.GetText().utf8_string();
        }
        wxTheClipboard->Close();
    }
    return text;
}

void SetClipboardText(const wxString& text) {
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object; nothing is set when the clipboard
        // cannot be opened.
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

// Notes the caption of the prompt that opens, and cancels it; or types an entry and confirms.
class ExpectPrompt : public wxExpectModalBase<wxTextEntryDialog> {
public:
    // With a caption pointer, the prompt's title is noted and the prompt cancelled; with an entry,
    // the text is typed in and confirmed.
    explicit ExpectPrompt(wxString* caption) : m_caption(caption) {}
    explicit ExpectPrompt(const wxString& entry) : m_entry(entry) {}

protected:
    int OnInvoked(wxTextEntryDialog* dlg) const override {
        // m_caption chooses the mode: only the caption constructor sets it, and the other leaves
        // it null.
        if (m_caption) {
            *m_caption = dlg->GetTitle();
            return wxID_CANCEL;
        }
        dlg->SetValue(m_entry);
        return wxID_OK;
    }

private:
    wxString* m_caption = nullptr;
    wxString m_entry;
};

// Real key presses, sent through the X server into the focused Workspace.
class WorkspaceKeysTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        // Raises the frame and focuses the Workspace so that simulated keys reach it.
        frame->Raise();
        edit->SetFocus();
        // Without a window manager the keyboard follows the pointer.
        wxUIActionSimulator().MouseMove(edit->GetScreenRect().GetPosition() + wxPoint(40, 40));
        // Gives the X server time to deliver the focus change before any key is sent.
        Pump(200);
    }

    void Press(int key, int modifiers) {
        // Simulated keys go to whichever window has focus, so without focus on the Workspace the
        // expectations below would test nothing. The pump lets the key and its command take
        // effect.
        ASSERT_EQ(wxWindow::FindFocus(), edit) << "the Workspace lost the keyboard focus";
        wxUIActionSimulator().Char(key, modifiers);
        Pump(300);
    }
};

TEST_F(WorkspaceKeysTest, MenuShortcutsTheEditorGaveUpRunTheirMenuCommands) {
    AppendReport("first line\nsecond line\nthird line\n");
    // A known clipboard text shows whether Ctrl+C really copied.
    SetClipboardText("untouched");

    // Ctrl+A, Ctrl+C, Ctrl+L and Ctrl+T must reach select all, copy, select line and trichordal
    // generators. The last opens a prompt that ExpectPrompt cancels after noting its title.
    Press('a', wxMOD_CONTROL);
    EXPECT_EQ(edit->GetSelectedText().utf8_string(), edit->GetText().utf8_string());
    Press('c', wxMOD_CONTROL);
    EXPECT_EQ(ClipboardText(), "first line\nsecond line\nthird line\n");

    edit->GotoPos(edit->PositionFromLine(1) + 3);
    Press('l', wxMOD_CONTROL);
    EXPECT_EQ(edit->GetSelectedText().utf8_string(), "second line\n");

    wxString caption;
    wxTEST_DIALOG(Press('t', wxMOD_CONTROL), ExpectPrompt(&caption));
    EXPECT_EQ(caption.utf8_string(), "Trichordal generators");
}

TEST_F(WorkspaceKeysTest, EditingKeysTheEditorGaveUpChangeNothing) {
    AppendReport("first line\nsecond line\n");
    // Writable, as after the preferences dialog, and with an edit that Ctrl+Z could undo.
    edit->SetReadOnly(false);
    edit->InsertText(0, "!");
    SetClipboardText("pasted ");
    const std::string before = edit->GetText().utf8_string();
    // A five-character selection gives cut and paste something to act on.
    edit->SetSelection(1, 6);

    // Paste, undo, cut, Ctrl+D, Ctrl+U and Tab would each change the text if the editor handled
    // them; after every key the text must still equal its earlier state.
    for (const auto& key : {std::make_pair(int('v'), int(wxMOD_CONTROL)),
                            std::make_pair(int('z'), int(wxMOD_CONTROL)),
                            std::make_pair(int('x'), int(wxMOD_CONTROL)),
                            std::make_pair(int('d'), int(wxMOD_CONTROL)),
                            std::make_pair(int('u'), int(wxMOD_CONTROL)),
                            std::make_pair(int(WXK_TAB), int(wxMOD_NONE))}) {
        Press(key.first, key.second);
        EXPECT_EQ(edit->GetText().utf8_string(), before) << "key " << key.first;
    }
    // The clipboard still holds the text set above, so Ctrl+X cut nothing.
    EXPECT_EQ(ClipboardText(), "pasted ");
    EXPECT_EQ(wxWindow::FindFocus(), edit) << "Tab moved the keyboard focus";
}

// How many pixel rows of the board's client area show entry n.
int ShownHeight(MessageBoard* board, int n) {
    int shown = 0;
    // Probes each pixel row of the client area at x = 4. An entry wholly in view counts its full
    // height; one scrolled out of view counts 0.
    for (int y = 0; y < board->GetClientSize().y; ++y) {
        if (board->HitTest(wxPoint(4, y)) == n) {
            ++shown;
        }
    }
    return shown;
}

TEST_F(AppFrameTest, MessagesScrollToTheNewestEntry) {
    MessageBoard* board = frame->GetMessageBoard();
    int entryHeight = 0;
    for (int n = 0; n < 4; ++n) {
        // "0x" is not a valid set, so each run adds one error entry to the board.
        wxTEST_DIALOG(Command(myID_ENTER_SET), ExpectPrompt("0x"));
        Pump(100);
        ASSERT_EQ(board->GetCount(), unsigned(n + 1));
        if (n == 0) {
            // The first entry stands at the top, whole.
            entryHeight = ShownHeight(board, 0);
            ASSERT_GT(entryHeight, 0);
            // The board is shorter than two entries, so a new entry can be whole in view only if
            // the board scrolled to it.
            ASSERT_LT(board->GetClientSize().y, 2 * entryHeight) << "two entries would fit";
        }
        // Whole, give or take a pixel of the row's padding.
        EXPECT_GE(ShownHeight(board, n), entryHeight - 2) << "entry " << n << " is out of view";
    }
    // Oldest first, the texts unchanged.
    for (unsigned int n = 0; n < 4; ++n) {
        EXPECT_EQ(board->GetString(n), "invalid pitch specified\n\n");
    }
    Command(myID_CLEAR_MESSAGES);
    EXPECT_EQ(board->GetCount(), 0u);
}

}  // namespace

// Tools > Play on a machine without an audio device, as under Xvfb and in CI: F5 says so in
// Messages, with no box; Stop has nothing to stop.
TEST_F(WorkspaceKeysTest, PlayWithoutAnAudioDeviceSaysSoInMessages) {
    MessageBoard* board = frame->GetMessageBoard();
    // Writes a report for the set 047. The caret goes 17 characters into its "original set  : 047"
    // line, which puts it on the set's digits.
    RunCommandOnEntry(*frame, CommandId::EnterSet, "047");
    edit->GotoPos(edit->GetText().Find("original set  : 047") + 17);
    Press(WXK_F5, wxMOD_NONE);
    ASSERT_EQ(board->GetCount(), 1u);
    const std::string line = board->GetString(0).utf8_string();
    // On a machine with a working device the message differs, and the test is skipped rather than
    // failed.
    if (line.find("no audio device") == std::string::npos)
        GTEST_SKIP() << "this machine has an audio device: " << line;
    EXPECT_EQ(line,
              "Cannot play: no audio device to play on (tried PulseAudio and ALSA); tonfeld-cli "
              "play ENTRY --wav FILE writes the sound to a file");
    // Nothing started playing, so Stop stays disabled.
    EXPECT_FALSE(Enabled(myID_STOP));
    // Pressed again, the same line again: the failed device is tried anew.
    Press(WXK_F5, wxMOD_NONE);
    ASSERT_EQ(board->GetCount(), 2u);
    EXPECT_EQ(board->GetString(1).utf8_string(), line);
}

TEST_F(WorkspaceKeysTest, PlayOnALineThatNamesNoSetSaysSo) {
    MessageBoard* board = frame->GetMessageBoard();
    AppendReport("analysing set...\n\noriginal set  : 047\n");
    // An empty line, and a line of report text typed or appended without its marks.
    for (int line : {1, 2}) {
        edit->GotoPos(edit->PositionFromLine(line) + 17 * (line - 1));
        Press(WXK_F5, wxMOD_NONE);
    }
    ASSERT_EQ(board->GetCount(), 2u);
    for (unsigned int n = 0; n < 2; ++n) {
        EXPECT_EQ(board->GetString(n).utf8_string(),
                  "Nothing to play: the line under the caret names no set or row");
    }
    // Pressing F5 leaves the Workspace text as it was.
    EXPECT_EQ(edit->GetText().utf8_string(), "analysing set...\n\noriginal set  : 047\n");
}
