// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/twelve_tone_row.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/random_rows.h"

namespace {

// Letters may be typed in either case and are printed lower case, so "AB" comes back as "ab".
TEST(TwelveToneRow, ReadsRowsInEitherCase) {
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"0123456789ab", "0123456789ab"},
        {"5409728136AB", "5409728136ab"},
        {"ba9876543210", "ba9876543210"},
        {"219a5340876B", "219a5340876b"},
    };
    for (const auto& c : cases) {
        const RowEntry entry = parseRow(c.typed);
        EXPECT_EQ(entry.fault, RowFault::None) << c.typed;
        ASSERT_TRUE(entry.row.has_value()) << c.typed;
        EXPECT_EQ(entry.row->print(), c.printed);
    }
}

// Each row names the fault and the detail fields that go with it; fields a fault does not use are
// expected to stay zero or empty. For a short row, missing holds one bit per absent pitch class:
// "b5" lacks all but 5 and 11, and 0xfff less 0x20 and 0x800 gives 0x7df. A repeat is found across
// case, as "0aA" shows with pitch class 10 at position 2, and a multibyte character is reported
// whole.
TEST(TwelveToneRow, NamesWhatIsWrongWithAnEntry) {
    const struct {
        const char* typed;
        RowFault fault;
        const char* character;
        std::size_t position;
        unsigned int pitchClass;
        unsigned int count;
        unsigned int missing;
    } cases[] = {
        {"", RowFault::TooFewPitchClasses, "", 0, 0, 0, 0xfff},
        {"0123456789a", RowFault::TooFewPitchClasses, "", 0, 0, 11, 0x800},
        {"b5", RowFault::TooFewPitchClasses, "", 0, 0, 2, 0x7df},
        {"0123456789ab0", RowFault::RepeatedPitchClass, "", 12, 0, 0, 0},
        {"0123456789aB", RowFault::None, "", 0, 0, 0, 0},
        {"01234567bb", RowFault::RepeatedPitchClass, "", 9, 11, 0, 0},
        {"0aA", RowFault::RepeatedPitchClass, "", 2, 10, 0, 0},
        // A bad character anywhere comes first, even after a repeat.
        {"00123456789x", RowFault::BadCharacter, "x", 11, 0, 0, 0},
        {"0123 456789ab", RowFault::BadCharacter, " ", 4, 0, 0, 0},
        {"c", RowFault::BadCharacter, "c", 0, 0, 0, 0},
        {"012345-6789ab", RowFault::BadCharacter, "-", 6, 0, 0, 0},
        {"01\xc3\xa9"
         "23",
         RowFault::BadCharacter, "\xc3\xa9", 2, 0, 0, 0},
        {"\xe2\x99\xaf", RowFault::BadCharacter, "\xe2\x99\xaf", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const RowEntry entry = parseRow(c.typed);
        EXPECT_EQ(entry.fault, c.fault) << c.typed;
        // A row is produced exactly when there is no fault.
        EXPECT_EQ(entry.row.has_value(), c.fault == RowFault::None) << c.typed;
        EXPECT_EQ(entry.character, c.character) << c.typed;
        EXPECT_EQ(entry.position, c.position) << c.typed;
        EXPECT_EQ(entry.pitchClass, c.pitchClass) << c.typed;
        EXPECT_EQ(entry.count, c.count) << c.typed;
        EXPECT_EQ(entry.missing.bits(), c.missing) << c.typed;
    }
}

// The constructor checks the order it is given: both edits must throw, the second with 12, which
// lies outside the pitch classes 0 to 11.
TEST(TwelveToneRow, RefusesAnOrderThatIsNoRow) {
    TwelveToneRow::Order order = TwelveToneRow().order();
    order[3] = 4;
    EXPECT_THROW(TwelveToneRow{order}, std::invalid_argument);
    order[3] = 12;
    EXPECT_THROW(TwelveToneRow{order}, std::invalid_argument);
}

// Segments wrap past the last element. From 10, four elements are a, b, 5 and 4, whose mask sets
// bits 10, 11, 5 and 4 for 0xc30; a size of 0 gives empty text and an empty mask.
TEST(TwelveToneRow, CutsSegmentsAcrossTheEnd) {
    const TwelveToneRow row = *parseRow("5409728136ab").row;
    const struct {
        unsigned int start;
        unsigned int size;
        const char* text;
        unsigned int mask;
    } cases[] = {
        {0, 3, "540", 0x031},     {9, 3, "6ab", 0xc40},           {10, 4, "ab54", 0xc30},
        {11, 6, "b54097", 0xab1}, {0, 12, "5409728136ab", 0xfff}, {7, 0, "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row.segmentText(c.start, c.size), c.text) << c.start << " " << c.size;
        EXPECT_EQ(row.segmentMask(c.start, c.size).bits(), c.mask) << c.start << " " << c.size;
    }
}

// Printing and parsing must be inverse on 200 random rows, and equality compares whole rows.
TEST(TwelveToneRow, ReadsBackWhatItPrints) {
    for (const TwelveToneRow& row : randomRows(200)) {
        const RowEntry entry = parseRow(row.print());
        ASSERT_TRUE(entry.row.has_value()) << row.print();
        EXPECT_EQ(*entry.row, row);
    }
}

}  // namespace
