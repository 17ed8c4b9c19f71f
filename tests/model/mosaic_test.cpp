// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mosaic.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/trichords.h"
#include "tests/support/expect_throw_msg.h"

namespace {

using Lines = std::vector<std::string>;

// Text and comment of every member, in order: what a report would list.
Lines contents(const std::vector<PitchSet>& sets) {
    Lines lines;
    for (const PitchSet& s : sets) {
        lines.push_back(s.print() + " '" + s.comment() + "'");
    }
    return lines;
}

// This reads the collection's public elements vector, so engine results and plain-search vectors
// print the same way.
Lines contents(const PitchSetCollection& c) {
    return contents(c.elements);
}

// n must not exceed the number of lines.
Lines firstOf(const Lines& lines, std::size_t n) {
    return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
}

// The searches written the plain way, with texts built and parsed for every candidate and a
// linear duplicate check, to hold the engine to the same results, order and labels.
namespace reference {

// A result list with the duplicate check by text; the set of texts only keeps the larger cases
// fast.
struct Found {
    // The first set with a given text keeps its place and its label. A later set with the same
    // text is dropped whatever its comment, so the first labelling wins.
    void add(const PitchSet& s) {
        if (texts.insert(s.print()).second) {
            sets.push_back(s);
        }
    }
    std::vector<PitchSet> sets;
    std::set<std::string> texts;
};

// This returns 24 sets. The first twelve are p moved up 0 to 11, labelled " tN(p)". The next
// twelve are its inversion moved the same way, labelled "itN(p)", where N is one hex digit. The
// leading space makes both kinds of label three characters wide before the parenthesis.
std::vector<PitchSet> transforms(const PitchSet& p) {
    const std::string text = p.print();
    std::vector<PitchSet> out;
    PitchSet c = p;
    for (int t = 0; t < 12; ++t) {
        c.comment(" t" + std::string(1, "0123456789ab"[t]) + "(" + text + ")");
        out.push_back(c);
        c.transpose(1);
    }
    PitchSet w = p;
    w.invert();
    for (int t = 0; t < 12; ++t) {
        w.comment("it" + std::string(1, "0123456789ab"[t]) + "(" + text + ")");
        out.push_back(w);
        w.transpose(1);
    }
    return out;
}

// Each transform of p is joined with each transform of q, p first and in that order, by
// concatenating texts. A union counts only if it has n distinct pitch classes. Its label joins
// both labels with a space, which gives the double space seen in " t0(047)  t2(013)".
void generatedGroups(const PitchSet& p, const PitchSet& q, Found& result, unsigned int n) {
    const std::vector<PitchSet> tp = transforms(p);
    const std::vector<PitchSet> tq = transforms(q);
    for (const PitchSet& u : tp) {
        for (const PitchSet& v : tq) {
            PitchSet g(u.print() + v.print());
            if (g.cardinality() == n) {
                g.comment(u.comment() + " " + v.comment());
                result.add(g);
            }
        }
    }
}

// Octachords from p and q are found first. Each is then joined with the transforms of r to fill
// all twelve. The transforms of an octachord are labelled with its own text, so the pair labels of
// the first step do not appear in the result.
std::vector<PitchSet> tetrachordal(const PitchSet& p, const PitchSet& q, const PitchSet& r) {
    Found pairs;
    generatedGroups(p, q, pairs, 8);
    Found result;
    for (const PitchSet& g : pairs.sets) {
        generatedGroups(g, r, result, 12);
    }
    return result.sets;
}

// Hexachords are built from p with q and from r with s. Each pair of them that fills the aggregate
// is kept with all four trichord labels.
std::vector<PitchSet> trichordal(const PitchSet& p, const PitchSet& q, const PitchSet& r,
                                 const PitchSet& s) {
    Found a;
    Found b;
    generatedGroups(p, q, a, 6);
    generatedGroups(r, s, b, 6);
    Found result;
    for (const PitchSet& x : a.sets) {
        for (const PitchSet& y : b.sets) {
            PitchSet g(x.print() + y.print());
            if (g.isAggregate()) {
                g.comment(x.comment() + " " + y.comment());
                result.add(g);
            }
        }
    }
    return result.sets;
}

// j starts at i, so a trichord pairs with itself once and no pair is tried in both orders. Only
// prime forms are compared, so h may be given in any transposition, inversion or order.
std::vector<PitchSet> trichordalGenerators(const PitchSet& h) {
    PitchSet f = h;
    f.primeForm();
    const Trichords rows;
    Found result;
    for (unsigned int i = 0; i < rows.cardinality(); ++i) {
        for (unsigned int j = i; j < rows.cardinality(); ++j) {
            Found pairs;
            generatedGroups(rows.get(i), rows.get(j), pairs, 6);
            for (const PitchSet& x : pairs.sets) {
                PitchSet prime = x;
                prime.primeForm();
                if (prime.print() == f.print()) {
                    result.add(x);
                }
            }
        }
    }
    return result.sets;
}

}  // namespace reference

TEST(Mosaic, TransformsAreLabelledTranspositionsThenInversions) {
    Mosaic m;
    const PitchSet p("740");
    // Each call appends 24 transforms with no duplicate check, so two calls give 48 and the 25th
    // entry repeats the first. p itself stays as given.
    m.transformAndAdd(p, true).transformAndAdd(p, true);
    ASSERT_EQ(m.cardinality(), 48u);
    const Lines lines = contents(m);
    EXPECT_EQ(lines[0], "740 ' t0(740)'");
    // The twelfth entry is 740 moved up 11: 7 becomes 6, 4 becomes 3, and 0 becomes b.
    EXPECT_EQ(lines[11], "63b ' tb(740)'");
    // The inversion of 740 is 580, since 12 − 7 = 5, 12 − 4 = 8 and 0 stays 0.
    EXPECT_EQ(lines[12], "580 'it0(740)'");
    EXPECT_EQ(lines[23], "47b 'itb(740)'");
    EXPECT_EQ(lines[24], lines[0]);
    EXPECT_EQ(p.print(), "740");
}

TEST(Mosaic, GeneratedGroupsOfAMajorAndAPhrygianTrichord) {
    Mosaic m;
    PitchSetCollection result;
    m.generatedGroups(PitchSet("047"), PitchSet("013"), result, 6, true);
    ASSERT_EQ(result.cardinality(), 192u);
    EXPECT_EQ(firstOf(contents(result), 4),
              (Lines{"047235 ' t0(047)  t2(013)'", "047568 ' t0(047)  t5(013)'",
                     "04789b ' t0(047)  t8(013)'", "047ab1 ' t0(047)  ta(013)'"}));

    // A second run into the same result adds nothing.
    m.generatedGroups(PitchSet("047"), PitchSet("013"), result, 6, true);
    EXPECT_EQ(result.cardinality(), 192u);

    // The scratch list holds the 48 transforms of the two groups.
    ASSERT_EQ(m.cardinality(), 48u);
    // The scratch list holds p's transforms followed by q's, so it starts with p's t0 and ends
    // with q's itb.
    EXPECT_EQ(m.get(0).comment(), " t0(047)");
    EXPECT_EQ(m.get(47).comment(), "itb(013)");
}

TEST(Mosaic, ImpossibleSizesFindNothing) {
    // Two trichords cannot make two or seven distinct pitch classes, and thirteen is more than the
    // aggregate, so only the set already present remains.
    for (unsigned int n : {2u, 7u, 13u}) {
        Mosaic m;
        PitchSetCollection result;
        result.add(PitchSet("0"));
        m.generatedGroups(PitchSet("047"), PitchSet("013"), result, n, true);
        EXPECT_EQ(result.cardinality(), 1u) << n;
    }
}

TEST(Mosaic, GeneratedGroupsMatchThePlainSearch) {
    const struct {
        const char* p;
        const char* q;
        unsigned int n;
    } cases[] = {
        {"047", "013", 6},   {"740", "013", 6},        {"012", "012", 6},
        {"047", "013", 5},   {"047", "013", 4},        {"047", "047", 3},
        {"0123", "0145", 7}, {"0369", "0369", 4},      {"048", "0", 4},
        {"0", "0", 1},       {"", "047", 3},           {"013", "02468a", 9},
        {"0123", "4567", 8}, {"012345", "012345", 12}, {"02468a", "13579b", 12},
    };
    // The cases cover an empty group, one-note groups, and sizes from 1 to 12. Each must give the
    // plain search's members, order and labels.
    for (const auto& c : cases) {
        Mosaic m;
        PitchSetCollection result;
        m.generatedGroups(PitchSet(c.p), PitchSet(c.q), result, c.n, true);
        reference::Found expected;
        reference::generatedGroups(PitchSet(c.p), PitchSet(c.q), expected, c.n);
        EXPECT_EQ(contents(result), contents(expected.sets)) << c.p << " " << c.q << " " << c.n;
    }
}

TEST(Mosaic, ResultsAlreadyPresentKeepTheirPlace) {
    Mosaic m;
    PitchSetCollection result;
    result.add(PitchSet("047ab1")).add(PitchSet("9"));
    m.generatedGroups(PitchSet("047"), PitchSet("013"), result, 6, true);
    // 047ab1 is already present, so the search's own copy is dropped: 2 + 192 − 1 = 193, and the
    // first new set lands third.
    EXPECT_EQ(result.cardinality(), 193u);
    // A set already present keeps its empty comment and is not relabelled.
    EXPECT_EQ(result.get(0).comment(), "");
    EXPECT_EQ(result.get(2).print(), "047235");
    EXPECT_EQ(result.find(PitchSet("047ab1")), 0);
}

TEST(Mosaic, HexachordalMosaics) {
    Mosaic m;
    PitchSetCollection result;
    m.hexachordal(PitchSet("012345"), PitchSet("012345"), result);
    ASSERT_EQ(result.cardinality(), 48u);
    // The first pair found puts t0 with t6, since 012345 and 6789ab together cover all twelve.
    EXPECT_EQ(firstOf(contents(result), 2), (Lines{"0123456789ab ' t0(012345)  t6(012345)'",
                                                   "012345ba9876 ' t0(012345) itb(012345)'"}));
}

TEST(Mosaic, TetrachordalMosaics) {
    Mosaic m;
    PitchSetCollection result;
    m.tetrachordal(PitchSet("0123"), PitchSet("0123"), PitchSet("0123"), result);
    ASSERT_EQ(result.cardinality(), 192u);
    EXPECT_EQ(contents(result)[0], "0123456789ab ' t0(01234567)  t8(0123)'");
    EXPECT_EQ(contents(result), contents(reference::tetrachordal(PitchSet("0123"), PitchSet("0123"),
                                                                 PitchSet("0123"))));
    // The scratch list ends with the transforms of the last octachord and of the third group.
    ASSERT_EQ(m.cardinality(), 48u);
    // After the search the list holds the transforms of the last octachord tried, which have eight
    // pitch classes each, followed by those of the third group.
    EXPECT_EQ(m.get(47).comment(), "itb(0123)");
    EXPECT_EQ(m.get(0).cardinality(), 8u);
}

TEST(Mosaic, TrichordalMosaics) {
    Mosaic m;
    PitchSetCollection result;
    m.trichordal(PitchSet("012"), PitchSet("012"), PitchSet("012"), PitchSet("012"), result);
    ASSERT_EQ(result.cardinality(), 1152u);
    EXPECT_EQ(contents(result)[0], "0123456789ab ' t0(012)  t3(012)  t6(012)  t9(012)'");
    EXPECT_EQ(contents(result), contents(reference::trichordal(PitchSet("012"), PitchSet("012"),
                                                               PitchSet("012"), PitchSet("012"))));
    // A repeated search adds nothing, because every found text is already in the result.
    m.trichordal(PitchSet("012"), PitchSet("012"), PitchSet("012"), PitchSet("012"), result);
    EXPECT_EQ(result.cardinality(), 1152u);
}

TEST(Mosaic, MosaicsMatchThePlainSearch) {
    const struct {
        const char* p;
        const char* q;
        const char* r;
        const char* s;
    } cases[] = {
        {"0167", "0167", "0167", ""}, {"0258", "0258", "0147", ""}, {"7410", "0123", "3210", ""},
        {"047", "037", "740", "037"}, {"740", "047", "740", "047"}, {"014", "014", "014", "014"},
        {"012", "024", "036", "048"},
    };
    for (const auto& c : cases) {
        Mosaic m;
        PitchSetCollection result;
        std::vector<PitchSet> expected;
        // An empty fourth group marks a tetrachordal case.
        if (std::string(c.s).empty()) {
            m.tetrachordal(PitchSet(c.p), PitchSet(c.q), PitchSet(c.r), result);
            expected = reference::tetrachordal(PitchSet(c.p), PitchSet(c.q), PitchSet(c.r));
        } else {
            m.trichordal(PitchSet(c.p), PitchSet(c.q), PitchSet(c.r), PitchSet(c.s), result);
            expected =
                reference::trichordal(PitchSet(c.p), PitchSet(c.q), PitchSet(c.r), PitchSet(c.s));
        }
        EXPECT_EQ(contents(result), contents(expected)) << c.p << " " << c.q << " " << c.r;
    }
}

TEST(Mosaic, AggregatesReducedAsFoundEqualTheFullListReduced) {
    const std::vector<std::vector<const char*>> entries = {
        {"012345", "012345"},         {"013679", "013679"},         {"024579", "024579"},
        {"0123", "0123", "0123"},     {"0167", "0167", "0167"},     {"0258", "0258", "0147"},
        {"012", "012", "012", "012"}, {"048", "048", "048", "048"}, {"014", "014", "014", "014"},
        {"047", "037", "740", "037"}, {"012", "024", "036", "048"},
    };
    for (const auto& entry : entries) {
        std::vector<PitchSet> g(entry.begin(), entry.end());
        // The lambda returns the scratch list, so both runs can be checked to leave it alike.
        auto search = [&g](PitchSetCollection& result, MosaicResults kept) {
            Mosaic m;
            if (g.size() == 2)
                m.hexachordal(g[0], g[1], result, kept);
            else if (g.size() == 3)
                m.tetrachordal(g[0], g[1], g[2], result, kept);
            else
                m.trichordal(g[0], g[1], g[2], g[3], result, kept);
            return contents(m);
        };
        PitchSetCollection every;
        const Lines scratch = search(every, MosaicResults::Every);
        // The full list, reduced by transposition and then by inversion, is what the reduced
        // search must produce as it goes.
        every.reduceByTransposition();
        every.reduceByInversion();
        PitchSetCollection reduced;
        EXPECT_EQ(search(reduced, MosaicResults::UpToTranspositionAndInversion), scratch);
        EXPECT_EQ(contents(reduced), contents(every)) << entry[0] << " x" << entry.size();
    }
}

TEST(Mosaic, TrichordalGenerators) {
    Mosaic m;
    PitchSetCollection result;
    m.trichordalGenerators(PitchSet("012345"), result);
    ASSERT_EQ(result.cardinality(), 624u);
    EXPECT_EQ(firstOf(contents(result), 3),
              (Lines{"012345 ' t0(012)  t3(012)'", "0129ab ' t0(012)  t9(012)'",
                     "012543 ' t0(012) it5(012)'"}));
    EXPECT_EQ(contents(result), contents(reference::trichordalGenerators(PitchSet("012345"))));
    // The last pair tried is the augmented trichord with itself, so the scratch list starts with
    // t0(048).
    EXPECT_EQ(m.get(0).comment(), " t0(048)");
}

TEST(Mosaic, TrichordalGeneratorsMatchThePlainSearch) {
    for (const char* h : {"024579", "543210", "014589", "02468a", "013679"}) {
        Mosaic m;
        PitchSetCollection result;
        m.trichordalGenerators(PitchSet(h), result);
        EXPECT_FALSE(result.elements.empty()) << h;
        EXPECT_EQ(contents(result), contents(reference::trichordalGenerators(PitchSet(h)))) << h;
    }
}

TEST(Mosaic, WrongCardinalitiesFailBeforeSearching) {
    const struct {
        void (*search)(Mosaic&, PitchSetCollection&);
        const char* message;
    } cases[] = {
        {[](Mosaic& m, PitchSetCollection& r) {
             m.hexachordal(PitchSet("01234"), PitchSet("6789ab"), r);
         },
         "Mosaic::hexachordal - invalid cardinality for 01234 or 6789ab\n\n"},
        {[](Mosaic& m, PitchSetCollection& r) {
             m.tetrachordal(PitchSet("0123"), PitchSet("0123"), PitchSet("012"), r);
         },
         "Mosaic::tetrachordal - invalid cardinality for 0123 or 0123 or 012\n\n"},
        {[](Mosaic& m, PitchSetCollection& r) {
             m.trichordal(PitchSet("0123"), PitchSet("012"), PitchSet("012"), PitchSet("012"), r);
         },
         "Mosaic::trichordal - invalid cardinality for 0123 or 012 or 012 or 012\n\n"},
        {[](Mosaic& m, PitchSetCollection& r) { m.trichordalGenerators(PitchSet("74210"), r); },
         "Mosaic::trichordalGenerators - invalid cardinality for 01247\n\n"},
    };
    for (const auto& c : cases) {
        Mosaic m;
        m.transformAndAdd(PitchSet("0"), true);
        PitchSetCollection result;
        result.add(PitchSet("5"));
        // Each bad call must throw before changing anything: the result keeps its one set, and the
        // scratch list keeps the 24 transforms added above.
        EXPECT_THROW_MSG(c.search(m, result), std::runtime_error, c.message);
        EXPECT_EQ(contents(result), Lines{"5 ''"});
        EXPECT_EQ(m.cardinality(), 24u);
    }
}

}  // namespace
