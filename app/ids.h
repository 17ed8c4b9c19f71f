#pragma once

#include <wx/defs.h>

#include "editor/edit_ids.h"

// The main window's own command and window identifiers; those the report pane answers itself
// come from the editor. The values are fixed; the gaps between them are unused.
enum {
    myID_RESET_LAYOUT = 6015,
    myID_STATUSBAR = 6134,
    myID_ABOUT_TIMER = 6136,
    myID_UPDATE_TIMER = 6137,
    myID_Z_TRICHORDS = 6144,
    myID_Z_TETRACHORDS = 6145,
    myID_Z_HEXACHORDS = 6146,
    myID_TRIANG_RELAT = 6147,
    myID_ENTER_SET = 6148,
    myID_TRICHORDAL_MOSAIC = 6149,
    myID_TETRACHORDAL_MOSAIC = 6150,
    myID_HEXACHORDAL_MOSAIC = 6151,
    myID_GENERATED_HEXACHORDS = 6152,
    myID_TRICHORDAL_GENERATORS = 6153,
    myID_COMMON_TONES = 6154,
    myID_GROUP_PERMUTATIONS = 6155,
    myID_SPELL = 6156,
    myID_LIST_TRICHORDS = 6157,
    myID_LIST_TETRACHORDS = 6158,
    myID_LIST_HEXACHORDS = 6159,
    myID_CLEAR_MESSAGES = 6160,
    myID_SET_CLASS_PROFILE = 6161,
    myID_COMPARE_SETS = 6162,
    myID_LIST_SET_CLASSES = 6163,
    myID_CLOCK_FACE = 6164,
    myID_TWELVE_TONE_MATRIX = 6165,
    myID_ROW_FORMS = 6166,
    myID_ROW_COMBINATORIALITY = 6167,
    myID_ROW_SEGMENTS = 6168,
    myID_ANALYSE_SCORE = 6169,
};

static_assert(int(myID_RESET_LAYOUT) > int(wxID_HIGHEST),
              "own identifiers must not clash with wx's");
