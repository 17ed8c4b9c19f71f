// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/note_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/notation.h"
#include "tests/support/expect_throw_msg.h"

namespace {

TEST(NoteNamesTest, ReadsTheCommonSpellingsInTheirOrder) {
    const struct {
        const char* text;
        const char* want;  // in the compact notation
    } cases[] = {
        {"C E G", "047"},
        {"c e g", "047"},
        {"G E C", "740"},
        {"CEG", "047"},
        {"C, E, G", "047"},
        {"  C\tE ,G  ", "047"},
        {"Db F Ab", "158"},
        {"DbFAb", "158"},
        {"c# e# g#", "158"},
        {"C# E# G#", "158"},
        {"Bb", "a"},
        {"bb", "a"},
        {"bes", "a"},
        {"cis", "1"},
        {"fis ais cis", "6a1"},
        {"des f as", "158"},
        {"es g bes", "37a"},
        {"ees aes", "38"},
        {"ceses", "a"},
        {"cisis", "2"},
        {"Fx", "7"},
        {"Cb", "b"},
        {"B#", "0"},
        {"h", "b"},
        {"E\u266D G B\u266D", "37a"},
        {"F\u266F", "6"},
        // A repeat keeps its first place; an enharmonic spelling is a repeat.
        {"C E G C", "047"},
        {"C# Db", "1"},
        // A lower-case b after a letter is its flat; a capital B starts a note.
        {"Cb", "b"},
        {"CB", "0b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNoteNames(c.text).text(), c.want);
    }
}

TEST(NoteNamesTest, NamesTheWordItCannotRead) {
    const char* const hint =
        "\" is not a note name: write a letter A to G with any sharps or "
        "flats, as in C# or Db";
    EXPECT_THROW_MSG(readNoteNames("C E X"), std::runtime_error, std::string("\"X") + hint);
    EXPECT_THROW_MSG(readNoteNames("C Eq G"), std::runtime_error, std::string("\"Eq") + hint);
    EXPECT_THROW_MSG(readNoteNames("C 4"), std::runtime_error, std::string("\"4") + hint);
    EXPECT_THROW_MSG(readNoteNames("C#/E"), std::runtime_error, std::string("\"C#/E") + hint);
    EXPECT_THROW_MSG(readNoteNames(" , "), std::runtime_error, "no note names to read");
}

// The compact notation keeps every entry it read before; note names fill only what it could
// not read.
TEST(NoteNamesTest, LeavesTheCompactNotationAsItWas) {
    const struct {
        const char* group;
        const char* want;
    } cases[] = {
        {"047", "047"},   {"ab", "ab"},     {"AB", "AB"},   {"A", "A"},     {"b", "b"},
        {"ba", "ba"},     {"0440", "0440"}, {"04x", "04x"}, {"0 4", "0 4"}, {"0 4 7", "0 4 7"},
        {"C E G", "047"}, {"a b", "9b"},    {"Ab", "8"},    {"Bb", "a"},    {"Abb", "7"},
        {"bb", "bb"},     {"c", "0"},       {"aes", "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(groupInCompactNotation(c.group), c.want);
    }
    EXPECT_THROW(groupInCompactNotation("C E X"), std::runtime_error);
}

}  // namespace
