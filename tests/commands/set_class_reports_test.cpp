// SPDX-License-Identifier: GPL-3.0-or-later
// The set-class commands' text reports: whole golden reports, then the entries they refuse or
// reject, read the way the other prompts read theirs.
#include <gtest/gtest.h>

#include "dispatch/run_command.h"
#include "report_test_util.h"

namespace {

// A major triad: Tn-type B, its own description, the M5 class 3-3.
const char kProfile047[] = R"(profiling set class...

pitch classes      : 047
cardinality        : 3
normal order       : 047
Forte name         : 3-11
Tn-type            : 3-11B
common name        : Major Chord
prime form (Forte) : 037
prime form (Rahn)  : 037
interval vector    : 001110
Z partner          : none
complement         : 1235689ab (9-11)
M5                 : 08b (3-3)
symmetry           : Tn 1, TnI 0
subsets of 2       : 2-3:1 2-4:1 2-5:1

------------------------------------------------------------

)";

// The major-seventh chord: inversionally symmetric, so no A or B.
const char kProfile0158[] = R"(profiling set class...

pitch classes      : 0158
cardinality        : 4
normal order       : 0158
Forte name         : 4-20
Tn-type            : 4-20
common name        : Major-seventh Chord
prime form (Forte) : 0158
prime form (Rahn)  : 0158
interval vector    : 101220
Z partner          : none
complement         : 234679ab (8-20)
M5                 : 0514 (4-7)
symmetry           : Tn 1, TnI 1
subsets of 2       : 2-1:1 2-3:1 2-4:2 2-5:2
subsets of 3       : 3-4:2 3-11:2

------------------------------------------------------------

)";

// 5-20, where Forte's and Rahn's prime forms differ.
const char kProfile01378[] = R"(profiling set class...

pitch classes      : 01378
cardinality        : 5
normal order       : 01378
Forte name         : 5-20
Tn-type            : 5-20A
common name        : none
prime form (Forte) : 01378
prime form (Rahn)  : 01568
interval vector    : 211231
Z partner          : none
complement         : 24569ab (7-20)
M5                 : 053b4 (5-6)
symmetry           : Tn 1, TnI 0
subsets of 2       : 2-1:2 2-2:1 2-3:1 2-4:2 2-5:3 2-6:1
subsets of 3       : 3-2:1 3-4:3 3-5:2 3-8:1 3-9:1 3-11:2
subsets of 4       : 4-8:1 4-14:1 4-16:1 4-20:1 4-Z29:1

------------------------------------------------------------

)";

// The aggregate: no complement, vector entries of two digits, subsets of every size.
const char kProfileAggregate[] = R"(profiling set class...

pitch classes      : 0123456789ab
cardinality        : 12
normal order       : 0123456789ab
Forte name         : 12-1
Tn-type            : 12-1
common name        : Aggregate
prime form (Forte) : 0123456789ab
prime form (Rahn)  : 0123456789ab
interval vector    : 12,12,12,12,12,6
Z partner          : none
complement         : none
M5                 : 05a3816b4927 (12-1)
symmetry           : Tn 12, TnI 12
subsets of 2       : 2-1:12 2-2:12 2-3:12 2-4:12 2-5:12 2-6:6
subsets of 3       : 3-1:12 3-2:24 3-3:24 3-4:24 3-5:24 3-6:12 3-7:24 3-8:24 3-9:12 3-10:12 3-11:24 3-12:4
subsets of 4       : 4-1:12 4-2:24 4-3:12 4-4:24 4-5:24 4-6:12 4-7:12 4-8:12 4-9:6 4-10:12 4-11:24 4-12:24 4-13:24 4-14:24 4-Z15:24 4-16:24 4-17:12 4-18:24 4-19:24 4-20:12 4-21:12 4-22:24 4-23:12 4-24:12 4-25:6 4-26:12 4-27:24 4-28:3 4-Z29:24
subsets of 5       : 5-1:12 5-2:24 5-3:24 5-4:24 5-5:24 5-6:24 5-7:24 5-8:12 5-9:24 5-10:24 5-11:24 5-Z12:12 5-13:24 5-14:24 5-15:12 5-16:24 5-Z17:12 5-Z18:24 5-19:24 5-20:24 5-21:24 5-22:12 5-23:24 5-24:24 5-25:24 5-26:24 5-27:24 5-28:24 5-29:24 5-30:24 5-31:24 5-32:24 5-33:12 5-34:12 5-35:12 5-Z36:24 5-Z37:12 5-Z38:24
subsets of 6       : 6-1:12 6-2:24 6-Z3:24 6-Z4:12 6-5:24 6-Z6:12 6-7:6 6-8:12 6-9:24 6-Z10:24 6-Z11:24 6-Z12:24 6-Z13:12 6-14:24 6-15:24 6-16:24 6-Z17:24 6-18:24 6-Z19:24 6-20:4 6-21:24 6-22:24 6-Z23:12 6-Z24:24 6-Z25:24 6-Z26:12 6-27:24 6-Z28:12 6-Z29:12 6-30:12 6-31:24 6-32:12 6-33:24 6-34:24 6-35:2 6-Z36:24 6-Z37:12 6-Z38:12 6-Z39:24 6-Z40:24 6-Z41:24 6-Z42:12 6-Z43:24 6-Z44:24 6-Z45:12 6-Z46:24 6-Z47:24 6-Z48:12 6-Z49:12 6-Z50:12
subsets of 7       : 7-1:12 7-2:24 7-3:24 7-4:24 7-5:24 7-6:24 7-7:24 7-8:12 7-9:24 7-10:24 7-11:24 7-Z12:12 7-13:24 7-14:24 7-15:12 7-16:24 7-Z17:12 7-Z18:24 7-19:24 7-20:24 7-21:24 7-22:12 7-23:24 7-24:24 7-25:24 7-26:24 7-27:24 7-28:24 7-29:24 7-30:24 7-31:24 7-32:24 7-33:12 7-34:12 7-35:12 7-Z36:24 7-Z37:12 7-Z38:24
subsets of 8       : 8-1:12 8-2:24 8-3:12 8-4:24 8-5:24 8-6:12 8-7:12 8-8:12 8-9:6 8-10:12 8-11:24 8-12:24 8-13:24 8-14:24 8-Z15:24 8-16:24 8-17:12 8-18:24 8-19:24 8-20:12 8-21:12 8-22:24 8-23:12 8-24:12 8-25:6 8-26:12 8-27:24 8-28:3 8-Z29:24
subsets of 9       : 9-1:12 9-2:24 9-3:24 9-4:24 9-5:24 9-6:12 9-7:24 9-8:24 9-9:12 9-10:12 9-11:24 9-12:4
subsets of 10      : 10-1:12 10-2:12 10-3:12 10-4:12 10-5:12 10-6:6
subsets of 11      : 11-1:12

------------------------------------------------------------

)";

// Two tetrachords of a Z pair. The report marks them Z related, leaves K and Kh undefined and
// fills the R rows. The next report is the reverse case, so the two together fix which of those
// rows each kind of pair gets.
const char kCompareZPair[] = R"(comparing sets [ 0146 0137 ]...

set A              : 0146 (4-Z15)
set B              : 0137 (4-Z29)
literal subset     : no
literal superset   : no
abstract subset    : no
abstract superset  : no
complement related : no
Z related          : yes
K                  : not defined
Kh                 : not defined
R0                 : no
R1                 : no
R2                 : no
Rp                 : yes
ASIM               : 0.0000
IcVSIM             : 0.0000

------------------------------------------------------------

)";

// 047 lies inside 024579b both literally and by class, and the two sets differ in size. Here K and
// Kh are filled and every R row reads "not defined". The similarity figures print with four
// decimals.
const char kCompareTriadInScale[] = R"(comparing sets [ 047 024579b ]...

set A              : 047 (3-11)
set B              : 024579b (7-35)
literal subset     : yes
literal superset   : no
abstract subset    : yes
abstract superset  : no
complement related : no
Z related          : no
K                  : yes
Kh                 : yes
R0                 : not defined
R1                 : not defined
R2                 : not defined
Rp                 : not defined
ASIM               : 0.7500
IcVSIM             : 1.5275

------------------------------------------------------------

)";

// Each row holds a two-digit index, the Forte name, the prime form, the interval vector, the Z
// partner or "-", and the common names. The columns are padded with spaces, so a change of width
// breaks the whole golden text.
const char kListOfThree[] = R"(listing set classes of cardinality 3...

01    3-1     012    210000    -       BACH/Chromatic Trimirror
02    3-2     013    111000    -       Phrygian Trichord
03    3-3     014    101100    -       Major-minor Trichord.1
04    3-4     015    100110    -       Incomplete Major-seventh Chord.1
05    3-5     016    100011    -       Rite chord.2, Tritone-fourth.1
06    3-6     024    020100    -       Whole-tone Trichord
07    3-7     025    011010    -       Incomplete Minor-seventh Chord
08    3-8     026    010101    -       Incomplete Dominant-seventh Chord.1/Italian-sixth
09    3-9     027    010020    -       Quartal Trichord
10    3-10    036    002001    -       Diminished Chord
11    3-11    037    001110    -       Minor Chord
12    3-12    048    000300    -       Augmented Chord

------------------------------------------------------------

)";

// Each golden report is compared whole, from its heading to the closing separator and blank line,
// so any change of label, padding or row order in the profile fails here.
TEST(SetClassReports, ProfilesTheWorkedExamples) {
    EXPECT_EQ(reportOf(runCommand(CommandId::SetClassProfile, "047")), kProfile047);
    EXPECT_EQ(reportOf(runCommand(CommandId::SetClassProfile, "0158")), kProfile0158);
    EXPECT_EQ(reportOf(runCommand(CommandId::SetClassProfile, "01378")), kProfile01378);
    EXPECT_EQ(reportOf(runCommand(CommandId::SetClassProfile, "0123456789ab")), kProfileAggregate);
}

// The profile reads its entry as the set analysis does: blanks and tabs around it are dropped,
// letters may be upper case, repeats are dropped and the first-seen order is kept. For "7A4AA"
// that leaves 7, a, 4, which prints as "7a4" and sorts to the normal order 47a.
TEST(SetClassReports, ProfileReadsTheEntryAsTheSetAnalysisDoes) {
    EXPECT_EQ(reportOf(runCommand(CommandId::SetClassProfile, " \t047  ")), kProfile047);
    const std::string report = reportOf(runCommand(CommandId::SetClassProfile, "7A4AA"));
    EXPECT_EQ(valueOf(report, "pitch classes      : "), "7a4");
    // M5 multiplies each pitch class by 5 mod 12 in the written order: 7·5 = 35 → b, 10·5 = 50 →
    // 2, 4·5 = 20 → 8, giving b28.
    EXPECT_EQ(valueOf(report, "M5                 : "), "b28 (3-10)");
    EXPECT_EQ(valueOf(report, "normal order       : "), "47a");
    // A single pitch class has no subsets of two or more, so the profile prints one "subsets" line
    // reading none in place of the "subsets of n" lines. Its complement is the other eleven pitch
    // classes, class 11-1.
    const std::string single = reportOf(runCommand(CommandId::SetClassProfile, "3"));
    EXPECT_EQ(valueOf(single, "subsets            : "), "none");
    EXPECT_EQ(valueOf(single, "complement         : "), "012456789ab (11-1)");
}

TEST(SetClassReports, ComparesTwoSets) {
    // Each entry here splits into exactly two groups; the refusal table below covers one group,
    // three groups and an empty first group.
    EXPECT_EQ(reportOf(runCommand(CommandId::CompareSets, "0146 0137")), kCompareZPair);
    EXPECT_EQ(reportOf(runCommand(CommandId::CompareSets, "047 024579b")), kCompareTriadInScale);
}

// The cardinality may carry blanks and leading zeros: "3", " 03 " and "003" all give the same
// list.
TEST(SetClassReports, ListsTheClassesOfOneSize) {
    EXPECT_EQ(reportOf(runCommand(CommandId::ListOfSetClasses, "3")), kListOfThree);
    EXPECT_EQ(reportOf(runCommand(CommandId::ListOfSetClasses, " 03 ")), kListOfThree);
    EXPECT_EQ(reportOf(runCommand(CommandId::ListOfSetClasses, "003")), kListOfThree);
    const std::string six = reportOf(runCommand(CommandId::ListOfSetClasses, "6"));
    // The heading and its blank line, the 50 hexachord classes, then the blank, separator and
    // blank that close every report, as kListOfThree shows.
    EXPECT_EQ(reportLines(six).size(), 2u + 50u + 3u);
    // Index 4 is the third class row: 0 is the heading, 1 the blank, 2 and 3 the first two rows.
    // The name column is as wide as the longest name plus four, so it is 8 for size 3 ("3-10" + 4)
    // and 9 here ("6-Z50" + 4). The other columns are each followed by four spaces. A Z class
    // names its partner in the fifth column.
    EXPECT_EQ(reportLines(six)[4], "03    6-Z3     012356    433221    6-Z36");
    // The single class of size 12 keeps the name width of 8 ("12-1" + 4). Its longer prime form
    // and two-digit vector are still followed by just four spaces.
    EXPECT_EQ(reportOf(runCommand(CommandId::ListOfSetClasses, "12")),
              "listing set classes of cardinality 12...\n\n"
              "01    12-1    0123456789ab    12,12,12,12,12,6    -       Aggregate\n" +
                  std::string(kSeparator));
}

// A case with a null error must be refused, with the command's registered refusal caption and
// message. A case with an error text reaches the pitch-class parser, whose message quotes what it
// cannot read and ends with a blank line. In the compare case the two escaped bytes are quoted
// together, not one at a time.
TEST(SetClassReports, RefusesAndRejectsAsTheOtherPromptsDo) {
    // Blank profile entries are refused, but "0 4" reaches the parser and is rejected, since the
    // profile takes its whole trimmed entry as one group. Compare refuses anything other than two
    // groups. The list refuses sizes outside 1 to 12 and any entry that is not plain decimal
    // digits.
    const struct {
        CommandId id;
        const char* entry;
        const char* error;  // null: refused
    } cases[] = {
        {CommandId::SetClassProfile, "", nullptr},
        {CommandId::SetClassProfile, " \t ", nullptr},
        {CommandId::SetClassProfile, "04x",
         "PitchClass::PitchClass - invalid pitch class specified 'x'\n\n"},
        {CommandId::SetClassProfile, "0 4",
         "PitchClass::PitchClass - invalid pitch class specified ' '\n\n"},
        {CommandId::CompareSets, "047", nullptr},
        {CommandId::CompareSets, "047 037 012", nullptr},
        {CommandId::CompareSets, " 047", nullptr},  // a leading space leaves the first group empty
        {CommandId::CompareSets, "", nullptr},
        {CommandId::CompareSets,
         "047 0\xc3\xa9"
         "7",
         "PitchClass::PitchClass - invalid pitch class specified '\xc3\xa9'\n\n"},
        {CommandId::ListOfSetClasses, "0", nullptr},
        {CommandId::ListOfSetClasses, "13", nullptr},
        {CommandId::ListOfSetClasses, "", nullptr},
        {CommandId::ListOfSetClasses, "five", nullptr},
        {CommandId::ListOfSetClasses, "-5", nullptr},
        {CommandId::ListOfSetClasses, "4.0", nullptr},
    };
    for (const auto& c : cases) {
        // The entry labels each failure, so a failing case shows its input rather than its
        // position in the table.
        SCOPED_TRACE(c.entry);
        const Outcome outcome = runCommand(c.id, c.entry);
        if (c.error) {
            // An outcome of the wrong kind stops the test at once, with describe() showing what
            // came back instead, since its text could not be compared.
            ASSERT_TRUE(outcome.isError()) << describe(outcome);
            EXPECT_EQ(outcome.text, c.error);
        } else {
            ASSERT_TRUE(outcome.isRefusal()) << describe(outcome);
            // Caption and message are taken from the command's own table entry, so rewording a
            // refusal there does not break these cases.
            EXPECT_EQ(outcome.caption, commandInfo(c.id).refusal.caption);
            EXPECT_EQ(outcome.text, commandInfo(c.id).refusal.message);
        }
    }
}

}  // namespace
