// SPDX-License-Identifier: GPL-3.0-or-later
// The row computations in batch, over the same 10,000 random rows each time, with the time per
// row in the "per_row" counter. The chromatic row, whose many symmetries give the most results,
// is timed alone beside them as the worst case of the combinatoriality searches. Then the four
// row commands from the entry as typed to the finished report, text and JSON, over the same
// rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "model/row_combinatoriality.h"
#include "model/row_forms.h"
#include "model/row_segments.h"
#include "model/twelve_tone_row.h"

namespace {

constexpr unsigned int kBatch = 10000;

struct Batch {
    Batch() {
        std::mt19937 generator(10000);
        std::uniform_int_distribution<unsigned int> anyForm(0, kRowFormCount - 1);
        TwelveToneRow::Order order = TwelveToneRow().order();
        for (unsigned int i = 0; i < kBatch; ++i) {
            std::shuffle(order.begin(), order.end(), generator);
            rows.emplace_back(order);
            texts.push_back(rows.back().print());
            // A form under one of the three multipliers, so every match has something to find.
            const unsigned int multiplier = (i % 3 == 0) ? 1 : (i % 3 == 1) ? 5 : 7;
            others.push_back(rowForm(rows.back(), rowFormAt(anyForm(generator), multiplier)));
            pairs.push_back(texts.back() + " " + others.back().print());
        }
    }
    std::vector<TwelveToneRow> rows;
    std::vector<std::string> texts;
    std::vector<TwelveToneRow> others;
    // The entries of the forms command: each row and its form.
    std::vector<std::string> pairs;
};

const Batch& batch() {
    static const Batch instance;
    return instance;
}

void perRow(benchmark::State& state, std::size_t rows) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.counters["per_row"] = benchmark::Counter(
        static_cast<double>(rows),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RowParse(benchmark::State& state) {
    const Batch& b = batch();
    for (auto _ : state) {
        for (const std::string& text : b.texts) {
            benchmark::DoNotOptimize(parseRow(text));
        }
    }
    perRow(state, kBatch);
}

// What the matrix command needs: the matrix and the 48 forms.
void RowMatrix(benchmark::State& state) {
    const Batch& b = batch();
    for (auto _ : state) {
        for (const TwelveToneRow& row : b.rows) {
            benchmark::DoNotOptimize(twelveToneMatrix(row));
            benchmark::DoNotOptimize(rowForms(row));
            benchmark::DoNotOptimize(distinctFormCount(row));
        }
    }
    perRow(state, kBatch);
}

void RowFormsMatching(benchmark::State& state) {
    const Batch& b = batch();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(matchingForms(b.rows[i], b.others[i]));
        }
    }
    perRow(state, kBatch);
}

void combinatoriality(const TwelveToneRow& row) {
    benchmark::DoNotOptimize(hexachordalCombinatoriality(row));
    benchmark::DoNotOptimize(tetrachordalCombinatoriality(row));
    benchmark::DoNotOptimize(trichordalCombinatoriality(row));
}

void RowCombinatoriality(benchmark::State& state) {
    const Batch& b = batch();
    for (auto _ : state) {
        for (const TwelveToneRow& row : b.rows) {
            combinatoriality(row);
        }
    }
    perRow(state, kBatch);
}

void RowCombinatorialityOfTheChromaticRow(benchmark::State& state) {
    const TwelveToneRow row;
    for (auto _ : state) {
        combinatoriality(row);
    }
    perRow(state, 1);
}

void RowSegments(benchmark::State& state) {
    const Batch& b = batch();
    for (auto _ : state) {
        for (const TwelveToneRow& row : b.rows) {
            for (unsigned int size : {3u, 4u, 6u}) {
                benchmark::DoNotOptimize(discreteSegments(row, size));
            }
            for (unsigned int size = 3; size <= 6; ++size) {
                benchmark::DoNotOptimize(imbricatedSegments(row, size));
            }
            benchmark::DoNotOptimize(intervalSuccession(row));
            benchmark::DoNotOptimize(isAllInterval(row));
        }
    }
    perRow(state, kBatch);
}

// One command's report on every row of the batch, as `tonfeld-cli COMMAND -` makes them.
void RowReport(benchmark::State& state, CommandId id, bool json) {
    const Batch& b = batch();
    const std::vector<std::string>& entries = id == CommandId::RowForms ? b.pairs : b.texts;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& entry : entries) {
            const Outcome outcome = json ? runCommandAsJson(id, entry) : runCommand(id, entry);
            bytes += outcome.text.size();
            benchmark::DoNotOptimize(outcome);
        }
    }
    perRow(state, kBatch);
    state.counters["bytes_per_report"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(kBatch),
                           benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(RowParse)->Unit(benchmark::kMillisecond);
BENCHMARK(RowMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(RowFormsMatching)->Unit(benchmark::kMillisecond);
BENCHMARK(RowCombinatoriality)->Unit(benchmark::kMillisecond);
BENCHMARK(RowCombinatorialityOfTheChromaticRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(RowSegments)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(RowReport, Matrix, CommandId::TwelveToneMatrix, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, Forms, CommandId::RowForms, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, Combinatoriality, CommandId::RowCombinatoriality, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, Segments, CommandId::RowSegments, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, MatrixJson, CommandId::TwelveToneMatrix, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, FormsJson, CommandId::RowForms, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, CombinatorialityJson, CommandId::RowCombinatoriality, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowReport, SegmentsJson, CommandId::RowSegments, true)
    ->Unit(benchmark::kMillisecond);
