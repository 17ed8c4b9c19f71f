// SPDX-License-Identifier: GPL-3.0-or-later
// The set-class commands over every set and over a large batch: the profile of each of the 4095
// non-empty sets (the model's facts alone, the text report, the JSON object), and JSON profiles
// of 100,000 random entries as `tonfeld-cli --format=json profile -` makes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "model/notation.h"
#include "model/pitch_mask.h"
#include "model/set_class_profile.h"

namespace {

std::vector<std::string> everySet() {
    std::vector<std::string> entries;
    for (unsigned int mask = 1; mask < 4096; ++mask)
        entries.push_back(PitchMask(mask).print());
    return entries;
}

// 1 to 12 characters of the notation, repeats allowed: the entries of the batch benchmark in
// bench/README.md.
std::vector<std::string> randomEntries(std::size_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> pitchClass(0, 11);
    std::vector<std::string> entries(count);
    for (std::string& entry : entries) {
        for (int i = length(random); i > 0; --i)
            entry += kPitchClassNotation[pitchClass(random)];
    }
    return entries;
}

void BM_ProfileEverySet_Model(benchmark::State& state) {
    std::vector<PcSequence> sets;
    for (unsigned int mask = 1; mask < 4096; ++mask)
        sets.push_back(PcSequence::ascending(PitchMask(mask)));
    benchmark::DoNotOptimize(profileSet(sets.front()));  // builds the shared tables
    for (auto _ : state) {
        for (const PcSequence& set : sets) {
            SetClassProfile profile = profileSet(set);
            benchmark::DoNotOptimize(profile.subsets.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets.size()));
}

// Runs `run` on every entry per iteration. The first entry is run once beforehand: the
// builders keep what a set's pitch classes alone decide, so the iterations measure a batch
// that has met its sets before.
template <typename Run>
void runEvery(benchmark::State& state, const std::vector<std::string>& entries, Run run) {
    benchmark::DoNotOptimize(run(entries.front()));
    for (auto _ : state) {
        for (const std::string& entry : entries) {
            Outcome outcome = run(entry);
            benchmark::DoNotOptimize(outcome.text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}

Outcome profileJson(const std::string& entry) {
    return runCommandAsJson(CommandId::SetClassProfile, entry);
}

void BM_ProfileEverySet_Text(benchmark::State& state) {
    runEvery(state, everySet(), [](const std::string& entry) {
        return runCommand(CommandId::SetClassProfile, entry);
    });
}

void BM_ProfileEverySet_Json(benchmark::State& state) {
    runEvery(state, everySet(), profileJson);
}

void BM_JsonBatchOf100000(benchmark::State& state) {
    runEvery(state, randomEntries(100000), profileJson);
}

void BM_SetClassCommand(benchmark::State& state, CommandId id, const char* entry) {
    benchmark::DoNotOptimize(runCommand(id, entry));
    for (auto _ : state) {
        Outcome outcome = runCommand(id, entry);
        benchmark::DoNotOptimize(outcome.text.data());
    }
}

BENCHMARK(BM_ProfileEverySet_Model)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileEverySet_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileEverySet_Json)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonBatchOf100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetClassCommand, Compare, CommandId::CompareSets, "0146 0137");
BENCHMARK_CAPTURE(BM_SetClassCommand, CompareAcrossSizes, CommandId::CompareSets, "047 024579b");
BENCHMARK_CAPTURE(BM_SetClassCommand, ListOfSix, CommandId::ListOfSetClasses, "6");

}  // namespace
