// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis commands and the spelling command in the real main window: prompts and file
// dialog answered through the modal-dialog hook, outcomes checked against the library's own.
#include <wx/aui/aui.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/app_frame.h"
#include "app/ids.h"
#include "app/message_board.h"
#include "commands/command_table.h"
#include "dispatch/run_command.h"
#include "editor/edit.h"
#include "tests/gui/expect_file_dialog.h"
#include "tests/gui/expect_prompt.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

// The menu command of each library command, in the order of CommandId; 0 for a command that
// has no menu item.
// The specified menu items have identifiers of their own; an appended one its row's, which the
// other cuts of a score share.
int MenuId(CommandId id) {
    // The commands whose menu items have identifiers of their own. The map is static, so it is
    // built on the first call and reused after that.
    static const std::map<CommandId, int> specified = {
        {CommandId::EnterSet, myID_ENTER_SET},
        {CommandId::ListOfTrichords, myID_LIST_TRICHORDS},
        {CommandId::ListOfTetrachords, myID_LIST_TETRACHORDS},
        {CommandId::ListOfHexachords, myID_LIST_HEXACHORDS},
        {CommandId::ZRelatedTrichords, myID_Z_TRICHORDS},
        {CommandId::ZRelatedTetrachords, myID_Z_TETRACHORDS},
        {CommandId::ZRelatedHexachords, myID_Z_HEXACHORDS},
        {CommandId::CommonTones, myID_COMMON_TONES},
        {CommandId::GeneratedHexachords, myID_GENERATED_HEXACHORDS},
        {CommandId::TrichordalGenerators, myID_TRICHORDAL_GENERATORS},
        {CommandId::HexachordalMosaic, myID_HEXACHORDAL_MOSAIC},
        {CommandId::TetrachordalMosaic, myID_TETRACHORDAL_MOSAIC},
        {CommandId::TrichordalMosaic, myID_TRICHORDAL_MOSAIC},
        {CommandId::TriangularRelationship, myID_TRIANG_RELAT},
        {CommandId::GroupPermutations, myID_GROUP_PERMUTATIONS},
        {CommandId::Spell, myID_SPELL},
    };
    // A command in the map returns its own identifier straight away, without a search of the
    // table.
    if (const auto found = specified.find(id); found != specified.end())
        return found->second;
    // Any other command goes by its CLI name. The scan starts at the top of the table, so the
    // first row with that name and a menu place decides the identifier. That row may be the
    // command itself or another row that shares its name.
    const CommandInfo& info = commandInfo(id);
    for (const CommandInfo* row = commandTableBegin(); row != commandTableEnd(); ++row) {
        if (std::string(row->cli.name) == info.cli.name && row->menu.place != MenuPlace::None)
            return CommandMenuId(row->id);
    }
    // 0 means that no row with this name has a menu place. HasMenuItem and the table loops depend
    // on 0 meaning "skip this command".
    return 0;
}

// Used by the table loops to leave out commands that a menu click cannot reach.
bool HasMenuItem(const CommandInfo& info) {
    return MenuId(info.id) != 0;
}

// A trace label built from the enum's integer value: a CommandId whose value is 3 gives "command
// 3".
std::string Name(CommandId id) {
    return "command " + std::to_string(static_cast<int>(id));
}

// The top-level windows on screen besides the main window and the dialog being answered,
// such as a busy indicator that was left up.
int OtherShownWindows(wxWindow* frame, wxWindow* dlg) {
    // The count covers only windows in wxTopLevelWindows that are shown. Hidden top-level windows
    // are not counted, so a busy indicator that was destroyed or hidden in time passes.
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (window != frame && window != dlg && window->IsShown()) {
            ++count;
        }
    }
    return count;
}

// Expects the refusal box of a command with its caption and message (the row commands add
// the reason to the message); nothing else may be on screen at that moment.
class ExpectRefusal : public wxExpectModalBase<wxMessageDialog> {
public:
    // With no message given, the expected text is the table's refusal message. m_message is built
    // from m_info, so it relies on m_info being declared, and therefore initialized, before it.
    ExpectRefusal(CommandId id, wxWindow* frame, std::optional<wxString> message = std::nullopt)
        : m_info(commandInfo(id)),
          m_frame(frame),
          m_message(message ? *message : wxString(m_info.refusal.message)) {}

protected:
    // Returning wxID_OK closes the box as a click on its button would. Failed checks are recorded,
    // but the command still goes on.
    int OnInvoked(wxMessageDialog* dlg) const override {
        EXPECT_EQ(dlg->GetCaption(), m_info.refusal.caption);
        EXPECT_EQ(dlg->GetMessage(), m_message);
        // The style is a bit mask, so the exclamation icon is tested as one bit among the dialog's
        // other style flags.
        EXPECT_TRUE(dlg->GetMessageDialogStyle() & wxICON_EXCLAMATION);
        // The count is taken while the refusal box is modal. Any other shown top-level window at
        // that moment means the busy indicator was not taken down before the box opened.
        EXPECT_EQ(OtherShownWindows(m_frame, dlg), 0) << "busy indicator still up";
        return wxID_OK;
    }
    // The description names the table's refusal message even when a different message was passed
    // in.
    wxString GetDefaultDescription() const override {
        return wxString("refusal \"") + m_info.refusal.message + "\"";
    }

private:
    // Refers to the row that commandInfo returned for the command, so the caption and the default
    // message come from the same row.
    const CommandInfo& m_info;
    wxWindow* m_frame;
    wxString m_message;
};

// Each test gets a new main window, created after the settings are reset and destroyed when the
// test ends. No state carries over from one test to the next.
class CommandTest : public ::testing::Test {
protected:
    // The settings are reset before the frame is created, so the new frame starts from them. The
    // editor and message board pointers come from that frame.
    void SetUp() override {
        guitest::ResetSettings();
        frame = guitest::NewFrame();
        edit = frame->GetEdit();
        board = frame->GetMessageBoard();
    }
    // The editor is marked at its save point before the frame is destroyed, so the frame goes down
    // with its text marked unmodified.
    void TearDown() override {
        edit->SetSavePoint();
        guitest::DestroyFrame(frame);
    }

    // The menu identifier comes from MenuId. ProcessWindowEvent runs the frame's handlers
    // synchronously, so any dialog the command opens appears inside this call, where wxTEST_DIALOG
    // can answer it.
    void Send(CommandId id) {
        wxCommandEvent ev(wxEVT_MENU, MenuId(id));
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
    }

    // Runs a prompting command with this entry typed in and OK pressed.
    void Run(CommandId id, const wxString& entry) {
        // wxTEST_DIALOG runs Send and answers the modal dialogs it opens, in order, with the
        // listed expectations; any other dialog fails the test.
        wxTEST_DIALOG(Send(id), ExpectPrompt(id, entry));
    }

    // The editor's text is converted to UTF-8 so it can be compared with the std::string reports
    // that runCommand returns.
    std::string Workspace() const { return edit->GetText().utf8_string(); }
    // One string per message board entry, in board order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        for (unsigned i = 0; i < board->GetCount(); ++i) {
            lines.push_back(board->GetString(i).utf8_string());
        }
        return lines;
    }

    // These are set in SetUp and stay valid only until TearDown destroys the frame. The editor and
    // the board belong to that frame.
    AppFrame* frame = nullptr;
    Edit* edit = nullptr;
    MessageBoard* board = nullptr;
};

// Every command that asks for neither a file path nor a folder counts here, including the
// listings, which ask for nothing.
bool IsAnalysis(const CommandInfo& info) {
    return info.entry.input != InputForm::FilePath && info.entry.input != InputForm::Folder;
}

// Only the one-group and group-list input forms open a text prompt. Other analysis commands run as
// soon as the menu event arrives.
bool Prompts(const CommandInfo& info) {
    return info.entry.input == InputForm::OneGroup || info.entry.input == InputForm::GroupList;
}

// The Workspace accumulates across the loop. Each command's expected text is the library's report
// for the table's default value, appended to whatever the earlier commands left, so `before` is
// captured again on each pass.
TEST_F(CommandTest, DefaultEntryAppendsTheLibraryReport) {
    for (const CommandInfo* info = commandTableBegin(); info != commandTableEnd(); ++info) {
        if (!IsAnalysis(*info) || !HasMenuItem(*info)) {
            continue;
        }
        SCOPED_TRACE(Name(info->id));
        const std::string before = Workspace();
        if (Prompts(*info)) {
            wxTEST_DIALOG(Send(info->id), ExpectPrompt(info->id));
        } else {
            Send(info->id);  // the listings ask nothing; an unexpected dialog fails the hook
        }
        // The GUI result is compared with a direct library run on the same default entry. The test
        // therefore follows the library rather than a copy of its output.
        const Outcome want = runCommand(info->id, info->prompt.defaultValue);
        ASSERT_TRUE(want.isReport()) << want.text;
        EXPECT_EQ(Workspace(), before + want.text);
        // An accepted report appends text only: it adds no Messages line, and the editor stays
        // read-only.
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

// EnterSet and the "earlier line" fill both panes first, so "unchanged" is checked against real
// content rather than two empty panes.
TEST_F(CommandTest, CancelLeavesBothPanesUnchanged) {
    Run(CommandId::EnterSet, "047");
    board->Append("earlier line");
    const std::string text = Workspace();
    for (const CommandInfo* info = commandTableBegin(); info != commandTableEnd(); ++info) {
        if (!Prompts(*info) || !HasMenuItem(*info)) {
            continue;
        }
        SCOPED_TRACE(Name(info->id));
        // "0 1 x" holds a character of the kind the invalid-character test uses for errors. Cancel
        // must discard it, rather than run the command and add a Messages line.
        wxTEST_DIALOG(Send(info->id), ExpectPrompt(info->id, "0 1 x", wxID_CANCEL));
        EXPECT_EQ(Workspace(), text);
        EXPECT_EQ(Messages(), std::vector<std::string>{"earlier line"});
        EXPECT_TRUE(edit->GetReadOnly());
    }
    // The spelling command's file dialog is cancelled as well. The one Messages line left
    // afterwards is the earlier line added before the loop.
    wxTEST_DIALOG(Send(CommandId::Spell),
                  wxExpectModal<wxFileDialog>("/nonexistent/groups.txt", wxID_CANCEL));
    EXPECT_EQ(Workspace(), text);
    EXPECT_EQ(Messages().size(), 1u);
}

// Notes what a prompt or a file dialog shows, then cancels it.
class NotePrompt : public wxExpectModalBase<wxTextEntryDialog> {
public:
    // The string is owned by the caller and must outlive the dialog. Each invocation appends one
    // block to it.
    explicit NotePrompt(std::string* shown) : m_shown(shown) {}

protected:
    // Each block reads: prompt "caption", then the message shown, then the offered entry in
    // brackets, then a blank line. This is the layout kPrompts is written in.
    int OnInvoked(wxTextEntryDialog* dlg) const override {
        *m_shown += "prompt \"" + dlg->GetTitle().utf8_string() + "\"\n" +
                    ShownMessage(dlg).utf8_string() + "\n[" + dlg->GetValue().utf8_string() +
                    "]\n\n";
        // Cancelling every prompt means no command runs, which the test checks afterwards through
        // the empty Workspace.
        return wxID_CANCEL;
    }

private:
    std::string* m_shown;
};

class NoteFileDialog : public wxExpectModalBase<wxFileDialog> {
public:
    explicit NoteFileDialog(std::string* shown) : m_shown(shown) {}

protected:
    // Each file dialog block reads: file dialog "message", then the offered file name in brackets,
    // then the wildcard string, then a blank line.
    int OnInvoked(wxFileDialog* dlg) const override {
        *m_shown += "file dialog \"" + dlg->GetMessage().utf8_string() + "\"\n[" +
                    dlg->GetFilename().utf8_string() + "]\n" + dlg->GetWildcard().utf8_string() +
                    "\n\n";
        // Cancelled, so no groups file or score is read.
        return wxID_CANCEL;
    }

private:
    std::string* m_shown;
};

// Every dialog the analysis menus open, in menu order, as a person reads it: the caption, the
// message and the entry offered (in brackets), or the file dialog's title, file and filter.
const char kPrompts[] = R"(prompt "Enter a set of pitch classes..."
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012345]

prompt "Common tones"
Enter a string of 2 groups of notes (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012 0245]

prompt "Z-related trichords"
Enter the trichord...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012]

prompt "Z-related tetrachord"
Enter the tetrachord...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0123]

prompt "Z-related hexachords"
Enter the hexachord...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012345]

prompt "Enter an aggregate to slice (12 pcs exactly)..."
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0123456789ab]

prompt "Hexachordal generation"
Enter a string of 2 trichords (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012 012]

prompt "Trichordal generators"
Enter the hexachord to slice...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012345]

prompt "Set class profile"
Enter the set to profile...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0158]

prompt "Compare two sets"
Enter a string of 2 groups of notes (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0146 0137]

prompt "List of set classes"
Enter the number of pitch classes (1 to 12)...
[5]

prompt "Trichordal mosaic"
Enter a string of 4 trichords (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012 012 012 012]

prompt "Tetrachordal mosaic"
Enter a string of 3 tetrachords (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0123 0123 0123]

prompt "Hexachordal mosaic"
Enter a string of 2 hexachords (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[012345 012345]

prompt "Twelve-tone matrix"
Enter the row: the 12 pitch classes, each once...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[5409728136ab]

prompt "Row forms"
Enter the row and the form to name (use <space> as the delimiter)...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[5409728136ab 9a257061b843]

prompt "Row combinatoriality"
Enter the row: the 12 pitch classes, each once...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[a50b96137824]

prompt "Row segments"
Enter the row: the 12 pitch classes, each once...
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[ba2376845019]

file dialog "Load groups"
[groups.txt]
Text files (*.txt)|*.txt

prompt "Enter an aggregate to slice (12 pcs exactly)..."
Use 0 for c, 1 for c#, etc.
For a# use 'a' and for b use 'b'
[0123456789ab]

file dialog "Open a score"
[]
Scores (*.musicxml;*.xml;*.mxl;*.mid;*.midi)|*.musicxml;*.xml;*.mxl;*.mid;*.midi|MusicXML (*.musicxml;*.xml;*.mxl)|*.musicxml;*.xml;*.mxl|MIDI (*.mid;*.midi)|*.mid;*.midi|All files (*)|*

)";

// The texts of the prompts stated here, not read from the command table the program takes them
// from, so that a change to the table shows.
TEST_F(CommandTest, EveryPromptShowsItsCaptionMessageAndEntry) {
    // The order here has to match the order of the blocks in kPrompts, because the noted text is
    // compared as one whole string. Commands without an identifier of their own are reached
    // through CommandMenuId.
    const int prompting[] = {
        myID_ENTER_SET,
        myID_COMMON_TONES,
        myID_Z_TRICHORDS,
        myID_Z_TETRACHORDS,
        myID_Z_HEXACHORDS,
        myID_TRIANG_RELAT,
        myID_GENERATED_HEXACHORDS,
        myID_TRICHORDAL_GENERATORS,
        CommandMenuId(CommandId::SetClassProfile),
        CommandMenuId(CommandId::CompareSets),
        CommandMenuId(CommandId::ListOfSetClasses),
        myID_TRICHORDAL_MOSAIC,
        myID_TETRACHORDAL_MOSAIC,
        myID_HEXACHORDAL_MOSAIC,
        CommandMenuId(CommandId::TwelveToneMatrix),
        CommandMenuId(CommandId::RowForms),
        CommandMenuId(CommandId::RowCombinatoriality),
        CommandMenuId(CommandId::RowSegments),
    };
    // Unlike Send, the lambda takes a raw menu identifier, so it reaches items exactly as they are
    // listed above.
    const auto send = [&](int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
    };
    std::string shown;
    for (int id : prompting)
        wxTEST_DIALOG(send(id), NotePrompt(&shown));
    // These three come last in kPrompts and in this order: the Load groups file dialog, then the
    // aggregate prompt, then the Open a score file dialog.
    wxTEST_DIALOG(send(myID_SPELL), NoteFileDialog(&shown));
    wxTEST_DIALOG(send(myID_GROUP_PERMUTATIONS), NotePrompt(&shown));
    wxTEST_DIALOG(send(CommandMenuId(CommandId::ScoreByOnsets)), NoteFileDialog(&shown));
    // One comparison of the whole text: any change to a caption, message, entry, wildcard or the
    // order of the dialogs makes it fail.
    EXPECT_EQ(shown, kPrompts);
    // Every dialog was cancelled, so neither pane received anything.
    EXPECT_EQ(Workspace(), "");
    EXPECT_TRUE(Messages().empty());
}

// One command and the text typed into its prompt.
struct EntryCase {
    CommandId id;
    const char* entry;
};

// Each case first asserts that the library itself refuses the entry. The GUI is then expected to
// show the prompt and then the refusal box, and to write nothing.
TEST_F(CommandTest, RefusalShowsTheBoxAndWritesNothing) {
    const EntryCase cases[] = {
        {CommandId::EnterSet, "   "},
        {CommandId::ZRelatedTrichords, "0123"},
        {CommandId::ZRelatedTetrachords, "012"},
        {CommandId::ZRelatedHexachords, " 01234 "},
        {CommandId::CommonTones, "012"},
        {CommandId::GeneratedHexachords, "012 012 012"},
        {CommandId::TrichordalGenerators, "001234"},
        {CommandId::TrichordalMosaic, " 012 012 012 012"},
        {CommandId::TetrachordalMosaic, "0123 0123"},
        {CommandId::HexachordalMosaic, "012345"},
        {CommandId::TriangularRelationship, "0123456789a"},
        {CommandId::GroupPermutations, "0123456789aa"},
        {CommandId::SetClassProfile, "  "},
        {CommandId::CompareSets, "047"},
        {CommandId::ListOfSetClasses, "13"},
        {CommandId::RowForms, "5409728136ab"},
    };
    // The Workspace stays empty across the cases, because a refusal writes nothing to either pane.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(Name(c.id));
        ASSERT_TRUE(runCommand(c.id, c.entry).isRefusal());
        wxTEST_DIALOG(Send(c.id), ExpectPrompt(c.id, c.entry), ExpectRefusal(c.id, frame));
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

// Each entry holds a character that the library reports as an error. The GUI must turn that error
// into exactly one Messages entry with the library's text.
TEST_F(CommandTest, InvalidCharacterAddsOneMessagesEntry) {
    const EntryCase cases[] = {
        {CommandId::EnterSet, "01x"},
        {CommandId::ZRelatedTrichords, "01x"},
        {CommandId::ZRelatedTetrachords, "012x"},
        {CommandId::ZRelatedHexachords, "01234x"},
        {CommandId::CommonTones, "012 0x45"},
        {CommandId::GeneratedHexachords, "012 c12"},
        {CommandId::TrichordalGenerators, "01234z"},
        {CommandId::TrichordalMosaic, "012 012 012 01-"},
        {CommandId::TetrachordalMosaic, "0123 0123 01.3"},
        {CommandId::HexachordalMosaic, "012345 01234g"},
        {CommandId::TriangularRelationship, "0123456789ax"},
        {CommandId::GroupPermutations, "01234 56789ab"},
        {CommandId::SetClassProfile, "04x"},
        {CommandId::CompareSets, "047 0y"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(Name(c.id));
        // The board is cleared for each case, so the comparison sees only this case's single line.
        board->Clear();
        const Outcome want = runCommand(c.id, c.entry);
        ASSERT_TRUE(want.isError());
        Run(c.id, c.entry);
        EXPECT_EQ(Messages(), std::vector<std::string>{want.text});
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

// The reports accumulate: `want` grows by each report in turn and must always equal the whole
// Workspace.
TEST_F(CommandTest, RowItemsOfTheGenerateMenuAppendTheirReports) {
    const EntryCase cases[] = {
        {CommandId::TwelveToneMatrix, " 0123456789AB "},
        {CommandId::RowForms, "5409728136ab 504132897a6b"},
        {CommandId::RowCombinatoriality, "305142b96a78"},
        {CommandId::RowSegments, "5409728136ab"},
    };
    std::string want;
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(Name(c.id));
        const Outcome outcome = runCommand(c.id, c.entry);
        ASSERT_TRUE(outcome.isReport()) << outcome.text;
        Run(c.id, c.entry);
        want += outcome.text;
        EXPECT_EQ(Workspace(), want);
        EXPECT_TRUE(Messages().empty());
    }
    // The matrix entry has spaces around it and uppercase letters. The Workspace must still hold a
    // P0 row listing 0 through 9 and then a and b, as the checked line shows.
    EXPECT_NE(Workspace().find("  P0    0    1    2    3    4    5    6    7    8    9    a    b"
                               "    R0\n"),
              std::string::npos);
}

// For the row commands the refusal message must differ from the table's generic one. ExpectRefusal
// is therefore given the library's own text, which says what is wrong.
TEST_F(CommandTest, RowRefusalSaysWhatIsWrongAndWritesNothing) {
    const EntryCase cases[] = {
        {CommandId::TwelveToneMatrix, "0123456789a"},
        {CommandId::RowForms, "5409728136ab 540972813"},
        {CommandId::RowCombinatoriality, "0123456789ab0"},
        {CommandId::RowSegments, "0123x56789ab"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(Name(c.id));
        const Outcome want = runCommand(c.id, c.entry);
        ASSERT_TRUE(want.isRefusal());
        ASSERT_NE(want.text, commandInfo(c.id).refusal.message);
        wxTEST_DIALOG(Send(c.id), ExpectPrompt(c.id, c.entry),
                      ExpectRefusal(c.id, frame, wxString::FromUTF8(want.text)));
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(Messages().empty());
    }
}

// The second entry has extra and trailing spaces and is passed to the library unchanged. The two
// reports must appear one after the other in full.
TEST_F(CommandTest, TwoRunsAppendTwoWholeReports) {
    Run(CommandId::EnterSet, "047");
    Run(CommandId::CommonTones, "0369   014 ");
    EXPECT_EQ(Workspace(), runCommand(CommandId::EnterSet, "047").text +
                               runCommand(CommandId::CommonTones, "0369   014 ").text);
    // Appending a report marks the editor modified, even though it stays read-only.
    EXPECT_TRUE(edit->GetModify());
    EXPECT_TRUE(edit->GetReadOnly());
}

TEST_F(CommandTest, AudioToolbarRaisesTheSameCommands) {
    // The audio toolbar is the AUI pane named "tb2". The cast fails, and the assertion with it, if
    // that pane's window is not a wxToolBar.
    auto* bar = dynamic_cast<wxToolBar*>(frame->GetLayoutManager().GetPane("tb2").window);
    ASSERT_NE(bar, nullptr);
    std::string want;
    for (CommandId id :
         {CommandId::EnterSet, CommandId::TrichordalMosaic, CommandId::TetrachordalMosaic}) {
        SCOPED_TRACE(Name(id));
        // The tool must exist under the same identifier as the menu item. The wxEVT_TOOL event
        // then reaches the same handler as the menu click.
        ASSERT_NE(bar->FindById(MenuId(id)), nullptr);
        wxCommandEvent ev(wxEVT_TOOL, MenuId(id));
        ev.SetEventObject(bar);
        // The prompt is accepted with its default entry, so each expected report is the library's
        // output for the table's default value.
        wxTEST_DIALOG(bar->ProcessWindowEvent(ev), ExpectPrompt(id));
        want += runCommand(id, commandInfo(id).prompt.defaultValue).text;
        EXPECT_EQ(Workspace(), want);
    }
}

// The spelling command's file dialog, checked against its row of the command table.
class ExpectGroupsFile : public ExpectFileDialog {
public:
    using ExpectFileDialog::ExpectFileDialog;

protected:
    // Message, file name and wildcard are checked against the spelling row of the table. Masking
    // the style and comparing it with both flags requires the open flag and the must-exist flag
    // together. The base class then answers with the groups path.
    int OnInvoked(wxFileDialog* dlg) const override {
        const CommandInfo& info = commandInfo(CommandId::Spell);
        EXPECT_EQ(dlg->GetMessage(), info.prompt.message);
        EXPECT_EQ(dlg->GetFilename(), info.prompt.defaultValue);
        EXPECT_EQ(dlg->GetWildcard(), info.prompt.wildcard);
        EXPECT_EQ(dlg->GetWindowStyle() & (wxFD_OPEN | wxFD_FILE_MUST_EXIST),
                  wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return ExpectFileDialog::OnInvoked(dlg);
    }
};

// Reads the whole file into a string. A file that cannot be opened gives an empty string.
std::string FileText(const wxString& path) {
    std::ifstream in(path.fn_str());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A groups file in a folder of its own, naming output files in that folder.
class SpellTest : public CommandTest {
protected:
    // The three paths lie in the fixture's own temporary folder, so the output files the groups
    // file names can be read back from there.
    void SetUp() override {
        CommandTest::SetUp();
        groups = wxString::FromUTF8(m_folder.file("groups.txt"));
        report = wxString::FromUTF8(m_folder.file("spelled.txt"));
        score = wxString::FromUTF8(m_folder.file("spelled.ly"));
    }
    // The caller supplies the Groups line, so a test can make it valid or not. The output and
    // LilyPond paths point into the folder, and the one group has two sets.
    void WriteGroups(const std::string& groupsLine) {
        std::ofstream(groups.fn_str()) << "[Global]\n"
                                       << groupsLine << "\nOutputFile = " << report.utf8_string()
                                       << "\nLilyPondFile = " << score.utf8_string()
                                       << "\nSeparator = Trichord\n"
                                          "[Group1]\nSets = 2\nT0 = c\nComment = opening chords\n"
                                          "Set0 = 047\nSet1 = 269\n";
    }

    TempFolder m_folder;
    wxString groups, report, score;
};

// The rfind calls with position 0 are starts-with checks: the report must begin with the heading
// and the first group line, and the score must begin with its header.
TEST_F(SpellTest, FileDialogAnswerWritesTheFilesAndAppendsTheReport) {
    WriteGroups("Groups = 1");
    wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
    const std::string text = FileText(report);
    EXPECT_EQ(text.rfind("groups.txt spelling...\n\nGroup 1 (T0 = 0): opening chords\n", 0), 0u)
        << text;
    EXPECT_EQ(Workspace(), text);
    EXPECT_EQ(FileText(score).rfind("\\header {\n\ttitle = \"groups.txt\"\n}\n", 0), 0u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(edit->GetReadOnly());

    // A second run appends the report to the Workspace again. The report file is written anew
    // rather than extended, so it still holds one copy.
    wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
    EXPECT_EQ(Workspace(), text + text);
    EXPECT_EQ(FileText(report), text);
}

// A Groups value that is not a number fails the run. The failure shows only as a Messages line,
// and no report file is written.
TEST_F(SpellTest, FailureBecomesOneMessagesEntry) {
    WriteGroups("Groups = two");
    wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
    EXPECT_EQ(Messages(), std::vector<std::string>{"invalid number of groups\n\n"});
    EXPECT_EQ(Workspace(), "");
    EXPECT_FALSE(wxFileName::FileExists(report));
    EXPECT_TRUE(edit->GetReadOnly());
}

// Bytes of a groups file that are not UTF-8 are shown as replacement characters and a zero byte
// as \0; the report file keeps the bytes as they were.
TEST_F(SpellTest, TextThatIsNotUtf8IsShownWhole) {
    const std::string kReplacement = "\xef\xbf\xbd";
    const std::string kPitchError = "PitchClass::PitchClass - invalid pitch class specified '";
    // Each case swaps the text `from` for `to` in a freshly written groups file. A case with a
    // message expects a failure and an empty Workspace. "\xe9" and "9" are separate literals so
    // that the hex escape does not take in the 9. The length 13 keeps the zero byte in "Comment =
    // a\0b", whose 10 + 3 characters a constructor from a plain C string would cut at the zero.
    const struct {
        std::string from;
        std::string to;
        std::string workspace;  // a line the Workspace must hold, or empty
        std::string message;    // the Messages line, or empty
    } cases[] = {
        {"Comment = opening chords", "Comment = caf\xe9",
         "Group 1 (T0 = 0): caf" + kReplacement + "\n", ""},
        {"Comment = opening chords", std::string("Comment = a\0b", 13), "Group 1 (T0 = 0): a\\0b\n",
         ""},
        {"Set1 = 269",
         "Set1 = 2\xe9"
         "9",
         "", kPitchError + kReplacement + "'\n\n"},
        {"Set1 = 269",
         std::string("Set1 = 2\0"
                     "9",
                     9),
         "", kPitchError + "\\0'\n\n"},
    };
    for (const auto& c : cases) {
        WriteGroups("Groups = 1");
        std::string text = FileText(groups);
        // `from` always occurs in the text WriteGroups writes, so find returns a real position.
        text.replace(text.find(c.from), c.from.size(), c.to);
        // The patched file is written in binary mode, so the raw bytes reach the file as they are.
        std::ofstream(groups.fn_str(), std::ios::binary) << text;
        // The editor has to be writable to be cleared, and is made read-only again afterwards. The
        // board is cleared so that each case starts from two empty panes.
        edit->SetReadOnly(false);
        edit->ClearAll();
        edit->SetReadOnly(true);
        board->Clear();

        wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
        if (c.message.empty()) {
            EXPECT_NE(Workspace().find(c.workspace), std::string::npos) << Workspace();
            EXPECT_TRUE(Messages().empty());
            // The raw value after "Comment = " must appear unchanged in the report file, followed
            // by a newline, while the Workspace shows its displayed form.
            const std::string bytes = c.to.substr(std::string("Comment = ").size());
            EXPECT_NE(FileText(report).find(bytes + "\n"), std::string::npos);
        } else {
            // A failed spelling writes nothing to the Workspace, and the library's message, with
            // the bad byte shown in displayed form, is the only Messages line.
            EXPECT_EQ(Workspace(), "");
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        }
    }
}

}  // namespace
