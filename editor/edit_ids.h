// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/defs.h>

// The commands of the report pane beyond the toolkit's standard ones. The main window's menu
// raises them and hands them on to the pane, which answers them itself. The values are fixed.
enum {
    myID_FIND_NEXT = 6002,
    myID_SELECT_LINE = 6132,
};

static_assert(int(myID_FIND_NEXT) > int(wxID_HIGHEST), "own identifiers must not clash with wx's");
