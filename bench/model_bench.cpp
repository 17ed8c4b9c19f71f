// SPDX-License-Identifier: GPL-3.0-or-later
// The model's searches, each beside its floor: the same candidate pairs enumerated with
// pitch-class masks (model/pitch_mask.h) only, no results built. A search's cost above its floor is
// what it spends on ordering, duplicate checks and results.
#include <benchmark/benchmark.h>

#include <bitset>
#include <cstddef>
#include <vector>

#include "model/mosaic.h"
#include "model/pitch_mask.h"
#include "model/pitch_set.h"
#include "model/trichords.h"

namespace {

using Mask = PitchMask;

Mask maskOf(const PitchSet& s) {
    return PitchMask::fromSet(s);
}

// The masks of T0..T11 and I0..I11.
struct Masks {
    explicit Masks(Mask mask) {
        for (unsigned int t = 0; t < 12; ++t) {
            of[t] = mask.transposed(t);
            of[t + 12] = mask.inverted(t);
        }
    }
    Mask of[24];
};

// Calls visit(union) for every pair of transforms whose union has n pitch classes, in search
// order.
template <typename Visit>
void forEachPair(Mask p, Mask q, unsigned int n, Visit visit) {
    const Masks mp(p);
    const Masks mq(q);
    for (Mask u : mp.of) {
        for (Mask v : mq.of) {
            if ((u | v).count() == n) {
                visit(u | v);
            }
        }
    }
}

std::vector<Mask> pairUnions(Mask p, Mask q, unsigned int n) {
    std::vector<Mask> unions;
    forEachPair(p, q, n, [&](Mask u) { unions.push_back(u); });
    return unions;
}

std::size_t pairCount(Mask p, Mask q, unsigned int n) {
    std::size_t count = 0;
    forEachPair(p, q, n, [&](Mask) { ++count; });
    return count;
}

// The default entries of the search commands.
void generatedGroups(Mosaic& m, PitchSetCollection& result) {
    m.generatedGroups(PitchSet("047"), PitchSet("013"), result, 6, true);
}
void hexachordal(Mosaic& m, PitchSetCollection& result) {
    m.hexachordal(PitchSet("012345"), PitchSet("012345"), result);
}
void tetrachordal(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("0123");
    m.tetrachordal(p, p, p, result);
}
void trichordal(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("012");
    m.trichordal(p, p, p, p, result);
}
void trichordalGenerators(Mosaic& m, PitchSetCollection& result) {
    m.trichordalGenerators(PitchSet("012345"), result);
}

void Search(benchmark::State& state, void (*search)(Mosaic&, PitchSetCollection&)) {
    for (auto _ : state) {
        Mosaic m;
        PitchSetCollection result;
        search(m, result);
        benchmark::DoNotOptimize(result.elements.data());
    }
}
BENCHMARK_CAPTURE(Search, GeneratedGroups, generatedGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, Hexachordal, hexachordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, Tetrachordal, tetrachordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, Trichordal, trichordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, TrichordalGenerators, trichordalGenerators)
    ->Unit(benchmark::kMicrosecond);

// The mosaic searches as the commands run them: each aggregate reduced by transposition and
// inversion as it is found, so only the aggregates kept become sets. The default entry of the
// trichordal mosaic keeps 48 of its 1152 aggregates; 048, whose transforms repeat, keeps 1296.
void reducedHexachordal(Mosaic& m, PitchSetCollection& result) {
    m.hexachordal(PitchSet("012345"), PitchSet("012345"), result,
                  MosaicResults::UpToTranspositionAndInversion);
}
void reducedTetrachordal(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("0123");
    m.tetrachordal(p, p, p, result, MosaicResults::UpToTranspositionAndInversion);
}
void reducedTrichordal(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("012");
    m.trichordal(p, p, p, p, result, MosaicResults::UpToTranspositionAndInversion);
}
void reducedTrichordalOf048(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("048");
    m.trichordal(p, p, p, p, result, MosaicResults::UpToTranspositionAndInversion);
}
void trichordalOf048(Mosaic& m, PitchSetCollection& result) {
    const PitchSet p("048");
    m.trichordal(p, p, p, p, result);
}
BENCHMARK_CAPTURE(Search, ReducedHexachordal, reducedHexachordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, ReducedTetrachordal, reducedTetrachordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, ReducedTrichordal, reducedTrichordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, TrichordalOf048, trichordalOf048)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, ReducedTrichordalOf048, reducedTrichordalOf048)
    ->Unit(benchmark::kMicrosecond);

// What every search leaves behind as the Mosaic's own members: the 48 labelled transforms of
// the last two groups, each a set with its comment. A cost of the searches beside their results.
void ScratchList(benchmark::State& state, const char* group) {
    const PitchSet p(group);
    for (auto _ : state) {
        Mosaic m;
        m.transformAndAdd(p, true);
        m.transformAndAdd(p, true);
        benchmark::DoNotOptimize(m.elements.data());
    }
}
BENCHMARK_CAPTURE(ScratchList, Hexachord, "012345")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScratchList, Trichord, "047")->Unit(benchmark::kMicrosecond);

// The floors: the candidate pairs of each search above, by mask.
std::size_t generatedGroupsFloor() {
    return pairCount(maskOf(PitchSet("047")), maskOf(PitchSet("013")), 6);
}
std::size_t hexachordalFloor() {
    const Mask p = maskOf(PitchSet("012345"));
    return pairCount(p, p, 12);
}
std::size_t tetrachordalFloor() {
    const Mask p = maskOf(PitchSet("0123"));
    std::size_t found = 0;
    for (Mask octachord : pairUnions(p, p, 8)) {
        found += pairCount(octachord, p, 12);
    }
    return found;
}
std::size_t trichordalFloor() {
    const Mask p = maskOf(PitchSet("012"));
    const std::vector<Mask> a = pairUnions(p, p, 6);
    const std::vector<Mask> b = pairUnions(p, p, 6);
    std::size_t found = 0;
    for (Mask x : a) {
        for (Mask y : b) {
            found += (x | y) == PitchMask::aggregate();
        }
    }
    return found;
}
std::size_t trichordalGeneratorsFloor() {
    static const std::vector<Mask> trichords = [] {
        std::vector<Mask> masks;
        for (const PitchSet& row : Trichords().elements) {
            masks.push_back(maskOf(row));
        }
        return masks;
    }();
    std::bitset<PitchMask::aggregate().bits() + 1> inClass;
    for (Mask m : Masks(maskOf(PitchSet("012345"))).of) {
        inClass.set(m.bits());
    }
    std::size_t found = 0;
    for (std::size_t i = 0; i < trichords.size(); ++i) {
        for (std::size_t j = i; j < trichords.size(); ++j) {
            forEachPair(trichords[i], trichords[j], 6,
                        [&](Mask u) { found += inClass.test(u.bits()); });
        }
    }
    return found;
}

void Floor(benchmark::State& state, std::size_t (*floor)()) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor());
    }
}
BENCHMARK_CAPTURE(Floor, GeneratedGroups, generatedGroupsFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, Hexachordal, hexachordalFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, Tetrachordal, tetrachordalFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, Trichordal, trichordalFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, TrichordalGenerators, trichordalGeneratorsFloor)
    ->Unit(benchmark::kMicrosecond);

void PermutationsOfPairs(benchmark::State& state) {
    const PitchSet aggregate("0123456789ab");
    for (auto _ : state) {
        std::vector<PitchSet> out;
        benchmark::DoNotOptimize(aggregate.permutations(2, out));
    }
}
BENCHMARK(PermutationsOfPairs)->Unit(benchmark::kMicrosecond);

void PrimeFormOfAllSets(benchmark::State& state) {
    std::vector<PitchSet> sets;
    for (unsigned int mask = 1; mask < 4096; ++mask) {
        sets.push_back(PitchMask(mask).ascending());
    }
    for (auto _ : state) {
        for (const PitchSet& s : sets) {
            PitchSet prime = s;
            prime.primeForm();
            benchmark::DoNotOptimize(prime.elements.data());
        }
    }
}
BENCHMARK(PrimeFormOfAllSets)->Unit(benchmark::kMicrosecond);

// What holding a search's results costs by itself: copying the finished result list makes the
// same allocations (elements and comment of every member) that building it does.
void CopyOfResults(benchmark::State& state, void (*search)(Mosaic&, PitchSetCollection&)) {
    Mosaic m;
    PitchSetCollection result;
    search(m, result);
    state.counters["results"] = static_cast<double>(result.cardinality());
    for (auto _ : state) {
        PitchSetCollection copy = result;
        benchmark::DoNotOptimize(copy.elements.data());
    }
}
BENCHMARK_CAPTURE(CopyOfResults, GeneratedGroups, generatedGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfResults, Hexachordal, hexachordal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfResults, Trichordal, trichordal)->Unit(benchmark::kMicrosecond);

}  // namespace
