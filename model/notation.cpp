// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"

std::string compactText(const std::vector<unsigned int>& pitchClasses) {
    std::string text;
    text.reserve(pitchClasses.size());
    for (unsigned int pc : pitchClasses)
        text += kPitchClassNotation[pc % 12];
    return text;
}
