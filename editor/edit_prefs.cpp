// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/edit_prefs.h"

#include <wx/stc/stc.h>

// Only the report language exists: it is the one the program ever selects. It runs the C/C++
// lexer with empty keyword lists so that numbers, operators and brackets of the reports are
// coloured.
const LanguagePref g_LanguagePrefs[] = {
    {"tfParse",
     "*.txt",
     wxSTC_LEX_CPP,
     {{0, nullptr},  {7, nullptr},  {9, nullptr},  {8, nullptr},  {22, nullptr}, {1, ""},
      {13, nullptr}, {11, nullptr}, {25, nullptr}, {27, nullptr}, {17, nullptr}, {20, nullptr},
      {14, nullptr}, {0, nullptr},  {24, nullptr}, {10, nullptr}, {2, ""},       {3, nullptr},
      {29, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr},
      {-1, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr}, {-1, nullptr},
      {-1, nullptr}, {-1, nullptr}},
     FOLD_COMMENT | FOLD_COMPACT | FOLD_PREPROC},
};
// The row count comes from the array's own size, so a row added above is counted with no other
// change.
const int g_LanguagePrefsSize = sizeof(g_LanguagePrefs) / sizeof(g_LanguagePrefs[0]);

// Rows are picked by position, not by name, so the two rows named Label are separate entries. In
// the report row above, the entry for style number 4 is 22, so that style takes this table's
// Number row and its sienna text. The 10 in each row is not read: the size comes from the
// preferences.
const StylePref g_StylePrefs[] = {
    {"Default", "BLACK", "WHITE", "", 10, 0, 0},
    {"Keyword1", "BLUE", "WHITE", "", 10, STYLE_BOLD, 0},
    {"Keyword2", "DARK GREEN", "WHITE", "", 10, 0, 0},
    {"Keyword3", "CORNFLOWER BLUE", "WHITE", "", 10, 0, 0},
    {"Keyword4", "CYAN", "WHITE", "", 10, 0, 0},
    {"Keyword5", "DARK GREY", "WHITE", "", 10, 0, 0},
    {"Keyword6", "GREY", "WHITE", "", 10, 0, 0},
    {"Comment", "FOREST GREEN", "WHITE", "", 10, 0, 0},
    {"Comment (Doc)", "FOREST GREEN", "WHITE", "", 10, 0, 0},
    {"Comment line", "FOREST GREEN", "WHITE", "", 10, 0, 0},
    {"Special comment", "FOREST GREEN", "WHITE", "", 10, STYLE_ITALIC, 0},
    {"Character", "BLACK", "WHITE", "", 10, 0, 0},
    {"Character (EOL)", "BLACK", "WHITE", "", 10, 0, 0},
    {"String", "BLACK", "WHITE", "", 10, 0, 0},
    {"String (EOL)", "BROWN", "WHITE", "", 10, 0, 0},
    {"Delimiter", "ORANGE", "WHITE", "", 10, 0, 0},
    {"Punctuation", "ORANGE", "WHITE", "", 10, 0, 0},
    {"Operator", "BLACK", "WHITE", "", 10, STYLE_BOLD, 0},
    {"Label", "VIOLET", "WHITE", "", 10, 0, 0},
    {"Command", "BLUE", "WHITE", "", 10, 0, 0},
    {"Identifier", "BLACK", "WHITE", "", 10, 0, 0},
    {"Label", "VIOLET", "WHITE", "", 10, 0, 0},
    {"Number", "SIENNA", "WHITE", "", 10, 0, 0},
    {"Parameter", "VIOLET", "WHITE", "", 10, STYLE_ITALIC, 0},
    {"Regular expression", "BLACK", "WHITE", "", 10, 0, 0},
    {"UUID", "BLACK", "WHITE", "", 10, 0, 0},
    {"Value", "BLACK", "WHITE", "", 10, STYLE_ITALIC, 0},
    {"Preprocessor", "GREY", "WHITE", "", 10, 0, 0},
    {"Script", "DARK GREY", "WHITE", "", 10, 0, 0},
    {"Error", "RED", "WHITE", "", 10, 0, 0},
    {"Undefined", "ORANGE", "WHITE", "", 10, 0, 0},
};
// Counted the same way as the language rows; a style index in a language row must stay below this
// count.
const int g_StylePrefsSize = sizeof(g_StylePrefs) / sizeof(g_StylePrefs[0]);

// Each folding bit of a language row switches on the lexer property beside it. The report row's
// folds are 1 | 2 | 4 = 7, so fold.comment, fold.compact and fold.preprocessor are set, and the
// four HTML and Python properties are not.
const FoldProperty g_FoldProperties[] = {
    {FOLD_COMMENT, "fold.comment"},
    {FOLD_COMPACT, "fold.compact"},
    {FOLD_PREPROC, "fold.preprocessor"},
    {FOLD_HTML, "fold.html"},
    {FOLD_HTMLPREP, "fold.html.preprocessor"},
    {FOLD_COMMENTPY, "fold.comment.python"},
    {FOLD_QUOTESPY, "fold.quotes.python"},
};
// Counted from the array, like the two tables above.
const int g_FoldPropertiesSize = sizeof(g_FoldProperties) / sizeof(g_FoldProperties[0]);
