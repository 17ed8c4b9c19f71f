// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// How a pitch class is written: pitch class n is character n of the compact notation, and note
// name n in readable text (sharps for the black keys, as the groups file's T0 values spell them).
inline constexpr char kPitchClassNotation[] = "0123456789ab";
inline constexpr const char* kNoteNames[12] = {"c",  "c#", "d",  "d#", "e",  "f",
                                               "f#", "g",  "g#", "a",  "a#", "b"};

// The pitch class that `c` stands for in the notation ("0".."9", "a", "b", either case), or
// nothing for any other character. Every reader of the notation goes through it, each with its
// own answer to a character outside it. Inline: the readers of long entries call it for every
// character.
constexpr std::optional<unsigned int> pitchClassOfCharacter(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned int>(c - '0');
    if (c == 'a' || c == 'A')
        return 10;
    if (c == 'b' || c == 'B')
        return 11;
    return std::nullopt;
}

// The character of `text` that starts at byte `i`, whole: typed text is UTF-8, and a message
// that named only the first byte of a character would no longer be text (the Messages list
// would show it empty).
std::string characterAt(const std::string& text, std::size_t i);
