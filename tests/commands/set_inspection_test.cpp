// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_inspection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Reads a fixture entry and records a failure, without stopping, if it drew any message. Every
// later check therefore starts from an entry that parsed, and the set is still returned.
PcSequence setOf(const char* text) {
    const InspectedEntry read = readInspectedEntry(text);
    EXPECT_EQ(read.message, "") << text;
    return read.set;
}

// Digits and note names may both be typed, with or without blanks between them. Repeats are
// dropped and the written order is kept, so "0440" gives 04 and "G E C" gives 740. A bad entry
// yields an empty set and a message whose wording depends on whether the entry was read as digits
// or as note names.
TEST(SetInspectionTest, ReadsTheEntryAsTheProfileDoesAndKeepsItsOrder) {
    const struct {
        const char* entry;
        const char* set;
        const char* message;
    } cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {" 740 ", "740", ""},
        {"0440", "04", ""},
        {"G E C", "740", ""},
        {"Bb D F", "a25", ""},
        {"04x", "", "\"x\" is not a pitch class: use 0 to 9, a and b, or note names"},
        {"C E X", "",
         "\"X\" is not a note name: write a letter A to G with any sharps or flats, as in C# or "
         "Db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const InspectedEntry read = readInspectedEntry(c.entry);
        EXPECT_EQ(read.set.text(), c.set);
        EXPECT_EQ(read.message, c.message);
    }
}

// A Workspace line without marks is a set only when the whole of it is one entry: a report's
// line typed or loaded without its marks names none, however set-like its words.
TEST(SetInspectionTest, ALineIsASetOnlyWhenItIsAnEntryAndNothingElse) {
    // Blanks, tabs and line ends around the entry are ignored, and repeats inside it still count
    // as one entry, so "\t 0440  \r\n" gives 04. Two sets, a stray word, a sign or a label each
    // make the line name none.
    const struct {
        const char* line;
        const char* want;
    } cases[] = {
        {"047", "047"},
        {"740\n", "740"},
        {"\t 0440  \r\n", "04"},
        {"C E G", "047"},
        {"0123456789ab", "0123456789ab"},
        // No set, or more than one.
        {"", "none"},
        {"   \n", "none"},
        {"04x", "none"},
        {"047 0369", "none"},
        {"-1", "none"},
        // Report lines, set-like words and all.
        {"prime form    : 037", "none"},
        {"complement         : none", "none"},
        {"cardinality   : 3", "none"},
        {"int. vector   : 001110", "none"},
        {"Set = 047", "none"},
        {"6-1*:012345", "none"},
        {"\t047 047", "none"},
        {"t3(037)", "none"},
        {"012 - 345", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<PcSequence> set = plainEntryOnLine(c.line);
        EXPECT_EQ(set ? set->text() : "none", c.want);
    }
}

// C E G is read as 047, whose class has prime form 037. The last line names the operation taking
// the prime form to the typed set: T7I maps 0, 3, 7 to 7−0, 7−3, 7−7, that is 7, 4, 0. The
// symmetry line counts the operations that map the set onto itself and then lists them.
TEST(SetInspectionTest, ShowsTheFactsOfTheProfile) {
    EXPECT_EQ(inspectedFacts(setOf("C E G")), R"(normal order       : 047
prime form (Forte) : 037
Forte name         : 3-11
Tn-type            : 3-11B
common name        : Major Chord
interval vector    : 001110
Z partner          : none
complement         : 9-11
M5 / M7            : 3-3 / 3-3
symmetry           : 1: T0
subset classes     : 3 of 2
what you typed     : T7I of 037
)");
    // Rahn's prime form where it differs, a Z partner, and a symmetric set's operations.
    const std::string rahn = inspectedFacts(setOf("01378"));
    EXPECT_NE(rahn.find("prime form (Rahn)  : 01568\n"), std::string::npos) << rahn;
    const std::string dim7 = inspectedFacts(setOf("0369"));
    EXPECT_NE(dim7.find("symmetry           : 8: T0 T3 T6 T9 T0I T3I T6I T9I\n"), std::string::npos)
        << dim7;
    EXPECT_NE(dim7.find("what you typed     : T0 T3 T6 T9 T0I T3I T6I T9I of 0369\n"),
              std::string::npos)
        << dim7;
    // The empty set has no facts to show, only a prompt.
    EXPECT_EQ(inspectedFacts(PcSequence()),
              "Type a set, click the clock or put the Workspace caret on a set.\n");
}

// Each map keeps the written order rather than sorting. Transposing 740 by 1 gives 851, and
// transposing 047 by 11 gives b, 3, 6 after wrapping mod 12. Inversion sends x to 12 − x mod 12,
// so 047 becomes 085, and multiplying 0147 by 5 gives 0, 5, 8, b. Toggling appends a missing pitch
// class or removes a present one. The complement lists the rest in ascending order.
TEST(SetInspectionTest, ButtonsMapEachPitchClassInPlace) {
    EXPECT_EQ(setOf("047").toggled(10).text(), "047a");
    EXPECT_EQ(setOf("047").toggled(4).text(), "07");
    EXPECT_EQ(transposed(setOf("740"), 1).text(), "851");
    EXPECT_EQ(transposed(setOf("047"), 11).text(), "b36");
    EXPECT_EQ(inverted(setOf("047")).text(), "085");
    EXPECT_EQ(multipliedBy5(setOf("0147")).text(), "058b");
    EXPECT_EQ(complementOf(setOf("740")).text(), "1235689ab");
    // The complement of the empty set is the whole aggregate, while inverting it stays empty.
    EXPECT_EQ(complementOf(PcSequence()).text(), "0123456789ab");
    EXPECT_EQ(inverted(PcSequence()).text(), "");
}

}  // namespace
