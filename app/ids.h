// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/defs.h>

#include "commands/report/command_row.h"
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
    myID_CLOCK_FACE = 6164,
    myID_PLAY = 6165,
    myID_STOP = 6166,
    myID_SET_INSPECTOR = 6170,
    // The menu items the command table's rows add: this plus the row's place in the table.
    myID_FIRST_COMMAND = 6200,
};

// The identifier of the menu item of command `id` that the command table appends to a menu.
inline int CommandMenuId(CommandId id) {
    return myID_FIRST_COMMAND + static_cast<int>(id);
}

static_assert(int(myID_RESET_LAYOUT) > int(wxID_HIGHEST),
              "own identifiers must not clash with wx's");
