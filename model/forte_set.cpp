// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/forte_set.h"

// With no blank in the comment, find gives npos and substr returns the whole comment.
std::string ForteSet::forte(unsigned int i) const {
    const std::string text = get(i).comment();
    return text.substr(0, text.find(' '));
}

void ForteSet::addRows(const Row* rows, std::size_t count, std::size_t nameWidth) {
    for (std::size_t r = 0; r < count; ++r) {
        PitchSet row("");
        for (const char* c = rows[r].pitchClasses; *c != '\0'; ++c) {
            row.add(PitchClass(*c).get());
        }
        std::string text = rows[r].forteName;
        // Blanks pad the name to nameWidth, so each description starts in the same column and
        // forte() ends the name at the first of them.
        if (text.size() < nameWidth) {
            text.append(nameWidth - text.size(), ' ');
        }
        row.comment(text + rows[r].description);
        add(row);
    }
}
