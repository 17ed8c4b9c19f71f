// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/note_names.h"

#include <gtest/gtest.h>

#include "model/pitch_class.h"

TEST(NoteNames, FindNoteNumberMatchesTheWholeNameExactly) {
    const struct {
        const char* name;
        int want;
    } cases[] = {
        {"c", 0},   {"c#", 1}, {"f#", 6},  {"a", 9},   {"a#", 10}, {"b", 11},   {"F#", -1},
        {"gb", -1}, {"6", -1}, {"c ", -1}, {" c", -1}, {"", -1},   {"c##", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findNoteNumber(c.name), c.want) << "'" << c.name << "'";
}

// The groups file's T0 values and the sets' spelled names are read and written with the same
// names: every name a pitch class prints is found again as that pitch class.
TEST(NoteNames, EveryPitchClassNameIsFoundAsThatPitchClass) {
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(findNoteNumber(PitchClass(i).name()), i) << PitchClass(i).name();
}

TEST(NoteNames, ReplaceCharsReplacesEveryOccurrence) {
    const struct {
        const char* text;
        const char* what;
        const char* with;
        const char* want;
    } cases[] = {
        {"c# d# f#", "#", "is", "cis dis fis"},
        {"c d", "#", "is", "c d"},
        {"", "#", "is", ""},
        {"##", "#", "", ""},
        {"aaa", "aa", "b", "ba"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        replaceChars(text, c.what, c.with);
        EXPECT_EQ(text, c.want) << "'" << c.text << "'";
    }
}
