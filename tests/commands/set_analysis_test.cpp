// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dispatch/run_command.h"
#include "model/hexachords.h"
#include "model/tetrachords.h"
#include "model/trichords.h"
#include "report_test_util.h"
#include "tests/support/subsets.h"
#include "tests/support/worked_examples.h"

TEST(SetAnalysis, ReportsEveryFactOfTheWorkedExample) {
    // The worked example fixes the whole text of the report, not just chosen lines.
    EXPECT_EQ(reportOf(runCommand(CommandId::EnterSet, "012")), kReport012);
    // Spaces and tabs around the group are trimmed before reading.
    EXPECT_EQ(reportOf(runCommand(CommandId::EnterSet, " \t012  ")), kReport012);
}

// "9AB" must read as "9ab". For "0011" the repeats are dropped, giving cardinality 2 and the
// original set "01".
TEST(SetAnalysis, ReadsCapitalLettersAndDropsRepeats) {
    EXPECT_EQ(reportOf(runCommand(CommandId::EnterSet, "9AB")),
              reportOf(runCommand(CommandId::EnterSet, "9ab")));
    const std::string report = reportOf(runCommand(CommandId::EnterSet, "0011"));
    EXPECT_EQ(valueOf(report, "cardinality   : "), "2");
    EXPECT_EQ(valueOf(report, "original set  : "), "01");
}

// Only sets of three, four or six pitch classes have a catalogue row. The number shown is the
// row's index counted from 1. Sets of two, five or seven show "<absent>" for both info and number.
TEST(SetAnalysis, NamesTheCatalogueRowOnlyForThreeFourAndSixPitchClasses) {
    struct {
        const char* entry;
        const char* info;
        const char* number;
    } cases[] = {
        {"0123", "4-1*       BACH/Chromatic Tetramirror", "1"},
        {"012345", "6-1*       Chromatic Hexamirror/1st ord. all-comb (P6, Ib, RI5)", "1"},
        {"037", "3-11     Minor Chord", "17"},
        {"0146", "4-Z15..29  All-interval Tetrachord.1", "22"},
        {"01", "<absent>", "<absent>"},
        {"01234", "<absent>", "<absent>"},
        {"0123456", "<absent>", "<absent>"},
    };
    for (const auto& c : cases) {
        const std::string report = reportOf(runCommand(CommandId::EnterSet, c.entry));
        EXPECT_EQ(valueOf(report, "info          : "), c.info) << c.entry;
        EXPECT_EQ(valueOf(report, "number        : "), c.number) << c.entry;
    }
    // Without catalogue lines the empty line still follows the cardinality.
    EXPECT_EQ(reportOf(runCommand(CommandId::EnterSet, "01234")).substr(0, 53),
              "analysing set...\n\ncardinality   : 5\n\noriginal set  : ");
}

// "047" is the inversion of "037", yet it must name row 18 and not row 17. "b36" is 11, 3 and 6, a
// transposed major chord, so it lands on row 18 too.
TEST(SetAnalysis, NamesTheRowOfTheSetsOwnTypeNotTheTypeItInverts) {
    struct {
        const char* entry;
        const char* info;
        const char* number;
    } cases[] = {
        {"047", "3-11B    Major Chord", "18"},
        {"037", "3-11     Minor Chord", "17"},
        {"012", "3-1*     BACH/Chromatic Trimirror", "1"},
        {"0348", "4-19B      Augmented-major Tetrachord", "30"},
        {"047a", "4-27B      Dominant-seventh/German-sixth Chord", "40"},
        {"023569", "6-27B      Pyramid Hexachord/comb I (1)", "45"},
        // Transposed and reordered: still the major chord.
        {"b36", "3-11B    Major Chord", "18"},
    };
    for (const auto& c : cases) {
        const std::string report = reportOf(runCommand(CommandId::EnterSet, c.entry));
        EXPECT_EQ(valueOf(report, "info          : "), c.info) << c.entry;
        EXPECT_EQ(valueOf(report, "number        : "), c.number) << c.entry;
    }
}

namespace {

// The Forte number of a row's name, the same for a type and its inversion: "3-11B" and "3-11"
// are both 3-11, "6-Z3B..36" and "6-Z3..36B" both 6-Z3..36.
std::string forteNumber(std::string name) {
    // Removing every 'B' makes "3-11B" and "3-11" compare as equal.
    name.erase(std::remove(name.begin(), name.end(), 'B'), name.end());
    return name;
}

}  // namespace

TEST(SetAnalysis, EverySetOfThreeFourOrSixIsNamedByTheRowOfItsNormalForm) {
    const Trichords trichords;
    const Tetrachords tetrachords;
    const Hexachords hexachords;
    int named = 0;
    // Each non-empty subset is tried once. The switch has no default, so only three, four and six
    // pitch classes pick a catalogue.
    for (unsigned int mask = 1; mask < kAllSubsets; ++mask) {
        const PitchSet set = subset(mask);
        const ForteSet* rows = nullptr;
        switch (set.cardinality()) {
            case 3:
                rows = &trichords;
                break;
            case 4:
                rows = &tetrachords;
                break;
            case 6:
                rows = &hexachords;
                break;
        }
        const std::string report = reportOf(runCommand(CommandId::EnterSet, set.print()));
        const std::string number = valueOf(report, "number        : ");
        if (!rows) {
            EXPECT_EQ(number, "<absent>") << set.print();
            continue;
        }
        ASSERT_NE(number, "<absent>") << set.print();
        // The report counts rows from 1 and the catalogue from 0. Number 18 is therefore row 17.
        const unsigned int row = static_cast<unsigned int>(std::stoi(number) - 1);
        ASSERT_LT(row, rows->cardinality()) << set.print();

        PitchSet normal(set);
        normal.normalForm();
        // The named row must print as the set's normal form and give the same info text as the
        // report.
        EXPECT_EQ(rows->get(row).print(), normal.print()) << set.print();
        EXPECT_EQ(valueOf(report, "info          : "), rows->get(row).commentText) << set.print();

        PitchSet prime(set);
        prime.primeForm();
        const int primeRow = rows->find(prime);
        ASSERT_GE(primeRow, 0) << set.print();
        // The row found through the prime form must share the Forte number of the named row once B
        // is ignored, so a B type and its inversion agree.
        EXPECT_EQ(forteNumber(rows->forte(row)),
                  forteNumber(rows->forte(static_cast<unsigned int>(primeRow))))
            << set.print();
        ++named;
    }
    // 220, 495 and 924 are the numbers of three-, four- and six-element subsets of twelve pitch
    // classes. The count therefore shows that each of them was reached and named.
    EXPECT_EQ(named, 220 + 495 + 924);
}

TEST(SetAnalysis, WritesTwoDigitCountsOfTheAggregateRunTogether) {
    // The full aggregate has interval counts 12, 12, 12, 12, 12 and 6. These are written with no
    // separator, giving "12121212126".
    const std::string report = reportOf(runCommand(CommandId::EnterSet, "0123456789ab"));
    EXPECT_EQ(valueOf(report, "int. vector   : "), "12121212126");
}

// "4705b" has five members, so each table has five lines. The original table fills lines +1 to +5,
// the empty line is +6 and the m7 heading +7. The m7 table starts at +8. Multiplying by 7 mod 12
// maps 4, 7, 0, 5, 11 to 4, 1, 0, 11, 5, which is "410b5".
TEST(SetAnalysis, TranspositionTablesHaveALinePerPitchClassStartingWithTheSetTwice) {
    const std::vector<std::string> lines =
        reportLines(reportOf(runCommand(CommandId::EnterSet, "4705b")));
    std::size_t original = 0;
    while (lines[original] != "original")
        ++original;
    EXPECT_EQ(lines[original + 1], "\t4705b 4705b");
    EXPECT_EQ(lines[original + 6], "");
    EXPECT_EQ(lines[original + 7], "m7 transform");
    EXPECT_EQ(lines[original + 8], "\t410b5 410b5");
    // Only the separator follows the second table.
    EXPECT_EQ(lines.size(), original + 8 + 5 + 3);
}

TEST(SetAnalysis, RefusesAnEmptyEntryAndRejectsCharactersOutsideTheNotation) {
    // Entries of only spaces, tabs or newlines are refused like an empty one.
    for (const char* entry : {"", "   ", "\t\n"}) {
        const Outcome outcome = runCommand(CommandId::EnterSet, entry);
        ASSERT_TRUE(outcome.isRefusal()) << describe(outcome);
        EXPECT_EQ(outcome.caption, "Enter a set of pitch classes...");
        EXPECT_EQ(outcome.text, "Enter at least one pitch class");
    }
    // Spaces inside the group, commas, dashes, letters past 'b' and bytes above ASCII all give the
    // same error text.
    for (const char* entry : {"0 1 2", "c", "0,4", "01-", "12\xc3\xa9"}) {
        const Outcome outcome = runCommand(CommandId::EnterSet, entry);
        EXPECT_TRUE(outcome.isError()) << entry;
        EXPECT_EQ(outcome.text, "invalid pitch specified\n\n") << entry;
    }
}

namespace {

// The report's order-dependent lines and the forms, worked out through the model's own
// operations on PitchSet, step by step as the analysis defines them.
std::string transpositionTable(const PitchSet& x) {
    // u is the inversion shifted so that its first element equals the set's. At i = 0, o is
    // therefore not moved and the rotation is 0, which is why each table opens with the set
    // printed twice.
    PitchSet o(x);
    PitchSet u(x);
    u.invert();
    u.transpose(static_cast<int>(o.get(0).get()) - static_cast<int>(u.get(0).get()));
    std::string table;
    for (unsigned int i = 0; i < x.cardinality(); ++i) {
        // o is moved so that its first element becomes u's i-th element. Each line then pairs o
        // with o rotated by i.
        o.transpose(static_cast<int>(u.get(i).get()) - static_cast<int>(o.get(0).get()));
        PitchSet r(o);
        r.rotate(i);
        table += "\t" + o.print() + " " + r.print() + "\n";
    }
    return table;
}

// Builds the six forms in the order the report lists them, then the original table and the m7
// table. The prime form is taken from the normal form, and the m7 prime form directly from the m7
// transform.
std::string formsOf(const PitchSet& set) {
    PitchSet normal(set);
    normal.normalForm();
    PitchSet prime(normal);
    prime.primeForm();
    PitchSet inverse(set);
    inverse.invert();
    PitchSet inverseNormal(inverse);
    inverseNormal.normalForm();
    PitchSet m7(set);
    m7.m7();
    PitchSet m7Prime(m7);
    m7Prime.primeForm();
    return normal.print() + " " + prime.print() + " " + inverse.print() + " " +
           inverseNormal.print() + " " + m7.print() + " " + m7Prime.print() + "\n" +
           transpositionTable(set) + transpositionTable(m7);
}

// The six values are joined by spaces, with a newline after the last. The 10 and 14 skip
// "\noriginal\n" and "\nm7 transform\n", so the empty line before the m7 heading is dropped.
std::string reportedForms(const std::string& report) {
    std::string forms;
    for (const char* label : {"normal form   : ", "prime form    : ", "inverse       : ",
                              "inv. normal.  : ", "m7 transform  : ", "m7 prime form : "})
        forms += valueOf(report, label) + (std::string(label) == "m7 prime form : " ? "\n" : " ");
    const std::size_t original = report.find("\noriginal\n");
    const std::size_t m7 = report.find("\nm7 transform\n");
    forms += report.substr(original + 10, m7 - original - 10);
    const std::size_t end = report.find("\n\n---");
    // end + 1 keeps the last table line's newline and stops before the blank line and the
    // separator.
    forms += report.substr(m7 + 14, end + 1 - m7 - 14);
    return forms;
}

}  // namespace

// The analysis keeps what the order leaves alone per set of pitch classes and works out the rest
// in plain arrays: every set, in ascending order, descending and a rotation, whichever order
// comes first, reads as the model's own operations give it.
TEST(SetAnalysis, EveryOrderOfEverySetReadsAsTheModelsOperationsGiveIt) {
    // Each subset is entered in three orders. Rotated puts the second half first, so "0347"
    // becomes "4703" and "047" becomes "470".
    for (unsigned int mask = 1; mask < kAllSubsets; ++mask) {
        const std::string ascending = subsetText(mask);
        const std::string descending(ascending.rbegin(), ascending.rend());
        const std::string rotated =
            ascending.substr(ascending.size() / 2) + ascending.substr(0, ascending.size() / 2);
        for (const std::string& entry : {descending, rotated, ascending}) {
            const std::string report = reportOf(runCommand(CommandId::EnterSet, entry));
            ASSERT_EQ(reportedForms(report), formsOf(PitchSet(entry))) << entry;
            // The original set must be echoed exactly as typed, whatever its order.
            EXPECT_EQ(valueOf(report, "original set  : "), entry);
        }
    }
}
