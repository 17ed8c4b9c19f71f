// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"
#include "tests/support/expect_throw_msg.h"
#include "tests/support/subsets.h"

namespace {

// Each entry gives the set size of one catalogue, its row count, the width its names are padded to
// in a row's text, and a factory that builds a fresh catalogue behind the ForteSet interface.
struct Catalogue {
    const char* name;
    unsigned int size;
    unsigned int rows;
    std::size_t nameWidth;
    std::unique_ptr<ForteSet> (*make)();
};

// These values are what the tests below hold each catalogue to, so a change to a catalogue needs
// its entry here changed too.
const Catalogue kCatalogues[] = {
    {"trichords", 3, 19, 9, [] { return std::unique_ptr<ForteSet>(new Trichords); }},
    {"tetrachords", 4, 43, 11, [] { return std::unique_ptr<ForteSet>(new Tetrachords); }},
    {"hexachords", 6, 80, 11, [] { return std::unique_ptr<ForteSet>(new Hexachords); }},
};

// The search skips the size digit and hyphen, then the number and any Z. The row is a B row only
// if the next character is B. For "6-Z10B..39B" it stops at index 5, which is 'B'. For "3-12*(4)"
// it stops at '*', so that row is not inverted.
bool isInvertedRow(const ForteSet& rows, unsigned int i) {
    const std::string name = rows.forte(i);
    const std::size_t ordinal = name.find_first_not_of("0123456789Z", 2);
    return ordinal != std::string::npos && name[ordinal] == 'B';
}

TEST(ForteCatalogue, RowsAndNames) {
    const Trichords trichords;
    const Tetrachords tetrachords;
    const Hexachords hexachords;
    // comment is the whole text stored with the row, while forte is the name the catalogue returns
    // for that position, which is the text's leading word.
    const struct {
        const ForteSet& rows;
        unsigned int position;
        const char* pitchClasses;
        const char* comment;
        const char* forte;
    } cases[] = {
        {trichords, 0, "012", "3-1*     BACH/Chromatic Trimirror", "3-1*"},
        {trichords, 18, "048", "3-12*(4) Augmented Chord", "3-12*(4)"},
        {tetrachords, 15, "0236", "4-12<      Harmonic-minor Tetrachord", "4-12<"},
        {tetrachords, 42, "0467", "4-Z29B..15 All-interval Tetrachord.4", "4-Z29B..15"},
        {hexachords, 0, "012345", "6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)",
         "6-1*"},
        {hexachords, 3, "012356", "6-Z3..36B  ", "6-Z3..36B"},
        {hexachords, 14, "023467", "6-Z10B..39B", "6-Z10B..39B"},
        {hexachords, 25, "023478", "6-16B      Megha or \"Cloud\" Raga/comb.I (1)", "6-16B"},
        {hexachords, 56, "02468a",
         "6-35*(2)   Wholetone scale/6th ord.all-comb.(P+IoddT, R+RIevenT)", "6-35*(2)"},
        {hexachords, 62, "034568", "6-Z39B..10B", "6-Z39B..10B"},
        {hexachords, 79, "014679", "6-Z50*..29 comb RI (1)", "6-Z50*..29"},
    };
    for (const auto& c : cases) {
        const PitchSet row = c.rows.get(c.position);
        EXPECT_EQ(row.print(), c.pitchClasses) << c.forte;
        EXPECT_EQ(row.comment(), c.comment) << c.forte;
        EXPECT_EQ(c.rows.forte(c.position), c.forte);
    }
    // Here cardinality counts the rows of the catalogue, whereas a row's own cardinality counts
    // its pitch classes.
    EXPECT_EQ(trichords.cardinality(), 19u);
    EXPECT_EQ(tetrachords.cardinality(), 43u);
    EXPECT_EQ(hexachords.cardinality(), 80u);
}

TEST(ForteCatalogue, FindNeedsTheExactText) {
    const Trichords trichords;
    // find compares texts, so 740 is not found although 047 is the same set. Callers bring a set
    // to normal form first.
    EXPECT_EQ(trichords.find(PitchSet("740")), -1);
    EXPECT_EQ(trichords.find(PitchSet("047")), 17);
    EXPECT_EQ(trichords.find(PitchSet("037")), 16);
    const Hexachords hexachords;
    // A set of the wrong size gives -1 instead of failing.
    EXPECT_EQ(hexachords.find(PitchSet("0123456789ab")), -1);
    EXPECT_EQ(hexachords.find(PitchSet("01234")), -1);
    EXPECT_EQ(hexachords.find(PitchSet("013589")), 49);
}

TEST(ForteCatalogue, PositionsBeyondTheLastRowFail) {
    const Trichords trichords;
    for (auto call :
         {+[](const Trichords& t) { t.get(19); }, +[](const Trichords& t) { (void)t.forte(19); }}) {
        EXPECT_THROW_MSG(call(trichords), std::runtime_error,
                         "PitchSetCollection::get - invalid position specified: 19\n\n");
    }
}

TEST(ForteCatalogue, RowTextsArePaddedNamesAndTrimmedDescriptions) {
    for (const Catalogue& catalogue : kCatalogues) {
        const std::unique_ptr<ForteSet> rows = catalogue.make();
        ASSERT_EQ(rows->cardinality(), catalogue.rows) << catalogue.name;
        for (unsigned int i = 0; i < rows->cardinality(); ++i) {
            const std::string text = rows->get(i).comment();
            const std::string name = rows->forte(i);
            // Every text must reach the padding width, even when no description follows.
            ASSERT_GE(text.size(), catalogue.nameWidth) << text;
            EXPECT_EQ(text.substr(0, name.size()), name);
            // The name is followed by spaces up to nameWidth. For a tetrachord padded to 11,
            // "4-12<" has 5 characters, so 6 spaces follow it.
            EXPECT_EQ(text.substr(name.size(), catalogue.nameWidth - name.size()),
                      std::string(catalogue.nameWidth - name.size(), ' '))
                << text;
            // Whatever follows the padding is the description. It may be empty, as for 6-Z3..36B,
            // but it must not start or end with a space.
            const std::string description = text.substr(catalogue.nameWidth);
            if (!description.empty()) {
                EXPECT_NE(description.front(), ' ') << text;
                EXPECT_NE(description.back(), ' ') << text;
            }
            // The leading digit of the name is the set size, which works only because every size
            // here is below ten.
            EXPECT_EQ(name[0] - '0', static_cast<int>(catalogue.size)) << text;
        }
    }
}

// The rules the commands rely on: rows in normal form, B rows the inversions of the row
// before, and prime forms where they belong.
TEST(ForteCatalogue, RowsKeepTheCatalogueRules) {
    for (const Catalogue& catalogue : kCatalogues) {
        const std::unique_ptr<ForteSet> rows = catalogue.make();
        for (unsigned int i = 0; i < rows->cardinality(); ++i) {
            const PitchSet row = rows->get(i);
            ASSERT_EQ(row.cardinality(), catalogue.size) << rows->forte(i);
            PitchSet normal = row;
            normal.normalForm();
            // Rows are stored in normal form, so normalForm must leave the text unchanged.
            EXPECT_EQ(normal.print(), row.print()) << rows->forte(i);
            PitchSet prime = row;
            prime.primeForm();
            if (!isInvertedRow(*rows, i)) {
                // A row that is not a B row is its own prime form.
                EXPECT_EQ(prime.print(), row.print()) << rows->forte(i);
                continue;
            }
            // A B row cannot be the first row, because it is checked against the row before it.
            ASSERT_GT(i, 0u);
            const PitchSet before = rows->get(i - 1);
            PitchSet inverted = before;
            // Inverting the previous row and bringing it to normal form must give this row. This
            // row's prime form must be the previous row, so the two rows share one prime form.
            inverted.invert();
            inverted.normalForm();
            EXPECT_EQ(inverted.print(), row.print()) << rows->forte(i);
            EXPECT_EQ(prime.print(), before.print()) << rows->forte(i);
        }
    }
}

TEST(ForteCatalogue, EverySetFindsExactlyOneRow) {
    for (const Catalogue& catalogue : kCatalogues) {
        const std::unique_ptr<ForteSet> rows = catalogue.make();
        std::vector<int> hits(rows->cardinality(), 0);
        for (unsigned int mask = 0; mask < kAllSubsets; ++mask) {
            const PitchSet s = scrambled(mask);
            if (s.cardinality() != catalogue.size) {
                continue;
            }
            PitchSet normal = s;
            normal.normalForm();
            PitchSet prime = s;
            prime.primeForm();
            unsigned int normalRows = 0;
            unsigned int primeRows = 0;
            for (unsigned int i = 0; i < rows->cardinality(); ++i) {
                const std::string row = rows->get(i).print();
                // The comparisons add as 0 or 1. The normal form must match exactly one row. The
                // prime form must match exactly one non-B row, because a B row shares its prime
                // form with the row before it.
                normalRows += row == normal.print();
                primeRows += row == prime.print() && !isInvertedRow(*rows, i);
            }
            ASSERT_EQ(normalRows, 1u) << s.print();
            ASSERT_EQ(primeRows, 1u) << s.print();
            const int found = rows->find(normal);
            ASSERT_GE(found, 0) << s.print();
            ++hits[static_cast<std::size_t>(found)];
        }
        // Each row stands for all the transpositions of its set: twelve, or the number the
        // name gives in parentheses for the classes that transposition maps onto themselves.
        for (unsigned int i = 0; i < rows->cardinality(); ++i) {
            const std::string name = rows->forte(i);
            const std::size_t open = name.find('(');
            // stoi stops at the closing parenthesis, so "3-12*(4)" gives 4, and a name without
            // parentheses gives 12.
            const int distinct = open == std::string::npos ? 12 : std::stoi(name.substr(open + 1));
            EXPECT_EQ(hits[i], distinct) << name;
        }
    }
}

}  // namespace
