// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_combinatoriality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/random_rows.h"

namespace {

using Lines = std::vector<std::string>;

TwelveToneRow rowOf(const char* text) {
    return *parseRow(text).row;
}

Lines labels(const std::vector<RowForm>& forms) {
    Lines out;
    for (const RowForm& form : forms) {
        out.push_back(label(form));
    }
    return out;
}

template <std::size_t N>
Lines labels(const std::vector<std::array<RowForm, N>>& groups) {
    Lines out;
    for (const auto& group : groups) {
        std::string line;
        for (const RowForm& form : group) {
            line += (line.empty() ? "" : " ") + label(form);
        }
        out.push_back(line);
    }
    return out;
}

std::string operations(const HexachordalCombinatoriality& h) {
    std::string text;
    for (RowOperation operation : h.operations) {
        text += (text.empty() ? "" : " ") + std::string(operationName(operation));
    }
    return text;
}

TEST(RowCombinatoriality, JudgesTextbookHexachords) {
    const struct {
        const char* row;
        unsigned int firstHexachord;
        Lines complementary;
        Lines invariant;
        const char* operations;
        const char* verdict;
    } cases[] = {
        // 6-1 followed by its complement.
        {"0123456789ab",
         0x03f,
         {"P6", "I11", "R0", "RI5"},
         {"P0", "I5", "R6", "RI11"},
         "P I RI",
         "all-combinatorial"},
        {"3152049b68a7",
         0x03f,
         {"P9", "I8", "R3", "RI2"},
         {"P3", "I2", "R9", "RI8"},
         "P I RI",
         "all-combinatorial"},
        // The whole-tone hexachord maps onto itself at every even transposition, so R holds
        // beyond the row's own retrograde.
        {"02468a13579b",
         0x555,
         {"P1", "P3", "P5", "P7", "P9", "P11", "I1",  "I3",  "I5",  "I7",  "I9",  "I11",
          "R0", "R2", "R4", "R6", "R8", "R10", "RI0", "RI2", "RI4", "RI6", "RI8", "RI10"},
         {"P0", "P2", "P4", "P6", "P8", "P10", "I0",  "I2",  "I4",  "I6",  "I8",  "I10",
          "R1", "R3", "R5", "R7", "R9", "R11", "RI1", "RI3", "RI5", "RI7", "RI9", "RI11"},
         "P I R RI",
         "all-combinatorial"},
        // An inversionally combinatorial row: I7 completes the first hexachord.
        {"219a5340876b", 0x62e, {"I7", "R2"}, {"P2", "RI7"}, "I", "semi-combinatorial"},
        // 012347 is neither symmetric nor a transposition or inversion of its complement.
        {"0123475689ab", 0x09f, {"R0"}, {"P0"}, "", "none"},
    };
    for (const auto& c : cases) {
        const HexachordalCombinatoriality h = hexachordalCombinatoriality(rowOf(c.row));
        EXPECT_EQ(h.firstHexachord.bits(), c.firstHexachord) << c.row;
        EXPECT_EQ(labels(h.complementary), c.complementary) << c.row;
        EXPECT_EQ(labels(h.invariant), c.invariant) << c.row;
        EXPECT_EQ(operations(h), c.operations) << c.row;
        EXPECT_STREQ(verdictName(h.verdict), c.verdict) << c.row;
    }
}

// The chromatic row's tetrachords are the blocks 0123, 4567, 89ab, and its trichords 012, 345,
// 678, 9ab; the forms built of the same blocks complete it wherever their blocks form a Latin
// square with the row's, each such form under both of its labels.
TEST(RowCombinatoriality, CompletesTheChromaticRowByBlocks) {
    const TwelveToneRow row;
    EXPECT_EQ(labels(tetrachordalCombinatoriality(row)),
              (Lines{"P4 P8", "P4 RI7", "P8 RI3", "RI3 RI7"}));
    EXPECT_EQ(labels(trichordalCombinatoriality(row)),
              (Lines{"P3 P6 P9", "P3 P6 RI8", "P3 P9 RI5", "P3 RI5 RI8", "P6 P9 RI2", "P6 I5 I11",
                     "P6 I5 R0", "P6 I11 R6", "P6 R0 R6", "P6 RI2 RI8", "P9 RI2 RI5", "I5 I11 RI5",
                     "I5 R0 RI5", "I11 R6 RI5", "R0 R6 RI5", "RI2 RI5 RI8"}));
}

// The all-interval row's trichords alternate between 014 and 027 shapes, and its transpositions
// by 3, 6 and 9 fill each place with the other three; the row equals R11 and its I forms pair up
// the same way, so each group comes under several labels. No tetrachordal partners exist.
TEST(RowCombinatoriality, CompletesTheAllIntervalRowByTrichords) {
    const TwelveToneRow row = rowOf("5409728136ab");
    EXPECT_TRUE(tetrachordalCombinatoriality(row).empty());
    EXPECT_EQ(labels(trichordalCombinatoriality(row)),
              (Lines{"P2 P8 P11", "P2 P8 R5", "P2 P11 R2", "P2 R2 R5", "P8 P11 R8", "P8 R5 R8",
                     "P11 I2 I8", "P11 I2 RI2", "P11 I8 RI8", "P11 R2 R8", "P11 RI2 RI8",
                     "I2 I8 R5", "I2 R5 RI2", "I8 R5 RI8", "R2 R5 R8", "R5 RI2 RI8"}));
}

// The k-th discrete segments of `size` of every form of a group, and of the row, hold the
// aggregate together for every k.
template <std::size_t N>
bool completes(const TwelveToneRow& row, const std::array<TwelveToneRow, N>& forms,
               unsigned int size) {
    for (unsigned int start = 0; start < 12; start += size) {
        unsigned int together = row.segmentMask(start, size).bits();
        for (const TwelveToneRow& form : forms) {
            together |= form.segmentMask(start, size).bits();
        }
        if (together != 0xfffu)
            return false;
    }
    return true;
}

std::vector<TwelveToneRow> testRows() {
    std::vector<TwelveToneRow> rows = randomRows(150);
    for (const auto& more : {tilingRows(40, 3), tilingRows(40, 4)}) {
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

// Every group of forms is tried against the definition, so the lists must hold exactly the
// groups that complete the aggregate, in listing order.
TEST(RowCombinatoriality, ListsExactlyTheGroupsThatCompleteTheAggregateOverRandomRows) {
    for (const TwelveToneRow& row : testRows()) {
        const auto forms = rowForms(row);
        std::vector<std::array<RowForm, 2>> pairs;
        std::vector<std::array<RowForm, 3>> triples;
        for (unsigned int x = 0; x < kRowFormCount; ++x) {
            for (unsigned int y = x + 1; y < kRowFormCount; ++y) {
                if (completes(row, std::array<TwelveToneRow, 2>{forms[x], forms[y]}, 4))
                    pairs.push_back({rowFormAt(x), rowFormAt(y)});
                for (unsigned int z = y + 1; z < kRowFormCount; ++z) {
                    if (completes(row, std::array<TwelveToneRow, 3>{forms[x], forms[y], forms[z]},
                                  3))
                        triples.push_back({rowFormAt(x), rowFormAt(y), rowFormAt(z)});
                }
            }
        }
        EXPECT_EQ(labels(tetrachordalCombinatoriality(row)), labels(pairs)) << row.print();
        EXPECT_EQ(labels(trichordalCombinatoriality(row)), labels(triples)) << row.print();
    }
}

TEST(RowCombinatoriality, FindsPartnersOfEveryTilingRow) {
    for (unsigned int size : {3u, 4u}) {
        for (const TwelveToneRow& row : tilingRows(40, size)) {
            // The row's own transpositions by size, 2 * size, ... complete it.
            std::vector<std::string> group;
            for (unsigned int t = size; t < 12; t += size) {
                group.push_back("P" + std::to_string((row.first() + t) % 12));
            }
            std::sort(group.begin(), group.end(), [](const std::string& a, const std::string& b) {
                return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
            });
            std::string want;
            for (const std::string& l : group) {
                want += (want.empty() ? "" : " ") + l;
            }
            const Lines found = size == 4 ? labels(tetrachordalCombinatoriality(row))
                                          : labels(trichordalCombinatoriality(row));
            EXPECT_NE(std::find(found.begin(), found.end(), want), found.end()) << row.print();
        }
    }
}

TEST(RowCombinatoriality, HexachordalListsFollowTheDefinitionOverRandomRows) {
    for (const TwelveToneRow& row : testRows()) {
        const HexachordalCombinatoriality h = hexachordalCombinatoriality(row);
        EXPECT_EQ(h.firstHexachord, row.segmentMask(0, 6));
        std::vector<RowForm> complementary;
        std::vector<RowForm> invariant;
        bool nontrivial[4] = {};
        for (unsigned int index = 0; index < kRowFormCount; ++index) {
            const RowForm form = rowFormAt(index);
            const PitchMask first = rowForm(row, form).segmentMask(0, 6);
            if ((first | h.firstHexachord) == PitchMask::aggregate()) {
                complementary.push_back(form);
                if (label(form) != "R" + std::to_string(row.first()))
                    nontrivial[index / 12] = true;
            }
            if (first == h.firstHexachord)
                invariant.push_back(form);
        }
        EXPECT_EQ(labels(h.complementary), labels(complementary)) << row.print();
        EXPECT_EQ(labels(h.invariant), labels(invariant)) << row.print();

        std::string want;
        const char* const names[4] = {"P", "I", "R", "RI"};
        for (unsigned int op = 0; op < 4; ++op) {
            if (nontrivial[op])
                want += (want.empty() ? "" : " ") + std::string(names[op]);
        }
        EXPECT_EQ(operations(h), want) << row.print();
        const CombinatorialityVerdict verdict = nontrivial[0] && nontrivial[1] && nontrivial[3]
                                                    ? CombinatorialityVerdict::AllCombinatorial
                                                : want.empty()
                                                    ? CombinatorialityVerdict::None
                                                    : CombinatorialityVerdict::SemiCombinatorial;
        EXPECT_EQ(h.verdict, verdict) << row.print();
    }
}

// A retrograde's first hexachord is the complement of its prime's, so R_n is complementary
// exactly when P_n is invariant, and RI_n exactly when I_n is.
TEST(RowCombinatoriality, RetrogradesMirrorTheirPrimesOverRandomRows) {
    for (const TwelveToneRow& row : testRows()) {
        const HexachordalCombinatoriality h = hexachordalCombinatoriality(row);
        auto has = [](const std::vector<RowForm>& list, RowOperation op, unsigned int n) {
            return std::find(list.begin(), list.end(), RowForm{op, n}) != list.end();
        };
        for (unsigned int n = 0; n < 12; ++n) {
            EXPECT_EQ(has(h.complementary, RowOperation::R, n),
                      has(h.invariant, RowOperation::P, n));
            EXPECT_EQ(has(h.complementary, RowOperation::RI, n),
                      has(h.invariant, RowOperation::I, n));
            EXPECT_EQ(has(h.invariant, RowOperation::R, n),
                      has(h.complementary, RowOperation::P, n));
        }
    }
}

}  // namespace
