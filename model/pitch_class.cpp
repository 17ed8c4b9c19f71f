// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pitch_class.h"

#include <stdexcept>

#include "model/notation.h"

PitchClass::PitchClass(char c) : number(0) {
    const std::optional<unsigned int> pitchClass = pitchClassOfCharacter(c);
    if (!pitchClass)
        throw std::runtime_error(invalidPitchClassMessage(std::string(1, c)));
    number = *pitchClass;
}

std::string invalidPitchClassMessage(const std::string& character) {
    // The message travels as std::exception::what(), which a zero byte would end: the line
    // would stop at the opening quote. It is named \0 instead.
    const std::string named = character == std::string(1, '\0') ? "\\0" : character;
    return "PitchClass::PitchClass - invalid pitch class specified '" + named + "'\n\n";
}

std::string PitchClass::print() const {
    return std::string(1, kPitchClassNotation[number]);
}

std::string PitchClass::name() const {
    return kNoteNames[number];
}

void PitchClass::invert() {
    number = (12 - number) % 12;
}

void PitchClass::transpose(int n) {
    int r = (static_cast<int>(number) + n) % 12;
    if (r < 0)
        r += 12;
    number = static_cast<std::uint32_t>(r);
}

void PitchClass::m7() {
    number = (7 * number) % 12;
}
