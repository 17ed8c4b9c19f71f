// SPDX-License-Identifier: GPL-3.0-or-later
// Normal order, prime forms, Tn-types, symmetry, common names and subsets of single sets: worked
// examples, then the rules that must hold over all 4096 sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/abstract_subsets.h"
#include "model/normal_order.h"
#include "model/notation.h"
#include "model/pitch_set.h"
#include "model/set_class.h"
#include "model/set_class_names.h"
#include "model/set_class_profile.h"

namespace {

// Goes through PitchSet text, so repeated pitch classes collapse into one bit.
PitchMask maskOfText(const std::string& text) {
    return PitchMask::fromSet(PitchSet(text));
}

TEST(NormalOrder, WorkedExamples) {
    const struct {
        const char* set;
        const char* want;
    } cases[] = {
        {"047", "047"},
        {"740", "047"},
        {"0158", "0158"},    // ties with 5801 on the span, wins on the first interval
        {"01568", "56801"},  // ties with 01568 up to the first-to-third interval (3 < 5)
        {"013689", "013689"},
        {"0369", "0369"},  // every rotation alike: the smaller first pitch class
        {"b258", "258b"},
        {"ba", "ab"},
        {"b0", "b0"},
        {"06", "06"},
        {"5", "5"},
        {"02468a", "02468a"},
        {"0123456789ab", "0123456789ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forteNormalOrder(maskOfText(c.set)).text(), c.want) << c.set;
    // An empty set has an empty normal order.
    EXPECT_TRUE(forteNormalOrder(PitchMask()).empty());
}

TEST(PrimeForm, ForteAndRahnOnWorkedExamples) {
    const struct {
        const char* set;
        const char* forte;
        const char* rahn;
    } cases[] = {
        {"047", "037", "037"},
        {"0158", "0158", "0158"},
        {"01378", "01378", "01568"},
        {"56801", "01378", "01568"},
        {"0146", "0146", "0146"},
        {"0256", "0146", "0146"},
        {"9", "0", "0"},
        {"0123456789ab", "0123456789ab", "0123456789ab"},
    };
    // The two prime forms differ only where Forte's and Rahn's tie-breaks pick different orders,
    // as with 01378 against 01568.
    for (const auto& c : cases) {
        EXPECT_EQ(fortePrimeForm(maskOfText(c.set)).print(), c.forte) << c.set;
        EXPECT_EQ(rahnPrimeForm(maskOfText(c.set)).print(), c.rahn) << c.set;
    }
}

TEST(SetClassIdentity, NamesTnTypesAndCommonNames) {
    const struct {
        const char* set;
        const char* forte;
        const char* tnType;
        const char* commonName;  // null for none
    } cases[] = {
        {"047", "3-11", "3-11B", "Major Chord"},
        {"037", "3-11", "3-11A", "Minor Chord"},
        {"048", "3-12", "3-12", "Augmented Chord"},
        {"0146", "4-Z15", "4-Z15A", "All-interval Tetrachord.1"},
        {"0256", "4-Z15", "4-Z15B", "All-interval Tetrachord.2"},
        {"7b25", "4-27", "4-27B", "Dominant-seventh/German-sixth Chord"},
        {"0158", "4-20", "4-20", "Major-seventh Chord"},
        {"012356", "6-Z3", "6-Z3A", nullptr},  // the catalogue row has no description
        {"01234", "5-1", "5-1", nullptr},
        {"7", "1-1", "1-1", nullptr},
        {"16", "2-5", "2-5", "Perfect fourth"},
        {"02479", "5-35", "5-35", "Pentatonic scale"},
        {"024579b", "7-35", "7-35", "Diatonic scale"},
        {"024679a", "7-34", "7-34", "Acoustic scale"},
        {"023578b", "7-32", "7-32A", "Harmonic minor scale"},
        {"024578b", "7-32", "7-32B", "Harmonic major scale"},
        {"014578b", "7-22", "7-22", "Double harmonic scale"},
        {"0134679a", "8-28", "8-28", "Octatonic scale"},
        {"0125678b", "8-9", "8-9", "Messiaen's mode 4"},
        {"024568ab", "8-25", "8-25", "Messiaen's mode 6"},
        {"0234678ab", "9-12", "9-12", "Messiaen's mode 3"},
        {"012356789b", "10-6", "10-6", "Messiaen's mode 7"},
        {"02468a", "6-35", "6-35", "Wholetone scale/6th ord.all-comb.(P+IoddT, R+RIevenT)"},
        {"0123456789ab", "12-1", "12-1", "Aggregate"},
        {"0123456789a", "11-1", "11-1", nullptr},
    };
    // Classes that are not inversionally symmetric get an A or B suffix for their Tn-type, as with
    // 047 (3-11B) against 037 (3-11A). Symmetric ones such as 3-12 and 4-20 keep the bare name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const SetClassIdentity id = identifySetClass(PitchSet(c.set));
        EXPECT_EQ(id.setClass->name, c.forte);
        EXPECT_EQ(id.tnTypeName, c.tnType);
        // Maps a missing name and a null expectation to the same placeholder so both sides compare
        // as strings.
        EXPECT_EQ(id.commonName.value_or("<none>"), c.commonName ? c.commonName : "<none>");
    }
    // Identifying the empty set throws rather than returning no class.
    EXPECT_THROW(identifySetClass(PitchMask()), std::invalid_argument);
}

TEST(Symmetry, WorkedExamples) {
    // transpositions counts the n with T_n mapping the set onto itself, T0 included. inversions
    // counts the n with I_n doing so: for 048, n = 0, 4 and 8 give 3 and 3.
    const struct {
        const char* set;
        unsigned int transpositions;
        unsigned int inversions;
    } cases[] = {
        {"047", 1, 0},  {"048", 3, 3},    {"0369", 4, 4},           {"0146", 1, 0},
        {"0167", 2, 2}, {"02468a", 6, 6}, {"0123456789ab", 12, 12}, {"0", 1, 1},
    };
    for (const auto& c : cases) {
        const Symmetry s = symmetryOf(maskOfText(c.set));
        EXPECT_EQ(s.transpositions, c.transpositions) << c.set;
        EXPECT_EQ(s.inversions, c.inversions) << c.set;
    }
}

TEST(AbstractSubsets, OfTheMajorSeventhChord) {
    // Abstract subsets are counted by class for each size k from 0 to 5. The six 2-note subsets
    // fall into 2-1, 2-3, 2-4 and 2-5. At k=4 the set itself counts once, and k=0 and k=5 give
    // nothing.
    const PitchMask set = maskOfText("047b");
    std::string text;
    for (unsigned int k = 0; k <= 5; ++k) {
        for (const SubsetCount& s : abstractSubsets(set, k))
            text += s.setClass->name + ":" + std::to_string(s.count) + " ";
        text += "| ";
    }
    EXPECT_EQ(text, "| 1-1:4 | 2-1:1 2-3:1 2-4:2 2-5:2 | 3-4:2 3-11:2 | 4-20:1 | | ");
}

// The rules below must hold for every one of the 4096 sets.

PitchMask form(PitchMask mask, unsigned int n, bool inverted) {
    // Selects I_n for an inverted form and T_n otherwise, so a loop over n and both flags covers
    // all 24 forms.
    return inverted ? mask.inverted(n) : mask.transposed(n);
}

TEST(SetClassProperties, NormalOrderIsARotationOfTheSortedSet) {
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const PcSequence ascending = PcSequence::ascending(mask);
        const std::vector<unsigned int> sorted(ascending.begin(), ascending.end());
        const PcSequence order = forteNormalOrder(mask);
        const auto first = std::find(sorted.begin(), sorted.end(), order[0]);
        ASSERT_NE(first, sorted.end());
        std::vector<unsigned int> rotated = sorted;
        // Rotates the ascending set so that it starts on the normal order's first pitch class.
        std::rotate(rotated.begin(), rotated.begin() + (first - sorted.begin()), rotated.end());
        ASSERT_EQ(order, PcSequence::of(rotated)) << mask.print();
        // Moving the set moves its normal order with it, unless a transposition maps the set
        // onto itself and the smaller first pitch class decides.
        if (symmetryOf(mask).transpositions == 1) {
            std::vector<unsigned int> moved;
            for (unsigned int pc : order)
                moved.push_back((pc + 1) % 12);
            EXPECT_EQ(forteNormalOrder(mask.transposed(1)), PcSequence::of(moved)) << mask.print();
        }
    }
}

// The class and both prime forms must stay the same under all 24 transpositions and inversions of
// a set.
TEST(SetClassProperties, EveryFormOfASetFindsItsClassAndPrimeForms) {
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const SetClass* set = setClassOf(mask);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(fortePrimeForm(mask), set->primeForm) << mask.print();
        EXPECT_EQ(rahnPrimeForm(mask), set->primeFormRahn) << mask.print();
        EXPECT_EQ(mask.intervalVector(), set->vector);
        for (unsigned int n = 0; n < 12; ++n) {
            for (bool inverted : {false, true})
                ASSERT_EQ(setClassOf(form(mask, n, inverted)), set) << mask.print();
        }
    }
}

TEST(SetClassProperties, ComplementOfTheComplementIsTheSetsClass) {
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const SetClass* set = setClassOf(mask);
        const SetClass* complement = setClassOf(mask.complement());
        EXPECT_EQ(set->complement, complement);
        // For the aggregate the complement is empty, both sides are null and the second check is
        // skipped.
        if (complement) {
            EXPECT_EQ(setClassOf(complement->primeForm.complement()), set);
        }
    }
}

TEST(SetClassProperties, SymmetryAgreesWithTheTnTypes) {
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const Symmetry s = symmetryOf(mask);
        const TnType type = tnTypeOf(mask);
        ASSERT_GE(s.transpositions, 1u);
        // The transpositions mapping a set onto itself form a group of rotations, so their count
        // divides 12.
        EXPECT_EQ(12 % s.transpositions, 0u);
        EXPECT_TRUE(s.inversions == 0 || s.inversions == s.transpositions) << mask.print();
        EXPECT_EQ(s.inversions > 0, type == TnType::Symmetric) << mask.print();
        // The inversion lies in the other Tn-type; M5 keeps the cardinality and undoes itself.
        const TnType inverted = tnTypeOf(mask.inverted());
        if (type == TnType::Symmetric)
            EXPECT_EQ(inverted, TnType::Symmetric);
        else
            EXPECT_NE(inverted, type) << mask.print();
        // Transposition keeps the Tn-type.
        EXPECT_EQ(tnTypeOf(mask.transposed(5)), type);
        // Applying M5 twice gives the set back because 5*5 = 25 ≡ 1 mod 12.
        EXPECT_EQ(mask.multiplied(5).multiplied(5), mask);
    }
}

TEST(SetClassProperties, SubsetCountsAddUpToBinomials) {
    // Pascal's rule fills C(n,k) for n up to 12; the guard skips C(n-1,n), which is zero anyway.
    unsigned int binomial[13][13] = {};
    for (unsigned int n = 0; n <= 12; ++n) {
        binomial[n][0] = 1;
        for (unsigned int k = 1; k <= n; ++k)
            binomial[n][k] = binomial[n - 1][k - 1] + (k <= n - 1 ? binomial[n - 1][k] : 0);
    }
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const unsigned int n = mask.count();
        const std::vector<std::vector<SubsetCount>> bySize = abstractSubsetsBySize(mask);
        ASSERT_EQ(bySize.size(), n + 1);
        // The lists for size 0 and for the full set are empty, so only proper non-empty subsets
        // are counted.
        EXPECT_TRUE(bySize[0].empty() && bySize[n].empty());
        for (unsigned int k = 1; k < n; ++k) {
            unsigned int total = 0;
            std::size_t previous = 0;
            for (const SubsetCount& s : bySize[k]) {
                EXPECT_EQ(s.setClass->cardinality, k);
                EXPECT_TRUE(abstractlyIncluded(s.setClass->primeForm, mask));
                EXPECT_GE(s.setClass->index, previous);  // Forte's order
                // Setting previous one past the index makes the next class's index strictly
                // greater, so no class repeats and the order is Forte's.
                previous = s.setClass->index + 1;
                total += s.count;
            }
            // For example, four notes give C(4,2) = 6 pairs spread over the 2-note classes.
            ASSERT_EQ(total, binomial[n][k]) << mask.print() << " k=" << k;
        }
    }
}

TEST(SetClassProfile, CollectsTheFactsOfOneSet) {
    // The repeated 0 is dropped, so the set holds 7, 4 and 0 in the order first given.
    const SetClassProfile p = profileSet(PitchSet("7400"));
    EXPECT_EQ(p.pitchClasses.text(), "740");
    EXPECT_EQ(p.normalOrder.text(), "047");
    EXPECT_EQ(p.identity.tnTypeName, "3-11B");
    EXPECT_EQ(p.complement.text(), "1235689ab");
    EXPECT_EQ(p.complementClass->name, "9-11");
    // Each pitch class times 5 mod 12: 7*5 = 35 ≡ 11, 4*5 = 20 ≡ 8 and 0 stays 0.
    EXPECT_EQ(p.m5.text(), "b80");
    EXPECT_EQ(p.m5Class->name, "3-3");  // M5 swaps interval classes 1 and 5
    // One list of subset classes for each size from 0 to 3; three pitch classes give three
    // distinct interval classes, so size 2 has three entries.
    EXPECT_EQ(p.subsets.size(), 4u);
    EXPECT_EQ(p.subsets[2].size(), 3u);

    const SetClassProfile all = profileSet(PitchSet("0123456789ab"));
    // The aggregate's complement is empty and has no class.
    EXPECT_TRUE(all.complement.empty());
    EXPECT_EQ(all.complementClass, nullptr);
    EXPECT_THROW(profileSet(PitchSet("")), std::invalid_argument);
}

}  // namespace
