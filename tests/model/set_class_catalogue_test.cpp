// SPDX-License-Identifier: GPL-3.0-or-later
// Forte's table of set classes, embedded from model/data, checked against the rules that give
// everything in it but the numbering.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/normal_order.h"
#include "model/set_class_catalogue.h"
#include "model/set_class_table.h"
#include "tests/support/data_paths.h"

namespace {

// Joins the six interval-vector counts with commas, the same way the data file's last column
// writes them.
std::string vectorText(const unsigned int (&vector)[6]) {
    std::string text;
    for (unsigned int count : vector)
        text += (text.empty() ? "" : ",") + std::to_string(count);
    return text;
}

TEST(SetClassCatalogue, EmbeddedTableIsTheDataFile) {
    std::ifstream in(sourceFile("model/data/forte-set-classes.tsv"));
    ASSERT_TRUE(in) << "model/data/forte-set-classes.tsv";
    std::string line;
    // Reads the header line first so the loop below sees only data lines.
    std::getline(in, line);
    EXPECT_EQ(line, "name\tcardinality\tprime_form\tinterval_vector");
    std::size_t i = 0;
    while (std::getline(in, line)) {
        // Checked before indexing, so a data file longer than the table stops here instead of
        // reading past kSetClassRows.
        ASSERT_LT(i, kSetClassCount) << line;
        const SetClassRow& row = kSetClassRows[i++];
        EXPECT_EQ(line, std::string(row.name) + "\t" + std::to_string(row.cardinality) + "\t" +
                            row.primeForm + "\t" + vectorText(row.vector))
            << "run model/make_set_class_table.py again";
    }
    // Also fails when the table has rows the file lacks.
    EXPECT_EQ(i, kSetClassCount);
}

TEST(SetClassCatalogue, NumbersRunFromOneInEachCardinality) {
    // The number of classes of each cardinality 0 to 12; they add up to 223.
    const unsigned int sizes[13] = {0, 1, 6, 12, 29, 38, 50, 38, 29, 12, 6, 1, 1};
    // Runs to 13 to check that an impossible cardinality yields no classes; the guard keeps
    // sizes[13] from being read.
    for (unsigned int n = 0; n <= 13; ++n) {
        const std::vector<const SetClass*> classes = setClassesOfCardinality(n);
        ASSERT_EQ(classes.size(), n <= 12 ? sizes[n] : 0u) << n;
        for (std::size_t i = 0; i < classes.size(); ++i) {
            EXPECT_EQ(classes[i]->number, i + 1) << classes[i]->name;
            EXPECT_EQ(classes[i]->cardinality, n);
            EXPECT_EQ(classes[i]->primeForm.count(), n) << classes[i]->name;
            // rfind with position 0 only matches at the start, so this checks that the name begins
            // with the cardinality and a hyphen.
            EXPECT_EQ(classes[i]->name.rfind(std::to_string(n) + "-", 0), 0u);
        }
    }
    EXPECT_EQ(setClasses().size(), 223u);
}

TEST(SetClassCatalogue, EveryPrimeFormIsFortesPrimeFormOfItselfWithItsVector) {
    for (const SetClass& set : setClasses()) {
        EXPECT_EQ(fortePrimeForm(set.primeForm).print(), set.primeForm.print()) << set.name;
        EXPECT_EQ(set.vector, set.primeForm.intervalVector()) << set.name;
        // Both prime forms must lead back to this very catalogue entry, not just to an equal one.
        EXPECT_EQ(setClassOf(set.primeForm), &set);
        EXPECT_EQ(setClassOf(set.primeFormRahn), &set);
    }
}

TEST(SetClassCatalogue, EverySetFindsExactlyOneClass) {
    // Brute force over all 4095 non-empty masks: a mask belongs to a class when some transposition
    // or inversion of the class's prime form equals it.
    for (unsigned int m = 1; m < 4096; ++m) {
        const PitchMask mask(m);
        const SetClass* found = nullptr;
        int matches = 0;
        for (const SetClass& set : setClasses()) {
            bool member = false;
            for (unsigned int n = 0; n < 12; ++n) {
                member = member || set.primeForm.transposed(n) == mask ||
                         set.primeForm.inverted(n) == mask;
            }
            if (member) {
                found = &set;
                ++matches;
            }
        }
        ASSERT_EQ(matches, 1) << mask.print();
        EXPECT_EQ(setClassOf(mask), found);
    }
    // The empty mask belongs to no class.
    EXPECT_EQ(setClassOf(PitchMask()), nullptr);
}

TEST(SetClassCatalogue, ZPartnersShareVectorsAndNamesCarryTheZ) {
    int pairs = 0;
    for (const SetClass& set : setClasses()) {
        const bool z = set.name.find('Z') != std::string::npos;
        ASSERT_EQ(set.zPartner != nullptr, z) << set.name;
        if (!z)
            continue;
        ++pairs;
        EXPECT_EQ(set.zPartner->zPartner, &set) << set.name;
        EXPECT_EQ(set.zPartner->vector, set.vector) << set.name;
        EXPECT_EQ(set.zPartner->cardinality, set.cardinality) << set.name;
    }
    // Each pair is counted once from each side, so 46 entries make 23 pairs.
    EXPECT_EQ(pairs, 46);  // 23 pairs: 1 of 4, 3 of 5, 15 of 6, 3 of 7, 1 of 8
    EXPECT_EQ(setClassNamed("4-Z15")->zPartner, setClassNamed("4-Z29"));
    EXPECT_EQ(setClassNamed("6-Z3")->zPartner, setClassNamed("6-Z36"));
}

TEST(SetClassCatalogue, ComplementsPairTheNumbersExceptHexachords) {
    for (const SetClass& set : setClasses()) {
        // 12-1 has no complement class because its complement is the empty set.
        if (set.cardinality == 12) {
            EXPECT_EQ(set.complement, nullptr);
            continue;
        }
        ASSERT_NE(set.complement, nullptr) << set.name;
        EXPECT_EQ(set.complement->cardinality, 12 - set.cardinality) << set.name;
        EXPECT_EQ(set.complement->complement, &set) << set.name;
        EXPECT_EQ(setClassOf(set.primeForm.complement()), set.complement) << set.name;
        if (set.cardinality == 6) {
            // A hexachord is its own complement's class or its Z partner's.
            EXPECT_TRUE(set.complement == &set || set.complement == set.zPartner) << set.name;
        } else if (set.cardinality > 1 && set.cardinality < 11) {
            EXPECT_EQ(set.complement->number, set.number) << set.name;
            EXPECT_EQ(set.complement->zPartner != nullptr, set.zPartner != nullptr) << set.name;
        }
    }
}

TEST(SetClassCatalogue, ForteAndRahnPrimeFormsDifferOnSixClasses) {
    std::set<std::string> differing;
    for (const SetClass& set : setClasses()) {
        if (set.primeForm != set.primeFormRahn)
            differing.insert(set.name);
    }
    EXPECT_EQ(differing, (std::set<std::string>{"5-20", "6-Z29", "6-31", "7-Z18", "7-20", "8-26"}));
    const struct {
        const char* name;
        const char* forte;
        const char* rahn;
    } cases[] = {
        {"5-20", "01378", "01568"},   {"6-Z29", "013689", "023679"},
        {"6-31", "013589", "014579"}, {"8-26", "0124579a", "0134578a"},
        {"4-Z15", "0146", "0146"},    {"12-1", "0123456789ab", "0123456789ab"},
    };
    for (const auto& c : cases) {
        const SetClass* set = setClassNamed(c.name);
        ASSERT_NE(set, nullptr) << c.name;
        EXPECT_EQ(set->primeForm.print(), c.forte);
        EXPECT_EQ(set->primeFormRahn.print(), c.rahn);
    }
}

TEST(SetClassCatalogue, FindsClassesByName) {
    EXPECT_EQ(setClassNamed("4-Z15")->number, 15u);
    // A name without its Z still finds the Z class, but a lowercase z is refused, as the list
    // below shows.
    EXPECT_EQ(setClassNamed("4-15"), setClassNamed("4-Z15"));
    // index is the entry's position in the catalogue, from 0 for 1-1 to 222 for 12-1.
    EXPECT_EQ(setClassNamed("12-1")->index, 222u);
    EXPECT_EQ(setClassNamed("1-1")->index, 0u);
    for (const char* unknown : {"", "4-Z30", "4-30", "13-1", "0-1", "4-z15", "4-Z15A"})
        EXPECT_EQ(setClassNamed(unknown), nullptr) << unknown;
}

}  // namespace
