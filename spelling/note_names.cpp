// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/note_names.h"

#include "model/notation.h"

// The index doubles as the pitch class, so a name's place in kNoteNames fixes its number.
int findNoteNumber(std::string text) {
    for (int i = 0; i < 12; ++i) {
        if (text == kNoteNames[i])
            return i;
    }
    return -1;
}

void replaceChars(std::string& text, const std::string& what, const std::string& with) {
    // Each search restarts at the start of the text: "F# G#" with "#" and "is" becomes "Fis Gis".
    for (std::string::size_type at = text.find(what); at != std::string::npos;
         at = text.find(what)) {
        text.replace(at, what.size(), with);
    }
}
