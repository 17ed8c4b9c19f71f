// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's language and style tables. InitializePrefs applies one language row; each of
// its style numbers points at a row of the style table.

// Folding properties of a language, as bits of LanguagePref::folds.
enum : int {
    FOLD_COMMENT = 1,
    FOLD_COMPACT = 2,
    FOLD_PREPROC = 4,
    FOLD_HTML = 16,
    FOLD_HTMLPREP = 32,
    FOLD_COMMENTPY = 64,
    FOLD_QUOTESPY = 128,
};

// Bits of StylePref::fontStyle.
enum : int {
    STYLE_BOLD = 1,
    STYLE_ITALIC = 2,
    STYLE_UNDERL = 4,
    STYLE_HIDDEN = 8,
};

constexpr int STYLE_TYPES_COUNT = 32;

struct StyleInfo {
    int type;           // row of g_StylePrefs, or -1: the style number is left alone
    const char* words;  // keyword list given to the next keyword set, or null
};

struct LanguagePref {
    const char* name;
    const char* filePattern;
    int lexer;
    StyleInfo styles[STYLE_TYPES_COUNT];
    int folds;
};

struct StylePref {
    const char* name;
    const char* foreground;  // colour database name, or null
    const char* background;  // colour database name, or null
    const char* fontName;    // empty: the toolkit's default face
    int pointSize;           // unused: the size comes from the preferences
    int fontStyle;
    int letterCase;
};

extern const LanguagePref g_LanguagePrefs[];
extern const int g_LanguagePrefsSize;
extern const StylePref g_StylePrefs[];
extern const int g_StylePrefsSize;

// The lexer property set by each folding bit ("fold" itself is on whenever folds is not 0).
struct FoldProperty {
    int bit;
    const char* property;
};
extern const FoldProperty g_FoldProperties[];
extern const int g_FoldPropertiesSize;
