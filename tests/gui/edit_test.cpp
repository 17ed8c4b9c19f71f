// SPDX-License-Identifier: GPL-3.0-or-later
// The report pane: margins, styles and folding after InitializePrefs with default and changed
// preferences, the removed key bindings, the editing commands and saving.
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <fstream>
#include <sstream>

#include "editor/edit.h"
#include "editor/edit_ids.h"
#include "settings/common_prefs.h"
#include "tests/gui/gui_test_support.h"

namespace {

// Builds Edit panes on a throwaway wxFrame and checks what InitializePrefs, run from the Edit
// constructor, makes of the global g_CommonPrefs: margins, fold markers and properties, caret and
// indent settings, and per-style colours and sizes. SetUp and TearDown both reset g_CommonPrefs to
// g_CommonPrefsDefault, so a test that changes preferences leaves nothing behind for the next one.
// TearDown destroys the frame, which takes with it every editor created on it, and runs idle
// processing so that the deferred destruction completes. Key and Command send synthetic events
// through a control's own handler, so Edit and a bare wxStyledTextCtrl can be compared under the
// same input.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_CommonPrefs = g_CommonPrefsDefault;
        parent = new wxFrame(nullptr, wxID_ANY, "edit test");
    }
    void TearDown() override {
        g_CommonPrefs = g_CommonPrefsDefault;
        parent->Destroy();
        guitest::ProcessIdle();
    }

    // A fresh editor: InitializePrefs runs in the constructor with the current preferences.
    Edit* NewEdit() { return new Edit(parent); }

    // The margin a bare control gives the text "_999999" before any font is set.
    int BareLineNumberWidth() {
        // The bare control uses the default line-number style, and its measured width is the value
        // that the margin of Edit is compared against.
        auto* bare = new wxStyledTextCtrl(parent);
        const int width = bare->TextWidth(wxSTC_STYLE_LINENUMBER, "_999999");
        bare->Destroy();
        return width;
    }

    // Sends only the key-down event, with no char event, so what it exercises is the key map and
    // the key handlers, not typed text.
    static void Key(wxStyledTextCtrl* ctrl, int code, bool ctrlDown, bool shiftDown = false) {
        wxKeyEvent ev(wxEVT_KEY_DOWN);
        ev.m_keyCode = code;
        ev.m_controlDown = ctrlDown;
        ev.m_shiftDown = shiftDown;
        ev.SetEventObject(ctrl);
        ctrl->GetEventHandler()->ProcessEvent(ev);
    }

    // Processed by the pane's own handler, so no menu or frame routing is involved.
    static void Command(Edit* edit, int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        edit->GetEventHandler()->ProcessEvent(ev);
    }

    // Owns every editor and bare control the tests create; they go away when it is destroyed in
    // TearDown.
    wxFrame* parent = nullptr;
};

TEST_F(EditTest, DefaultPreferencesGiveMarginsFoldingAndTwelvePointStyles) {
    Edit* edit = NewEdit();
    // The pane always uses the C++ lexer; that lexer supplies the fold levels and the styles
    // checked below.
    EXPECT_EQ(edit->GetName(), "SCIwindow");
    EXPECT_EQ(edit->GetLexer(), wxSTC_LEX_CPP);

    EXPECT_EQ(edit->GetMarginType(0), wxSTC_MARGIN_NUMBER);
    // Margin 0 shows line numbers and is exactly as wide as "_999999" measured in the bare
    // line-number style, which is more than zero.
    EXPECT_EQ(edit->GetMarginWidth(0), BareLineNumberWidth());
    EXPECT_GT(edit->GetMarginWidth(0), 0);
    EXPECT_EQ(edit->GetMarginType(1), wxSTC_MARGIN_SYMBOL);
    EXPECT_EQ(edit->GetMarginWidth(1), 16);
    // Margin 1 is the fold margin: 16 pixels wide and click-sensitive, with a mask that sets bits
    // 25 to 31, the numbers of the fold markers; margin 2 is 8 pixels wide and takes no clicks.
    EXPECT_EQ(static_cast<unsigned>(edit->GetMarginMask(1)), 0xFE000000u);
    EXPECT_TRUE(edit->GetMarginSensitive(1));
    EXPECT_EQ(edit->GetMarginType(2), wxSTC_MARGIN_SYMBOL);
    EXPECT_EQ(edit->GetMarginWidth(2), 8);
    EXPECT_FALSE(edit->GetMarginSensitive(2));

    EXPECT_EQ(edit->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDER), wxSTC_MARK_BOXPLUS);
    EXPECT_EQ(edit->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDEROPEN), wxSTC_MARK_BOXMINUS);
    EXPECT_EQ(edit->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDEREND), wxSTC_MARK_SHORTARROW);
    EXPECT_EQ(edit->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDEROPENMID), wxSTC_MARK_ARROWDOWN);
    EXPECT_EQ(edit->GetMarkerSymbolDefined(wxSTC_MARKNUM_FOLDERSUB), wxSTC_MARK_EMPTY);

    // The lexer properties are read back as strings, so the check compares against "1" and "0",
    // not booleans.
    for (const char* prop : {"fold", "fold.comment", "fold.compact", "fold.preprocessor"}) {
        EXPECT_EQ(edit->GetProperty(prop), "1") << prop;
    }
    for (const char* prop :
         {"fold.html", "fold.html.preprocessor", "fold.comment.python", "fold.quotes.python"}) {
        EXPECT_EQ(edit->GetProperty(prop), "0") << prop;
    }

    EXPECT_TRUE(edit->GetCaretLineVisible());
    // The defaults also show a yellow caret line, no edge, 4-column indents with spaces, a
    // writable text, no wrapping and hidden white space.
    EXPECT_EQ(edit->GetCaretLineBackground(), wxColour("YELLOW"));
    EXPECT_EQ(edit->GetEdgeMode(), wxSTC_EDGE_NONE);
    EXPECT_EQ(edit->GetEdgeColumn(), 80);
    EXPECT_EQ(edit->GetTabWidth(), 4);
    EXPECT_EQ(edit->GetIndent(), 4);
    EXPECT_FALSE(edit->GetUseTabs());
    EXPECT_FALSE(edit->GetReadOnly());
    EXPECT_EQ(edit->GetWrapMode(), wxSTC_WRAP_NONE);
    EXPECT_EQ(edit->GetViewWhiteSpace(), wxSTC_WS_INVISIBLE);

    // Style number, its colour, bold, italic: a few rows of the language's style table.
    const struct {
        int style;
        const char* foreground;
        bool bold, italic;
    } styles[] = {
        {0, "BLACK", false, false},
        {1, "FOREST GREEN", false, false},
        {4, "SIENNA", false, false},
        {5, "BLUE", true, false},
        {9, "GREY", false, false},
        {10, "BLACK", true, false},
        {15, "FOREST GREEN", false, true},
        {16, "DARK GREEN", false, false},
        {17, "CORNFLOWER BLUE", false, false},
        {18, "RED", false, false},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.style);
        // Every listed style also has a white background and the 12-point size from the default
        // preferences.
        EXPECT_EQ(edit->StyleGetForeground(s.style), wxColour(s.foreground));
        EXPECT_EQ(edit->StyleGetBackground(s.style), wxColour("WHITE"));
        EXPECT_EQ(edit->StyleGetBold(s.style), s.bold);
        EXPECT_EQ(edit->StyleGetItalic(s.style), s.italic);
        EXPECT_EQ(edit->StyleGetSize(s.style), 12);
    }
    // Styles the language leaves alone keep the default style after the clear.
    EXPECT_EQ(edit->StyleGetSize(19), 10);
    // The default style and the line-number style both come out dark grey.
    EXPECT_EQ(edit->StyleGetForeground(wxSTC_STYLE_DEFAULT), wxColour("DARK GREY"));
    EXPECT_EQ(edit->StyleGetForeground(wxSTC_STYLE_LINENUMBER), wxColour("DARK GREY"));
}

TEST_F(EditTest, ChangedPreferencesChangeMarginsStylesAndModes) {
    // Turns off or inverts every preference the constructor reads, so each setting below can be
    // traced back to one of these fields.
    g_CommonPrefs.lineNumberEnable = false;
    g_CommonPrefs.foldEnable = false;
    g_CommonPrefs.syntaxEnable = false;
    g_CommonPrefs.indentEnable = false;
    g_CommonPrefs.readOnly = true;
    g_CommonPrefs.wrapMode = true;
    g_CommonPrefs.whiteSpaceLineEnable = true;
    g_CommonPrefs.displayEOL = true;
    g_CommonPrefs.overType = true;
    g_CommonPrefs.fontSize = 20;
    Edit* edit = NewEdit();

    // With line numbers and folding off, margins 0 and 1 collapse to zero width and margin 1 stops
    // taking clicks; margin 2 keeps its 8 pixels.
    EXPECT_EQ(edit->GetMarginWidth(0), 0);
    EXPECT_EQ(edit->GetMarginWidth(1), 0);
    EXPECT_FALSE(edit->GetMarginSensitive(1));
    EXPECT_EQ(edit->GetProperty("fold"), "");  // never set
    EXPECT_EQ(edit->GetMarginWidth(2), 8);

    // No style of the language is set: the constructor's 10-point black on white remains,
    // only the default style itself is dark grey.
    for (int style : {0, 4, 5, 17}) {
        // The 20-point font size is not applied here, because with syntax colouring off no
        // language style is set.
        EXPECT_EQ(edit->StyleGetSize(style), 10) << style;
        EXPECT_EQ(edit->StyleGetForeground(style), wxColour("BLACK")) << style;
        EXPECT_FALSE(edit->StyleGetBold(style)) << style;
    }
    EXPECT_EQ(edit->StyleGetForeground(wxSTC_STYLE_DEFAULT), wxColour("DARK GREY"));

    // With auto-indent off the indent is 0; the remaining flags map one to one onto read-only,
    // word wrap, always-visible white space, visible line ends and overtype.
    EXPECT_EQ(edit->GetIndent(), 0);
    EXPECT_TRUE(edit->GetReadOnly());
    EXPECT_EQ(edit->GetWrapMode(), wxSTC_WRAP_WORD);
    EXPECT_EQ(edit->GetViewWhiteSpace(), wxSTC_WS_VISIBLEALWAYS);
    EXPECT_TRUE(edit->GetViewEOL());
    EXPECT_TRUE(edit->GetOvertype());
}

TEST_F(EditTest, FontSizePreferenceReachesTheLanguageStyles) {
    Edit* edit = NewEdit();
    g_CommonPrefs.fontSize = 16;
    // A second InitializePrefs call picks up the changed global and returns true for this language
    // name.
    EXPECT_TRUE(edit->InitializePrefs("tfParse"));
    EXPECT_EQ(edit->StyleGetSize(0), 16);
    EXPECT_EQ(edit->StyleGetSize(18), 16);
}

TEST_F(EditTest, UnknownLanguageClearsTheStylesAndFails) {
    Edit* edit = NewEdit();
    EXPECT_FALSE(edit->InitializePrefs("TFPARSE"));  // the comparison is case-sensitive
    // Cleared to the default style, which the previous run had turned dark grey.
    EXPECT_EQ(edit->StyleGetForeground(5), wxColour("DARK GREY"));
    EXPECT_FALSE(edit->StyleGetBold(5));
    EXPECT_EQ(edit->StyleGetSize(5), 10);
}

TEST_F(EditTest, EditingKeysDoNothing) {
    Edit* edit = NewEdit();
    edit->SetText("012\n345");
    // The undo history is cleared so that the insert below is the only step Ctrl+Z could undo.
    edit->EmptyUndoBuffer();
    edit->SetSelection(0, 3);
    // Fills the clipboard so that Ctrl+V would have something to paste if the key still did
    // anything.
    edit->CopyText(3, "xyz");
    edit->GotoPos(1);
    edit->InsertText(1, "!");  // something Ctrl+Z could undo

    const wxString before = edit->GetText();
    edit->SetSelection(0, 3);
    Key(edit, 'X', true);
    Key(edit, 'V', true);
    Key(edit, 'Z', true);
    Key(edit, 'D', true);       // would duplicate the line
    Key(edit, 'T', true);       // would transpose lines
    Key(edit, 'U', true);       // would lower the case
    Key(edit, WXK_TAB, false);  // would indent the selection
    Key(edit, WXK_TAB, false, true);
    // No key changed the text: each editing binding listed above has been taken out of the key
    // map.
    EXPECT_EQ(edit->GetText(), before);

    // The key map is still in use for what it keeps: Ctrl+End goes to the end of the text.
    edit->GotoPos(0);
    Key(edit, WXK_END, true);
    EXPECT_EQ(edit->GetCurrentPos(), edit->GetTextLength());
}

TEST_F(EditTest, SameKeysActInABareControl) {
    // The counterpart of EditingKeysDoNothing, showing that these key events would edit.
    auto* bare = new wxStyledTextCtrl(parent);
    bare->SetText("012\n345");
    bare->EmptyUndoBuffer();
    bare->InsertText(1, "!");
    // In the bare control Ctrl+Z undoes the insert, and Ctrl+X cuts the first four characters,
    // "012\n".
    Key(bare, 'Z', true);
    EXPECT_EQ(bare->GetText(), "012\n345");
    bare->SetSelection(0, 4);
    Key(bare, 'X', true);
    EXPECT_EQ(bare->GetText(), "345");
    bare->GotoPos(0);
    // Tab at the start of the text inserts an indent, so the text changes.
    Key(bare, WXK_TAB, false);
    EXPECT_NE(bare->GetText(), "345");
}

TEST_F(EditTest, ScrollWidthCoversTheShownMargins) {
    const struct {
        bool lineNumbers, folding;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        g_CommonPrefs.lineNumberEnable = c.lineNumbers;
        g_CommonPrefs.foldEnable = c.folding;
        Edit* edit = NewEdit();
        edit->SetClientSize(300, 200);
        // The size event is sent by hand so that the pane's resize handler recomputes the scroll
        // width for the new client size.
        wxSizeEvent resized(edit->GetSize(), edit->GetId());
        resized.SetEventObject(edit);
        edit->GetEventHandler()->ProcessEvent(resized);
        // Expected width: the client width, plus the line-number margin when it is shown, plus 16
        // for the fold margin; the 8 pixels of margin 2 are never added, so with both off the
        // value is exactly the client width.
        const int want = edit->GetClientSize().x + (c.lineNumbers ? BareLineNumberWidth() : 0) +
                         (c.folding ? 16 : 0);
        EXPECT_EQ(edit->GetScrollWidth(), want) << c.lineNumbers << c.folding;
        // Each round destroys its editor, so the four panes do not pile up on the frame.
        edit->Destroy();
    }
}

TEST_F(EditTest, SelectLineAndSelectAll) {
    Edit* edit = NewEdit();
    edit->SetText("first\nsecond\nlast");
    // "first\n" takes offsets 0 to 5, so position 8 falls inside "second", and the selected line
    // includes its line end.
    edit->GotoPos(8);
    Command(edit, myID_SELECT_LINE);
    EXPECT_EQ(edit->GetSelectedText(), "second\n");
    edit->GotoPos(edit->GetTextLength() - 1);
    // On the last line there is no next line start, so the selection ends at the end of the text,
    // without a newline.
    Command(edit, myID_SELECT_LINE);  // no line after the last one
    EXPECT_EQ(edit->GetSelectedText(), "last");
    Command(edit, wxID_SELECTALL);
    EXPECT_EQ(edit->GetSelectedText(), "first\nsecond\nlast");
}

TEST_F(EditTest, NewLineTakesThePreviousIndentation) {
    Edit* edit = NewEdit();
    edit->SetText("    indented");
    edit->GotoPos(edit->GetTextLength());
    edit->AddText("\n");
    // AddText alone reports no added character, so the notification the pane reacts to is built
    // and sent here.
    wxStyledTextEvent added(wxEVT_STC_CHARADDED, edit->GetId());
    added.SetKey('\n');
    added.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(added);
    // The new line copies the 4-column indentation of the line above, and the caret ends up after
    // it.
    EXPECT_EQ(edit->GetLineIndentation(1), 4);
    EXPECT_EQ(edit->GetCurrentPos(), edit->PositionFromLine(1) + 4);
}

TEST_F(EditTest, SaveFileWithANameRemembersItAndClearsModified) {
    Edit* edit = NewEdit();
    edit->SetText("047\n");
    // SetText marks the text as changed, which is the precondition for the save below to write.
    ASSERT_TRUE(edit->Modified());
    // CreateTempFileName creates an empty file, so the save overwrites an existing path.
    const wxString path = wxFileName::CreateTempFileName("tonfeld-edit");
    EXPECT_TRUE(edit->SaveFile(path));
    EXPECT_EQ(edit->m_fileName, path);
    EXPECT_FALSE(edit->Modified());
    std::ifstream in(path.utf8_string());
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "047\n");
    EXPECT_TRUE(edit->SaveFile());  // nothing to save, no dialog
    wxRemoveFile(path);
}

TEST_F(EditTest, SaveFileWithoutANameCancelledAtTheDialogSavesNothing) {
    Edit* edit = NewEdit();
    edit->SetText("047\n");
    // With no name, SaveFile opens the file dialog; cancelling it makes SaveFile return false and
    // leaves the pane unnamed and modified.
    wxTEST_DIALOG(EXPECT_FALSE(edit->SaveFile()),
                  wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_TRUE(edit->m_fileName.empty());
    EXPECT_TRUE(edit->Modified());
}

}  // namespace
