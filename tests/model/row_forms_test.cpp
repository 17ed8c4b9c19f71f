// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/random_rows.h"

namespace {

// Dereferences the parse result without checking it, so each text passed here must be a valid row.
TwelveToneRow rowOf(const char* text) {
    return *parseRow(text).row;
}

// Keeps the order matchingForms returns, so the tests below also check that order, not just which
// labels appear.
std::vector<std::string> labels(const std::vector<RowForm>& forms) {
    std::vector<std::string> out;
    for (const RowForm& form : forms) {
        out.push_back(label(form));
    }
    return out;
}

// The matrix with its labels, one line per row and a line for each edge.
std::string matrixText(const TwelveToneMatrix& matrix) {
    // Builds the grid as text: a top line of column labels, then each row's left label, its twelve
    // cells and its right label, then a bottom line of column labels.
    std::string top = "top";
    std::string bottom = "bottom";
    for (unsigned int j = 0; j < 12; ++j) {
        top += " " + label(matrix.top(j));
        bottom += " " + label(matrix.bottom(j));
    }
    std::string text = top + "\n";
    for (unsigned int i = 0; i < 12; ++i) {
        // Copies row i of the grid into an Order so it can be printed through TwelveToneRow; that
        // constructor is expected to throw unless the row holds all twelve pitch classes.
        TwelveToneRow::Order cells = matrix.cells[i];
        text += label(matrix.left(i)) + " " + TwelveToneRow(cells).print() + " " +
                label(matrix.right(i)) + "\n";
    }
    return text + bottom + "\n";
}

// A multiplier other than 1 shows as an "M5" or "M7" prefix on the plain label.
TEST(RowForms, LabelsEachForm) {
    const struct {
        RowForm form;
        const char* text;
    } cases[] = {
        {{RowOperation::P, 0}, "P0"},        {{RowOperation::I, 10}, "I10"},
        {{RowOperation::R, 7}, "R7"},        {{RowOperation::RI, 11}, "RI11"},
        {{RowOperation::P, 3, 5}, "M5P3"},   {{RowOperation::RI, 0, 7}, "M7RI0"},
        {{RowOperation::I, 11, 5}, "M5I11"}, {{RowOperation::R, 2, 7}, "M7R2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label(c.form), c.text);
    }
    // indexOf must undo rowFormAt for every index, so the two keep one numbering between them.
    for (unsigned int index = 0; index < kRowFormCount; ++index) {
        EXPECT_EQ(indexOf(rowFormAt(index)), index);
    }
    // The numbering gives twelve indices to each operation in the order P, I, R, RI: 13 is I1, 35
    // is R11 and 36 starts RI at RI0; the optional second argument is the multiplier.
    EXPECT_EQ(label(rowFormAt(0)), "P0");
    EXPECT_EQ(label(rowFormAt(13)), "I1");
    EXPECT_EQ(label(rowFormAt(35)), "R11");
    EXPECT_EQ(label(rowFormAt(36, 7)), "M7RI0");
}

TEST(RowForms, FixesTheLabelsToPitchClass) {
    const TwelveToneRow row = rowOf("5409728136ab");
    const struct {
        RowForm form;
        const char* text;
    } cases[] = {
        {{RowOperation::P, 5}, "5409728136ab"},    {{RowOperation::P, 0}, "0b742938a156"},
        {{RowOperation::I, 5}, "56a13829740b"},    {{RowOperation::R, 5}, "ba6318279045"},
        {{RowOperation::RI, 5}, "b04792831a65"},   {{RowOperation::P, 5, 5}, "504132897a6b"},
        {{RowOperation::P, 5, 7}, "5a697821304b"}, {{RowOperation::I, 5, 7}, "504132897a6b"},
        {{RowOperation::R, 0, 5}, "6152439a8b70"},
    };
    // In M5P5 the intervals are measured from the first pitch class, multiplied by 5 and added
    // back. The second note 4 lies 11 above 5, and 11*5 = 55 ≡ 7, so it becomes 5+7 ≡ 0. M7I5
    // gives the same row because 7 times -1 ≡ 5.
    for (const auto& c : cases) {
        EXPECT_EQ(rowForm(row, c.form).print(), c.text) << label(c.form);
    }
}

TEST(RowForms, BuildsTheMatrixOfTheAllIntervalRow) {
    EXPECT_EQ(matrixText(twelveToneMatrix(rowOf("5409728136ab"))),
              R"(top I5 I4 I0 I9 I7 I2 I8 I1 I3 I6 I10 I11
P5 5409728136ab R5
P6 651a839247b0 R6
P10 a95207168b34 R10
P1 10853a49b267 R1
P3 32a7506b1489 R3
P8 8730a5b46912 R8
P2 21964b5a0378 R2
P9 9841b6057a23 R9
P7 762b94a35801 R7
P4 43b86170259a R4
P0 0b742938a156 R0
P11 ba6318279045 R11
bottom RI5 RI4 RI0 RI9 RI7 RI2 RI8 RI1 RI3 RI6 RI10 RI11
)");
}

// An empty result means the second row is none of the 144 plain, M5 and M7 forms of the first.
TEST(RowForms, FindsEveryLabelOfAForm) {
    const struct {
        const char* row;
        const char* other;
        std::vector<std::string> want;
    } cases[] = {
        // Both rows equal one of their own retrogrades (inversions), so they have 24 forms.
        {"5409728136ab", "5409728136ab", {"P5", "R11"}},
        {"5409728136ab", "ba6318279045", {"P11", "R5"}},
        {"0123456789ab", "0123456789ab", {"P0", "RI11"}},
        {"0123456789ab", "3456789ab012", {"P3", "RI2"}},
        // Every M5 form is an M7 form as well, and the symmetry repeats among them.
        {"5409728136ab", "504132897a6b", {"M5P5", "M5R11", "M7I5", "M7RI11"}},
        {"0123456789ab", "05a3816b4927", {"M5P0", "M5RI7", "M7I0", "M7R7"}},
        {"5409728136ab", "0123456789ab", {}},
        {"219a5340876b", "219a5340876b", {"P2"}},
        {"219a5340876b", "b6780435a912", {"R2"}},
        {"219a5340876b", "780b4659123a", {"I7"}},
        {"219a5340876b", "a3219564b087", {"RI7"}},
    };
    // Both rows are parsed, so every text in the table must be a valid row.
    for (const auto& c : cases) {
        EXPECT_EQ(labels(matchingForms(rowOf(c.row), rowOf(c.other))), c.want)
            << c.row << " " << c.other;
    }
}

// The count is 48 divided by the number of plain labels a row has for itself. "5409728136ab" is
// both P5 and R11, so it has 24.
TEST(RowForms, CountsTheDistinctForms) {
    const struct {
        const char* row;
        unsigned int count;
    } cases[] = {
        {"5409728136ab", 24},  // P5 = R11
        {"0123456789ab", 24},  // P0 = RI11
        {"012345ba9876", 24},  // P0 = R6
        {"219a5340876b", 48},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(distinctFormCount(rowOf(c.row)), c.count) << c.row;
    }
}

// The matrix against the definitions, not against the way the library computes it.
TEST(RowForms, MatrixRowsAndColumnsAreTheLabelledFormsOverRandomRows) {
    // Each row and each column must hold all twelve pitch classes. The rows must be the
    // left-labelled forms, read backwards the right-labelled ones. The columns must be the
    // top-labelled forms, read upwards the bottom-labelled ones.
    for (const TwelveToneRow& row : randomRows(300)) {
        const TwelveToneMatrix matrix = twelveToneMatrix(row);
        EXPECT_EQ(matrix.cells[0], row.order());
        unsigned int leftNumbers = 0;
        unsigned int topNumbers = 0;
        for (unsigned int i = 0; i < 12; ++i) {
            TwelveToneRow::Order column{};
            for (unsigned int j = 0; j < 12; ++j) {
                column[j] = matrix.cells[j][i];
            }
            // Both throw unless each holds the aggregate.
            const TwelveToneRow across(matrix.cells[i]);
            const TwelveToneRow down(column);
            EXPECT_EQ(matrix.cells[i][i], row.first());

            TwelveToneRow::Order backwards = across.order();
            std::reverse(backwards.begin(), backwards.end());
            EXPECT_EQ(rowForm(row, matrix.left(i)), across);
            EXPECT_EQ(rowForm(row, matrix.right(i)).order(), backwards);
            // Reverses the column only after `down` was built from it, so the bottom label is
            // checked against the column read upwards.
            std::reverse(column.begin(), column.end());
            EXPECT_EQ(rowForm(row, matrix.top(i)), down);
            EXPECT_EQ(rowForm(row, matrix.bottom(i)).order(), column);
            // One bit per label number; 0xfff after the loop means the left and top labels each
            // use all twelve numbers, so no number repeats.
            leftNumbers |= 1u << matrix.left(i).number;
            topNumbers |= 1u << matrix.top(i).number;
        }
        EXPECT_EQ(leftNumbers, 0xfffu);
        EXPECT_EQ(topNumbers, 0xfffu);
    }
}

TEST(RowForms, FormsFollowTheirDefinitionsOverRandomRows) {
    for (const TwelveToneRow& row : randomRows(300)) {
        // The forms come as P0..P11 at 0..11, I0..I11 at 12..23, R at 24..35 and RI at 36..47,
        // each indexed by its label number.
        const auto forms = rowForms(row);
        for (unsigned int n = 0; n < 12; ++n) {
            const TwelveToneRow& p = forms[n];
            const TwelveToneRow& i = forms[12 + n];
            EXPECT_EQ(p.first(), n);
            EXPECT_EQ(i.first(), n);
            for (unsigned int k = 0; k + 1 < 12; ++k) {
                // Adding 12 before the subtraction keeps the unsigned value from wrapping. For
                // row[k]=5 and row[k+1]=4 the step is (4+12-5)%12 = 11.
                const unsigned int step = (row[k + 1] + 12 - row[k]) % 12;
                EXPECT_EQ((p[k + 1] + 12 - p[k]) % 12, step);
                EXPECT_EQ((i[k] + 12 - i[k + 1]) % 12, step);
            }
            for (unsigned int k = 0; k < 12; ++k) {
                EXPECT_EQ(forms[24 + n][k], p[11 - k]);
                EXPECT_EQ(forms[36 + n][k], i[11 - k]);
            }
        }
        // The P form numbered after the row's first pitch class is the row itself.
        EXPECT_EQ(forms[row.first()], row);
    }
}

TEST(RowForms, MatchingNamesEachFormOverRandomRows) {
    for (const TwelveToneRow& row : randomRows(300)) {
        std::set<std::string> distinct;
        // Every one of the 48 forms under each multiplier must list its own label among its
        // matches, and every listed match must rebuild the same row.
        for (unsigned int multiplier : {1u, 5u, 7u}) {
            for (unsigned int index = 0; index < kRowFormCount; ++index) {
                const RowForm form = rowFormAt(index, multiplier);
                const TwelveToneRow other = rowForm(row, form);
                const std::vector<RowForm> matches = matchingForms(row, other);
                EXPECT_NE(std::find(matches.begin(), matches.end(), form), matches.end())
                    << row.print() << " " << label(form);
                for (const RowForm& match : matches) {
                    EXPECT_EQ(rowForm(row, match), other) << row.print() << " " << label(match);
                }
                // Only plain forms are collected, so `distinct` counts the different rows among
                // the 48 plain forms.
                if (multiplier == 1)
                    distinct.insert(other.print());
            }
        }
        // The row's own matches start with its P form; each further plain label is a symmetry that
        // folds two forms into one row.
        const std::vector<RowForm> own = matchingForms(row, row);
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(label(own.front()), "P" + std::to_string(row.first()));
        const auto plain = std::count_if(own.begin(), own.end(),
                                         [](const RowForm& f) { return f.multiplier == 1; });
        // For example, P0 = RI11 gives plain = 2, so 48/2 = 24 distinct rows.
        EXPECT_EQ(distinct.size(), kRowFormCount / plain) << row.print();
        EXPECT_EQ(distinctFormCount(row), distinct.size()) << row.print();
    }
}

}  // namespace
