// The analysis commands and the spelling command in the real main window: prompts and file
// dialog answered through the modal-dialog hook, outcomes checked against the library's own.
#include <wx/aui/aui.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include <fstream>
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
#include "tests/gui/gui_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

// The menu command of each library command, in the order of CommandId; 0 for a command that
// has no menu item.
const int kMenuIds[kCommandCount] = {
    myID_ENTER_SET,
    myID_LIST_TRICHORDS,
    myID_LIST_TETRACHORDS,
    myID_LIST_HEXACHORDS,
    myID_Z_TRICHORDS,
    myID_Z_TETRACHORDS,
    myID_Z_HEXACHORDS,
    myID_COMMON_TONES,
    myID_GENERATED_HEXACHORDS,
    myID_TRICHORDAL_GENERATORS,
    myID_HEXACHORDAL_MOSAIC,
    myID_TETRACHORDAL_MOSAIC,
    myID_TRICHORDAL_MOSAIC,
    myID_TRIANG_RELAT,
    myID_GROUP_PERMUTATIONS,
    myID_SPELL,
    CommandMenuId(CommandId::SetClassProfile),
    CommandMenuId(CommandId::CompareSets),
    CommandMenuId(CommandId::ListOfSetClasses),
    CommandMenuId(CommandId::TwelveToneMatrix),
    CommandMenuId(CommandId::RowForms),
    CommandMenuId(CommandId::RowCombinatoriality),
    CommandMenuId(CommandId::RowSegments),
    CommandMenuId(CommandId::ScoreByOnsets),
    CommandMenuId(CommandId::ScoreByOnsets),
};

int MenuId(CommandId id) {
    return kMenuIds[static_cast<std::size_t>(id)];
}

bool HasMenuItem(const CommandInfo& info) {
    return MenuId(info.id) != 0;
}

std::string Name(CommandId id) {
    return "command " + std::to_string(static_cast<int>(id));
}

// The lines of the dialog's message, as its static texts show them.
wxString ShownMessage(wxWindow* dlg) {
    wxString text;
    for (wxWindow* child : dlg->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            text += (text.empty() ? "" : "\n") + label->GetLabel();
        }
    }
    return text;
}

// Checks the prompt of a command against its row of the command table, then types `entry`
// into it (keeps the default when there is none) and answers.
class ExpectPrompt : public wxExpectModalBase<wxTextEntryDialog> {
public:
    ExpectPrompt(CommandId id, std::optional<wxString> entry = std::nullopt, int answer = wxID_OK)
        : m_info(commandInfo(id)), m_entry(std::move(entry)), m_answer(answer) {}

protected:
    int OnInvoked(wxTextEntryDialog* dlg) const override {
        EXPECT_EQ(dlg->GetTitle(), m_info.caption);
        EXPECT_EQ(ShownMessage(dlg), m_info.message);
        EXPECT_EQ(dlg->GetValue(), m_info.defaultValue);
        if (m_entry) {
            dlg->SetValue(*m_entry);
        }
        return m_answer;
    }
    wxString GetDefaultDescription() const override {
        return wxString("prompt \"") + m_info.caption + "\"";
    }

private:
    const CommandInfo& m_info;
    std::optional<wxString> m_entry;
    int m_answer;
};

// The top-level windows on screen besides the main window and the dialog being answered,
// such as a busy indicator that was left up.
int OtherShownWindows(wxWindow* frame, wxWindow* dlg) {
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
    ExpectRefusal(CommandId id, wxWindow* frame, std::optional<wxString> message = std::nullopt)
        : m_info(commandInfo(id)),
          m_frame(frame),
          m_message(message ? *message : wxString(m_info.refusalMessage)) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override {
        EXPECT_EQ(dlg->GetCaption(), m_info.refusalCaption);
        EXPECT_EQ(dlg->GetMessage(), m_message);
        EXPECT_TRUE(dlg->GetMessageDialogStyle() & wxICON_EXCLAMATION);
        EXPECT_EQ(OtherShownWindows(m_frame, dlg), 0) << "busy indicator still up";
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override {
        return wxString("refusal \"") + m_info.refusalMessage + "\"";
    }

private:
    const CommandInfo& m_info;
    wxWindow* m_frame;
    wxString m_message;
};

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::ResetSettings();
        frame = guitest::NewFrame();
        edit = frame->GetEdit();
        board = frame->GetMessageBoard();
    }
    void TearDown() override {
        edit->SetSavePoint();
        guitest::DestroyFrame(frame);
    }

    void Send(CommandId id) {
        wxCommandEvent ev(wxEVT_MENU, MenuId(id));
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
    }

    // Runs a prompting command with this entry typed in and OK pressed.
    void Run(CommandId id, const wxString& entry) {
        wxTEST_DIALOG(Send(id), ExpectPrompt(id, entry));
    }

    std::string Workspace() const { return edit->GetText().utf8_string(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> lines;
        for (unsigned i = 0; i < board->GetCount(); ++i) {
            lines.push_back(board->GetString(i).utf8_string());
        }
        return lines;
    }

    AppFrame* frame = nullptr;
    Edit* edit = nullptr;
    MessageBoard* board = nullptr;
};

bool IsAnalysis(const CommandInfo& info) {
    return info.input != InputForm::FilePath;
}

bool Prompts(const CommandInfo& info) {
    return info.input == InputForm::OneGroup || info.input == InputForm::GroupList;
}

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
        const Outcome want = runCommand(info->id, info->defaultValue);
        ASSERT_TRUE(want.isReport()) << want.text;
        EXPECT_EQ(Workspace(), before + want.text);
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

TEST_F(CommandTest, CancelLeavesBothPanesUnchanged) {
    Run(CommandId::EnterSet, "047");
    board->Append("earlier line");
    const std::string text = Workspace();
    for (const CommandInfo* info = commandTableBegin(); info != commandTableEnd(); ++info) {
        if (!Prompts(*info) || !HasMenuItem(*info)) {
            continue;
        }
        SCOPED_TRACE(Name(info->id));
        wxTEST_DIALOG(Send(info->id), ExpectPrompt(info->id, "0 1 x", wxID_CANCEL));
        EXPECT_EQ(Workspace(), text);
        EXPECT_EQ(Messages(), std::vector<std::string>{"earlier line"});
        EXPECT_TRUE(edit->GetReadOnly());
    }
    wxTEST_DIALOG(Send(CommandId::Spell),
                  wxExpectModal<wxFileDialog>("/nonexistent/groups.txt", wxID_CANCEL));
    EXPECT_EQ(Workspace(), text);
    EXPECT_EQ(Messages().size(), 1u);
}

struct EntryCase {
    CommandId id;
    const char* entry;
};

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
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(Name(c.id));
        ASSERT_TRUE(runCommand(c.id, c.entry).isRefusal());
        wxTEST_DIALOG(Send(c.id), ExpectPrompt(c.id, c.entry), ExpectRefusal(c.id, frame));
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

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
        board->Clear();
        const Outcome want = runCommand(c.id, c.entry);
        ASSERT_TRUE(want.isError());
        Run(c.id, c.entry);
        EXPECT_EQ(Messages(), std::vector<std::string>{want.text});
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(edit->GetReadOnly());
    }
}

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
    EXPECT_NE(Workspace().find("  P0    0    1    2    3    4    5    6    7    8    9    a    b"
                               "    R0\n"),
              std::string::npos);
}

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
        ASSERT_NE(want.text, commandInfo(c.id).refusalMessage);
        wxTEST_DIALOG(Send(c.id), ExpectPrompt(c.id, c.entry),
                      ExpectRefusal(c.id, frame, wxString::FromUTF8(want.text)));
        EXPECT_EQ(Workspace(), "");
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(CommandTest, TwoRunsAppendTwoWholeReports) {
    Run(CommandId::EnterSet, "047");
    Run(CommandId::CommonTones, "0369   014 ");
    EXPECT_EQ(Workspace(), runCommand(CommandId::EnterSet, "047").text +
                               runCommand(CommandId::CommonTones, "0369   014 ").text);
    EXPECT_TRUE(edit->GetModify());
    EXPECT_TRUE(edit->GetReadOnly());
}

TEST_F(CommandTest, AudioToolbarRaisesTheSameCommands) {
    auto* bar = dynamic_cast<wxToolBar*>(frame->GetLayoutManager().GetPane("tb2").window);
    ASSERT_NE(bar, nullptr);
    std::string want;
    for (CommandId id :
         {CommandId::EnterSet, CommandId::TrichordalMosaic, CommandId::TetrachordalMosaic}) {
        SCOPED_TRACE(Name(id));
        ASSERT_NE(bar->FindById(MenuId(id)), nullptr);
        wxCommandEvent ev(wxEVT_TOOL, MenuId(id));
        ev.SetEventObject(bar);
        wxTEST_DIALOG(bar->ProcessWindowEvent(ev), ExpectPrompt(id));
        want += runCommand(id, commandInfo(id).defaultValue).text;
        EXPECT_EQ(Workspace(), want);
    }
}

// The spelling command's file dialog, checked against its row of the command table.
class ExpectGroupsFile : public ExpectFileDialog {
public:
    using ExpectFileDialog::ExpectFileDialog;

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        const CommandInfo& info = commandInfo(CommandId::Spell);
        EXPECT_EQ(dlg->GetMessage(), info.message);
        EXPECT_EQ(dlg->GetFilename(), info.defaultValue);
        EXPECT_EQ(dlg->GetWildcard(), info.wildcard);
        EXPECT_EQ(dlg->GetWindowStyle() & (wxFD_OPEN | wxFD_FILE_MUST_EXIST),
                  wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        return ExpectFileDialog::OnInvoked(dlg);
    }
};

std::string FileText(const wxString& path) {
    std::ifstream in(path.fn_str());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A groups file in a folder of its own, naming output files in that folder.
class SpellTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        groups = wxString::FromUTF8(m_folder.file("groups.txt"));
        report = wxString::FromUTF8(m_folder.file("spelled.txt"));
        score = wxString::FromUTF8(m_folder.file("spelled.ly"));
    }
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

    wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
    EXPECT_EQ(Workspace(), text + text);
    EXPECT_EQ(FileText(report), text);
}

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
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::ofstream(groups.fn_str(), std::ios::binary) << text;
        edit->SetReadOnly(false);
        edit->ClearAll();
        edit->SetReadOnly(true);
        board->Clear();

        wxTEST_DIALOG(Send(CommandId::Spell), ExpectGroupsFile(groups));
        if (c.message.empty()) {
            EXPECT_NE(Workspace().find(c.workspace), std::string::npos) << Workspace();
            EXPECT_TRUE(Messages().empty());
            const std::string bytes = c.to.substr(std::string("Comment = ").size());
            EXPECT_NE(FileText(report).find(bytes + "\n"), std::string::npos);
        } else {
            EXPECT_EQ(Workspace(), "");
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        }
    }
}

}  // namespace
