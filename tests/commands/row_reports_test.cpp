// SPDX-License-Identifier: GPL-3.0-or-later
// The row commands' text reports: whole golden reports for a textbook row of each kind, the
// labels of one form under the other, and the entries they refuse, each with its reason.
#include <gtest/gtest.h>

#include <string>

#include "dispatch/run_command.h"
#include "report_test_util.h"

namespace {

// The all-interval row of the Lyric Suite: it is its own retrograde a tritone away (R11 =
// P5), so its 48 labels name 24 forms.
const char kMatrixAllInterval[] = R"(twelve-tone matrix of [ 5409728136ab ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
Rows are P forms, the entered row on top; columns are I forms. Read a row from the right
for its R form, a column from the bottom for its RI form.

       I5   I4   I0   I9   I7   I2   I8   I1   I3   I6  I10  I11
  P5    5    4    0    9    7    2    8    1    3    6    a    b    R5
  P6    6    5    1    a    8    3    9    2    4    7    b    0    R6
 P10    a    9    5    2    0    7    1    6    8    b    3    4    R10
  P1    1    0    8    5    3    a    4    9    b    2    6    7    R1
  P3    3    2    a    7    5    0    6    b    1    4    8    9    R3
  P8    8    7    3    0    a    5    b    4    6    9    1    2    R8
  P2    2    1    9    6    4    b    5    a    0    3    7    8    R2
  P9    9    8    4    1    b    6    0    5    7    a    2    3    R9
  P7    7    6    2    b    9    4    a    3    5    8    0    1    R7
  P4    4    3    b    8    6    1    7    0    2    5    9    a    R4
  P0    0    b    7    4    2    9    3    8    a    1    5    6    R0
 P11    b    a    6    3    1    8    2    7    9    0    4    5    R11
      RI5  RI4  RI0  RI9  RI7  RI2  RI8  RI1  RI3  RI6 RI10 RI11

P0   0b742938a156   I0   0158a3942b76   R0   651a839247b0   RI0  67b2493a8510
P1   10853a49b267   I1   1269b4a53087   R1   762b94a35801   RI1  78035a4b9621
P2   21964b5a0378   I2   237a05b64198   R2   8730a5b46912   RI2  89146b50a732
P3   32a7506b1489   I3   348b160752a9   R3   9841b6057a23   RI3  9a257061b843
P4   43b86170259a   I4   4590271863ba   R4   a95207168b34   RI4  ab3681720954
P5   5409728136ab   I5   56a13829740b   R5   ba6318279045   RI5  b04792831a65
P6   651a839247b0   I6   67b2493a8510   R6   0b742938a156   RI6  0158a3942b76
P7   762b94a35801   I7   78035a4b9621   R7   10853a49b267   RI7  1269b4a53087
P8   8730a5b46912   I8   89146b50a732   R8   21964b5a0378   RI8  237a05b64198
P9   9841b6057a23   I9   9a257061b843   R9   32a7506b1489   RI9  348b160752a9
P10  a95207168b34   I10  ab3681720954   R10  43b86170259a   RI10 4590271863ba
P11  ba6318279045   I11  b04792831a65   R11  5409728136ab   RI11 56a13829740b

24 distinct row forms, each under two labels

------------------------------------------------------------

)";

// The same row cut into segments: eleven different intervals.
const char kSegmentsAllInterval[] = R"(segments of [ 5409728136ab ]...

Set classes are named by Tn-type: A for a transposition of Forte's prime form, B for one
of its inversion, no letter when the two are the same. Imbricated segments begin at each
place in turn and go on past the end from the beginning. Intervals are ascending, 1 to 11.

intervals             : 11 8 9 10 7 6 5 2 3 4 1
all-interval          : yes

discrete trichords    : 540 (3-4B)   972 (3-9)   813 (3-9)   6ab (3-4B)
discrete tetrachords  : 5409 (4-20)   7281 (4-9)   36ab (4-20)
discrete hexachords   : 540972 (6-32)   8136ab (6-32)

imbricated segments:
place  trichord       tetrachord      pentachord       hexachord
    1  540 (3-4B)     5409 (4-20)     54097 (5-27A)    540972 (6-32)
    2  409 (3-11A)    4097 (4-26)     40972 (5-35)     409728 (6-Z48)
    3  097 (3-7A)     0972 (4-23)     09728 (5-14A)    097281 (6-Z6)
    4  972 (3-9)      9728 (4-6)      97281 (5-7A)     972813 (6-7)
    5  728 (3-5B)     7281 (4-9)      72813 (5-7A)     728136 (6-Z6)
    6  281 (3-5B)     2813 (4-6)      28136 (5-14A)    28136a (6-Z48)
    7  813 (3-9)      8136 (4-23)     8136a (5-35)     8136ab (6-32)
    8  136 (3-7A)     136a (4-26)     136ab (5-27A)    136ab5 (6-Z26)
    9  36a (3-11A)    36ab (4-20)     36ab5 (5-20B)    36ab54 (6-Z38)
   10  6ab (3-4B)     6ab5 (4-8)      6ab54 (5-7A)     6ab540 (6-7)
   11  ab5 (3-5B)     ab54 (4-9)      ab540 (5-7A)     ab5409 (6-Z38)
   12  b54 (3-5B)     b540 (4-8)      b5409 (5-20B)    b54097 (6-Z26)

------------------------------------------------------------

)";

// The row of Schoenberg's Piano Piece op. 33a: combinatorial by inversion only.
const char kCombinatorialitySemi[] = R"(combinatoriality of [ a50b96137824 ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
Complementary forms begin with a hexachord holding the 6 pitch classes the row's first
hexachord leaves out, invariant forms with the same 6. The row's own retrograde and the
row itself do not count toward the verdict. Tetrachordal pairs and trichordal triples
complete the aggregate with the row's discrete tetrachords or trichords in every place.

first hexachord       : a50b96 (6-5)
complementary         : I3 R10
invariant             : P10 RI3
verdict               : semi-combinatorial by I

tetrachordal pairs    : none
trichordal triples    : (I1, R10, RI1)

------------------------------------------------------------

)";

// A row whose hexachords are 6-1 in a scrambled order: all-combinatorial.
const char kCombinatorialityAll[] = R"(combinatoriality of [ 305142b96a78 ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
Complementary forms begin with a hexachord holding the 6 pitch classes the row's first
hexachord leaves out, invariant forms with the same 6. The row's own retrograde and the
row itself do not count toward the verdict. Tetrachordal pairs and trichordal triples
complete the aggregate with the row's discrete tetrachords or trichords in every place.

first hexachord       : 305142 (6-1)
complementary         : P9 I8 R3 RI2
invariant             : P3 I2 R9 RI8
verdict               : all-combinatorial by P, I and RI

tetrachordal pairs    : none
trichordal triples    : (P9, I4, I10) (P9, R3, R9) (I6, R3, RI6) (I8, R9, RI2)

------------------------------------------------------------

)";

// The chromatic row: P0 is also RI11.
const char kMatrixChromatic[] = R"(twelve-tone matrix of [ 0123456789ab ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
Rows are P forms, the entered row on top; columns are I forms. Read a row from the right
for its R form, a column from the bottom for its RI form.

       I0   I1   I2   I3   I4   I5   I6   I7   I8   I9  I10  I11
  P0    0    1    2    3    4    5    6    7    8    9    a    b    R0
 P11    b    0    1    2    3    4    5    6    7    8    9    a    R11
 P10    a    b    0    1    2    3    4    5    6    7    8    9    R10
  P9    9    a    b    0    1    2    3    4    5    6    7    8    R9
  P8    8    9    a    b    0    1    2    3    4    5    6    7    R8
  P7    7    8    9    a    b    0    1    2    3    4    5    6    R7
  P6    6    7    8    9    a    b    0    1    2    3    4    5    R6
  P5    5    6    7    8    9    a    b    0    1    2    3    4    R5
  P4    4    5    6    7    8    9    a    b    0    1    2    3    R4
  P3    3    4    5    6    7    8    9    a    b    0    1    2    R3
  P2    2    3    4    5    6    7    8    9    a    b    0    1    R2
  P1    1    2    3    4    5    6    7    8    9    a    b    0    R1
      RI0  RI1  RI2  RI3  RI4  RI5  RI6  RI7  RI8  RI9 RI10 RI11

P0   0123456789ab   I0   0ba987654321   R0   ba9876543210   RI0  123456789ab0
P1   123456789ab0   I1   10ba98765432   R1   0ba987654321   RI1  23456789ab01
P2   23456789ab01   I2   210ba9876543   R2   10ba98765432   RI2  3456789ab012
P3   3456789ab012   I3   3210ba987654   R3   210ba9876543   RI3  456789ab0123
P4   456789ab0123   I4   43210ba98765   R4   3210ba987654   RI4  56789ab01234
P5   56789ab01234   I5   543210ba9876   R5   43210ba98765   RI5  6789ab012345
P6   6789ab012345   I6   6543210ba987   R6   543210ba9876   RI6  789ab0123456
P7   789ab0123456   I7   76543210ba98   R7   6543210ba987   RI7  89ab01234567
P8   89ab01234567   I8   876543210ba9   R8   76543210ba98   RI8  9ab012345678
P9   9ab012345678   I9   9876543210ba   R9   876543210ba9   RI9  ab0123456789
P10  ab0123456789   I10  a9876543210b   R10  9876543210ba   RI10 b0123456789a
P11  b0123456789a   I11  ba9876543210   R11  a9876543210b   RI11 0123456789ab

24 distinct row forms, each under two labels

------------------------------------------------------------

)";

// The chromatic row completes the aggregate in blocks of every size; the long lists wrap.
const char kCombinatorialityChromatic[] = R"(combinatoriality of [ 0123456789ab ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
Complementary forms begin with a hexachord holding the 6 pitch classes the row's first
hexachord leaves out, invariant forms with the same 6. The row's own retrograde and the
row itself do not count toward the verdict. Tetrachordal pairs and trichordal triples
complete the aggregate with the row's discrete tetrachords or trichords in every place.

first hexachord       : 012345 (6-1)
complementary         : P6 I11 R0 RI5
invariant             : P0 I5 R6 RI11
verdict               : all-combinatorial by P, I and RI

tetrachordal pairs    : (P4, P8) (P4, RI7) (P8, RI3) (RI3, RI7)
trichordal triples    : (P3, P6, P9) (P3, P6, RI8) (P3, P9, RI5) (P3, RI5, RI8)
                        (P6, P9, RI2) (P6, I5, I11) (P6, I5, R0) (P6, I11, R6) (P6, R0, R6)
                        (P6, RI2, RI8) (P9, RI2, RI5) (I5, I11, RI5) (I5, R0, RI5)
                        (I11, R6, RI5) (R0, R6, RI5) (RI2, RI5, RI8)

------------------------------------------------------------

)";

// M5 of the all-interval row: an M5 form that is also an M7 form, twice over by symmetry.
const char kFormsMultiple[] = R"(row forms of [ 5409728136ab 504132897a6b ]...

Labels are fixed to pitch class: Pn is the prime form that begins on n, In the inversion
that begins on n, Rn the retrograde of Pn, RIn the retrograde of In.
M5 and M7 forms are the forms of the row times 5 and times 7, labelled the same way
(M5Pn begins on n).

row                   : 5409728136ab
form                  : 504132897a6b
labels                : M5P5 M5R11 M7I5 M7RI11

------------------------------------------------------------

)";

// Compares each report whole, character for character, against its golden text, so a change of
// spacing, wording, order or wrapping fails here. The cases span an all-interval row, a row
// combinatorial by inversion only, an all-combinatorial row, the chromatic row and a pair related
// by M5 and M7. The matrix text shows the label rule: P5's line read from the right, ba6318279045,
// is both R5 and P11.
TEST(RowReports, WriteTheWholeReportOfATextbookRowOfEachKind) {
    // want points into the golden arrays, which live for the whole program, so the table may hold
    // bare pointers.
    const struct {
        CommandId id;
        const char* entry;
        const char* want;
    } cases[] = {
        {CommandId::TwelveToneMatrix, "5409728136ab", kMatrixAllInterval},
        {CommandId::RowSegments, "5409728136ab", kSegmentsAllInterval},
        {CommandId::RowCombinatoriality, "a50b96137824", kCombinatorialitySemi},
        {CommandId::RowCombinatoriality, "305142b96a78", kCombinatorialityAll},
        {CommandId::TwelveToneMatrix, "0123456789ab", kMatrixChromatic},
        {CommandId::RowCombinatoriality, "0123456789ab", kCombinatorialityChromatic},
        {CommandId::RowForms, "5409728136ab 504132897a6b", kFormsMultiple},
    };
    // Each case runs its command afresh; none depends on another's outcome.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // runCommand's outcome is a temporary that lasts to the end of this statement, so the
        // reference reportOf returns is valid for the whole comparison.
        EXPECT_EQ(reportOf(runCommand(c.id, c.entry)), c.want);
    }
}

TEST(RowReports, ReadRowsAsThePromptsReadTheirEntries) {
    // Upper-case letters and white space around the entry, one row or two; runs of spaces
    // between the two rows of the forms prompt.
    EXPECT_EQ(reportOf(runCommand(CommandId::TwelveToneMatrix, " 5409728136AB \t")),
              reportOf(runCommand(CommandId::TwelveToneMatrix, "5409728136ab")));
    // Each spelling must give the same text report and the same JSON report as the plain
    // lower-case pair, so both outputs read their entry alike. The spellings mix upper-case
    // letters, a run of three spaces, tabs and a closing carriage return with line feed.
    for (const char* entry : {"5409728136AB   9A257061B843 ", " 5409728136ab 9a257061b843 ",
                              "\t 5409728136ab  9a257061b843\r\n"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(reportOf(runCommand(CommandId::RowForms, entry)),
                  reportOf(runCommand(CommandId::RowForms, "5409728136ab 9a257061b843")));
        // reportOf applies to the JSON outcome too, and fails the test unless it is a report.
        EXPECT_EQ(reportOf(runCommandAsJson(CommandId::RowForms, entry)),
                  reportOf(runCommandAsJson(CommandId::RowForms, "5409728136ab 9a257061b843")));
    }
}

// Opens every refusal of a single-row entry; the specific reason follows after the newline.
const std::string kRowMessage = "A row holds each of the 12 pitch classes exactly once\n";
// Has no trailing newline. An entry that is not two space-separated items gets this line alone.
// Otherwise a newline follows, then "First row:" or "Second row:" and the reason with its first
// letter lower-cased: "Second row: pitch class 5 is entered twice" against the single-row "Pitch
// class a is entered twice".
const std::string kPairMessage =
    "Enter 2 rows separated by a space, each with the 12 pitch classes once";

TEST(RowReports, RefuseAnEntryThatIsNoRowAndSayWhy) {
    const struct {
        CommandId id;
        const char* entry;
        std::string message;
    } cases[] = {
        {CommandId::TwelveToneMatrix, "", kRowMessage + "No pitch class entered"},
        {CommandId::RowSegments, " \t ", kRowMessage + "No pitch class entered"},
        {CommandId::RowCombinatoriality, "0123456789a",
         kRowMessage + "11 of the 12 pitch classes entered, b missing"},
        {CommandId::TwelveToneMatrix, "540",
         kRowMessage + "3 of the 12 pitch classes entered, 1236789ab missing"},
        {CommandId::RowSegments, "0123456789aA", kRowMessage + "Pitch class a is entered twice"},
        {CommandId::TwelveToneMatrix, "0123456789abc",
         kRowMessage + "Character 13, 'c', is not a pitch class"},
        {CommandId::RowCombinatoriality, "012345 6789ab",
         kRowMessage + "Character 7, ' ', is not a pitch class"},
        {CommandId::RowSegments, "0123\u00e956789ab",
         kRowMessage + "Character 5, '\u00e9', is not a pitch class"},
        {CommandId::RowForms, "5409728136ab", kPairMessage},
        {CommandId::RowForms, "5409728136ab 5409728136ab 5409728136ab", kPairMessage},
        {CommandId::RowForms, " 5409728136ab ", kPairMessage},
        {CommandId::RowForms, "540972813x6ab 5409728136ab",
         kPairMessage + "\nFirst row: character 10, 'x', is not a pitch class"},
        {CommandId::RowForms, "5409728136ab 54097281",
         kPairMessage + "\nSecond row: 8 of the 12 pitch classes entered, 36ab missing"},
        {CommandId::RowForms, "5409728136ab 5509728136ab",
         kPairMessage + "\nSecond row: pitch class 5 is entered twice"},
    };
    // Each case is traced by its entry, so a failure names the one refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const Outcome outcome = runCommand(c.id, c.entry);
        // ASSERT, so a case that unexpectedly yields a report stops before its caption and text
        // are compared.
        ASSERT_TRUE(outcome.isRefusal()) << describe(outcome);
        // Single-row and pair refusals share this caption; only the text tells them apart.
        EXPECT_EQ(outcome.caption, "Row error");
        EXPECT_EQ(outcome.text, c.message);
    }
}

// The labels line lists every name the second row carries as a form of the first. The all-interval
// row is its own retrograde a tritone away, so it is both P5 and R11. 9a257061b843 is I9 and RI3,
// and the chromatic row read backwards is I11 and R0. 05a3816b4927 is 0123456789ab times 5 mod 12
// (3 × 5 = 15, so 3). Swapping the last two pitch classes gives no form and reads "none", and the
// op. 33a pair carries I3 alone.
TEST(RowReports, NameEveryLabelOfTheForm) {
    const struct {
        const char* entry;
        const char* labels;
    } cases[] = {
        {"5409728136ab 5409728136ab", "P5 R11"},
        {"5409728136ab 9a257061b843", "I9 RI3"},
        {"0123456789ab 0123456789ab", "P0 RI11"},
        {"0123456789ab ba9876543210", "I11 R0"},
        {"0123456789ab 05a3816b4927", "M5P0 M5RI7 M7I0 M7R7"},
        {"0123456789ab 0123456789ba", "none"},
        {"a50b96137824 3812470a65b9", "I3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(
            valueOf(reportOf(runCommand(CommandId::RowForms, c.entry)), "labels                : "),
            c.labels);
    }
}

}  // namespace
