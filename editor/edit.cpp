// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/edit.h"

#include <algorithm>

#include "editor/edit_ids.h"
#include "editor/edit_prefs.h"
#include "editor/my_find_replace_dlg.h"
#include "settings/common_prefs.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

// Routes resizes, update-UI queries for every id, copy, select all, select line, find, find next,
// margin clicks and typed characters to the control's handlers.
wxBEGIN_EVENT_TABLE(Edit, wxStyledTextCtrl)
    EVT_SIZE(Edit::OnSize)
    EVT_UPDATE_UI(wxID_ANY, Edit::OnGlobalEventUI)
    EVT_MENU(wxID_COPY, Edit::OnEditCopy)
    EVT_MENU(wxID_SELECTALL, Edit::OnEditSelectAll)
    EVT_MENU(myID_SELECT_LINE, Edit::OnEditSelectLine)
    EVT_MENU(wxID_FIND, Edit::OnFind)
    EVT_MENU(myID_FIND_NEXT, Edit::OnFindNext)
    EVT_STC_MARGINCLICK(wxID_ANY, Edit::OnMarginClick)
    EVT_STC_CHARADDED(wxID_ANY, Edit::OnCharAdded)
wxEND_EVENT_TABLE()

namespace {

struct MarkerSymbol {
    int marker;
    int symbol;
};
// The fold markers left without a visible symbol or an arrow and with no colours of their own; the
// folder and open-folder boxes are defined in the constructor with white and black.
const MarkerSymbol kFoldMarkers[] = {
    {wxSTC_MARKNUM_FOLDERSUB, wxSTC_MARK_EMPTY},
    {wxSTC_MARKNUM_FOLDEREND, wxSTC_MARK_SHORTARROW},
    {wxSTC_MARKNUM_FOLDEROPENMID, wxSTC_MARK_ARROWDOWN},
    {wxSTC_MARKNUM_FOLDERMIDTAIL, wxSTC_MARK_EMPTY},
    {wxSTC_MARKNUM_FOLDERTAIL, wxSTC_MARK_EMPTY},
};

// A fixed-width font; without a face name the teletype family alone decides the face.
wxFont FixedFont(int pointSize, const wxString& faceName = wxString()) {
    return wxFont(wxFontInfo(pointSize).Family(wxFONTFAMILY_TELETYPE).FaceName(faceName));
}

// The preferences dialog stores 0 for a size typed as "abc" and takes negative sizes as
// typed; the report would be unreadable in them, so the default size stands in. A size far
// past any screen's (999) leaves the pane blank, so sizes are kept to what it can draw.
int ShownFontSize(int preferred) {
    // Zero and negative sizes take the default; the rest are kept between the smallest and largest
    // sizes the pane can show.
    if (preferred <= 0)
        return g_CommonPrefsDefault.fontSize;
    return std::clamp(preferred, kSmallestShownFontSize, kLargestShownFontSize);
}

}  // namespace

Edit::Edit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxStyledTextCtrl(parent, id, pos, size, style, "SCIwindow") {
    m_fileName = wxEmptyString;
    m_lineNumberMargin = 0;
    // Measured before any font is set, so with the control's own line-number font.
    m_lineNumberWidth = TextWidth(wxSTC_STYLE_LINENUMBER, "_999999");
    m_foldMargin = 1;
    m_foldWidth = 16;
    m_dividerMargin = 2;

    // Set before InitializePrefs, whose StyleClearAll copies the default style to every other
    // style.
    StyleSetFont(wxSTC_STYLE_DEFAULT, FixedFont(10));
    StyleSetForeground(wxSTC_STYLE_DEFAULT, wxColour("BLACK"));
    StyleSetBackground(wxSTC_STYLE_DEFAULT, wxColour("WHITE"));
    StyleSetForeground(wxSTC_STYLE_LINENUMBER, wxColour("DARK GREY"));
    StyleSetBackground(wxSTC_STYLE_LINENUMBER, wxColour("WHITE"));
    StyleSetForeground(wxSTC_STYLE_INDENTGUIDE, wxColour("DARK GREY"));
    SetCaretLineBackground(wxColour("YELLOW"));

    // Returns false without setting a lexer or margins when no language entry has this name; the
    // result is not checked here.
    InitializePrefs(wxGetTranslation("tfParse"));

    SetVisiblePolicy(wxSTC_VISIBLE_STRICT | wxSTC_VISIBLE_SLOP, 1);
    SetXCaretPolicy(wxSTC_CARET_EVEN | wxSTC_CARET_STRICT | wxSTC_CARET_SLOP, 1);
    SetYCaretPolicy(wxSTC_CARET_EVEN | wxSTC_CARET_STRICT | wxSTC_CARET_SLOP, 1);

    // Only these two of the fold markers get a box symbol and colours.
    MarkerDefine(wxSTC_MARKNUM_FOLDER, wxSTC_MARK_BOXPLUS, wxColour("WHITE"), wxColour("BLACK"));
    MarkerDefine(wxSTC_MARKNUM_FOLDEROPEN, wxSTC_MARK_BOXMINUS, wxColour("WHITE"),
                 wxColour("BLACK"));
    for (const MarkerSymbol& m : kFoldMarkers)
        MarkerDefine(m.marker, m.symbol, wxNullColour, wxNullColour);

    RemoveKeyBindings();

    // The control's own context menu is never shown.
    UsePopUp(wxSTC_POPUP_NEVER);
    SetLayoutCache(wxSTC_CACHE_PAGE);
    SetBufferedDraw(true);

    // Owned by the control and deleted in its destructor.
    m_findDialog =
        new myFindReplaceDlg(this, wxEmptyString, wxEmptyString, 0, wxDEFAULT_DIALOG_STYLE);
    m_searchStart = 0;
}

Edit::~Edit() {
    delete m_findDialog;
}

bool Edit::InitializePrefs(const wxString& name) {
    // Every style goes back to the default style before the language's styles are applied.
    StyleClearAll();
    const LanguagePref* lang = nullptr;
    // A linear search by name; the first matching entry is used.
    for (int i = 0; i < g_LanguagePrefsSize && !lang; ++i) {
        if (name == g_LanguagePrefs[i].name)
            lang = &g_LanguagePrefs[i];
    }
    if (!lang)
        return false;
    const CommonPrefs& prefs = g_CommonPrefs;

    SetLexer(lang->lexer);

    SetMarginType(m_lineNumberMargin, wxSTC_MARGIN_NUMBER);
    StyleSetForeground(wxSTC_STYLE_LINENUMBER, wxColour("DARK GREY"));
    StyleSetBackground(wxSTC_STYLE_LINENUMBER, wxColour("WHITE"));
    // The line-number margin keeps its width only while the preference is on; otherwise it is
    // hidden at zero width.
    SetMarginWidth(m_lineNumberMargin, prefs.lineNumberEnable ? m_lineNumberWidth : 0);

    // After the clear above, so that only text in the default style itself turns grey.
    StyleSetForeground(wxSTC_STYLE_DEFAULT, wxColour("DARK GREY"));
    StyleSetForeground(wxSTC_STYLE_INDENTGUIDE, wxColour("DARK GREY"));

    if (prefs.syntaxEnable) {
        // Keyword sets are numbered in the order of the styles that have words: the first such
        // style fills set 0, the next set 1.
        int keywordSet = 0;
        for (int style = 0; style < STYLE_TYPES_COUNT; ++style) {
            const StyleInfo& info = lang->styles[style];
            // A style typed -1 keeps the default style StyleClearAll copied into it.
            if (info.type == -1)
                continue;
            const StylePref& sp = g_StylePrefs[info.type];
            // Every styled entry gets the same size, chosen by ShownFontSize, whatever face its
            // preference names.
            StyleSetFont(style, FixedFont(ShownFontSize(prefs.fontSize), sp.fontName));
            if (sp.foreground)
                StyleSetForeground(style, wxColour(sp.foreground));
            if (sp.background)
                StyleSetBackground(style, wxColour(sp.background));
            StyleSetBold(style, (sp.fontStyle & STYLE_BOLD) != 0);
            StyleSetItalic(style, (sp.fontStyle & STYLE_ITALIC) != 0);
            StyleSetUnderline(style, (sp.fontStyle & STYLE_UNDERL) != 0);
            StyleSetVisible(style, (sp.fontStyle & STYLE_HIDDEN) == 0);
            StyleSetCase(style, sp.letterCase);
            if (info.words)
                SetKeyWords(keywordSet++, info.words);
        }
    }

    SetMarginType(m_dividerMargin, wxSTC_MARGIN_SYMBOL);
    // An 8-pixel strip that does not respond to clicks.
    SetMarginWidth(m_dividerMargin, 8);
    SetMarginSensitive(m_dividerMargin, false);

    SetMarginType(m_foldMargin, wxSTC_MARGIN_SYMBOL);
    SetMarginMask(m_foldMargin, wxSTC_MASK_FOLDERS);
    // Hidden and not clickable unless folding is on and the language folds; with folding off, the
    // "fold" property is left as it was.
    SetMarginWidth(m_foldMargin, 0);
    SetMarginSensitive(m_foldMargin, false);
    if (prefs.foldEnable) {
        const bool folds = lang->folds != 0;
        SetMarginWidth(m_foldMargin, folds ? m_foldWidth : 0);
        SetMarginSensitive(m_foldMargin, folds);
        SetProperty("fold", folds ? "1" : "0");
        // Each fold property follows its bit in the language's fold flags.
        for (int i = 0; i < g_FoldPropertiesSize; ++i) {
            const FoldProperty& fp = g_FoldProperties[i];
            SetProperty(fp.property, (lang->folds & fp.bit) ? "1" : "0");
        }
    }
    SetFoldFlags(wxSTC_FOLDFLAG_LINEBEFORE_CONTRACTED | wxSTC_FOLDFLAG_LINEAFTER_CONTRACTED);

    SetTabWidth(4);
    SetUseTabs(false);
    SetTabIndents(true);
    SetBackSpaceUnIndents(true);
    SetCaretLineVisible(true);
    // An indent of 0 here makes Scintilla use the tab width.
    SetIndent(prefs.indentEnable ? 4 : 0);

    SetViewEOL(prefs.displayEOL);
    SetIndentationGuides(prefs.indentGuideEnable ? wxSTC_IV_REAL : wxSTC_IV_NONE);
    // The edge column is set but not drawn while the edge mode is none.
    SetEdgeColumn(80);
    SetEdgeMode(wxSTC_EDGE_NONE);
    SetViewWhiteSpace(prefs.whiteSpaceLineEnable ? wxSTC_WS_VISIBLEALWAYS : wxSTC_WS_INVISIBLE);
    SetOvertype(prefs.overType);
    SetReadOnly(prefs.readOnly);
    SetWrapMode(prefs.wrapMode ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
    return true;
}

bool Edit::SaveFile() {
    // An unmodified text counts as saved without touching the disk.
    if (!Modified())
        return true;
    // With no file name yet the user picks one; a cancelled dialog returns false and leaves the
    // name unset.
    if (m_fileName.empty()) {
        wxFileDialog dlg(this, _("Save file"), wxEmptyString, wxEmptyString, _("Any file (*)|*"),
                         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                         "filedlg");
        if (dlg.ShowModal() != wxID_OK)
            return false;
        m_fileName = dlg.GetPath();
    }
    return SaveFile(m_fileName);
}

bool Edit::SaveFile(const wxString& fileName) {
    // A non-empty name becomes the one later saves use.
    if (!fileName.empty())
        m_fileName = fileName;
    return wxStyledTextCtrl::SaveFile(fileName);
}

bool Edit::Modified() {
    return GetModify();
}

void Edit::OnSize(wxSizeEvent& event) {
    // The scroll width grows by each enabled margin's width so a line can be scrolled fully into
    // view.
    int width = GetClientSize().x;
    if (g_CommonPrefs.lineNumberEnable)
        width += m_lineNumberWidth;
    if (g_CommonPrefs.foldEnable)
        width += m_foldWidth;
    if (width > 0)
        SetScrollWidth(width);
    // Skipped so the control's own size handling still runs.
    event.Skip();
}

void Edit::OnGlobalEventUI(wxUpdateUIEvent& event) {
    switch (event.GetId()) {
        case wxID_COPY:
            // Copy is offered only while some text is selected; select all and select line only
            // while there is text.
            event.Enable(GetSelectionEnd() - GetSelectionStart() > 0);
            break;
        case wxID_SELECTALL:
        case myID_SELECT_LINE:
            event.Enable(GetTextLength() > 0);
            break;
        default:
            event.Enable(true);
            break;
    }
}

void Edit::OnEditCopy(wxCommandEvent&) {
    if (GetSelectionEnd() - GetSelectionStart() > 0)
        Copy();
}

void Edit::OnEditSelectAll(wxCommandEvent&) {
    SetSelection(0, GetTextLength());
}

void Edit::OnEditSelectLine(wxCommandEvent&) {
    const int line = GetCurrentLine();
    // On the last line there is no next line: -1 selects to the end of the text.
    SetSelection(PositionFromLine(line), PositionFromLine(line + 1));
}

// Only a fold header line toggles; clicks beside other lines are ignored.
void Edit::OnMarginClick(wxStyledTextEvent& event) {
    const int line = LineFromPosition(event.GetPosition());
    if (GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG)
        ToggleFold(line);
}

// Auto-indents after Enter: the new line gets the previous line's indentation. The first line and
// a line after an unindented one are left alone.
void Edit::OnCharAdded(wxStyledTextEvent& event) {
    if (event.GetKey() != '\n')
        return;
    const int line = GetCurrentLine();
    if (line < 1)
        return;
    const int indent = GetLineIndentation(line - 1);
    if (indent == 0)
        return;
    SetLineIndentation(line, indent);
    // Indentation is spaces, since tabs are off, so adding it to the line's start puts the caret
    // after it: a previous indent of 4 puts it at the line's start plus 4.
    GotoPos(PositionFromLine(line) + indent);
}
