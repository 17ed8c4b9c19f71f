// SPDX-License-Identifier: GPL-3.0-or-later
// Searching the report: the find dialog, find next with wrap-around, and the search history.
#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include <memory>

#include "commands/command_table.h"
#include "dispatch/run_command.h"
#include "editor/edit_ids.h"
#include "editor/my_find_replace_dlg.h"
#include "settings/settings_store.h"
#include "tests/gui/modal_run.h"
#include "tests/gui/report_frame_fixture.h"

namespace {

// Drives the find dialog myFindReplaceDlg in two ways: through the frame's Find and Find next
// commands, answered by ExpectFind, and directly with ShowModal under guitest::WhileModal. It
// checks the selection a search leaves, the not-found messages, the search history written to the
// settings store, and which controls the find form shows. ChildLabelled and ChildWithLabel search
// only a window's direct children; the first compares labels with their mnemonics stripped by
// GetLabelText, and the second compares the raw label. FindInViewTest fills the report with two
// set analyses, so that its matches start out of view, then checks that each find scrolls or
// unfolds until the match is on screen.
template <class T>
T* ChildLabelled(wxWindow* parent, const wxString& label) {
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* control = dynamic_cast<T*>(child); control && control->GetLabelText() == label) {
            return control;
        }
    }
    return nullptr;
}

struct FindOptions {
    // The defaults match the dialog's preset: searching downwards with every option off.
    bool downwards = true;
    bool wholeWord = false;
    bool matchCase = false;
    bool regex = false;
};

// The fields are listed in the order downwards, wholeWord, matchCase, regex; Upwards only turns
// the direction around, and each of the others turns on one option.
FindOptions Upwards() {
    return {false, false, false, false};
}
FindOptions WholeWord() {
    return {true, true, false, false};
}
FindOptions MatchCase() {
    return {true, false, true, false};
}
FindOptions Regex() {
    return {true, false, false, true};
}

// Fills the find dialog as a user would and presses "&Find".
class ExpectFind : public wxExpectModalBase<myFindReplaceDlg> {
public:
    explicit ExpectFind(const wxString& text, FindOptions options = {})
        : m_text(text), m_options(options) {}

protected:
    int OnInvoked(myFindReplaceDlg* dlg) const override {
        EXPECT_EQ(dlg->GetTitle(), "Find");
        dlg->SetFindString(m_text);
        // Item 1 of the direction box is Downwards and item 0 is Upwards, as the form test below
        // checks; each labelled control must exist, since the result is used without a null check.
        ChildLabelled<wxRadioBox>(dlg, "Direction")->SetSelection(m_options.downwards ? 1 : 0);
        ChildLabelled<wxCheckBox>(dlg, "Whole word")->SetValue(m_options.wholeWord);
        ChildLabelled<wxCheckBox>(dlg, "Match case")->SetValue(m_options.matchCase);
        ChildLabelled<wxCheckBox>(dlg, "Regular expression")->SetValue(m_options.regex);
        // Returning wxID_OK stands for pressing "&Find", which starts the search with the fields
        // set above.
        return wxID_OK;
    }

private:
    wxString m_text;
    FindOptions m_options;
};

wxString NotFound(const wxString& text) {
    // The exact message text the frame shows when a search finds nothing.
    return "Can't anymore find the string: \"" + text + "\"";
}

class FindTest : public ReportFrameTest {
protected:
    void Find(const wxString& text, FindOptions options = {}) {
        wxTEST_DIALOG(Command(wxID_FIND), ExpectFind(text, options));
    }
    void ExpectSelected(int from, int to) {
        EXPECT_EQ(edit->GetSelectionStart(), from);
        EXPECT_EQ(edit->GetSelectionEnd(), to);
    }
};

TEST_F(FindTest, DownwardsWrapsAroundToTheStart) {
    AppendReport("abc one\nabc two\nthree\n");
    edit->GotoPos(edit->GetLength());
    // The caret is at the end, so the first downward search wraps and selects 0 to 3; "abc one\n"
    // is 8 characters long, so the next match covers 8 to 11, and after it the search wraps back
    // to 0.
    Find("abc");
    ExpectSelected(0, 3);
    Command(myID_FIND_NEXT);
    ExpectSelected(8, 11);
    Command(myID_FIND_NEXT);
    ExpectSelected(0, 3);
}

TEST_F(FindTest, DownwardsFindsAMatchEndingAtTheLastCharacter) {
    AppendReport("one two abc");
    edit->GotoPos(0);
    Find("abc");
    // The match ends at offset 11, the length of the text, so a search limit one character short
    // would miss it.
    ExpectSelected(8, 11);
}

TEST_F(FindTest, UpwardsFindNextMovesToThePreviousMatch) {
    AppendReport("abc abc abc");
    edit->GotoPos(edit->GetLength());
    // Upwards from the end, the search finds the last match first, then 4 to 7 and 0 to 3, and
    // then wraps back to 8 to 11.
    Find("abc", Upwards());
    ExpectSelected(8, 11);
    Command(myID_FIND_NEXT);
    ExpectSelected(4, 7);
    Command(myID_FIND_NEXT);
    ExpectSelected(0, 3);
    Command(myID_FIND_NEXT);
    ExpectSelected(8, 11);
}

TEST_F(FindTest, OptionsDecideWhatMatches) {
    const struct {
        const char* report;
        const char* text;
        FindOptions options;
        int from;  // -1: not found
        int to;
    } cases[] = {
        {"abc", "ab", {}, 0, 2},
        {"abc", "ab", WholeWord(), -1, -1},
        {"x ab abc", "ab", WholeWord(), 2, 4},
        {"ABC abc", "abc", {}, 0, 3},
        {"ABC abc", "abc", MatchCase(), 4, 7},
        // The selection covers the whole match, not the length of the expression.
        {"x aaab", "a+b", Regex(), 2, 6},
        {"x ab", "[", Regex(), -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The pane is made writable again so that ClearAll can empty the report between cases.
        edit->SetReadOnly(false);
        edit->ClearAll();
        AppendReport(c.report);
        edit->GotoPos(0);
        if (c.from < 0) {
            // A miss shows the not-found message and leaves the caret at 0 with nothing selected;
            // the invalid expression "[" counts as a miss.
            wxTEST_DIALOG(Command(wxID_FIND), ExpectFind(c.text, c.options),
                          ExpectMessage(NotFound(c.text), "Find string"));
            ExpectSelected(0, 0);
        } else {
            Find(c.text, c.options);
            ExpectSelected(c.from, c.to);
        }
    }
}

TEST_F(FindTest, FindNextWithoutSearchTextSaysSo) {
    AppendReport("abc");
    wxTEST_DIALOG(Command(myID_FIND_NEXT),
                  ExpectMessage("Can't find anything with empty string", "Find string"));
}

// Checks the search field when the dialog opens, then cancels it.
class ExpectFindField : public wxExpectModalBase<myFindReplaceDlg> {
public:
    explicit ExpectFindField(const wxString& text) : m_text(text) {}

protected:
    int OnInvoked(myFindReplaceDlg* dlg) const override {
        EXPECT_EQ(dlg->GetFindString(), m_text);
        return wxID_CANCEL;
    }

private:
    wxString m_text;
};

TEST_F(FindTest, TheSelectionBecomesTheSearchText) {
    AppendReport("abc xyz abc");
    // This find sets the search text to "abc"; the selection made afterwards is what the next
    // dialog has to show instead.
    Find("abc");
    edit->SetSelection(4, 7);
    wxTEST_DIALOG(Command(wxID_FIND), ExpectFindField("xyz"));
    ExpectSelected(4, 7);  // a cancelled find searches nothing

    edit->SetEmptySelection(0);
    // With an empty selection the field keeps "xyz", the last text it showed, even though that
    // dialog was cancelled.
    wxTEST_DIALOG(Command(wxID_FIND), ExpectFindField("xyz"));
}

// Types text into the open find dialog and presses "&Find", in a real modal run.
void Confirm(myFindReplaceDlg& dlg, const wxString& text) {
    // The action runs once the dialog is shown modally; it fills in the field and presses OK, so
    // ShowModal returns wxID_OK through the dialog's own button handling.
    guitest::WhileModal<myFindReplaceDlg>([text](myFindReplaceDlg* open) {
        open->SetFindString(text);
        guitest::Press(open, wxID_OK);
    });
    EXPECT_EQ(dlg.ShowModal(myFindReplaceDlg::FIND_FORM), wxID_OK);
}

wxString StoredFindText(int index) {
    wxString text;
    // Keys are numbered from 0, most recent first; a key that was never written leaves the text
    // empty.
    OpenSettings()->Read(wxString::Format("FindReplaceDlg/History/Findtext%d", index), &text);
    return text;
}

TEST_F(FindTest, ConfirmedTextsAreKeptMostRecentFirstAndStored) {
    auto dlg = std::make_unique<myFindReplaceDlg>(frame, "", "", 0, wxDEFAULT_DIALOG_STYLE);
    for (int i = 1; i <= 11; ++i) {
        Confirm(*dlg, wxString::Format("t%d", i));
    }
    for (int i = 0; i < 3; ++i) {
        Confirm(*dlg, "abc");
    }
    Confirm(*dlg, "ABC");
    dlg.reset();  // the dialog stores the histories when it goes away

    // The eleven texts overflow the history: it keeps ten, repeated "abc" takes a single entry,
    // the comparison is case-sensitive, so "ABC" and "abc" both stay, and t1 to t3 drop out.
    const char* const want[] = {"ABC", "abc", "t11", "t10", "t9", "t8", "t7", "t6", "t5", "t4"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(StoredFindText(i), want[i]) << i;
    }
    EXPECT_EQ(StoredFindText(10), "");
}

TEST_F(FindTest, StoredTextsReadBackAsTyped) {
    // Search texts are not paths: the store must not take "$HOME" for a variable.
    myFindReplaceDlg dlg(frame, "", "", 0, wxDEFAULT_DIALOG_STYLE);
    Confirm(dlg, "$HOME 100%");
    // StoreFindHistory writes the history without destroying the dialog.
    dlg.StoreFindHistory();
    EXPECT_EQ(StoredFindText(0), "$HOME 100%");
}

TEST_F(FindTest, CancelRecordsNothing) {
    myFindReplaceDlg dlg(frame, "", "", 0, wxDEFAULT_DIALOG_STYLE);
    Confirm(dlg, "kept");
    // Text typed into a cancelled dialog is not added to the history.
    guitest::WhileModal<myFindReplaceDlg>([](myFindReplaceDlg* open) {
        open->SetFindString("dropped");
        guitest::Press(open, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.ShowModal(myFindReplaceDlg::FIND_FORM), wxID_CANCEL);
    dlg.StoreFindHistory();
    EXPECT_EQ(StoredFindText(0), "kept");
}

// Every control of the dialog whose label is this exact text (mnemonics included).
template <class T>
T* ChildWithLabel(wxWindow* parent, const wxString& label) {
    for (wxWindow* child : parent->GetChildren()) {
        // GetLabel keeps the & mnemonic markers, so the labels searched for here are written with
        // them, unlike those given to ChildLabelled.
        if (auto* control = dynamic_cast<T*>(child); control && control->GetLabel() == label) {
            return control;
        }
    }
    return nullptr;
}

TEST_F(FindTest, TheDialogShowsItsFlagsAndOnlyThePlainFindForm) {
    const int all = wxFR_MATCHCASE | wxFR_WHOLEWORD | myFR_REGEX | myFR_SUBDIRS;
    myFindReplaceDlg dlg(frame, "needle", "", all, wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(dlg.GetTitle(), "Dialog");
    EXPECT_EQ(dlg.GetFindString(), "needle");
    // Downwards is the preset direction.
    EXPECT_EQ(dlg.GetFlags(), wxFR_DOWN | all);
    for (const char* label :
         {"Match &case", "Whole &word", "Regular &expression", "Sub &directories"}) {
        auto* box = ChildWithLabel<wxCheckBox>(&dlg, label);
        ASSERT_NE(box, nullptr) << label;
        EXPECT_TRUE(box->GetValue()) << label;
    }
    // Before ShowModal picks the form, the whole-word box is disabled; the find form enables it
    // and hides the directory option.
    EXPECT_FALSE(ChildWithLabel<wxCheckBox>(&dlg, "Whole &word")->IsEnabled());

    guitest::WhileModal<myFindReplaceDlg>([](myFindReplaceDlg* open) {
        EXPECT_EQ(open->GetTitle(), "Find");
        EXPECT_TRUE(ChildWithLabel<wxCheckBox>(open, "Whole &word")->IsEnabled());
        EXPECT_FALSE(ChildWithLabel<wxCheckBox>(open, "Sub &directories")->IsShown());
        auto* direction = ChildLabelled<wxRadioBox>(open, "Direction");
        ASSERT_NE(direction, nullptr);
        // GTK hands the items back without their mnemonics.
        EXPECT_EQ(direction->GetString(0), "Upwards");
        EXPECT_EQ(direction->GetString(1), "Downwards");
        for (const char* label : {"Search for:", "&Find", "Cancel"}) {
            EXPECT_NE(ChildWithLabel<wxWindow>(open, label), nullptr) << label;
        }
        // These controls of the other forms exist in the dialog but are hidden in the find form.
        for (const char* label :
             {"In directories:", "With filespec:", "Replace with:", "&Replace", "Replace &all"}) {
            wxWindow* hidden = ChildWithLabel<wxWindow>(open, label);
            ASSERT_NE(hidden, nullptr) << label;
            EXPECT_FALSE(hidden->IsShown()) << label;
        }
        guitest::Press(open, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.ShowModal(myFindReplaceDlg::FIND_FORM), wxID_CANCEL);
}

// Two set analyses with the default entry, in the window as it first opens: each has its
// "m7 int. vector" line far below what the Workspace shows at once.
class FindInViewTest : public FindTest {
protected:
    void SetUp() override {
        FindTest::SetUp();
        // Runs the EnterSet command with its prompt's default entry and appends the report twice,
        // so the text holds two matches far apart.
        const std::string report =
            runCommand(CommandId::EnterSet, commandInfo(CommandId::EnterSet).prompt.defaultValue)
                .text;
        AppendReport(wxString::FromUTF8(report + report));
        wxYield();  // the Workspace learns its height
        ASSERT_GT(edit->LinesOnScreen(), 3);
        // The Workspace has to show more than 3 and fewer than 16 lines, so that both matches
        // start below the view.
        ASSERT_LT(edit->LinesOnScreen(), 16) << "the matches have to lie out of view";
        edit->ScrollToLine(0);
    }

    // The line of the selected match, after checking that all of it is on screen.
    int MatchLineOnScreen() {
        // Checks the view rows first, then the pixel positions, so a match that is on screen
        // vertically but cut off at the side still fails.
        const int first = edit->LineFromPosition(edit->GetSelectionStart());
        const int last = edit->LineFromPosition(edit->GetSelectionEnd());
        const int top = edit->GetFirstVisibleLine();
        EXPECT_LE(top, first) << "the match is above the view";
        EXPECT_LT(last, top + edit->LinesOnScreen()) << "the match is below the view";
        // And not only its lines: from its first character to its last.
        const wxPoint from = edit->PointFromPosition(edit->GetSelectionStart());
        const wxPoint to = edit->PointFromPosition(edit->GetSelectionEnd());
        const int width = edit->GetClientSize().x;
        EXPECT_GE(from.x, 0);
        EXPECT_LE(to.x, width);
        return first;
    }
};

TEST_F(FindInViewTest, EveryFindBringsTheMatchIntoView) {
    // The second search starts at the line after the first match, so it cannot find the first
    // match again.
    const int firstMatch = edit->LineFromPosition(edit->FindText(0, edit->GetLength(), "m7 int"));
    const int secondMatch = edit->LineFromPosition(
        edit->FindText(edit->PositionFromLine(firstMatch + 1), edit->GetLength(), "m7 int"));
    ASSERT_GT(secondMatch, firstMatch);

    edit->GotoLine(4);
    edit->ScrollToLine(0);
    Find("m7 int");
    EXPECT_EQ(MatchLineOnScreen(), firstMatch);
    Command(myID_FIND_NEXT);
    EXPECT_EQ(MatchLineOnScreen(), secondMatch);
    Command(myID_FIND_NEXT);  // wraps around to the start
    EXPECT_EQ(MatchLineOnScreen(), firstMatch);

    edit->GotoLine(4);
    edit->ScrollToLine(0);
    Find("m7 int", Upwards());  // wraps around to the end
    EXPECT_EQ(MatchLineOnScreen(), secondMatch);
    Command(myID_FIND_NEXT);
    EXPECT_EQ(MatchLineOnScreen(), firstMatch);
}

TEST_F(FindInViewTest, AMatchInAFoldedBlockIsUnfolded) {
    AppendReport("{\n    hidden m7 int\n}\n");
    // The appended text ends with a newline, so the last line is empty and the "{" line is the
    // fourth one from the end.
    const int header = edit->GetLineCount() - 4;
    edit->Colourise(0, -1);  // the folding comes from the lexer
    ASSERT_TRUE(edit->GetFoldLevel(header) & wxSTC_FOLDLEVELHEADERFLAG);
    // Folding the header hides the line that holds the match.
    edit->ToggleFold(header);
    ASSERT_FALSE(edit->GetLineVisible(header + 1));

    // The caret is put on the header, so the downward search reaches the hidden line next.
    edit->GotoPos(edit->PositionFromLine(header));
    Find("hidden");
    EXPECT_TRUE(edit->GetLineVisible(header + 1));
    EXPECT_EQ(MatchLineOnScreen(), header + 1);
}

}  // namespace
