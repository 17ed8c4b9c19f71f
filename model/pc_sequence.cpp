// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pc_sequence.h"

#include "model/notation.h"

void PcSequence::appendTo(std::string& out) const {
    char text[12];
    for (unsigned int i = 0; i < size; ++i)
        text[i] = kPitchClassNotation[pcs[i]];
    out.append(text, size);
}
