#pragma once

#include <string>
#include <vector>

// How a pitch class is written: pitch class n is character n of the compact notation, and note
// name n in readable text (sharps for the black keys, as the groups file's T0 values spell them).
inline constexpr char kPitchClassNotation[] = "0123456789ab";
inline constexpr const char* kNoteNames[12] = {"c",  "c#", "d",  "d#", "e",  "f",
                                               "f#", "g",  "g#", "a",  "a#", "b"};

// The pitch classes in the given order in the notation, each taken modulo 12: "740".
std::string compactText(const std::vector<unsigned int>& pitchClasses);
